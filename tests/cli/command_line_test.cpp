#include "cli/command_line.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <ostream>

#include "movements/movement_tables.h"
#include "ostrana/program.h"
#include "support/pdf_reader.h"
#include "support/program_run.h"

namespace ostrana {
namespace {

CliParse Parse(const QStringList& args) {
  return ParseCommandLine(QStringList{"ostrana"} + args);
}

// ---- The parser -----------------------------------------------------------------------------

struct BadCase {
  QStringList args;
  QString error;
};

TEST(CommandLineParse, RefusesBadInputWithOneLineThatNamesTheValueAndWhatIsAllowed) {
  const QString howellTables = "2 to 15, or a half table 2½ to 14½ (or 2.5)";
  const QString mitchellTables = "2 to 30, or a half table 3½ to 29½ (or 3.5)";
  const BadCase cases[] = {
      // Options and positionals that do not belong.
      {{"--frobnicate"}, "ostrana: unknown option --frobnicate (see ostrana --help)"},
      {{"howell", "3", "-x"}, "ostrana: unknown option -x (see ostrana --help)"},
      {{"howell", "3", "--round=4"}, "ostrana: unknown option --round (see ostrana --help)"},
      {{},
       "ostrana: nothing to do: give howell TABLES, mitchell TABLES or movement FILE (see ostrana "
       "--help)"},
      {{"swiss", "3"}, "ostrana: unknown command swiss: use howell, mitchell or movement"},
      {{"howell"}, "ostrana: howell needs the number of tables: " + howellTables},
      {{"mitchell"}, "ostrana: mitchell needs the number of tables: " + mitchellTables},
      {{"howell", "3", "4"}, "ostrana: unexpected argument 4 after howell 3"},
      {{"mitchell", "3", "--", "--single"},
       "ostrana: unexpected argument --single after mitchell 3"},
      {{"--list-printers", "howell", "3"}, "ostrana: --list-printers takes no other arguments"},
      {{"--list-printers", "--paper", "A4"}, "ostrana: --list-printers takes no other arguments"},
      {{"movements", "8"}, "ostrana: movements takes no other arguments"},
      {{"movements", "--pdf", "x.pdf"}, "ostrana: movements takes no other arguments"},
      // Howell table counts: within the library's, in either spelling of the half.
      {{"howell", "16"}, "ostrana: 16 is not a number of tables for howell: use " + howellTables},
      {{"howell", "1"}, "ostrana: 1 is not a number of tables for howell: use " + howellTables},
      {{"howell", "1.5"}, "ostrana: 1.5 is not a number of tables for howell: use " + howellTables},
      {{"howell", "15.5"},
       "ostrana: 15.5 is not a number of tables for howell: use " + howellTables},
      {{"howell", "15½"}, "ostrana: 15½ is not a number of tables for howell: use " + howellTables},
      {{"howell", "2.50"},
       "ostrana: 2.50 is not a number of tables for howell: use " + howellTables},
      {{"howell", "+3"}, "ostrana: +3 is not a number of tables for howell: use " + howellTables},
      {{"howell", "2147483647"},
       "ostrana: 2147483647 is not a number of tables for howell: use " + howellTables},
      {{"howell", "2147483647.5"},
       "ostrana: 2147483647.5 is not a number of tables for howell: use " + howellTables},
      {{"howell", ""}, "ostrana: '' is not a number of tables for howell: use " + howellTables},
      // Mitchell table counts: a half table has at least three whole ones.
      {{"mitchell", "1"},
       "ostrana: 1 is not a number of tables for mitchell: use " + mitchellTables},
      {{"mitchell", "2.5"},
       "ostrana: 2.5 is not a number of tables for mitchell: use " + mitchellTables},
      {{"mitchell", "31"},
       "ostrana: 31 is not a number of tables for mitchell: use " + mitchellTables},
      {{"mitchell", "30½"},
       "ostrana: 30½ is not a number of tables for mitchell: use " + mitchellTables},
      {{"mitchell", "99999999999999999999999"},
       "ostrana: 99999999999999999999999 is not a number of tables for mitchell: use " +
           mitchellTables},
      {{"mitchell", "x"},
       "ostrana: x is not a number of tables for mitchell: use " + mitchellTables},
      {{"mitchell", "3.0"},
       "ostrana: 3.0 is not a number of tables for mitchell: use " + mitchellTables},
      // 2 tables have a classic card but no Mitchell movement to shape.
      {{"mitchell", "2", "--boards", "4"},
       "ostrana: there is no Mitchell movement for 2 tables: use 3 to 30 tables"},
      // Rounds: bounded by the configuration's most, with its label.
      {{"howell", "4½", "--rounds", "12"}, "ostrana: --rounds 12 is outside 1 to 9 for 4½ tables"},
      {{"howell", "4.5", "--rounds", "0"}, "ostrana: --rounds 0 is outside 1 to 9 for 4½ tables"},
      {{"howell", "2", "--rounds", "4"}, "ostrana: --rounds 4 is outside 1 to 3 for 2 tables"},
      {{"howell", "6", "--rounds", "12"}, "ostrana: --rounds 12 is outside 1 to 11 for 6 tables"},
      {{"howell", "7", "--rounds", "14"}, "ostrana: --rounds 14 is outside 1 to 13 for 7 tables"},
      {{"howell", "4", "--rounds", "-1"}, "ostrana: --rounds -1 is outside 1 to 7 for 4 tables"},
      {{"howell", "4", "--rounds=-2147483649"},
       "ostrana: --rounds -2147483649 is outside 1 to 7 for 4 tables"},
      {{"howell", "4", "--rounds", "4294967297"},
       "ostrana: --rounds 4294967297 is outside 1 to 7 for 4 tables"},
      {{"howell", "4", "--rounds", "3.0"},
       "ostrana: --rounds 3.0 is not a whole number: use 1 to 7 for 4 tables"},
      {{"howell", "4", "--rounds", " 3"},
       "ostrana: --rounds ' 3' is not a whole number: use 1 to 7 for 4 tables"},
      {{"howell", "4", "--rounds", ""},
       "ostrana: --rounds '' is not a whole number: use 1 to 7 for 4 tables"},
      {{"howell", "4", "--rounds", "+"},
       "ostrana: --rounds + is not a whole number: use 1 to 7 for 4 tables"},
      {{"howell", "4", "--rounds", "٣"},  // an Arabic-Indic three
       "ostrana: --rounds ٣ is not a whole number: use 1 to 7 for 4 tables"},
      {{"howell", "4", "--rounds"}, "ostrana: missing value after '--rounds' (see ostrana --help)"},
      // Boards.
      {{"howell", "4", "--boards", "11"}, "ostrana: --boards 11 is outside 1 to 10"},
      {{"howell", "4", "--boards", "0"}, "ostrana: --boards 0 is outside 1 to 10"},
      {{"howell", "4", "--boards", "two"},
       "ostrana: --boards two is not a whole number: use 1 to 10"},
      // Section letters.
      {{"mitchell", "3", "--section", "ABCD"},
       "ostrana: --section ABCD has 4 characters: at most 3"},
      {{"mitchell", "3", "--section", "ЖЖЖЖ"},
       "ostrana: --section ЖЖЖЖ has 4 characters: at most 3"},
      {{"mitchell", "3", "--section", "A\u202E"},
       "ostrana: --section $'A\\u202E' has a character the cards cannot print ($'\\u202E')"},
      {{"mitchell", "3", "--section", "A\tB"},
       "ostrana: --section $'A\\x09B' has a character the cards cannot print ($'\\x09')"},
      // The Mitchell's rounds and boards, bounded as the Howell's.
      {{"mitchell", "3", "--rounds", "5"}, "ostrana: --rounds 5 is outside 1 to 3 for 3 tables"},
      {{"mitchell", "3", "--boards", "11"}, "ostrana: --boards 11 is outside 1 to 10"},
      // An option of the other movement.
      {{"howell", "3", "--single"}, "ostrana: --single is for mitchell, not howell"},
      {{"howell", "4", "--even", "skip"}, "ostrana: --even is for mitchell, not howell"},
      {{"howell", "4", "--arrow-switch", "2"},
       "ostrana: --arrow-switch is for mitchell, not howell"},
      {{"howell", "3.5", "--missing", "ew"}, "ostrana: --missing is for mitchell, not howell"},
      {{"howell", "3", "--hesitation"}, "ostrana: --hesitation is for mitchell, not howell"},
      {{"howell", "3", "--section", "ABCD"}, "ostrana: --section ABCD has 4 characters: at most 3"},
      // Output and paper.
      {{"howell", "3", "--pdf", "a.pdf", "--printer", "p"},
       "ostrana: --pdf and --printer cannot be used together: choose one"},
      {{"howell", "3", "--pdf", ""}, "ostrana: --pdf needs a file name"},
      {{"howell", "3", "--printer", ""},
       "ostrana: --printer needs a printer name (see ostrana --list-printers)"},
      {{"howell", "3", "--paper", "B5"}, "ostrana: unknown paper B5: use A4, Letter, Legal or A5"},
      {{"mitchell", "3", "--paper", "A 4"},
       "ostrana: unknown paper 'A 4': use A4, Letter, Legal or A5"},
      // Given twice, the intent is unclear.
      {{"howell", "3", "--rounds", "3", "--rounds", "4"},
       "ostrana: --rounds is given more than once"},
      {{"mitchell", "3", "--single", "--single"}, "ostrana: --single is given more than once"},
      // A value that would break the line is shown escaped on it.
      {{"howell", "3\n--rounds"},
       "ostrana: $'3\\x0A--rounds' is not a number of tables for howell: use " + howellTables},
      {{"mitchell", QString(250, QChar('7'))},
       "ostrana: " + QString(200, QChar('7')) + "… is not a number of tables for mitchell: use " +
           mitchellTables},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(("ostrana " + c.args.join(' ')).toStdString());
    const CliParse parse = Parse(c.args);
    EXPECT_EQ(parse.action, CliAction::Error);
    EXPECT_EQ(parse.status, kExitBadInput);
    EXPECT_EQ(parse.error, c.error);
  }
}

TEST(CommandLineParse, HowellTakesEachConfigurationsRoundsAndBoardsUnlessGiven) {
  // Each configuration in both spellings, with its pairs and its own rounds, most rounds and
  // boards per round.
  const struct {
    QString label, decimal;
    int pairs, rounds, maxRounds, boards;
  } configurations[] = {
      {"2", "2", 4, 3, 3, 8},       {"2½", "2.5", 5, 5, 5, 6},   {"3", "3", 6, 5, 5, 5},
      {"3½", "3.5", 7, 7, 7, 4},    {"4", "4", 8, 7, 7, 4},      {"4½", "4.5", 9, 9, 9, 3},
      {"5", "5", 10, 9, 9, 3},      {"5½", "5.5", 11, 9, 11, 3}, {"6", "6", 12, 9, 11, 3},
      {"6½", "6.5", 13, 13, 13, 2}, {"7", "7", 14, 13, 13, 2},
  };
  for (const auto& c : configurations) {
    for (const QString& tables : {c.label, c.decimal}) {
      SCOPED_TRACE(tables.toStdString());
      const CliParse parse = Parse({"howell", tables});
      ASSERT_EQ(parse.action, CliAction::Print) << parse.error.toStdString();
      EXPECT_EQ(parse.status, kExitPrinted);
      EXPECT_EQ(parse.request.Source, CliMovement::Howell);
      EXPECT_EQ(parse.request.Job, CliJob::Cards);
      EXPECT_EQ(parse.request.Pairs, c.pairs);
      EXPECT_EQ(parse.request.Rounds, c.rounds);
      EXPECT_EQ(parse.request.BoardsPerRound, c.boards);
      EXPECT_EQ(parse.request.Output, CliOutput::DefaultPrinter);
      EXPECT_FALSE(parse.request.Paper.has_value());

      // The bounds themselves are accepted.
      const QString most = QString::number(c.maxRounds);
      const CliParse bounds = Parse({"howell", tables, "--rounds", most, "--boards", "10"});
      ASSERT_EQ(bounds.action, CliAction::Print) << bounds.error.toStdString();
      EXPECT_EQ(bounds.request.Rounds, c.maxRounds);
      EXPECT_EQ(bounds.request.BoardsPerRound, 10);
    }
  }
}

TEST(CommandLineParse, ReadsOptionsInAnyOrderAndSpelling) {
  const QStringList spellings[] = {
      {"howell", "5½", "--rounds", "11", "--boards", "1"},
      {"--boards", "1", "howell", "--rounds=11", "5.5"},
      {"HOWELL", "5.5", "-rounds", "+11", "-boards=01"},
  };
  for (const QStringList& args : spellings) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const CliParse parse = Parse(args);
    ASSERT_EQ(parse.action, CliAction::Print) << parse.error.toStdString();
    EXPECT_EQ(parse.request.Pairs, 11);
    EXPECT_EQ(parse.request.Rounds, 11);
    EXPECT_EQ(parse.request.BoardsPerRound, 1);
  }
}

TEST(CommandLineParse, MitchellTakesEachTableCountWithSectionAndSingleCard) {
  for (int count = 2; count <= 18; ++count) {
    const QString tables = QString::number(count);
    SCOPED_TRACE(tables.toStdString());
    const CliParse set = Parse({"mitchell", tables});
    ASSERT_EQ(set.action, CliAction::Print) << set.error.toStdString();
    EXPECT_EQ(set.request.Source, CliMovement::Mitchell);
    EXPECT_EQ(set.request.Job, CliJob::Cards);
    EXPECT_EQ(set.request.Tables, count);
    EXPECT_FALSE(set.request.LastTableOnly);
    EXPECT_EQ(set.request.Section, "A");

    const CliParse one = Parse({"mitchell", tables, "--single"});
    ASSERT_EQ(one.action, CliAction::Print) << one.error.toStdString();
    EXPECT_EQ(one.request.Source, CliMovement::Mitchell);
    EXPECT_EQ(one.request.Tables, count);
    EXPECT_TRUE(one.request.LastTableOnly);
  }

  // Letters become capitals; the text goes to the cards in UTF-8.
  const struct {
    QString given;
    std::string printed;
  } sections[] = {
      {"b", "B"}, {"ab", "AB"},   {"n1z", "N1Z"}, {"", ""},
      {"é", "É"}, {"a b", "A B"}, {"½", "½"},     {" a", " A"},
  };
  for (const auto& s : sections) {
    SCOPED_TRACE(s.given.toStdString());
    const CliParse parse = Parse({"mitchell", "3", "--section", s.given});
    ASSERT_EQ(parse.action, CliAction::Print) << parse.error.toStdString();
    EXPECT_EQ(parse.request.Section, s.printed);
  }
}

TEST(CommandLineParse, ChoosesOutputAndPaperInAnyCase) {
  const struct {
    QString given;
    QPageSize::PageSizeId paper;
  } papers[] = {{"A4", QPageSize::A4},         {"a4", QPageSize::A4},
                {"Letter", QPageSize::Letter}, {"LETTER", QPageSize::Letter},
                {"legal", QPageSize::Legal},   {"a5", QPageSize::A5}};
  for (const auto& p : papers) {
    SCOPED_TRACE(p.given.toStdString());
    const CliParse parse = Parse({"mitchell", "3", "--paper", p.given});
    ASSERT_EQ(parse.action, CliAction::Print) << parse.error.toStdString();
    EXPECT_EQ(parse.request.Paper, p.paper);
  }

  const CliParse pdf = Parse({"howell", "3", "--pdf", "cards.pdf"});
  ASSERT_EQ(pdf.action, CliAction::Print);
  EXPECT_EQ(pdf.request.Output, CliOutput::Pdf);
  EXPECT_EQ(pdf.request.PdfPath, "cards.pdf");

  const CliParse printer = Parse({"howell", "3", "--printer", "Office Laser"});
  ASSERT_EQ(printer.action, CliAction::Print);
  EXPECT_EQ(printer.request.Output, CliOutput::NamedPrinter);
  EXPECT_EQ(printer.request.PrinterName, "Office Laser");
}

TEST(CommandLineParse, HelpVersionAndPrinterListAreActions) {
  const struct {
    QStringList args;
    CliAction action;
  } cases[] = {
      {{"--help"}, CliAction::Help},
      {{"-h"}, CliAction::Help},
      {{"howell", "3", "--help"}, CliAction::Help},  // asking for help wins over the rest
      {{"--version"}, CliAction::Version},
      {{"--list-printers"}, CliAction::ListPrinters},
      {{"movements"}, CliAction::ListMovements},
      {{"Movements"}, CliAction::ListMovements},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CliParse parse = Parse(c.args);
    EXPECT_EQ(parse.action, c.action) << parse.error.toStdString();
    EXPECT_EQ(parse.status, kExitPrinted);
  }
}

// ---- The program as a user runs it -----------------------------------------------------------

using testing::ProgramEnvironment;
using testing::ProgramRun;
using testing::RunInShell;
using testing::RunOstrana;

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// The page size that pdfinfo reports, "612 x 792".
QString PdfPageSize(const QString& path) {
  QProcess info;
  info.start("pdfinfo", {path});
  info.waitForFinished(120000);
  const QRegularExpression size("^Page size:\\s+([0-9.]+ x [0-9.]+) pts",
                                QRegularExpression::MultilineOption);
  return size.match(QString::fromUtf8(info.readAllStandardOutput())).captured(1);
}

// The words of a page's text, without the layout's blanks.
QStringList Words(const QString& page) {
  return page.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

class CommandLineProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariable("OSTRANA_BIN").isEmpty());
    ASSERT_TRUE(folder_.isValid());
  }
  QString PathOf(const QString& name) const { return folder_.filePath(name); }

  // Leaves a file of its own at `name`, as a previous run or the user might have.
  QString Existing(const QString& name) {
    const QString path = PathOf(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kOldContents);
    return path;
  }

  static constexpr const char* kOldContents = "the cards printed yesterday";
  QTemporaryDir folder_;
};

