// The director's kit on the command line, through the real program: --guides prints the master
// sheet and the pair guide cards, --movement writes the movement file whole or not at all (or to
// standard output), and the options that cannot go together are bad input that writes nothing.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <ostream>

#include "fixtures/literal_schedules.h"
#include "fixtures/movement_files.h"
#include "support/pdf_guides.h"
#include "support/pdf_reader.h"
#include "support/program_run.h"

namespace ostrana {
namespace {

// What a sit-out row of a 6½-table Howell says of the set resting at its table, from the
// published schedule: two boards a set.
QString RestingSet(const fixtures::SitOutPlace& place) {
  const QString boards = QStringLiteral("Boards %1-%2").arg(2 * place.set - 1).arg(2 * place.set);
  return place.nextTable == 0
             ? boards + QStringLiteral(" are not played.")
             : boards +
                   QStringLiteral(" are not played: pass them to Table %1.").arg(place.nextTable);
}

using testing::ProgramRun;
using testing::RunInShell;
using testing::RunOstrana;

// The file's inode: the same while the file is written in place, another once it is replaced.
ino_t InodeOf(const QString& path) {
  struct stat status {};
  EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
  return status.st_ino;
}

using fixtures::kTwoAndAHalfTablesMovement;

class DirectorKitProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariable("OSTRANA_BIN").isEmpty());
    ASSERT_TRUE(folder_.isValid());
  }
  QString PathOf(const QString& name) const { return folder_.filePath(name); }

  // A file of the user's own at `name`, as an earlier run might have left it.
  QString Existing(const QString& name) const {
    QFile file(PathOf(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kOldContents);
    return file.fileName();
  }

  // Every entry of the folder, hidden ones included.
  QStringList Entries() const {
    return QDir(folder_.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
  }

  static QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
  }

  static mode_t ModeOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_mode & 07777;
  }

  static constexpr const char* kOldContents = "the movement of last week\n";
  QTemporaryDir folder_;
};

