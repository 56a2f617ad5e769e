// The command line: prints a set of cards, or one card, without opening the window.
//
//   ostrana howell TABLES [--rounds N] [--boards N] [--guides] [--pdf FILE | --printer NAME]
//           [--paper SIZE]
//   ostrana howell TABLES [--rounds N] [--boards N] --movement FILE
//   ostrana mitchell TABLES [--section TEXT] [--single] [--pdf FILE | --printer NAME]
//           [--paper SIZE]
//   ostrana mitchell TABLES [--rounds N] [--boards N] [--even skip|relay] [--section TEXT]
//           --movement FILE
//   ostrana mitchell TABLES [--rounds N] [--boards N] [--even skip|relay] [--section TEXT]
//           --guides [--pdf FILE | --printer NAME] [--paper SIZE]
//   ostrana movement FILE [--guides] [--title TEXT] [--pdf FILE | --printer NAME] [--paper SIZE]
//   ostrana movement FILE --check | --movement FILE
//   ostrana movements
//   ostrana --list-printers | --help | --version
//
// The cards are those the window prints for the same settings, drawn by the same card job.
// --guides prints the director's guides (the master sheet and the pair guide cards) instead of
// the table cards; --movement writes the movement file and prints nothing ("-": standard output).
// `movement FILE` reads a movement file and prints its table cards, or with --guides its guides;
// --check prints its findings, --movement writes it back.
// Exit statuses: 0 printed (or the action done), 1 the printer, the PDF or the movement file
// failed, 2 bad input.
// Every refusal is one line on standard error that starts with "ostrana: ", but for a movement
// file that is refused: one line for each of its problems, "FILE:LINE: what is wrong".
#pragma once

#include <QPageSize>
#include <QString>
#include <QStringList>
#include <optional>

#include <string>
#include <vector>

#include "movements/library.h"
#include "movements/mitchell_movement.h"
#include "movements/movement_file.h"
#include "movements/movement_tables.h"

namespace ostrana {

inline constexpr int kExitPrinted = 0;
inline constexpr int kExitPrinterFailure = 1;
inline constexpr int kExitBadInput = 2;

// Where the job goes.
enum class CliOutput { DefaultPrinter, NamedPrinter, Pdf };

// What a request makes: the table cards, the director's guides, the movement file, or the
// findings of a movement file's check.
enum class CliJob { Cards, Guides, MovementFile, Check };

// Where the movement of a movement file or a check comes from: the Howell or the Mitchell
// settings, or a movement file.
enum class CliMovement { Howell, Mitchell, File };

// A print request that has passed every check that does not depend on the machine: the movement
// it makes or reads, what it makes of it, and where the job goes.
struct CliRequest {
  CliMovement Source = CliMovement::Howell;
  int Pairs = kMinHowellPairs;  // for CliMovement::Howell
  int Tables = 0;               // for CliMovement::Mitchell
  // The rounds played: for a Howell always (its own unless given), for a Mitchell when given.
  std::optional<int> Rounds;
  int BoardsPerRound = 0;              // for a Howell or a Mitchell movement
  EvenTables Even = EvenTables::Skip;  // for CliMovement::Mitchell
  std::string Section = "A";           // the Mitchell's letters (UTF-8)
  bool LastTableOnly = false;          // --single: the Mitchell card of the last table alone
  CliOutput Output = CliOutput::DefaultPrinter;
  QString PdfPath;                             // for CliOutput::Pdf, as given
  QString PrinterName;                         // for CliOutput::NamedPrinter
  std::optional<QPageSize::PageSizeId> Paper;  // none: the printer's default
  QString Language = QStringLiteral("en");     // the code of the pages' language (--language)
  CliJob Job = CliJob::Cards;
  QString MovementPath;   // for CliJob::MovementFile, as given; "-" stdout
  QString MovementInput;  // for CliMovement::File: the file read, as given
  std::string Title;      // for CliMovement::File: what heads its cards and guides (UTF-8)
  // For the files read (the movement file, --changed-from): --encoding; none: guessed.
  std::optional<TextEncoding> Encoding;
  // The library's movement (library.h), whose cards give every move: for a movement the classic
  // cards do not cover, --cards moves, or an option that shapes it. One entry a section: the
  // pairs of each Howell, or each Mitchell's form (its section's name, rounds, boards, half
  // table, even-table form, kind and switch).
  bool Library = false;
  std::vector<int> HowellSections;
  std::vector<std::string> HowellNames;  // empty: A, B, ...
  std::vector<MitchellForm> MitchellSections;
  // The evening as it is played: the pairs absent and present in some rounds ("7@6-"), as given,
  // in order; the cards chosen by --tables and --pairs ("3,5-7"); the movement file as first
  // printed, whose cards that differ alone print (--changed-from).
  QStringList Absent;
  QStringList Present;
  std::optional<QString> TablesChosen;
  std::optional<QString> PairsChosen;
  QString ChangedFrom;
  // The players' names of the pairs (--names), as given; and the guides in large type.
  QString NamesInput;
  bool LargePrint = false;
};

enum class CliAction { Print, Help, Version, ListPrinters, ListMovements, Error };

struct CliParse {
  CliAction action = CliAction::Error;
  CliRequest request;          // for CliAction::Print
  QString error;               // for CliAction::Error: one line, starting "ostrana: ", no newline
  int status = kExitBadInput;  // the exit status when nothing more is to be done
};

// Reads the arguments as QCoreApplication::arguments() gives them: the program first. Pure: it
// looks at no printer and no file.
CliParse ParseCommandLine(const QStringList& args);

// The text of --help, lines ending in '\n'.
QString CommandLineHelp();

// Parses, checks what depends on the machine (the printer exists; the PDF's folder exists and
// takes a new file), prints, and returns the exit status. Messages go to standard error, help,
// version and the printer list to standard output, as UTF-8.
//
// A job that draws or reaches the printers needs a QGuiApplication (for the fonts and the
// printers) but no display; any other command a QCoreApplication. The caller creates one first,
// on the offscreen platform when there is no display (the overload below does both).
int RunCommandLine(const QStringList& args);

// The whole program for a command line: keeps Qt's own warnings off standard error unless
// QT_LOGGING_RULES is set, creates the application with none of the arguments (they are the
// command line's, not Qt's): for a command that draws or reaches the printers the
// QGuiApplication, on the offscreen platform whatever QT_QPA_PLATFORM says (the command line
// never shows a window, so it needs no display), else a QCoreApplication; and runs the line above
// on them. For main() when argc > 1, before any other application.
int RunCommandLine(int& argc, char** argv);

// Prints a request that ParseCommandLine accepted, or writes its movement file; what
// RunCommandLine does after parsing. A PDF or a movement file is written to a temporary file
// beside its path and renamed into place only once it is complete, so a failure leaves any file
// that was there as it was. Every question to the print server, from finding the printer to the
// submission, shares one bound. Interrupted while a job is drawn (SIGINT, SIGTERM, SIGHUP), the
// job is discarded at its next page break and the program ends as the signal would have ended it.
int RunCliRequest(const CliRequest& request);

}  // namespace ostrana