TEST_F(CommandLineProgram, WritesEachModeAsAPdfWithOneCardAPage) {
  const struct {
    QStringList args;
    QStringList tables;  // the number in the corners of each page, in order
    QString centre;      // what every page carries in its centre
    int rounds;          // Howell: the rows of the schedule, each of `boards` boards
    int boards;
    QString said;  // what the program says it did
  } cases[] = {
      {{"howell", "2½"}, {"1", "2", "3"}, "2½ Table", 5, 6, "3 cards"},
      {{"howell", "4", "--rounds", "5", "--boards", "2"},
       {"1", "2", "3", "4"},
       "4 Table",
       5,
       2,
       "4 cards"},
      {{"mitchell", "3", "--section", "nz"}, {"1", "2", "3"}, "NZ", 0, 0, "3 cards"},
      {{"mitchell", "8", "--single", "--section", ""}, {"8"}, "Section", 0, 0, "1 card"},
  };
  const QRegularExpression row("^\\s*(\\d+)\\s+\\d+\\s+\\d+\\s+(\\d+)-(\\d+)",
                               QRegularExpression::MultilineOption);
  const QRegularExpression corners("^Table +Table$", QRegularExpression::MultilineOption);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const QString path = PathOf("cards.pdf");
    const ProgramRun run = RunOstrana(c.args + QStringList{"--pdf", path});
    ASSERT_EQ(run.status, kExitPrinted) << run.err.toStdString();
    EXPECT_EQ(run.out, c.said + " written to cards.pdf\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(FilesIn(folder_.path()), QStringList{"cards.pdf"});  // no temporary file left

    const QStringList pages = testing::PdfPageTexts(path);
    ASSERT_EQ(pages.size(), c.tables.size());
    for (qsizetype p = 0; p < pages.size(); ++p) {
      const QString& page = pages[p];
      const QStringList words = Words(page);
      EXPECT_EQ(page.count(corners), 2) << page.toStdString();  // "Table" in the four corners
      EXPECT_GE(words.count(c.tables[p]), 4) << page.toStdString();
      EXPECT_TRUE(page.contains(c.centre)) << page.toStdString();
      int rows = 0;
      for (auto match = row.globalMatch(page); match.hasNext(); ++rows) {
        const QRegularExpressionMatch m = match.next();
        EXPECT_EQ(m.captured(1).toInt(), rows + 1);
        EXPECT_EQ(m.captured(3).toInt() - m.captured(2).toInt() + 1, c.boards)
            << page.toStdString();
      }
      EXPECT_EQ(rows, c.rounds) << page.toStdString();
    }
    QFile::remove(path);
  }
}

