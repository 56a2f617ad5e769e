// Movements on the command line: `movement FILE --check` and `--movement`, and the Mitchell
// movement file, parsed in-process and run through the real program against the published
// movements of tests/fixtures/movements.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <optional>
#include <ostream>

#include "cli/command_line.h"
#include "movements/library.h"
#include "movements/movement_tables.h"
#include "support/program_run.h"

namespace ostrana {
namespace {

CliParse Parse(const QStringList& args) {
  return ParseCommandLine(QStringList{"ostrana"} + args);
}

TEST(MovementCommandParse, RefusesWhatCannotBeDoneInOneLine) {
  const struct {
    QStringList args;
    QString error;
  } cases[] = {
      {{"movement"}, "ostrana: movement needs a movement file (see ostrana --help)"},
      {{"movement", "a.csv", "--check", "--movement", "-"},
       "ostrana: --check and --movement cannot be used together: choose one"},
      {{"movement", "", "--check"}, "ostrana: movement needs the name of a movement file"},
      {{"movement", "a.csv", "b.csv", "--check"},
       "ostrana: unexpected argument b.csv after movement a.csv"},
      {{"movement", "a.csv", "--movement", ""},
       "ostrana: --movement needs a file name, or - for standard output"},
      {{"movement", "a.csv", "--check", "--pdf", "x.pdf"},
       "ostrana: --check and --pdf cannot be used together: --check prints the findings alone"},
      {{"movement", "a.csv", "--check", "--title", "Club"},
       "ostrana: --check and --title cannot be used together: --check prints the findings alone"},
      {{"movement", "a.csv", "--guides", "--movement", "-"},
       "ostrana: --guides and --movement cannot be used together: choose one"},
      {{"movement", "a.csv", "--movement", "-", "--title", "Club"},
       "ostrana: --movement and --title cannot be used together: a movement file has no title"},
      {{"movement", "a.csv", "--movement", "-", "--paper", "A4"},
       "ostrana: --movement and --paper cannot be used together: --movement writes the movement "
       "file and prints nothing"},
      {{"movement", "a.csv", "--title", ""}, "ostrana: --title '' is empty"},
      {{"movement", "a.csv", "--title", QString(61, u'x')},
       "ostrana: --title " + QString(61, u'x') + " has 61 characters: at most 60"},
      {{"movement", "a.csv", "--title", QString::fromUtf8("Pairs \u2028 Teams")},
       QString::fromUtf8("ostrana: --title $'Pairs \\u2028 Teams' has a character the cards "
                         "cannot print ($'\\u2028')")},
      {{"movement", "a.csv", "--pdf", "x.pdf", "--printer", "office"},
       "ostrana: --pdf and --printer cannot be used together: choose one"},
      {{"movement", "a.csv", "--single"}, "ostrana: --single is for mitchell, not movement"},
      {{"howell", "3", "--title", "Club"}, "ostrana: --title is for movement, not howell"},
      {{"mitchell", "7", "--title", "Club"}, "ostrana: --title is for movement, not mitchell"},
      {{"movement", "a.csv", "--check", "--rounds", "3"},
       "ostrana: --rounds is for howell and mitchell, not movement"},
      {{"movement", "a.csv", "--check", "--guides"},
       "ostrana: --check and --guides cannot be used together: --check prints the findings alone"},
      {{"howell", "3", "--check"}, "ostrana: --check is for movement, not howell"},
      {{"howell", "3", "--even", "skip", "--movement", "-"},
       "ostrana: --even is for mitchell, not howell"},
      {{"MOVEMENT", "a.csv", "--check", "--check"}, "ostrana: --check is given more than once"},
      // The Mitchell movement file.
      {{"mitchell", "2", "--movement", "-"},
       "ostrana: there is no Mitchell movement for 2 tables: use 3 to 30 tables"},
      {{"mitchell", "31", "--movement", "-"},
       "ostrana: 31 is not a number of tables for mitchell: use 2 to 30, or a half table 3½ to "
       "29½ (or 3.5)"},
      {{"mitchell", "x", "--movement", "-"},
       "ostrana: x is not a number of tables for mitchell: use 2 to 30, or a half table 3½ to "
       "29½ (or 3.5)"},
      {{"mitchell", "8", "--even", "both", "--movement", "-"},
       "ostrana: --even both is not a form of the even-table Mitchell: use skip or relay"},
      {{"mitchell", "9", "--even", "relay", "--movement", "-"},
       "ostrana: --even is for a plain Mitchell of an even number of tables: 9 tables have no "
       "skip or relay"},
      {{"mitchell", "7", "--hesitation", "--even", "relay", "--movement", "-"},
       "ostrana: --even is for a plain Mitchell of an even number of tables: 7 tables have no "
       "skip or relay"},
      {{"mitchell", "8", "--rounds", "8", "--movement", "-"},
       "ostrana: --rounds 8 is outside 1 to 7 for 8 tables with a skip"},
      {{"mitchell", "8", "--even", "relay", "--rounds", "9", "--movement", "-"},
       "ostrana: --rounds 9 is outside 1 to 8 for 8 tables with a relay"},
      {{"mitchell", "7", "--rounds", "0", "--movement", "-"},
       "ostrana: --rounds 0 is outside 1 to 7 for 7 tables"},
      {{"mitchell", "7", "--rounds", "two", "--movement", "-"},
       "ostrana: --rounds two is not a whole number: use 1 to 7 for 7 tables"},
      {{"mitchell", "7", "--boards", "11", "--movement", "-"},
       "ostrana: --boards 11 is outside 1 to 10"},
      // A half table's rounds are those of the whole tables it makes up.
      {{"mitchell", "7.5", "--rounds", "8", "--movement", "-"},
       "ostrana: --rounds 8 is outside 1 to 7 for 7½ tables with a skip"},
      {{"mitchell", "7", "--even", "skip"},
       "ostrana: --even is for a plain Mitchell of an even number of tables: 7 tables have no "
       "skip or relay"},
      // The Mitchell kit.
      {{"mitchell", "2", "--guides"},
       "ostrana: there is no Mitchell movement for 2 tables: use 3 to 30 tables"},
      {{"mitchell", "8", "--guides", "--rounds", "8"},
       "ostrana: --rounds 8 is outside 1 to 7 for 8 tables with a skip"},
      {{"mitchell", "7", "--guides", "--single"},
       "ostrana: --guides and --single cannot be used together: the guides are of the whole "
       "movement"},
      {{"mitchell", "7", "--guides", "--movement", "-"},
       "ostrana: --guides and --movement cannot be used together: choose one"},
      {{"mitchell", "7", "--single", "--movement", "-"},
       "ostrana: --movement and --single cannot be used together: --movement writes the movement "
       "file and prints nothing"},
      {{"mitchell", "7", "--movement", "-", "--printer", "office"},
       "ostrana: --movement and --printer cannot be used together: --movement writes the movement "
       "file and prints nothing"},
      {{"mitchell", "7", "--section", "ABCD", "--movement", "-"},
       "ostrana: --section ABCD has 4 characters: at most 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(("ostrana " + c.args.join(' ')).toStdString());
    const CliParse parse = Parse(c.args);
    EXPECT_EQ(parse.action, CliAction::Error);
    EXPECT_EQ(parse.status, kExitBadInput);
    EXPECT_EQ(parse.error, c.error);
  }
}

TEST(MovementCommandParse, ReadsTheMovementAndItsSettings) {
  const CliParse check = Parse({"movement", "club.csv", "--check"});
  ASSERT_EQ(check.action, CliAction::Print) << check.error.toStdString();
  EXPECT_EQ(check.request.Job, CliJob::Check);
  EXPECT_EQ(check.request.Source, CliMovement::File);
  EXPECT_EQ(check.request.MovementInput, "club.csv");

  const CliParse back = Parse({"movement", "club.csv", "--movement", "-"});
  ASSERT_EQ(back.action, CliAction::Print) << back.error.toStdString();
  EXPECT_EQ(back.request.Job, CliJob::MovementFile);
  EXPECT_EQ(back.request.MovementPath, "-");

  // The Mitchell's own rounds (none given: the whole movement) and 3 boards a round unless given;
  // a skip unless a relay.
  const struct {
    QStringList args;
    int tables;
    std::optional<int> rounds;
    int boards;
    EvenTables even;
    std::string section;
  } cases[] = {
      {{"mitchell", "8", "--movement", "-"}, 8, std::nullopt, 3, EvenTables::Skip, "A"},
      {{"mitchell", "8", "--even", "RELAY", "--movement", "-"},
       8,
       std::nullopt,
       3,
       EvenTables::Relay,
       "A"},
      {{"mitchell", "18", "--rounds", "17", "--boards", "10", "--section", "b", "--movement", "-"},
       18,
       17,
       10,
       EvenTables::Skip,
       "B"},
      {{"mitchell", "3", "--rounds", "1", "--boards", "1", "--movement", "m.csv"},
       3,
       1,
       1,
       EvenTables::Skip,
       "A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(("ostrana " + c.args.join(' ')).toStdString());
    const CliParse parse = Parse(c.args);
    ASSERT_EQ(parse.action, CliAction::Print) << parse.error.toStdString();
    EXPECT_EQ(parse.request.Job, CliJob::MovementFile);
    EXPECT_EQ(parse.request.Source, CliMovement::Mitchell);
    EXPECT_TRUE(parse.request.Library);
    ASSERT_EQ(parse.request.MitchellSections.size(), 1u);
    const MitchellForm& form = parse.request.MitchellSections[0];
    EXPECT_EQ(form.kind, MitchellKind::Plain);
    EXPECT_EQ(form.tables, c.tables);
    EXPECT_EQ(form.missing, MissingPair::None);
    EXPECT_EQ(form.rounds, c.rounds.value_or(0));  // 0: the whole movement
    EXPECT_EQ(form.boardsPerRound, c.boards);
    EXPECT_EQ(form.even, c.even);
    EXPECT_EQ(form.section, c.section);
    EXPECT_EQ(form.arrowSwitch.kind, ArrowSwitch::Kind::None);
  }
}

// A movement file prints its table cards unless told otherwise, headed with the file's name
// without folder or extension, or with --title; the Mitchell kit takes the movement's settings.
TEST(MovementCommandParse, ReadsWhatAMovementPrints) {
  const struct {
    QStringList args;
    CliJob job;
    std::string title;
    CliOutput output;
  } files[] = {
      {{"movement", "club.csv"}, CliJob::Cards, "club", CliOutput::DefaultPrinter},
      {{"movement", "/srv/club/Thursday Pairs.v2.csv", "--pdf", "t.pdf"},
       CliJob::Cards,
       "Thursday Pairs.v2",
       CliOutput::Pdf},
      {{"movement", "nights/Pâques.csv", "--guides"},
       CliJob::Guides,
       "Pâques",
       CliOutput::DefaultPrinter},
      {{"movement", QString::fromUtf8("Клуб.csv"), "--printer", "office"},
       CliJob::Cards,
       "Клуб",
       CliOutput::NamedPrinter},
      {{"movement", "club.csv", "--title", "Club Pairs, Thursday", "--guides", "--paper", "a5"},
       CliJob::Guides,
       "Club Pairs, Thursday",
       CliOutput::DefaultPrinter},
      {{"movement", "club.csv", "--title", QString::fromUtf8("Café ½")},
       CliJob::Cards,
       "Café ½",
       CliOutput::DefaultPrinter},
  };
  for (const auto& c : files) {
    SCOPED_TRACE(("ostrana " + c.args.join(' ')).toStdString());
    const CliParse parse = Parse(c.args);
    ASSERT_EQ(parse.action, CliAction::Print) << parse.error.toStdString();
    EXPECT_EQ(parse.request.Job, c.job);
    EXPECT_EQ(parse.request.Source, CliMovement::File);
    EXPECT_EQ(parse.request.MovementInput, c.args[1]);
    EXPECT_EQ(parse.request.Title, c.title);
    EXPECT_EQ(parse.request.Output, c.output);
  }

  const CliParse kit = Parse({"mitchell", "8", "--guides", "--even", "relay", "--boards", "2",
                              "--section", "c", "--pdf", "kit.pdf"});
  ASSERT_EQ(kit.action, CliAction::Print) << kit.error.toStdString();
  EXPECT_EQ(kit.request.Job, CliJob::Guides);
  EXPECT_EQ(kit.request.Source, CliMovement::Mitchell);
  ASSERT_EQ(kit.request.MitchellSections.size(), 1u);
  const MitchellForm& kitForm = kit.request.MitchellSections[0];
  EXPECT_EQ(kitForm.tables, 8);
  EXPECT_EQ(kitForm.even, EvenTables::Relay);
  EXPECT_EQ(kitForm.rounds, 0);  // the whole movement: 8 rounds with a relay
  EXPECT_EQ(kitForm.boardsPerRound, 2);
  EXPECT_EQ(kitForm.section, "C");
  EXPECT_EQ(kit.request.Output, CliOutput::Pdf);

  // The Mitchell's cards are its section letters, as before.
  const CliParse cards = Parse({"mitchell", "8", "--section", "c"});
  ASSERT_EQ(cards.action, CliAction::Print) << cards.error.toStdString();
  EXPECT_EQ(cards.request.Job, CliJob::Cards);
  EXPECT_EQ(cards.request.Source, CliMovement::Mitchell);
  EXPECT_EQ(cards.request.Tables, 8);
  EXPECT_FALSE(cards.request.LastTableOnly);
  EXPECT_EQ(cards.request.Section, "C");
}

// ---------------------------------------------------------------------------------------------
// The real program.

using testing::ProgramRun;
using testing::RunOstrana;

QString Fixture(const QString& name) {
  return qEnvironmentVariable("OSTRANA_MOVEMENT_FIXTURES") + "/" + name;
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

class MovementProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariable("OSTRANA_BIN").isEmpty());
    ASSERT_TRUE(folder_.isValid());
  }
  QString PathOf(const QString& name) const { return folder_.filePath(name); }
  QString Written(const QString& name, const QByteArray& bytes) const {
    QFile file(PathOf(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
  QStringList Entries() const {
    return QDir(folder_.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
  }
  QTemporaryDir folder_;
};

const char* const kFixtures[] = {"howell_8_tables.csv", "three_quarter_howell_4_tables.csv",
                                 "two_board_ranges_3_tables.csv",
                                 "arrow_switched_mitchell_7_tables.csv", "two_sections.csv"};

TEST_F(MovementProgram, APublishedMovementIsWrittenBackByteForByte) {
  for (const char* name : kFixtures) {
    SCOPED_TRACE(name);
    const QByteArray published = Contents(Fixture(name));
    const ProgramRun out = RunOstrana({"movement", Fixture(name), "--movement", "-"});
    EXPECT_EQ(out.status, 0) << out.err.toStdString();
    EXPECT_EQ(out.outBytes, published);
    EXPECT_EQ(out.err, "");

    const QString path = PathOf("back.csv");
    const ProgramRun file = RunOstrana({"movement", Fixture(name), "--movement", path});
    EXPECT_EQ(file.status, 0) << file.err.toStdString();
    EXPECT_EQ(file.out, "The movement of " + Fixture(name) + " written to " + path + "\n");
    EXPECT_EQ(Contents(path), published);
  }
}

TEST_F(MovementProgram, TheCheckPrintsTheFindings) {
  const ProgramRun run = RunOstrana({"movement", Fixture("two_sections.csv"), "--check"});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "Section A: 9 N/S and 9 E/W pairs, two winners; 9 tables, 9 rounds, 27 boards.\n"
            "Two winners, inferred: N/S and E/W are numbered apart (pair 1 is N/S at table 1 and "
            "E/W at table 2 in round 2).\n"
            "No two pairs meet more than once.\n"
            "Every N/S pair meets every E/W pair.\n"
            "Every board is played 9 times.\n"
            "Every two pairs of a line are compared on 27 boards.\n"
            "\n"
            "Section B: 10 N/S and 10 E/W pairs, two winners; 10 tables, 9 rounds, 30 boards.\n"
            "Two winners, inferred: N/S and E/W are numbered apart (pair 1 is N/S at table 1 and "
            "E/W at table 2 in round 2).\n"
            "No two pairs meet more than once.\n"
            "Meetings that never happen (10): 1 N/S v 6 E/W, 2 N/S v 7 E/W, 3 N/S v 8 E/W, "
            "4 N/S v 9 E/W, 5 N/S v 10 E/W, 6 N/S v 1 E/W, 7 N/S v 2 E/W, 8 N/S v 3 E/W, "
            "9 N/S v 4 E/W, 10 N/S v 5 E/W.\n"
            "Every board is played 9 times.\n"
            "Every two pairs of a line are compared on 24 boards.\n");

  // A Latin-1 section name comes out as UTF-8, and the check says how the file was read.
  const QString latin1 = Written("latin1.csv",
                                 "section,round,table,ns_pair,ew_pair,boards\n"
                                 "\xE9,1,1,1,2,1\n");
  const ProgramRun named = RunOstrana({"movement", latin1, "--check"});
  EXPECT_EQ(named.status, 0) << named.err.toStdString();
  EXPECT_TRUE(
      named.out.startsWith("Read as Latin-1, guessed.\nSection \u00C9: 2 pairs, one winner;"))
      << named.out.toStdString();
}

// Movements of few pairs: each count in its number, and no sentence about pairs that are not there.
TEST_F(MovementProgram, TheCheckOfFewPairsSaysWhatTheyDo) {
  const QByteArray header = "round,table,ns_pair,ew_pair,first_board,last_board\n";
  const struct {
    const char* what;
    QByteArray rows;
    QString findings;
  } cases[] = {
      {"boards and no pairs", "1,1,0,0,1,2\n",
       "Section A: 0 pairs, one winner; 1 table, 1 round, 2 boards.\n"
       "One winner, inferred: no pair number sits N/S at one table and E/W at another in the "
       "same round.\n"
       "Nobody sits at table 1 in any round: it has no card.\n"
       "No two pairs meet more than once.\n"
       "No pair plays.\n"
       "No board is played.\n"
       "Round 1: nobody plays.\n"
       "No two pairs to compare.\n"},
      {"one pair", "1,1,1,0,1,2\n",
       "Section A: 1 pair, one winner; 1 table, 1 round, 2 boards.\n"
       "One winner, inferred: no pair number sits N/S at one table and E/W at another in the "
       "same round.\n"
       "No two pairs meet more than once.\n"
       "No two pairs to meet.\n"
       "No board is played.\n"
       "Round 1: pair 1 sits out.\n"
       "No two pairs to compare.\n"},
      {"two pairs", "1,1,1,2,1,1\n",
       "Section A: 2 pairs, one winner; 1 table, 1 round, 1 board.\n"
       "One winner, inferred: no pair number sits N/S at one table and E/W at another in the "
       "same round.\n"
       "No two pairs meet more than once.\n"
       "Every two pairs meet.\n"
       "Every board is played once.\n"
       "Every two pairs are compared on 0 boards.\n"
       "Pairs that are never compared and cannot be ranked against each other (1): 1 and 2.\n"},
      {"one pair of each line", "1,1,1,1,1,1\n",
       "Section A: 1 N/S pair and 1 E/W pair, two winners; 1 table, 1 round, 1 board.\n"
       "Two winners, inferred: N/S and E/W are numbered apart (pair 1 plays pair 1 at table 1 "
       "in round 1).\n"
       "No two pairs meet more than once.\n"
       "Every N/S pair meets every E/W pair.\n"
       "Every board is played once.\n"
       "No two pairs of a line to compare.\n"},
      {"two N/S pairs and one E/W pair", "1,1,1,1,1,1\n1,2,2,0,2,2\n",
       "Section A: 2 N/S pairs and 1 E/W pair, two winners; 2 tables, 1 round, 2 boards.\n"
       "Two winners, inferred: N/S and E/W are numbered apart (pair 1 plays pair 1 at table 1 "
       "in round 1).\n"
       "No two pairs meet more than once.\n"
       "Meetings that never happen (1): 2 N/S v 1 E/W.\n"
       "Times each board is played: 1 (1), 2 (0).\n"
       "Board 1 is played more times than the rest.\n"
       "Round 1: pair 2 N/S sits out.\n"
       "Every two pairs of a line are compared on 0 boards.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramRun run = RunOstrana({"movement", Written("few.csv", header + c.rows), "--check"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, c.findings);
  }
}

// Each refusal: exit status 2, nothing on standard output, no file written, and each problem on
// a line of its own that names the file and the line.
TEST_F(MovementProgram, ARefusedFileSaysWhereOnEachLineAndWritesNothing) {
  const QString out = PathOf("out.csv");
  QByteArray manyBad = "round,table,ns_pair,ew_pair,first_board,last_board\n";
  for (int i = 0; i < 25; ++i) {
    manyBad += "0,1,1,2,1,2\n";
  }
  const QString many = Written("many.csv", manyBad);
  const QString spaced =
      Written("club night.csv", "round,table,ns_pair,ew_pair,boards\n1,1,3,3,1\n1,2,1,2,2\n");
  const QString big = Written("big.csv", QByteArray(1024 * 1024 + 1, '1'));
  const QString empty = Written("empty.csv", "");
  // A table, or every table and round, named only by a row with nothing in it.
  const QString emptyTable = Written(
      "table5.csv", "round,table,ns_pair,ew_pair,first_board,last_board\n1,1,1,2,1,2\n1,5\n");
  const QString emptyRows =
      Written("nothing.csv", "round,table,ns_pair,ew_pair,first_board,last_board\n1,5\n");
  ASSERT_TRUE(QDir(folder_.path()).mkdir("folder"));
  const QStringList before = Entries();

  QStringList manyLines;
  for (int line = 2; line < 22; ++line) {
    manyLines.append(many + QStringLiteral(":%1: round 0 is below 1").arg(line));
  }
  const struct {
    QString file;
    QStringList lines;
  } cases[] = {
      {many, manyLines},
      {spaced, {"'" + spaced + "':2: pair 3 plays against itself"}},
      {big, {big + ": the file is larger than 1 MiB, the most a movement file can be"}},
      {empty, {empty + ": the file is empty"}},
      {emptyTable, {emptyTable + ":3: table 5 has no pairs and no boards in any row"}},
      {emptyRows,
       {emptyRows + ":2: table 5 has no pairs and no boards in any row",
        emptyRows + ":2: round 1 has no pairs and no boards in any row"}},
      {PathOf("none.csv"), {PathOf("none.csv") + ": cannot read it: No such file or directory"}},
      {PathOf("folder"), {PathOf("folder") + ": cannot read it: Is a directory"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    for (const QStringList& args : {QStringList{"movement", c.file, "--check"},
                                    QStringList{"movement", c.file, "--movement", out},
                                    QStringList{"movement", c.file, "--movement", "-"}}) {
      const ProgramRun run = RunOstrana(args);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, c.lines.join('\n') + "\n");
      EXPECT_EQ(Entries(), before);
    }
  }
}

// An empty row where other rows fill its table and its round is nothing there: the check counts
// the tables and rounds that the file written back holds, and that file reads the same.
TEST_F(MovementProgram, AnEmptyRowAmongFilledOnesIsWrittenBackAsTheCheckCountsIt) {
  const QString file = Written("gaps.csv",
                               "round,table,ns_pair,ew_pair,first_board,last_board\n"
                               "1,1,1,2,1,2\n1,2,3,4,3,4\n2,1,3,2,5,6\n2,2,,,0,0\n");
  const ProgramRun check = RunOstrana({"movement", file, "--check"});
  EXPECT_EQ(check.status, 0) << check.err.toStdString();
  EXPECT_TRUE(
      check.out.startsWith("Section A: 4 pairs, one winner; 2 tables, 2 rounds, 6 boards.\n"))
      << check.out.toStdString();
  const QString back = PathOf("back.csv");
  const ProgramRun written = RunOstrana({"movement", file, "--movement", back});
  EXPECT_EQ(written.status, 0) << written.err.toStdString();
  EXPECT_EQ(Contents(back),
            "round,table,ns_pair,ew_pair,first_board,last_board,relay\n"
            "1,1,1,2,1,2,0\n1,2,3,4,3,4,0\n2,1,3,2,5,6,0\n");
  const ProgramRun again = RunOstrana({"movement", back, "--check"});
  EXPECT_EQ(again.status, 0) << again.err.toStdString();
  EXPECT_EQ(again.out, check.out);
}

TEST_F(MovementProgram, AFileThatCannotBeReadIsToldInTheSystemsWords) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "root reads any file";
  }
  const QString locked = Written("locked.csv", "round,table,ns_pair,ew_pair,boards\n1,1,1,2,1\n");
  ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
  const ProgramRun run = RunOstrana({"movement", locked, "--check"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, locked + ": cannot read it: Permission denied\n");
}

// The Mitchell movement file, against the published sections of the two-section game and a
// share-and-relay of 4 tables laid out by hand: sets 1 and 2 on tables 1 and 2, set 3 on the
// relay, set 4 on table 3, table 4 sharing set 1, the boards moving down one place a round.
TEST_F(MovementProgram, TheMitchellMovementFileAsPublished) {
  // The program's Mitchell says its two winners, which the published file leaves to be inferred.
  QByteArray sectionA = "round,table,ns_pair,ew_pair,first_board,last_board,relay,winners\n";
  QByteArray sectionB =
      "section,round,table,ns_pair,ew_pair,first_board,last_board,relay,winners\n";
  for (const QByteArray& line : Contents(Fixture("two_sections.csv")).split('\n')) {
    if (line.startsWith("A,")) {
      sectionA += line.mid(2) + ",2\n";
    } else if (line.startsWith("B,")) {
      sectionB += line + ",2\n";
    }
  }
  const ProgramRun nine = RunOstrana({"mitchell", "9", "--movement", "-"});
  EXPECT_EQ(nine.status, 0) << nine.err.toStdString();
  EXPECT_EQ(nine.outBytes, sectionA);
  const ProgramRun ten = RunOstrana({"mitchell", "10", "--section", "b", "--movement", "-"});
  EXPECT_EQ(ten.status, 0) << ten.err.toStdString();
  EXPECT_EQ(ten.outBytes, sectionB);

  const ProgramRun relay =
      RunOstrana({"mitchell", "4", "--even", "relay", "--boards", "1", "--movement", "-"});
  EXPECT_EQ(relay.status, 0) << relay.err.toStdString();
  EXPECT_EQ(relay.outBytes,
            "round,table,ns_pair,ew_pair,first_board,last_board,relay,winners\n"
            "1,1,1,1,1,1,1,2\n1,2,2,2,2,2,0,2\n1,3,3,3,4,4,0,2\n1,4,4,4,1,1,1,2\n"
            "2,1,1,4,2,2,1,2\n2,2,2,1,3,3,0,2\n2,3,3,2,1,1,0,2\n2,4,4,3,2,2,1,2\n"
            "3,1,1,3,3,3,1,2\n3,2,2,4,4,4,0,2\n3,3,3,1,2,2,0,2\n3,4,4,2,3,3,1,2\n"
            "4,1,1,2,4,4,1,2\n4,2,2,3,1,1,0,2\n4,3,3,4,3,3,0,2\n4,4,4,1,4,4,1,2\n");

  const QString path = PathOf("mitchell.csv");
  const ProgramRun cut = RunOstrana({"mitchell", "5", "--rounds", "1", "--movement", path});
  EXPECT_EQ(cut.status, 0) << cut.err.toStdString();
  EXPECT_EQ(cut.out, "1 round of the Mitchell movement for 5 tables written to " + path + "\n");
  EXPECT_EQ(Contents(path),
            "round,table,ns_pair,ew_pair,first_board,last_board,relay,winners\n"
            "1,1,1,1,1,3,0,2\n1,2,2,2,4,6,0,2\n1,3,3,3,7,9,0,2\n1,4,4,4,10,12,0,2\n"
            "1,5,5,5,13,15,0,2\n");
  // Its first round alone reads back as the Mitchell it is (and without the winners column, the
  // check infers as much: TheCheckSaysHowItKnowsTheWinners).
  const ProgramRun back = RunOstrana({"movement", path, "--check"});
  EXPECT_EQ(back.status, 0) << back.err.toStdString();
  EXPECT_TRUE(back.out.startsWith("Section A: 5 N/S and 5 E/W pairs, two winners;"))
      << back.out.toStdString();
}

// A typo that puts pair 3 at tables 2 and 3: refused where the file says one winner, inferred as
// two winners where it says nothing, and taken as two pairs where it says two. And a one-winner
// Mitchell of 3 tables (E/W pairs 4 to 6), said and inferred, whose pairs of one line never meet
// and whose N/S and E/W pairs are never compared.
TEST_F(MovementProgram, TheCheckSaysHowItKnowsTheWinners) {
  const QByteArray typo = "1,1,1,2,1\n1,2,3,4,2\n1,3,5,3,3\n";
  auto withWinners = [](const QByteArray& rows, const QByteArray& winners) {
    QByteArray text = "round,table,ns_pair,ew_pair,boards,winners\n";
    for (const QByteArray& row : rows.split('\n')) {
      if (!row.isEmpty()) {
        text += row + "," + winners + "\n";
      }
    }
    return text;
  };
  const QString one = Written("one.csv", withWinners(typo, "1"));
  const ProgramRun refused = RunOstrana({"movement", one, "--check"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err,
            one + ":4: pair 3 is at two tables in round 1: tables 2 and 3 (also on line 3)\n");

  const QString unsaid = Written("unsaid.csv", "round,table,ns_pair,ew_pair,boards\n" + typo);
  const ProgramRun inferred = RunOstrana({"movement", unsaid, "--check"});
  EXPECT_EQ(inferred.status, 0) << inferred.err.toStdString();
  EXPECT_TRUE(inferred.out.startsWith(
      "Section A: 3 N/S and 3 E/W pairs, two winners; 3 tables, 1 round, 3 boards.\n"
      "Two winners, inferred: N/S and E/W are numbered apart (pair 3 is N/S at table 2 and E/W at "
      "table 3 in round 1).\n"))
      << inferred.out.toStdString();

  const QString two = Written("two.csv", withWinners(typo, "2"));
  const ProgramRun taken = RunOstrana({"movement", two, "--check"});
  EXPECT_EQ(taken.status, 0) << taken.err.toStdString();
  EXPECT_TRUE(taken.out.startsWith(
      "Section A: 3 N/S and 3 E/W pairs, two winners; 3 tables, 1 round, 3 boards.\n"
      "No two pairs meet more than once.\n"))
      << taken.out.toStdString();
  // Written back as it was read, the winners column and all.
  const ProgramRun back = RunOstrana({"movement", two, "--movement", "-"});
  EXPECT_EQ(back.status, 0) << back.err.toStdString();
  EXPECT_EQ(back.outBytes,
            "round,table,ns_pair,ew_pair,first_board,last_board,relay,winners\n"
            "1,1,1,2,1,1,0,2\n1,2,3,4,2,2,0,2\n1,3,5,3,3,3,0,2\n");

  // N/S pairs 1 to 3 stay; E/W pairs 4 to 6 move up a table and the boards down one.
  const QByteArray mitchell =
      "1,1,1,4,1-2\n1,2,2,5,3-4\n1,3,3,6,5-6\n"
      "2,1,1,6,3-4\n2,2,2,4,5-6\n2,3,3,5,1-2\n"
      "3,1,1,5,5-6\n3,2,2,6,1-2\n3,3,3,4,3-4\n";
  const QString findings =
      "No two pairs meet more than once.\n"
      "Pairs of one line never meet, as in a Mitchell: 3 meetings among the 3 pairs that stay at "
      "their tables and 3 among the 3 that move.\n"
      "Every board is played 3 times.\n"
      "Two pairs are compared on 0 to 6 boards.\n"
      "Pairs that are never compared and cannot be ranked against each other (9): 1 and 4, "
      "1 and 5, 1 and 6, 2 and 4, 2 and 5, 2 and 6, 3 and 4, 3 and 5, 3 and 6.\n";
  const QString counts = "Section A: 6 pairs, one winner; 3 tables, 3 rounds, 6 boards.\n";
  const ProgramRun said =
      RunOstrana({"movement", Written("said.csv", withWinners(mitchell, "1")), "--check"});
  EXPECT_EQ(said.status, 0) << said.err.toStdString();
  EXPECT_EQ(said.out, counts + findings);
  const ProgramRun unsaidMitchell = RunOstrana(
      {"movement", Written("mitchell.csv", "round,table,ns_pair,ew_pair,boards\n" + mitchell),
       "--check"});
  EXPECT_EQ(unsaidMitchell.status, 0) << unsaidMitchell.err.toStdString();
  EXPECT_EQ(unsaidMitchell.out, counts +
                                    "One winner, inferred: no pair number sits N/S at one table "
                                    "and E/W at another in the same round.\n" +
                                    findings);

  // A section says one winner or two, on every row that says it.
  const QString mixed = Written("mixed.csv",
                                "round,table,ns_pair,ew_pair,boards,Winners\n"
                                "1,1,1,2,1,1\n1,2,3,4,2,\n1,3,5,6,3,2\n1,4,7,8,4,3\n");
  const ProgramRun disagree = RunOstrana({"movement", mixed, "--check"});
  EXPECT_EQ(disagree.status, 2);
  EXPECT_EQ(disagree.out, "");
  EXPECT_EQ(disagree.err,
            mixed + ":4: Winners is 2 here but 1 on line 2: a section has one winner or two\n" +
                mixed + ":5: Winners \"3\" is not 1 or 2\n");
}

// Our own Howell files, written by the program, read back by it to the same bytes.
TEST_F(MovementProgram, EveryHowellFileReadsBackByteForByte) {
  for (int i = kMinHowellPairs; i <= kMaxHowellPairs; ++i) {
    const QString tables = QString::fromUtf8(HowellTablesLabel(i).c_str());
    SCOPED_TRACE(tables.toStdString());
    const QString path = PathOf(QStringLiteral("howell-%1.csv").arg(i));
    const ProgramRun written = RunOstrana({"howell", tables, "--movement", path});
    ASSERT_EQ(written.status, 0) << written.err.toStdString();
    const ProgramRun back = RunOstrana({"movement", path, "--movement", "-"});
    EXPECT_EQ(back.status, 0) << back.err.toStdString();
    EXPECT_EQ(back.outBytes, Contents(path));
  }
}

}  // namespace
}  // namespace ostrana