// Each refusal is one line on standard error, exit status 2, and nothing on standard output;
// neither the earlier file nor a new one is written, and no temporary file is left.
TEST_F(DirectorKitProgram, OptionsThatCannotGoTogetherAreBadInputAndWriteNothing) {
  const QString existing = Existing("movement.csv");
  ASSERT_TRUE(QDir(folder_.path()).mkdir("sub"));
  const QString fresh = PathOf("new.csv");
  const QString pdf = PathOf("guides.pdf");
  const QString together =
      "cannot be used together: --movement writes the movement file and "
      "prints nothing";
  const struct {
    QStringList args;
    QString error;
  } cases[] = {
      // The kit is the whole movement's.
      {{"mitchell", "3", "--guides", "--single", "--pdf", pdf},
       "ostrana: --guides and --single cannot be used together: the guides are of the whole "
       "movement"},
      {{"mitchell", "2", "--guides", "--pdf", pdf},
       "ostrana: there is no Mitchell movement for 2 tables: use 3 to 30 tables"},
      {{"mitchell", "2", "--movement", existing},
       "ostrana: there is no Mitchell movement for 2 tables: use 3 to 30 tables"},
      // One of the two at a time.
      {{"howell", "3", "--guides", "--movement", existing},
       "ostrana: --guides and --movement cannot be used together: choose one"},
      {{"howell", "3", "--movement", fresh, "--guides", "--pdf", pdf},
       "ostrana: --guides and --movement cannot be used together: choose one"},
      // The movement file is not printed: no output, printer or paper goes with it.
      {{"howell", "3", "--movement", existing, "--pdf", pdf},
       "ostrana: --movement and --pdf " + together},
      {{"howell", "3", "--movement", fresh, "--printer", "Office"},
       "ostrana: --movement and --printer " + together},
      {{"howell", "3", "--movement", "-", "--paper", "A4"},
       "ostrana: --movement and --paper " + together},
      // Its value.
      {{"howell", "3", "--movement", ""},
       "ostrana: --movement needs a file name, or - for standard output"},
      {{"howell", "3", "--movement"},
       "ostrana: missing value after '--movement' (see ostrana --help)"},
      {{"howell", "3", "--movement", fresh, "--movement", existing},
       "ostrana: --movement is given more than once"},
      {{"howell", "3", "--guides", "--guides", "--pdf", pdf},
       "ostrana: --guides is given more than once"},
      // The settings are checked as for the table cards.
      {{"howell", "4½", "--rounds", "12", "--movement", fresh},
       "ostrana: --rounds 12 is outside 1 to 9 for 4½ tables"},
      {{"howell", "4", "--boards", "0", "--guides", "--pdf", pdf},
       "ostrana: --boards 0 is outside 1 to 10"},
      {{"howell", "3", "--guides", "--pdf", pdf, "--paper", "B5"},
       "ostrana: unknown paper B5: use A4, Letter, Legal or A5"},
      // Paths that cannot take the movement file, refused as for a PDF.
      {{"howell", "3", "--movement", PathOf("sub")},
       "ostrana: cannot write " + PathOf("sub") +
           ": it is a folder; give the movement file a file name"},
      {{"howell", "3", "--movement", "/dev/null"},
       "ostrana: cannot write /dev/null: it is not a regular file; give the movement file a file "
       "name"},
      {{"howell", "3", "--movement", PathOf("none/movement.csv")},
       "ostrana: cannot write " + PathOf("none/movement.csv") + ": the folder " + PathOf("none") +
           " does not exist"},
      {{"howell", "3", "--movement", existing + "/movement.csv"},
       "ostrana: cannot write " + existing + "/movement.csv: " + existing + " is not a folder"},
      {{"howell", "3", "--movement", "/proc/movement.csv"},
       "ostrana: cannot write /proc/movement.csv: the folder /proc is not writable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(("ostrana " + c.args.join(' ')).toStdString());
    const ProgramRun run = RunOstrana(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.error + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Contents(existing), kOldContents);
    EXPECT_EQ(Entries(), (QStringList{"movement.csv", "sub"}));
    EXPECT_TRUE(QDir(PathOf("sub")).isEmpty());
  }
}

// "-" writes the movement, and only the movement, to standard output.
TEST_F(DirectorKitProgram, TheMovementGoesToStandardOutputWordForWord) {
  const ProgramRun whole = RunOstrana({"howell", "2½", "--movement", "-"});
  EXPECT_EQ(whole.status, 0) << whole.err.toStdString();
  EXPECT_EQ(whole.out, kTwoAndAHalfTablesMovement);
  EXPECT_EQ(whole.err, "");

  // Two rounds of 3 boards: board set 2 is boards 4-6, set 4 boards 10-12.
  const ProgramRun cut =
      RunOstrana({"howell", "2.5", "--rounds", "2", "--boards", "3", "--movement", "-"});
  EXPECT_EQ(cut.status, 0) << cut.err.toStdString();
  EXPECT_EQ(cut.out,
            "round,table,ns_pair,ew_pair,first_board,last_board,relay,winners\n"
            "1,1,0,1,1,3,0,1\n"
            "1,2,4,3,4,6,0,1\n"
            "1,3,2,5,10,12,0,1\n"
            "2,1,0,2,4,6,0,1\n"
            "2,2,5,4,7,9,0,1\n"
            "2,3,3,1,10,12,0,1\n");

  // Eleven rounds of 6 tables: the schedule fills 9, and rounds beyond it play nothing.
  const ProgramRun beyond = RunOstrana({"howell", "6", "--rounds", "11", "--movement", "-"});
  EXPECT_EQ(beyond.status, 0) << beyond.err.toStdString();
  const QStringList lines = beyond.out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1 + 9 * 6);
  EXPECT_TRUE(lines.last().startsWith("9,6,")) << lines.last().toStdString();
  EXPECT_TRUE(beyond.out.endsWith("\n"));
  EXPECT_FALSE(beyond.out.contains('\r'));
}

TEST_F(DirectorKitProgram, StandardOutputThatTakesNothingFailsWithTheSystemsWords) {
  const ProgramRun run = RunOstrana({"howell", "7", "--movement", "-"}, {}, "/dev/full");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "ostrana: cannot write the movement to standard output: No space left on device\n");
}