TEST_F(CommandLineProgram, PaperSizeReachesThePdf) {
  const struct {
    QString paper;
    QString size;
  } cases[] = {{"A4", "595 x 842"}, {"letter", "612 x 792"}, {"A5", "420 x 595"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paper.toStdString());
    const QString path = PathOf(c.paper + ".pdf");
    const ProgramRun run = RunOstrana({"mitchell", "2", "--paper", c.paper, "--pdf", path});
    ASSERT_EQ(run.status, kExitPrinted) << run.err.toStdString();
    EXPECT_EQ(PdfPageSize(path), c.size);
  }
}

TEST_F(CommandLineProgram, BadInputPrintsOneLineAndLeavesFilesAlone) {
  const QString existing = Existing("cards.pdf");
  const QString fresh = PathOf("new.pdf");
  const struct {
    QStringList args;
    QString error;
  } cases[] = {
      {{"howell", "4½", "--rounds", "12", "--pdf", existing},
       "ostrana: --rounds 12 is outside 1 to 9 for 4½ tables\n"},
      {{"howell", "4½", "--rounds", "12", "--pdf", fresh},
       "ostrana: --rounds 12 is outside 1 to 9 for 4½ tables\n"},
      {{"mitchell", "3", "--section", "ABCD", "--pdf", existing},
       "ostrana: --section ABCD has 4 characters: at most 3\n"},
      {{"mitchell", "3", "--paper", "B5", "--pdf", fresh},
       "ostrana: unknown paper B5: use A4, Letter, Legal or A5\n"},
      {{"mitchell", "3", "--pdf", PathOf("missing/cards.pdf")},
       "ostrana: cannot write " + PathOf("missing/cards.pdf") + ": the folder " +
           PathOf("missing") + " does not exist\n"},
      {{"mitchell", "3", "--pdf", existing + "/cards.pdf"},
       "ostrana: cannot write " + existing + "/cards.pdf: " + existing + " is not a folder\n"},
      {{"mitchell", "3", "--pdf", folder_.path()},
       "ostrana: cannot write " + folder_.path() + ": it is a folder; give the PDF a file name\n"},
      // A folder that takes no new file, even for root.
      {{"mitchell", "3", "--pdf", "/proc/ostrana-cards.pdf"},
       "ostrana: cannot write /proc/ostrana-cards.pdf: the folder /proc is not writable\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const ProgramRun run = RunOstrana(c.args);
    EXPECT_EQ(run.status, kExitBadInput);
    EXPECT_EQ(run.err, c.error);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Contents(existing), kOldContents);
    EXPECT_EQ(FilesIn(folder_.path()), QStringList{"cards.pdf"});
  }
}

