// Movement files read as both front ends read them: the movement, or one line for each problem
// naming the file as shown and the line; files that cannot be read in the system's words; and a
// pipe refused at once where nothing may wait, read where the reader may wait for its writer.
#include "common/movement_input.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <thread>

#include "common/movement_title.h"
#include "common/shown_text.h"

namespace ostrana {
namespace {

class MovementInputTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  QString Written(const QString& name, const QByteArray& bytes) const {
    QFile file(folder_.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }

  QTemporaryDir folder_;
};

// Two tables of round 1 of a 2-table Howell, one board each.
constexpr const char* kGood =
    "round,table,ns_pair,ew_pair,first_board,last_board\n"
    "1,1,4,1,1,1\n"
    "1,2,3,2,2,2\n";

TEST_F(MovementInputTest, AMovementIsReadWithNothingToRefuse) {
  for (const NonFiles nonFiles : {NonFiles::Read, NonFiles::Refused}) {
    const MovementInput input =
        ReadMovementInput(Written("club.csv", kGood), QStringLiteral("club.csv"), nonFiles);
    ASSERT_TRUE(input.movement);
    EXPECT_TRUE(input.refusal.isEmpty());
    ASSERT_EQ(input.movement->sections.size(), 1u);
    EXPECT_EQ(input.movement->sections[0].tables, 2);
    EXPECT_EQ(input.movement->sections[0].rounds, 1);
    EXPECT_EQ(input.movement->sections[0].At(1, 2).northSouth, 3);
  }
}

// Each refusal: no movement, and the lines as the command line prints them and the window shows
// them, the file named as the caller shows it.
TEST_F(MovementInputTest, ARefusalIsALineForEachProblemNamingTheFileAndTheLine) {
  QByteArray manyBad = "round,table,ns_pair,ew_pair,first_board,last_board\n";
  for (int i = 0; i < 25; ++i) {
    manyBad += "0,1,1,2,1,2\n";
  }
  QStringList manyLines;
  for (int line = 2; line < 22; ++line) {
    manyLines << QStringLiteral("many.csv:%1: round 0 is below 1").arg(line);
  }
  ASSERT_TRUE(QDir(folder_.path()).mkdir("folder"));
  const struct {
    QString path;
    QString shown;
    QStringList lines;
  } cases[] = {
      {Written("many.csv", manyBad), "many.csv", manyLines},
      {Written("club night.csv", "round,table,ns_pair,ew_pair,boards\n1,1,3,3,1\n1,2,1,2,2\n"),
       Shown("club night.csv"),
       {"'club night.csv':2: pair 3 plays against itself"}},
      // A cell's line break is shown as a blank: the refusal stays a line.
      {Written("cell.csv", "round,table,ns_pair,ew_pair,boards\n1,1,\"3\n\",2,1\n"),
       "cell.csv",
       {"cell.csv:2: ns_pair \"3 \" is not a whole number"}},
      {Written("big.csv", QByteArray(1024 * 1024 + 1, '1')),
       "big.csv",
       {"big.csv: the file is larger than 1 MiB, the most a movement file can be"}},
      {Written("empty.csv", ""), "empty.csv", {"empty.csv: the file is empty"}},
      {folder_.filePath("none.csv"),
       "none.csv",
       {"none.csv: cannot read it: No such file or directory"}},
      {folder_.filePath("folder"), "folder", {"folder: cannot read it: Is a directory"}},
  };
  for (const auto& c : cases) {
    for (const NonFiles nonFiles : {NonFiles::Read, NonFiles::Refused}) {
      SCOPED_TRACE(c.shown.toStdString() + (nonFiles == NonFiles::Read ? ", pipes read" : ""));
      const MovementInput input = ReadMovementInput(c.path, c.shown, nonFiles);
      EXPECT_FALSE(input.movement);
      EXPECT_EQ(input.refusal.join('\n').toStdString(), c.lines.join('\n').toStdString());
    }
  }
}

TEST_F(MovementInputTest, AFileThatCannotBeReadIsToldInTheSystemsWords) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "root reads any file";
  }
  const QString locked = Written("locked.csv", kGood);
  ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
  EXPECT_EQ(ReadMovementInput(locked, "locked.csv", NonFiles::Refused).refusal,
            QStringList{"locked.csv: cannot read it: Permission denied"});
}