// Every name of standard output writes the movement to it as the shell opened it: after the end
// of a file it appends to, over one it emptied. The file is written in place, never replaced, and
// carries the movement alone.
TEST_F(DirectorKitProgram, EachNameOfStandardOutputWritesWhereTheShellPointsIt) {
  const QString log = Existing("log.txt");
  const QByteArray earlier = Contents(log);
  const ino_t inode = InodeOf(log);
  for (const char* name : {"-", "/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
    for (const QString redirect : {">>", ">"}) {
      SCOPED_TRACE((QString("--movement ") + name + " " + redirect + " log.txt").toStdString());
      Existing("log.txt");
      const ProgramRun run = RunInShell(
          "\"$OSTRANA\" howell 2½ --movement \"$1\" " + redirect + " \"$2\"", {name, log});
      EXPECT_EQ(run.status, 0) << run.err.toStdString();
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(Contents(log), (redirect == ">>" ? earlier : QByteArray()) +
                                   QByteArray(kTwoAndAHalfTablesMovement));
      EXPECT_EQ(InodeOf(log), inode);
      EXPECT_EQ(Entries(), QStringList{"log.txt"});
    }
  }
}

// Any name the system allows takes the movement file, the longest (255 bytes) too, new or over
// an earlier file.
TEST_F(DirectorKitProgram, AMovementFileNameOfTheLongestLengthIsWritten) {
  const QString name = QString(251, QChar('m')) + ".csv";
  ASSERT_EQ(QFile::encodeName(name).size(), 255);
  const QString path = PathOf(name);
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "over an earlier file" : "a new file");
    if (earlier) {
      Existing(name);
    }
    const ProgramRun run = RunOstrana({"howell", "2½", "--movement", path});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Contents(path), kTwoAndAHalfTablesMovement);
    EXPECT_EQ(Entries(), QStringList{name});
  }
}

// A new file gets what the umask leaves of 0666; an earlier file is replaced whole and keeps its
// mode. Each says where it went, and no temporary file is left.
TEST_F(DirectorKitProgram, TheMovementFileReplacesAnEarlierFileWhole) {
  const QString path = PathOf("movement.csv");
  const ProgramRun fresh = RunOstrana({"howell", "2½", "--movement", path}, [] { ::umask(027); });
  EXPECT_EQ(fresh.status, 0) << fresh.err.toStdString();
  EXPECT_EQ(fresh.out, "5 rounds of the movement for 2½ tables written to " + path + "\n");
  EXPECT_EQ(fresh.err, "");
  EXPECT_EQ(Contents(path), kTwoAndAHalfTablesMovement);
  EXPECT_EQ(ModeOf(path), 0640u);

  Existing("movement.csv");
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0604), 0);
  const ProgramRun again = RunOstrana({"howell", "2.5", "--rounds", "1", "--movement", path});
  EXPECT_EQ(again.status, 0) << again.err.toStdString();
  EXPECT_EQ(again.out, "1 round of the movement for 2½ tables written to " + path + "\n");
  EXPECT_EQ(Contents(path),
            "round,table,ns_pair,ew_pair,first_board,last_board,relay,winners\n"
            "1,1,0,1,1,6,0,1\n"
            "1,2,4,3,7,12,0,1\n"
            "1,3,2,5,19,24,0,1\n");
  EXPECT_EQ(ModeOf(path), 0604u);
  EXPECT_EQ(Entries(), QStringList{"movement.csv"});
}