// A pipe or a device named as the PDF, directly or through a link, is refused and left as it is:
// the finished file would otherwise be renamed over it.
// What the cards or the movement cannot show, refused by the program in one line before anything
// is written: section letters with no capital of their own or blanks alone, an even tables' form
// for an odd number of tables, and counts in their number.
TEST_F(CommandLineProgram, RefusesWhatTheMovementCannotShowInOneLine) {
  const QString pdf = PathOf("cards.pdf");
  const QString capitals = "section letters are printed as capitals\n";
  const QString blank = "is blank: give the section letters, or '' for none\n";
  const struct {
    QStringList args;
    QString error;
  } cases[] = {
      {{"mitchell", "3", "--section", "ß", "--pdf", pdf},
       "ostrana: --section ß has a letter with no capital of its own (ß): " + capitals},
      {{"mitchell", "3", "--section", "aı", "--guides", "--pdf", pdf},
       "ostrana: --section aı has a letter with no capital of its own (ı): " + capitals},
      {{"mitchell", "3", "--section", "µ", "--movement", "-"},
       "ostrana: --section µ has a letter with no capital of its own (µ): " + capitals},
      {{"mitchell", "3", "--section", " ", "--movement", "-"}, "ostrana: --section ' ' " + blank},
      {{"mitchell", "3", "--section", "   ", "--guides", "--pdf", pdf},
       "ostrana: --section '   ' " + blank},
      {{"mitchell", "3", "--section", "\u00A0", "--pdf", pdf},
       "ostrana: --section '\u00A0' " + blank},
      {{"mitchell", "5", "--even", "relay", "--movement", "-"},
       "ostrana: --even is for a plain Mitchell of an even number of tables: 5 tables have no "
       "skip or relay\n"},
      {{"mitchell", "7", "--even", "skip", "--guides", "--pdf", pdf},
       "ostrana: --even is for a plain Mitchell of an even number of tables: 7 tables have no "
       "skip or relay\n"},
      {{"mitchell", "1", "--pdf", pdf},
       "ostrana: 1 is not a number of tables for mitchell: use 2 to 30, or a half table 3½ to "
       "29½ (or 3.5)\n"},
      {{"mitchell", "1", "--guides", "--pdf", pdf},
       "ostrana: 1 is not a number of tables for mitchell: use 2 to 30, or a half table 3½ to "
       "29½ (or 3.5)\n"},
      {{"mitchell", "2", "--guides", "--pdf", pdf},
       "ostrana: there is no Mitchell movement for 2 tables: use 3 to 30 tables\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const ProgramRun run = RunOstrana(c.args);
    EXPECT_EQ(run.status, kExitBadInput);
    EXPECT_EQ(run.err, c.error);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(FilesIn(folder_.path()), QStringList{});
  }
}

TEST_F(CommandLineProgram, APdfPathThatIsNoRegularFileIsBadInput) {
  QTemporaryDir other;
  ASSERT_TRUE(other.isValid());
  const QString pipe = other.filePath("cards.pdf");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString link = other.filePath("link.pdf");
  ASSERT_TRUE(QFile::link(pipe, link));
  for (const QString& given : {pipe, link}) {
    SCOPED_TRACE(given.toStdString());
    const ProgramRun run = RunOstrana({"mitchell", "3", "--pdf", given});
    EXPECT_EQ(run.status, kExitBadInput);
    EXPECT_EQ(run.err, "ostrana: cannot write " + given +
                           ": it is not a regular file; give the PDF a file name\n");
    EXPECT_EQ(QFileInfo(pipe).isFile(), false);
    EXPECT_TRUE(QFileInfo(pipe).exists());
    EXPECT_EQ(QDir(other.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"cards.pdf", "link.pdf"}));
  }
}

