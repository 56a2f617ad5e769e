// Files written whole or not at all: what is written reaches the target only by a rename once it
// is complete; a refused path, a failed write, a file that is not whole or a discard leaves an
// earlier file exactly as it was and no temporary file behind.
#include "common/whole_file.h"
#include "support/file_size_limit.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace ostrana {
namespace {

using Problem = WholeFile::Problem;
using testing::FileModeCase;
using testing::kFileModeCases;

const QByteArray kOld = "round,table\n1,1\n";
const QByteArray kNew = "round,table\n1,1\n1,2\n";

class WholeFileTest : public ::testing::Test, protected testing::ScratchFolder {
 protected:
  WholeFileTest() : ScratchFolder(kOld) {}
  void SetUp() override { ASSERT_TRUE(Valid()); }
};

// While open, the file being written is hidden beside the target and the user's alone, and the
// target is still the earlier file; the commit puts the new contents in its place, and a second
// commit has nothing to commit.
TEST_F(WholeFileTest, TheTargetChangesOnlyAtTheCommit) {
  const QString path = Existing(QStringLiteral("movement.csv"));
  WholeFile file(path);
  EXPECT_EQ(file.Device(), nullptr);
  ASSERT_EQ(file.Open(), std::nullopt);
  ASSERT_NE(file.Device(), nullptr);
  const QFileInfo temporary(file.TemporaryPath());
  EXPECT_EQ(temporary.absolutePath(), QFileInfo(path).absolutePath());
  EXPECT_TRUE(temporary.fileName().startsWith(QStringLiteral(".movement.csv.")));
  EXPECT_EQ(ModeOf(temporary.filePath()), 0600u);
  EXPECT_TRUE(file.Write(kNew));
  EXPECT_EQ(Contents(path), kOld);

  EXPECT_EQ(file.Commit(), std::nullopt);
  EXPECT_EQ(Contents(path), kNew);
  EXPECT_EQ(file.Device(), nullptr);
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("movement.csv")});

  const std::optional<WholeFile::Failure> again = file.Commit();
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->problem, Problem::WriteFailed);
  EXPECT_EQ(Contents(path), kNew);
}