// Through a link, the file the link leads to is replaced and the link stays a link; a pipe named
// through it is refused and stays a pipe.
TEST_F(DirectorKitProgram, AMovementFileNamedThroughALinkReplacesWhatItLeadsTo) {
  const QString existing = Existing("movement.csv");
  ASSERT_TRUE(QFile::link(existing, PathOf("link.csv")));
  const ProgramRun run = RunOstrana({"howell", "2½", "--movement", PathOf("link.csv")});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, "5 rounds of the movement for 2½ tables written to " + existing + "\n");
  EXPECT_EQ(Contents(existing), kTwoAndAHalfTablesMovement);
  EXPECT_TRUE(QFileInfo(PathOf("link.csv")).isSymLink());

  const QString pipe = PathOf("pipe.csv");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(pipe, PathOf("pipe-link.csv")));
  const ProgramRun refused = RunOstrana({"howell", "2½", "--movement", PathOf("pipe-link.csv")});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "ostrana: cannot write " + PathOf("pipe-link.csv") +
                             ": it is not a regular file; give the movement file a file name\n");
  EXPECT_FALSE(QFileInfo(pipe).isFile());
  EXPECT_EQ(Entries(), (QStringList{"link.csv", "movement.csv", "pipe-link.csv", "pipe.csv"}));
}

// A disk that fills part way leaves the earlier file exactly as it was, with the system's words.
TEST_F(DirectorKitProgram, AMovementFileThatFailsPartWayLeavesTheEarlierFileWhole) {
  const QString existing = Existing("movement.csv");
  // No file may grow past 1 KiB; the movement of 7 tables with 13 rounds is larger.
  const ProgramRun run = RunOstrana({"howell", "7", "--movement", existing}, [] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "ostrana: cannot write " + existing + ": File too large\n");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Contents(existing), kOldContents);
  EXPECT_EQ(Entries(), QStringList{"movement.csv"});
}