TEST_F(CommandLineProgram, FolderThatTheUserCannotWriteIsBadInput) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "root writes into any folder";
  }
  const QString locked = PathOf("locked");
  ASSERT_TRUE(QDir().mkdir(locked));
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  const ProgramRun run = RunOstrana({"mitchell", "3", "--pdf", locked + "/cards.pdf"});
  QFile::setPermissions(locked,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(run.status, kExitBadInput);
  EXPECT_EQ(run.err, "ostrana: cannot write " + locked + "/cards.pdf: the folder " + locked +
                         " is not writable\n");
  EXPECT_TRUE(FilesIn(locked).isEmpty());
}

TEST_F(CommandLineProgram, JobThatFailsPartWayLeavesTheOldFileWhole) {
  const QString existing = Existing("cards.pdf");
  // The file system refuses to grow any file past 2 KiB: the job's writes fail part way.
  const ProgramRun run = RunOstrana({"howell", "7", "--pdf", existing}, [] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{2048, 2048};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  });
  EXPECT_EQ(run.status, kExitPrinterFailure);
  EXPECT_EQ(run.err, "ostrana: cannot write " + existing + ": File too large\n");
  EXPECT_EQ(Contents(existing), kOldContents);
  EXPECT_EQ(FilesIn(folder_.path()), QStringList{"cards.pdf"});
}

// Any name the system allows takes a PDF, the longest (255 bytes) too, new or over an earlier
// file.
TEST_F(CommandLineProgram, APdfNameOfTheLongestLengthIsWritten) {
  const QString name = QString(251, QChar('c')) + ".pdf";
  ASSERT_EQ(QFile::encodeName(name).size(), 255);
  const QString path = PathOf(name);
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "over an earlier file" : "a new file");
    if (earlier) {
      Existing(name);
    }
    const ProgramRun run = RunOstrana({"mitchell", "2", "--pdf", path});
    ASSERT_EQ(run.status, kExitPrinted) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.startsWith("2 cards written to ")) << run.out.toStdString();
    EXPECT_EQ(testing::PdfPageCount(path), 2);
    EXPECT_EQ(FilesIn(folder_.path()), QStringList{name});
  }
}

