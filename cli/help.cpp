// The text of --help: how to call the program, each option, the exit statuses and the fonts.
#include "choices.h"
#include "cli/command_line.h"
#include "common/movement_title.h"
#include "movements/mitchell_movement.h"
#include "movements/movement_tables.h"
#include "printing/canvas.h"

namespace ostrana {

QString CommandLineHelp() {
  const QString minRounds = QString::number(kMinRoundsToPlay);
  QString rounds;
  for (int pairs = kMinHowellPairs; pairs <= kMaxHowellPairs; ++pairs) {
    const HowellConfig& config = HowellConfigOf(pairs);
    rounds += QStringLiteral("                      %1 tables: rounds %2 (%3 to %4), boards %5\n")
                  .arg(cli::HowellLabel(pairs), 3)
                  .arg(config.Rounds)
                  .arg(minRounds)
                  .arg(config.MaxRounds)
                  .arg(config.BoardsPerRound);
  }
  // Two passes over the placeholders; no value holds a '%', so the second pass reads none that
  // the first brought in.
  return QStringLiteral(
             "Usage:\n"
             "  ostrana\n"
             "  ostrana howell TABLES [--rounds N] [--boards N] [--guides]\n"
             "                        [--pdf FILE | --printer NAME] [--paper SIZE]\n"
             "  ostrana howell TABLES [--rounds N] [--boards N] --movement FILE\n"
             "  ostrana mitchell TABLES [--section TEXT] [--single] [--pdf FILE | --printer "
             "NAME]\n"
             "                          [--paper SIZE]\n"
             "  ostrana mitchell TABLES [--rounds N] [--boards N] [--even skip|relay]\n"
             "                          [--section TEXT] --guides [--pdf FILE | --printer NAME]\n"
             "                          [--paper SIZE]\n"
             "  ostrana mitchell TABLES [--rounds N] [--boards N] [--even skip|relay]\n"
             "                          [--section TEXT] --movement FILE\n"
             "  ostrana movement FILE [--guides] [--title TEXT] [--pdf FILE | --printer NAME]\n"
             "                        [--paper SIZE]\n"
             "  ostrana movement FILE --check | --movement FILE\n"
             "  ostrana movements\n"
             "  ostrana --list-printers | --help | --version\n"
             "\n"
             "Without arguments, opens the window. With them, prints the table cards without a\n"
             "window or a display: one page per table, the same cards that the window prints\n"
             "for the same settings. In the window, Preview shows the set that the page in\n"
             "front prints (Howell, Mitchell or the File page's movement), and Preview Guides\n"
             "its guides, with the settings as they are when it is pressed, on the paper of\n"
             "the current printer; the preview's print button prints what it shows on the\n"
             "current printer.\n"
             "\n"
             "Howell movement:\n"
             "  TABLES              %1\n"
             "  --rounds N          rounds to play, from %2 to the movement's most\n"
             "  --boards N          boards per round, from %3 to %4\n"
             "                      Without them, the movement's own numbers:\n"
             "%5"
             "  --guides            print the director's guides instead of the table cards:\n"
             "                      the master sheet of the whole movement with where the\n"
             "                      boards go and its findings, then a guide card with its\n"
             "                      route for every pair\n"
             "  --movement FILE     write the movement as CSV for a scoring program instead\n"
             "                      of printing: a header line, then a row for each round\n"
             "                      and table with the columns round, table, ns_pair,\n"
             "                      ew_pair, first_board, last_board and relay (1 or 0);\n"
             "                      the pair missing from a half table is 0. The file is\n"
             "                      replaced only once it is written whole; - writes to\n"
             "                      standard output. Not with --pdf, --printer or --paper.\n"
             "\n"
             "Mitchell movement:\n"
             "  TABLES              %6\n"
             "  --section TEXT      the section letters: at most %7 printable Latin-1 characters,\n"
             "                      printed in capitals; default A; may be empty\n"
             "  --single            print the card of the last table alone\n"
             "  --guides            print the director's guides of the Mitchell movement of\n"
             "                      %8 to %9 tables instead of its cards: the master sheet,\n"
             "                      then a guide card for every pair of each line\n"
             "  --movement FILE     write that movement as a movement file (see below)\n"
             "                      instead of printing; with either:\n"
             "  --rounds N          rounds, from 1 to the movement's own: as many as tables,\n"
             "                      one fewer with a skip\n"
             "  --boards N          boards per round, from %3 to %4; default %10\n"
             "  --even skip|relay   for an even number of tables: the E/W pairs skip a table\n"
             "                      after half the rounds (skip, the default), or tables 1\n"
             "                      and the last share boards and a set rests on a relay\n"
             "                      stand between the two middle tables\n"
             "\n"
             "Movement files:\n"
             "  movement FILE       read a movement file and print its table cards: one for\n"
             "                      each table of each section, with the table's rounds and\n"
             "                      where its pairs and boards go next\n"
             "  --guides            print its director's guides instead: a master sheet for\n"
             "                      each section, then a guide card for every pair\n"
             "  --title TEXT        what heads the cards and guides: at most %14 printable\n"
             "                      Latin-1 characters; without it, the file's name without\n"
             "                      its folder or extension\n"
             "  movement FILE --check\n"
             "                      read a movement file and print its findings: each\n"
             "                      section's pairs, tables, rounds and boards, the pairs\n"
             "                      that meet twice or never, how often each board is\n"
             "                      played, boards shared or on the stand, sit-outs, and on\n"
             "                      how many boards each two pairs are compared\n"
             "  movement FILE --movement FILE\n"
             "                      read a movement file and write it back as Ostrana's own;\n"
             "                      - writes it to standard output\n"
             "  A movement file is CSV with a header line. Its columns, found by name in any\n"
             "  case and order: round, table, ns_pair, ew_pair, first_board and last_board or\n"
             "  boards (\"5-6;17-18\"), and section (up to 3 characters, default A); others\n"
             "  are not read. The names scoring programs write are read too: RoundNumber,\n"
             "  TableNumber, NSPair or PairNS, EWPair or PairEW, LowBoard(Number) and\n"
             "  HighBoard(Number). A pair of 0 or an empty cell is no pair. For example:\n"
             "    round,table,ns_pair,ew_pair,first_board,last_board\n"
             "    1,1,1,2,1,3\n"
             "    1,2,3,4,4,6\n"
             "  A file that is not a movement is refused with one line on standard error\n"
             "  for each problem, FILE:LINE: what is wrong, and exit status 2.\n"
             "\n"
             "Output:\n"
             "  --pdf FILE          write the cards to a PDF file; the file is replaced only\n"
             "                      once the whole job has been written; - writes the PDF\n"
             "                      to standard output (not a terminal)\n"
             "  --printer NAME      print on this printer (see --list-printers)\n"
             "                      Without either, the default printer.\n"
             "  --paper SIZE        %11 (any case); without it, the\n"
             "                      printer's default\n"
             "\n"
             "Other:\n"
             "  --list-printers     list the printers, the default one marked\n"
             "  --help              show this text\n"
             "  --version           show the program's version\n"
             "\n"
             "Exit status:\n"
             "  0  printed\n"
             "  1  the printer failed, or the PDF or the movement file could not be written\n"
             "  2  bad input: nothing is printed and no file is created or changed\n"
             "\n"
             "Fonts: the cards are set in %12 and %13. Where those are missing,\n"
             "install fonts-liberation2: its Liberation Sans and Liberation Serif have the same\n"
             "metrics, so the cards keep their layout.\n")
      .arg(cli::HowellChoices(), minRounds, QString::number(kMinBoardsPerRound),
           QString::number(kMaxBoardsPerRound), rounds, cli::MitchellChoices(),
           QString::number(kMaxSectionLength), QString::number(kMinMitchellMovementTables),
           QString::number(kMaxMitchellMovementTables))
      .arg(QString::number(kDefaultMitchellBoardsPerRound), cli::PaperChoices(),
           QLatin1String(kSansFace), QLatin1String(kSerifFace), QString::number(kMaxTitleLength));
}

}  // namespace ostrana