// The guides of 6½ tables in a PDF: the master sheet first, then a card for each of pairs 1 to
// 13 and none for pair 14, the absent one.
TEST_F(DirectorKitProgram, TheGuidesOfSixAndAHalfTablesPrintToAPdf) {
  const QString path = PathOf("guides.pdf");
  const ProgramRun run = RunOstrana({"howell", "6½", "--guides", "--pdf", path, "--paper", "A4"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, "Guides written to guides.pdf\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Entries(), QStringList{"guides.pdf"});

  const QStringList pages = testing::PdfPageTexts(path);
  ASSERT_GE(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains("6½ Table Howell Movement")) << pages[0].toStdString();
  EXPECT_TRUE(pages[0].contains("Master Sheet")) << pages[0].toStdString();
  EXPECT_FALSE(pages[0].contains("Pair 1\n"));

  const QMap<int, QStringList> cards = testing::PdfGuideCards(pages.mid(1));
  EXPECT_EQ(cards.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  for (const QString& page : pages) {
    EXPECT_FALSE(page.contains("Pair 14")) << page.toStdString();
  }
  // Pair 1 sits out the first round, against pair 14's empty seat.
  EXPECT_EQ(cards.value(1), (QStringList{
                                "Pair 1",
                                "6½ Table Howell Movement",
                                "Round Table Seat Against Boards",
                                "1 Sit out " + RestingSet(fixtures::SitOutPlaces(13, 1).at(0)),
                                "2 5 E/W 9 11-12",
                                "3 1 E/W 7 5-6",
                                "4 6 E/W 10 17-18",
                                "5 3 E/W 13 13-14",
                                "6 3 N/S 2 15-16",
                                "7 5 N/S 6 21-22",
                                "8 6 N/S 5 25-26",
                                "9 7 N/S 11 3-4",
                                "10 1 N/S 8 19-20",
                                "11 2 E/W 12 23-24",
                                "12 7 E/W 4 9-10",
                                "13 2 N/S 3 1-2",
                            }));
  // Pair 13 sits out the last round and no other.
  const QStringList thirteen = cards.value(13);
  ASSERT_EQ(thirteen.size(), 3 + 13);
  EXPECT_EQ(thirteen[3], "1 5 E/W 8 9-10");
  EXPECT_EQ(thirteen.last(), "13 Sit out " + RestingSet(fixtures::SitOutPlaces(13, 13).at(0)));
  EXPECT_EQ(thirteen.filter("Sit out").size(), 1);
}

// Where a pair of the 6½-table Howell starts, from the published schedule: the table and line of
// the first round in which it meets a pair that is there (pair 14 is absent), and that round.
QString StartOf(int pair) {
  const auto rounds = fixtures::HowellCells(14);
  for (std::size_t r = 0; r < rounds.size(); ++r) {
    for (std::size_t t = 0; t < rounds[r].size(); ++t) {
      const fixtures::LiteralCell& c = rounds[r][t];
      if ((c.northSouth == pair || c.eastWest == pair) && c.northSouth != 14 && c.eastWest != 14) {
        return QStringLiteral("Table %1, %2%3")
            .arg(t + 1)
            .arg(c.northSouth == pair ? "N/S" : "E/W")
            .arg(r == 0 ? QString() : QStringLiteral(", from round %1").arg(r + 1));
      }
    }
  }
  return {};
}

// Players' names: under the number on their pair's guide card, and on the starting places sheet
// sorted by name, after the cards; pairs without names keep their cards as they were.
TEST_F(DirectorKitProgram, NamesGoOnTheGuideCardsAndTheStartingPlacesSheet) {
  const QString names = PathOf("entries.csv");
  {
    QFile file(names);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "PairNumber,Name\r\n1,Zeta / Young\r\n5,Abel / Brown\r\n13,\"Mill, Ann / Nash\"\r\n");
  }
  const QString path = PathOf("guides.pdf");
  const ProgramRun run =
      RunOstrana({"howell", "6½", "--guides", "--names", names, "--pdf", path, "--paper", "A4"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.err, "");

  const QStringList pages = testing::PdfPageTexts(path);
  ASSERT_GE(pages.size(), 3);
  const QMap<int, QStringList> cards = testing::PdfGuideCards(pages.mid(1, pages.size() - 2));
  EXPECT_EQ(cards.keys().size(), 13);
  for (const auto& [pair, players] : {std::pair{1, "Zeta / Young"}, std::pair{5, "Abel / Brown"},
                                      std::pair{13, "Mill, Ann / Nash"}}) {
    ASSERT_GE(cards.value(pair).size(), 2) << pair;
    EXPECT_EQ(cards.value(pair)[0], QStringLiteral("Pair %1").arg(pair));
    EXPECT_EQ(cards.value(pair)[1], QString::fromUtf8(players));
  }
  EXPECT_EQ(cards.value(2).mid(0, 3),
            (QStringList{"Pair 2", "6½ Table Howell Movement", "Round Table Seat Against Boards"}));

  // The sheet: its heading, the title, then a line a named pair sorted by the names.
  QStringList sheet = pages.last().split('\n', Qt::SkipEmptyParts);
  for (QString& line : sheet) {
    line = line.simplified();
  }
  sheet.removeAll(QString());
  EXPECT_EQ(sheet, (QStringList{
                       "Starting places",
                       "6½ Table Howell Movement",
                       "Abel / Brown, pair 5: " + StartOf(5),
                       "Mill, Ann / Nash, pair 13: " + StartOf(13),
                       "Zeta / Young, pair 1: " + StartOf(1),
                   }));
  // The master sheet keeps the numbers.
  EXPECT_FALSE(pages[0].contains("Zeta")) << pages[0].toStdString();
}

// A names file that does not fit the movement: each bad line told, exit 2, nothing printed.
TEST_F(DirectorKitProgram, ABadNamesFileIsRefusedLineByLineAndNothingPrints) {
  const QString names = PathOf("names.csv");
  {
    QFile file(names);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("pair,names\n1,Ann\n14,Bob\nseven,Cid\n");
  }
  const QString path = PathOf("guides.pdf");
  const ProgramRun run = RunOstrana({"howell", "6½", "--guides", "--names", names, "--pdf", path});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, names + ":3: pair 14 is not in the movement\n" + names +
                         ":4: the pair \"seven\" is not a pair number\n");
  EXPECT_EQ(Entries(), QStringList{"names.csv"});
  // Names without the guides are refused: only the guides carry them.
  const ProgramRun cards = RunOstrana({"howell", "6½", "--names", names, "--pdf", path});
  EXPECT_EQ(cards.status, 2);
  EXPECT_EQ(cards.err, "ostrana: --names is for the guides: give --guides too\n");
}

}  // namespace
}  // namespace ostrana