// Each name of standard output takes the PDF, and only the PDF, where the shell points it: a file
// it emptied, or after the end of one it appends to. Standard output that takes nothing is told
// in the system's words, and a terminal is refused before anything is drawn.
TEST_F(CommandLineProgram, StandardOutputTakesThePdfAlone) {
  const QString out = PathOf("out.pdf");
  for (const char* name : {"-", "/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
    SCOPED_TRACE(name);
    const ProgramRun run = RunInShell("\"$OSTRANA\" mitchell 3 --pdf \"$1\" > \"$2\"", {name, out});
    ASSERT_EQ(run.status, kExitPrinted) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(testing::PdfPageCount(out), 3);
    EXPECT_EQ(FilesIn(folder_.path()), QStringList{"out.pdf"});
  }

  const QString log = Existing("log.pdf");
  const ProgramRun appended = RunInShell("\"$OSTRANA\" mitchell 2 --pdf - >> \"$1\"", {log});
  ASSERT_EQ(appended.status, kExitPrinted) << appended.err.toStdString();
  const QByteArray both = Contents(log);
  EXPECT_TRUE(both.startsWith(QByteArray(kOldContents) + "%PDF-")) << both.left(64).toStdString();
  EXPECT_TRUE(both.trimmed().endsWith("%%EOF"));

  const ProgramRun full = RunInShell("\"$OSTRANA\" mitchell 3 --pdf /dev/stdout > /dev/full", {});
  EXPECT_EQ(full.status, kExitPrinterFailure);
  EXPECT_EQ(full.err,
            "ostrana: cannot write the PDF to standard output: No space left on device\n");

  int terminal = -1;
  int side = -1;
  ASSERT_EQ(::openpty(&terminal, &side, nullptr, nullptr, nullptr), 0);
  const ProgramRun onTerminal =
      RunOstrana({"mitchell", "3", "--pdf", "-"}, [side] { ::dup2(side, STDOUT_FILENO); });
  ::close(side);
  EXPECT_EQ(onTerminal.status, kExitBadInput);
  EXPECT_EQ(onTerminal.err,
            "ostrana: standard output is a terminal: give --pdf a file name, or send standard "
            "output to a file or a program\n");
  char shown[64];
  ::fcntl(terminal, F_SETFL, O_NONBLOCK);
  EXPECT_LE(::read(terminal, shown, sizeof shown), 0);  // nothing reached the terminal
  ::close(terminal);
}

// A signal that the program was started with ignored, under nohup or by its parent, stays ignored
// however often it comes while the program writes: the job completes and its file takes the
// earlier file's place.
TEST_F(CommandLineProgram, ASignalIgnoredAtTheStartStaysIgnored) {
  const struct {
    const char* name;
    int signal;
    bool nohup;  // ignored by nohup; otherwise by the parent
  } starts[] = {
      {"nohup", SIGHUP, true},
      {"SIGINT ignored", SIGINT, false},
      {"SIGTERM ignored", SIGTERM, false},
  };
  const struct {
    QStringList args;
    QString file;
  } jobs[] = {
      {{"howell", "7", "--pdf"}, "cards.pdf"},
      {{"howell", "7", "--movement"}, "movement.csv"},
  };
  const QString program = QFileInfo(qEnvironmentVariable("OSTRANA_BIN")).canonicalFilePath();
  for (const auto& start : starts) {
    for (const auto& job : jobs) {
      SCOPED_TRACE(QString("%1, %2").arg(start.name, job.file).toStdString());
      const QString path = Existing(job.file);
      QProcess process;
      process.setProcessEnvironment(ProgramEnvironment());
      const QStringList args = job.args + QStringList{path};
      if (start.nohup) {
        process.start("nohup", QStringList{program} + args);
      } else {
        const int signal = start.signal;
        process.setChildProcessModifier([signal] { std::signal(signal, SIG_IGN); });
        process.start(program, args);
      }
      ASSERT_TRUE(process.waitForStarted(30000));
      const auto pid = static_cast<pid_t>(process.processId());
      // nohup ignores the signal, then becomes the program.
      const QString exe = QStringLiteral("/proc/%1/exe").arg(pid);
      while (process.state() == QProcess::Running && QFile::symLinkTarget(exe) != program) {
        QThread::usleep(200);
      }
      int sent = 0;
      for (QElapsedTimer waited; !process.waitForFinished(1) && waited.elapsed() < 60000; ++sent) {
        ::kill(pid, start.signal);
      }
      EXPECT_GT(sent, 0);
      EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(process.exitCode(), kExitPrinted) << process.readAllStandardError().toStdString();
      EXPECT_NE(Contents(path), kOldContents);
      EXPECT_EQ(FilesIn(folder_.path()), QStringList{job.file});
      QFile::remove(path);
    }
  }
}

TEST_F(CommandLineProgram, ReplacesAnExistingPdfKeepingItsPermissions) {
  const QString existing = Existing("cards.pdf");
  const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                           QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(existing, permissions));
  const ProgramRun run = RunOstrana({"mitchell", "2", "--pdf", existing});
  ASSERT_EQ(run.status, kExitPrinted) << run.err.toStdString();
  EXPECT_EQ(testing::PdfPageCount(existing), 2);
  EXPECT_EQ(QFile::permissions(existing), permissions);
}

// A file mode in octal, as ls and chmod show it.
std::string Octal(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "0%03o", static_cast<unsigned>(mode));
  return text;
}

// A new PDF gets what the user's umask leaves of read and write for everyone, as any file the
// user creates; never the private mode of the temporary file it was written as.
TEST_F(CommandLineProgram, ANewPdfGetsTheModeTheUmaskLeaves) {
  const struct {
    mode_t umask;
    mode_t mode;
  } cases[] = {{022, 0644}, {077, 0600}, {002, 0664}, {0, 0666}, {027, 0640}, {0222, 0444}};
  for (const auto& c : cases) {
    SCOPED_TRACE("umask " + Octal(c.umask));
    const QString path = PathOf("cards.pdf");
    const mode_t mask = c.umask;
    const ProgramRun run = RunOstrana({"mitchell", "2", "--pdf", path}, [mask] { ::umask(mask); });
    ASSERT_EQ(run.status, kExitPrinted) << run.err.toStdString();
    struct stat written {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &written), 0);
    EXPECT_TRUE(S_ISREG(written.st_mode));
    EXPECT_EQ(Octal(written.st_mode & 07777), Octal(c.mode));
    EXPECT_EQ(testing::PdfPageCount(path), 2);
    EXPECT_EQ(FilesIn(folder_.path()), QStringList{"cards.pdf"});
    ASSERT_TRUE(QFile::remove(path));
  }
}

// Through a chain of links the file at its end is replaced, and the links stay links.
TEST_F(CommandLineProgram, APdfNamedThroughLinksReplacesTheFileTheyLeadTo) {
  const QString existing = Existing("cards.pdf");
  ASSERT_TRUE(QFile::link(existing, PathOf("middle.pdf")));
  ASSERT_TRUE(QFile::link(PathOf("middle.pdf"), PathOf("first.pdf")));
  const ProgramRun run = RunOstrana({"mitchell", "2", "--pdf", PathOf("first.pdf")});
  ASSERT_EQ(run.status, kExitPrinted) << run.err.toStdString();
  EXPECT_EQ(testing::PdfPageCount(existing), 2);
  EXPECT_TRUE(QFileInfo(PathOf("middle.pdf")).isSymLink());
  EXPECT_TRUE(QFileInfo(PathOf("first.pdf")).isSymLink());
  EXPECT_EQ(FilesIn(folder_.path()), (QStringList{"cards.pdf", "first.pdf", "middle.pdf"}));
}

// Without a print server, printing on the default printer or a named one, and listing the
// printers, fail with the window's message.
TEST_F(CommandLineProgram, WithoutAServerPrintingFailsWithTheWindowsMessage) {
  for (const QStringList& args :
       {QStringList{"mitchell", "3"}, QStringList{"mitchell", "3", "--printer", "No Such Printer"},
        QStringList{"--list-printers"}}) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const ProgramRun run = RunOstrana(args);
    EXPECT_EQ(run.status, kExitPrinterFailure);
    EXPECT_EQ(run.err,
              "ostrana: No print server is running at /nonexistent/ostrana-test-cups.sock.\n");
    EXPECT_EQ(run.out, "");
  }
}

