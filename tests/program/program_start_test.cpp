// The program's start, through the real program, in the environments its users start it in: its
// standard descriptors closed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>
#include <vector>

#include "support/program_run.h"

namespace ostrana {
namespace {

using testing::Finished;
using testing::ProgramEnvironment;
using testing::ProgramRun;

// Runs the real program with `args` ("%1" stands for `file`), the descriptors `closed` closed
// and the environment `extra` added to the test's.
ProgramRun RunStarted(QStringList args, const QString& file, const std::vector<int>& closed,
                      const QProcessEnvironment& extra = {}) {
  args.replaceInStrings("%1", file);
  QProcess process;
  QProcessEnvironment env = ProgramEnvironment();
  for (const QString& name : extra.keys()) {
    env.insert(name, extra.value(name));
  }
  process.setProcessEnvironment(env);
  process.setChildProcessModifier([closed] {
    for (const int fd : closed) {
      ::close(fd);
    }
  });
  process.start(qEnvironmentVariable("OSTRANA_BIN"), args);
  return Finished(process);
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A command whose output is standard output, started with standard output closed, says so and
// writes nothing else: not the movement into a descriptor that a file of the program took, not a
// PDF anywhere.
TEST(ProgramStart, AClosedStandardOutputIsNamedWhenTheOutputGoesThere) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString movement = folder.filePath("club.csv");
  ASSERT_EQ(RunStarted({"howell", "3", "--movement", "%1"}, movement, {}).status, 0);
  const QByteArray written = Contents(movement);
  ASSERT_TRUE(written.startsWith("round,table,"));
  const QStringList commands[] = {
      {"--help"},
      {"--version"},
      {"howell", "3", "--movement", "-"},
      {"mitchell", "3", "--pdf", "-"},
      {"howell", "3", "--guides", "--pdf", "/dev/stdout"},
      {"movement", "%1", "--check"},
      {"movement", "%1", "--movement", "/dev/fd/1"},
  };
  for (const QStringList& args : commands) {
    SCOPED_TRACE(args.join(' ').toStdString());
    // Standard input closed too, so that a file the program opens could take either number.
    for (const std::vector<int>& closed : {std::vector<int>{1}, std::vector<int>{0, 1}}) {
      const ProgramRun run = RunStarted(args, movement, closed);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, "ostrana: standard output is closed\n");
      EXPECT_EQ(Contents(movement), written);
      EXPECT_EQ(
          QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
          QStringList{"club.csv"});
    }
  }

  // A command whose output is a file of its own goes on without standard output.
  const QString pdf = folder.filePath("cards.pdf");
  const ProgramRun toFile = RunStarted({"howell", "3", "--pdf", "%1"}, pdf, {1});
  EXPECT_EQ(toFile.status, 0) << toFile.err.toStdString();
  EXPECT_EQ(toFile.err, "");
  EXPECT_TRUE(Contents(pdf).startsWith("%PDF-"));
}

// With standard error closed, what is said there goes nowhere: not into the PDF being written.
// The cards' faces are missing under a font configuration without fonts, so that the program has
// warnings to say.
TEST(ProgramStart, WithStandardErrorClosedThePdfHoldsThePdfAlone) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile config(folder.filePath("fonts.conf"));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir>"
                              "<cachedir>%1</cachedir></fontconfig>\n")
                   .arg(folder.filePath("none"))
                   .toUtf8());
  config.close();
  QProcessEnvironment fonts;
  fonts.insert("FONTCONFIG_FILE", config.fileName());
  // The warnings are there to be said.
  const QString pdf = folder.filePath("cards.pdf");
  const ProgramRun told = RunStarted({"howell", "4", "--pdf", "%1"}, pdf, {}, fonts);
  ASSERT_EQ(told.status, 0) << told.err.toStdString();
  ASSERT_TRUE(told.err.startsWith("ostrana: warning: font ")) << told.err.toStdString();

  for (const std::vector<int>& closed :
       {std::vector<int>{2}, std::vector<int>{0, 2}, std::vector<int>{0, 1, 2}}) {
    SCOPED_TRACE(closed.size());
    ASSERT_TRUE(QFile::remove(pdf));
    const ProgramRun run = RunStarted({"howell", "4", "--pdf", "%1"}, pdf, closed, fonts);
    EXPECT_EQ(run.status, 0);
    const QByteArray written = Contents(pdf);
    EXPECT_TRUE(written.startsWith("%PDF-")) << written.left(80).toStdString();
    EXPECT_FALSE(written.contains("ostrana: warning"));
  }
}

}  // namespace
}  // namespace ostrana