// How a write ends short of the commit, and what it leaves.
struct EndCase {
  const char* name;
  std::function<std::optional<WholeFile::Failure>(WholeFile&)> end;
  std::optional<Problem> problem;  // none: nothing is reported
  const char* text = "";           // the failure in words, for a "CSV"
  friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

using ostrana::testing::FileSizeLimit;

class WholeFileEndTest : public WholeFileTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(WholeFileEndTest, AnEarlierFileSurvivesAWriteThatIsNotCommitted) {
  const EndCase& c = GetParam();
  const QString path = Existing(QStringLiteral("movement.csv"));
  {
    WholeFile file(path);
    ASSERT_EQ(file.Open(), std::nullopt);
    const std::optional<WholeFile::Failure> failure = c.end(file);
    EXPECT_EQ(failure.has_value(), c.problem.has_value());
    if (failure && c.problem) {
      EXPECT_EQ(failure->problem, *c.problem);
      EXPECT_EQ(failure->Text(QStringLiteral("CSV")), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(Contents(path), kOld);
  }
  EXPECT_EQ(Contents(path), kOld);
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("movement.csv")});
}

INSTANTIATE_TEST_SUITE_P(
    Ends, WholeFileEndTest,
    ::testing::Values(EndCase{"Discarded",
                              [](WholeFile& file) -> std::optional<WholeFile::Failure> {
                                file.Write(kNew);
                                file.Discard();
                                return std::nullopt;
                              },
                              std::nullopt},
                      EndCase{"LeftUncommitted",
                              [](WholeFile& file) -> std::optional<WholeFile::Failure> {
                                file.Write(kNew);
                                return std::nullopt;  // the file goes out of scope uncommitted
                              },
                              std::nullopt},
                      EndCase{"NotWhole",
                              [](WholeFile& file) {
                                file.Write(kNew.left(5));
                                // Whole only with every byte of kNew.
                                return file.Commit([](const QString& written) {
                                  return QFileInfo(written).size() == kNew.size();
                                });
                              },
                              Problem::Incomplete, "the CSV could not be written completely"},
                      EndCase{"DiskFull",
                              [](WholeFile& file) {
                                const FileSizeLimit limit(1024);
                                file.Write(QByteArray(64 * 1024, 'x'));
                                return file.Commit();
                              },
                              Problem::WriteFailed, "File too large"}),
    [](const auto& p) { return std::string(p.param.name); });

class WholeFileModeTest : public WholeFileTest,
                          public ::testing::WithParamInterface<FileModeCase> {};

TEST_P(WholeFileModeTest, TheFileGetsTheEarlierFilesModeOrWhatTheUmaskLeaves) {
  const FileModeCase& c = GetParam();
  const QString path = PathOf(QStringLiteral("movement.csv"));
  if (c.earlier) {
    Existing(QStringLiteral("movement.csv"), *c.earlier);
  }
  const mode_t saved = ::umask(c.umask);
  WholeFile file(path);
  const std::optional<WholeFile::Failure> opened = file.Open();
  file.Write(kNew);
  const std::optional<WholeFile::Failure> committed = file.Commit();
  ::umask(saved);
  ASSERT_EQ(opened, std::nullopt);
  ASSERT_EQ(committed, std::nullopt);
  EXPECT_EQ(ModeOf(path), c.expected);
  EXPECT_EQ(Contents(path), kNew);
}

INSTANTIATE_TEST_SUITE_P(Modes, WholeFileModeTest, ::testing::ValuesIn(kFileModeCases),
                         [](const auto& p) { return std::string(p.param.name); });

// Through a chain of links the file at its end is replaced, and the links stay links.
TEST_F(WholeFileTest, APathThroughLinksReplacesTheFileTheyLeadTo) {
  const QString existing = Existing(QStringLiteral("movement.csv"));
  ASSERT_TRUE(QFile::link(existing, PathOf(QStringLiteral("middle.csv"))));
  ASSERT_TRUE(
      QFile::link(PathOf(QStringLiteral("middle.csv")), PathOf(QStringLiteral("first.csv"))));
  WholeFile file(PathOf(QStringLiteral("first.csv")));
  EXPECT_EQ(file.Path(), existing);
  ASSERT_EQ(file.Open(), std::nullopt);
  file.Write(kNew);
  ASSERT_EQ(file.Commit(), std::nullopt);
  EXPECT_EQ(Contents(existing), kNew);
  EXPECT_TRUE(QFileInfo(PathOf(QStringLiteral("middle.csv"))).isSymLink());
  EXPECT_TRUE(QFileInfo(PathOf(QStringLiteral("first.csv"))).isSymLink());
  EXPECT_EQ(Entries(), (QStringList{QStringLiteral("first.csv"), QStringLiteral("middle.csv"),
                                    QStringLiteral("movement.csv")}));
}

// Paths that cannot take the file: nothing opens, nothing is made, and the failure says what is
// wrong, naming the file by its kind and its paths as the caller shows them.
struct RefusalCase {
  const char* name;
  std::function<QString(const QString& folder)> path;
  Problem problem;
  const char* text;       // with the folder's path for %1, as the default shows a path
  const char* shownText;  // with paths shown in angle brackets
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class WholeFileRefusalTest : public WholeFileTest,
                             public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(WholeFileRefusalTest, NothingOpensAndNothingIsMade) {
  const RefusalCase& c = GetParam();
  ASSERT_TRUE(QDir(Path()).mkdir(QStringLiteral("sub")));
  Existing(QStringLiteral("plain.txt"));
  const QStringList before = Entries();

  WholeFile file(c.path(Path()));
  const std::optional<WholeFile::Failure> failure = file.Open();
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->problem, c.problem);
  auto withFolder = [&](const char* text) {
    return QString::fromUtf8(text).replace(QStringLiteral("%1"), Path());
  };
  EXPECT_EQ(failure->Text(QStringLiteral("movement file")), withFolder(c.text));
  EXPECT_EQ(failure->Text(QStringLiteral("movement file"),
                          [](const QString& path) { return "<" + path + ">"; }),
            withFolder(c.shownText));
  EXPECT_EQ(file.Device(), nullptr);
  EXPECT_EQ(Entries(), before);
  EXPECT_TRUE(QDir(PathOf(QStringLiteral("sub"))).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WholeFileRefusalTest,
    ::testing::Values(
        RefusalCase{"Folder", [](const QString& f) { return f + "/sub"; }, Problem::IsFolder,
                    "it is a folder; give the movement file a file name",
                    "it is a folder; give the movement file a file name"},
        RefusalCase{"Device", [](const QString&) { return QStringLiteral("/dev/null"); },
                    Problem::NotAFile,
                    "it is not a regular file; give the movement file a file name",
                    "it is not a regular file; give the movement file a file name"},
        RefusalCase{"MissingFolder", [](const QString& f) { return f + "/none/movement.csv"; },
                    Problem::NoFolder, "the folder \"%1/none\" does not exist",
                    "the folder <%1/none> does not exist"},
        RefusalCase{"InsideAFile", [](const QString& f) { return f + "/plain.txt/movement.csv"; },
                    Problem::NotInAFolder, "\"%1/plain.txt\" is not a folder",
                    "<%1/plain.txt> is not a folder"},
        // A folder that takes no new file, even for root.
        RefusalCase{"FolderNotWritable",
                    [](const QString&) { return QStringLiteral("/proc/movement.csv"); },
                    Problem::FolderNotWritable, "the folder \"/proc\" is not writable",
                    "the folder </proc> is not writable"}),
    [](const auto& p) { return std::string(p.param.name); });

// A pipe, directly or through a link, would be replaced by the renamed file: it is refused and
// stays a pipe.
TEST_F(WholeFileTest, APipeIsRefusedAndLeftAPipe) {
  const QString pipe = PathOf(QStringLiteral("movement.csv"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(pipe, PathOf(QStringLiteral("link.csv"))));
  for (const QString& given : {pipe, PathOf(QStringLiteral("link.csv"))}) {
    SCOPED_TRACE(given.toStdString());
    WholeFile file(given);
    const std::optional<WholeFile::Failure> failure = file.Open();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->problem, Problem::NotAFile);
    EXPECT_FALSE(QFileInfo(pipe).isFile());
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("link.csv"), QStringLiteral("movement.csv")}));
  }
}

TEST_F(WholeFileTest, AReadOnlyFileIsRefusedAndKept) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "root writes any file";
  }
  const QString path = Existing(QStringLiteral("movement.csv"));
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
  WholeFile file(path);
  const std::optional<WholeFile::Failure> failure = file.Open();
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->problem, Problem::ReadOnly);
  EXPECT_EQ(failure->Text(QStringLiteral("PDF")), QStringLiteral("the file is read-only"));
  EXPECT_EQ(Contents(path), kOld);
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("movement.csv")});
}

}  // namespace
}  // namespace ostrana