// What --help shows, word for word: every usage line, every option, each movement's own
// numbers, the exit statuses and the font advice.
constexpr const char* kHelp = R"help(Usage:
  ostrana
  ostrana howell TABLES [--rounds N] [--boards N] [--section TEXT]
                        [--cards classic|moves] [--guides]
                        [--pdf FILE | --printer NAME] [--paper SIZE]
  ostrana howell TABLES [--rounds N] [--boards N] [--section TEXT]
                        --movement FILE
  ostrana mitchell TABLES [--rounds N] [--boards N] [--even skip|relay]
                          [--missing ns|ew] [--arrow-switch ROUNDS|auto]
                          [--hesitation] [--section TEXT] [--single]
                          [--cards classic|moves] [--guides]
                          [--pdf FILE | --printer NAME] [--paper SIZE]
  ostrana mitchell TABLES [--rounds N] [--boards N] [--even skip|relay]
                          [--missing ns|ew] [--arrow-switch ROUNDS|auto]
                          [--hesitation] [--section TEXT] --movement FILE
  ostrana movement FILE [--guides] [--title TEXT] [--encoding NAME]
                        [--pdf FILE | --printer NAME] [--paper SIZE]
  ostrana movement FILE [--encoding NAME] --check | --movement FILE
  ostrana movements
  ostrana howell|mitchell|movement ... [--absent PAIR@ROUNDS]...
          [--present PAIR@ROUNDS]... [--tables LIST] [--pairs LIST]
          [--changed-from FILE]
  ostrana howell|mitchell|movement ... [--language CODE]
  ostrana howell|mitchell|movement ... --guides [--names FILE] [--large-print]
  ostrana --list-printers | --help | --version

Without arguments, opens the window. With them, prints the table cards without a
window or a display: one page per table, the same cards that the window prints
for the same settings. In the window, Preview shows the set that the page in
front prints (Howell, Mitchell or the File page's movement), and Preview Guides
its guides, with the settings as they are when it is pressed, on the paper of
the current printer; the preview's print button prints what it shows on the
current printer.

The movement library: howell and mitchell make the movements clubs play, listed
by ostrana movements (name, tables, pairs, rounds, boards a round, winners):
the Howell of 2 to 15 tables, the two-winner Mitchell of 3 to 30 tables, each
with a half table, the one-winner Mitchell by arrow-switch, the hesitation
Mitchell, and games of several sections. Each is checked as a movement file is;
--guides prints its kit and --movement writes its file. The Howell of 2 to 7
tables and one Mitchell of 2 to 18 tables, with at most --section and --single,
print their classic cards; every other movement, and every option that shapes
a Mitchell, prints cards that give every move: the sit-out and the boards not
played, an arrow-switch round, a skip, a relay, boards shared with which tables,
boards to or from the stand. For example:
    ostrana howell 12 --pdf cards.pdf
    ostrana mitchell 7.5 --arrow-switch auto --guides --pdf kit.pdf
    ostrana mitchell 6.5 --hesitation --movement game.csv
    ostrana mitchell 7,8 --section A,B --pdf cards.pdf
  --cards classic|moves
                      the classic cards, where the movement has them, or the
                      cards that give every move

Howell movement:
  TABLES              2 to 15, or a half table 2½ to 14½ (or 2.5);
                      several, such as 7,8, are sections A, B, ... of one game
  --section TEXT      the sections' letters, one for each, separated by commas
                      (A,B); at most 3 characters each, of any script an
                      installed font can print
  --rounds N          rounds to play, from 1 to the movement's most; fewer
                      make a three-quarter Howell, whose balance the master
                      sheet tells
  --boards N          boards per round, from 1 to 10
                      Without them, the movement's own numbers:
                        2 tables: rounds 3 (1 to 3), boards 8
                       2½ tables: rounds 5 (1 to 5), boards 6
                        3 tables: rounds 5 (1 to 5), boards 5
                       3½ tables: rounds 7 (1 to 7), boards 4
                        4 tables: rounds 7 (1 to 7), boards 4
                       4½ tables: rounds 9 (1 to 9), boards 3
                        5 tables: rounds 9 (1 to 9), boards 3
                       5½ tables: rounds 9 (1 to 11), boards 3
                        6 tables: rounds 9 (1 to 11), boards 3
                       6½ tables: rounds 13 (1 to 13), boards 2
                        7 tables: rounds 13 (1 to 13), boards 2
                      7½ to 15 tables: every round of the complete Howell
                        (15 for 7½ tables to 29 for 15), boards 2
  --guides            print the director's guides instead of the table cards:
                      the master sheet of the whole movement with where the
                      boards go and its findings, then a guide card with its
                      route for every pair
  --movement FILE     write the movement as CSV for a scoring program instead
                      of printing: a header line, then a row for each round
                      and table with the columns round, table, ns_pair,
                      ew_pair, first_board, last_board and relay (1 or 0);
                      the pair missing from a half table is 0. The file is
                      replaced only once it is written whole; - writes to
                      standard output. Not with --pdf, --printer or --paper.

Mitchell movement:
  TABLES              2 to 30, or a half table 3½ to 29½ (or 3.5);
                      several, such as 7,8, are sections A, B, ... of one game
  --section TEXT      the section letters: at most 3 characters of any script
                      an installed font can print, printed in capitals;
                      default A; may be empty
                      for one section; for several, one for each, separated by
                      commas (A,B)
  --single            print the card of the last table alone
  --guides            print the director's guides of the Mitchell movement of
                      3 to 30 tables instead of its cards: the master sheet,
                      then a guide card for every pair of each line
  --movement FILE     write that movement as a movement file (see below)
                      instead of printing
  --rounds N          rounds, from 1 to the movement's own: as many as tables,
                      one fewer with a skip, one more for a hesitation
  --boards N          boards per round, from 1 to 10; default 3
  --even skip|relay   for an even number of tables: the E/W pairs skip a table
                      after half the rounds (skip, the default), or tables 1
                      and the last share boards and a set rests on a relay
                      stand between the two middle tables
  --missing ns|ew     the pair a half table lacks: the N/S pair of the highest
                      table (ns, the default), whose E/W pairs sit out there in
                      turn, or the highest E/W pair (ew), whose opponents sit
                      out where it would be; the boards there are not played
                      and move on
  --arrow-switch ROUNDS|auto
                      one winner: in these rounds (6,7) the N/S pairs play the
                      E/W hands; auto chooses the rounds that compare all pairs
                      most evenly, later rounds on a tie
  --hesitation        the hesitation Mitchell for an odd number of tables, a
                      half table included: one winner, one more round

Movement files:
  movement FILE       read a movement file and print its table cards: one for
                      each table of each section, with the table's rounds and
                      where its pairs and boards go next
  --guides            print its director's guides instead: a master sheet for
                      each section, then a guide card for every pair
  --title TEXT        what heads the cards and guides: at most 60 characters
                      of any script an installed font can print; without it,
                      the file's name without its folder or extension
  --encoding utf-8|windows-1250|latin-1
                      the file's encoding; without it, UTF-8 where the file is
                      UTF-8, else Windows-1250 where its letters say so, else
                      Latin-1; the check says which was used
  movement FILE --check
                      read a movement file and print its findings: each
                      section's pairs, tables, rounds and boards, the pairs
                      that meet twice or never, how often each board is
                      played, boards shared or on the stand, sit-outs, and on
                      how many boards each two pairs are compared
  movement FILE --movement FILE
                      read a movement file and write it back as Ostrana's own;
                      - writes it to standard output
  A movement file is CSV with a header line. Its columns, found by name in any
  case and order: round, table, ns_pair, ew_pair, first_board and last_board or
  boards ("5-6;17-18"), and section (up to 3 characters, default A); others
  are not read. The names scoring programs write are read too: RoundNumber,
  TableNumber, NSPair or PairNS, EWPair or PairEW, LowBoard(Number) and
  HighBoard(Number). A pair of 0 or an empty cell is no pair. For example:
    round,table,ns_pair,ew_pair,first_board,last_board
    1,1,1,2,1,3
    1,2,3,4,4,6
  A file that is not a movement is refused with one line on standard error
  for each problem, FILE:LINE: what is wrong, and exit status 2.

When the evening changes (howell, mitchell and movement FILE):
  --absent PAIR@ROUNDS
                      the pair is not there in those rounds: 7@1 (round 1),
                      7@6- (round 6 to the last), 7@1-2; in a two-winner
                      section with its line, 7NS or 3EW; in a movement of
                      several sections with its section first, B:7NS. Its
                      opponents sit out, the boards at that table rest and
                      move on. May be given more than once
  --present PAIR@ROUNDS
                      the pair is there in those rounds: it takes the place
                      of the half table's missing pair, or the seat it left.
                      May be given more than once
  --tables LIST       print the table cards of these tables alone: 3,5-7
                      (B:3 for a table of section B)
  --pairs LIST        print the guide cards of these pairs alone: 3,5-7, or
                      7NS,2EW in a two-winner section; with --guides the
                      master sheet too
  --changed-from FILE print only the table cards and guide cards that differ
                      from those of the movement file FILE (the movement as
                      first printed, as --movement wrote it), with a new
                      master sheet
  The changed movement is checked and printed like any other, and --movement
  writes it, a pair that is not there as 0. The cards of mitchell then give
  every move, as do those of howell with --absent or --present.

The guides' players:
  --names FILE        the players' names of the pairs, a CSV file with the
                      columns pair (or PairNumber) and names (or Name, or
                      player1 and player2), section and line (NS or EW) where
                      they are needed: on the guide cards under the pair's
                      number, and a starting places sheet sorted by name
  --large-print       the guide cards and the starting places sheet in type at
                      least 30% larger, a card to half a page

Output:
  --pdf FILE          write the cards to a PDF file; the file is replaced only
                      once the whole job has been written; - writes the PDF
                      to standard output (not a terminal)
  --printer NAME      print on this printer (see --list-printers)
                      Without either, the default printer.
  --paper SIZE        A4, Letter, Legal or A5 (any case); without it, the
                      printer's default
  --language CODE     the language of the printed pages, one of
                      en, nl, de, fr, pl, da, sv, it, es; without it, the
                      desktop's language where Ostrana has it, else English

Other:
  --list-printers     list the printers, the default one marked
  --help              show this text
  --version           show the program's version

Exit status:
  0  printed
  1  the printer failed, or the PDF or the movement file could not be written
  2  bad input: nothing is printed and no file is created or changed

Fonts: the cards are set in Arial and Times New Roman. Where those are missing,
install fonts-liberation2: its Liberation Sans and Liberation Serif have the same
metrics, so the cards keep their layout.
)help";