// A pipe with no writer: refused at once where nothing may wait (a wait would hang the test until
// its timeout), and read once its writer has written where the reader may wait.
TEST_F(MovementInputTest, APipeIsRefusedWhereNothingMayWaitAndReadWhereItMay) {
  const QString pipe = folder_.filePath("pipe.csv");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const MovementInput refused = ReadMovementInput(pipe, "pipe.csv", NonFiles::Refused);
  EXPECT_FALSE(refused.movement);
  EXPECT_EQ(
      refused.refusal,
      QStringList{"pipe.csv: cannot read it: it is a pipe, a device or a socket, not a file"});

  std::thread writer([&] {
    QFile end(pipe);
    if (end.open(QIODevice::WriteOnly)) {
      end.write(kGood);
    }
  });
  const MovementInput read = ReadMovementInput(pipe, "pipe.csv", NonFiles::Read);
  writer.join();
  EXPECT_TRUE(read.movement) << read.refusal.join('\n').toStdString();
}

TEST(MovementFileTitleTest, IsTheNameWithoutFolderOrLastExtensionInLatin1) {
  const struct {
    const char* path;
    std::string title;
  } cases[] = {
      {"club.csv", "club"},
      {"/home/me/club night.csv", "club night"},
      {"monday/club.2024.csv", "club.2024"},
      {"movement", "movement"},
      {"caf\u00E9.csv", "café"},  // UTF-8, as the cards print it
      {"\u6A4B.csv", "\u6A4B"},   // any script
      {"środa_wieczór.csv", "środa_wieczór"},
      {"tab\there.csv", "tab?here"},  // a character no card prints
      {"a\u202Eb.csv", "a?b"},        // nor a mark that turns the text around
      {"/srv/club/long.csv", "long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(MovementFileTitle(QString::fromUtf8(c.path)), c.title);
  }
}

// A file's name longer than a title may be is cut to it.
TEST(MovementFileTitleTest, ANameLongerThanATitleIsCut) {
  const QString name(kMaxTitleLength + 5, u'x');
  EXPECT_EQ(MovementFileTitle("/srv/" + name + ".csv"), std::string(kMaxTitleLength, 'x'));
}

// A title the user gives is taken as it is, in Latin-1, or refused in words that say why.
TEST(TitleAsGivenTest, TakesAPrintableTitleAndSaysWhyNotOtherwise) {
  const auto shown = [](const QString& text) { return "[" + text + "]"; };
  const struct {
    QString given;
    std::optional<std::string> title;
    QString problem;
  } cases[] = {
      {"Club Pairs", "Club Pairs", ""},
      {QString::fromUtf8("Caf\u00E9 \u00BD"), "Café ½", ""},
      {QString::fromUtf8("Pairs \u2192 Teams"), "Pairs → Teams", ""},
      {QString(kMaxTitleLength, u'x'), std::string(kMaxTitleLength, 'x'), ""},
      {"", std::nullopt, "is empty"},
      {QString(kMaxTitleLength + 1, u'x'), std::nullopt, "has 61 characters: at most 60"},
      {"a\tb", std::nullopt, "has a character the cards cannot print ([\t])"},
      {QString::fromUtf8("Pairs \u202E Teams"), std::nullopt,
       QString::fromUtf8("has a character the cards cannot print ([\u202E])")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given.toStdString());
    QString problem;
    EXPECT_EQ(TitleAsGiven(c.given, problem, shown), c.title);
    EXPECT_EQ(problem, c.problem);
  }
}

}  // namespace
}  // namespace ostrana