TEST_F(CommandLineProgram, HelpVersionAndPrinterList) {
  const ProgramRun version = RunOstrana({"--version"});
  EXPECT_EQ(version.status, kExitPrinted);
  EXPECT_EQ(version.out, QStringLiteral("ostrana ") + kProgramVersion + "\n");

  const ProgramRun help = RunOstrana({"--help"});
  EXPECT_EQ(help.status, kExitPrinted);
  EXPECT_EQ(help.out, QString::fromUtf8(kHelp));
  EXPECT_EQ(help.err, "");

  const ProgramRun list = RunOstrana({"--list-printers"});
  EXPECT_EQ(list.status, kExitPrinterFailure);
  EXPECT_EQ(list.out, "");
  EXPECT_EQ(list.err,
            "ostrana: No print server is running at /nonexistent/ostrana-test-cups.sock.\n");

  const ProgramRun bad = RunOstrana({"howell", "16"});
  EXPECT_EQ(bad.status, kExitBadInput);
  EXPECT_EQ(bad.err,
            "ostrana: 16 is not a number of tables for howell: use 2 to 15, or a half table 2½ to "
            "14½ (or 2.5)\n");
}

// ---- Printing a request in this process ------------------------------------------------------

TEST(CommandLineRun, JobThatFailsLeavesTheOldFileWhole) {
  QTemporaryDir folder;
  const QString path = folder.filePath("cards.pdf");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
  }
  CliRequest request;
  request.Source = CliMovement::Howell;
  request.Pairs = kMaxHowellPairs + 1;  // the job fails when it is made
  request.Rounds = 3;
  request.BoardsPerRound = 2;
  request.Output = CliOutput::Pdf;
  request.PdfPath = path;
  EXPECT_EQ(RunCliRequest(request), kExitPrinterFailure);
  EXPECT_EQ(Contents(path), "old");
  EXPECT_EQ(FilesIn(folder.path()), QStringList{"cards.pdf"});
}

TEST(CommandLineRun, PrintsToAPdfThroughTheSameRequestAsTheParser) {
  QTemporaryDir folder;
  const QString path = folder.filePath("set.pdf");
  EXPECT_EQ(RunCommandLine({"ostrana", "mitchell", "5", "--section", "c", "--pdf", path}),
            kExitPrinted);
  const QStringList pages = testing::PdfPageTexts(path);
  ASSERT_EQ(pages.size(), 5);
  EXPECT_TRUE(Words(pages[4]).contains("5"));
  EXPECT_TRUE(Words(pages[4]).contains("C"));
}

}  // namespace
}  // namespace ostrana
