// The program's start, through the real program, in the environments its users start it in: its
// standard descriptors closed, a platform chosen that needs a display, and no display.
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

// The platform environments in which no display can be reached.
struct Platform {
  const char* platform;  // QT_QPA_PLATFORM; none: unset
  const char* display;   // DISPLAY; none: unset
  const char* why;       // why the window cannot open
};

const Platform kNoDisplay[] = {
    {nullptr, nullptr, "DISPLAY is not set"},
    {"xcb", nullptr, "DISPLAY is not set"},
    {"wayland", nullptr, "WAYLAND_DISPLAY is not set"},
    {"wayland-egl", nullptr, "WAYLAND_DISPLAY is not set"},
    {"xcb;wayland", nullptr, "DISPLAY is not set"},
    // A display named that no server answers.
    {"xcb", ":31999", "could not connect to display :31999"},
};

// `runtime`: the runtime folder, with no Wayland server in it.
QProcessEnvironment PlatformEnvironment(const Platform& p, const QString& runtime) {
  QProcessEnvironment env;
  if (p.platform != nullptr) {
    env.insert("QT_QPA_PLATFORM", p.platform);
  }
  if (p.display != nullptr) {
    env.insert("DISPLAY", p.display);
  }
  env.insert("XDG_RUNTIME_DIR", runtime);
  return env;
}

// A command that needs no window runs on no display platform whatever QT_QPA_PLATFORM says: it
// does what it does without the variable, and loads no platform plugin but the offscreen one,
// and that one only to draw.
TEST(ProgramStart, CommandsRunWithoutADisplayWhateverThePlatform) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString pdf = folder.filePath("cards.pdf");
  const QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  const struct {
    QStringList args;
    int status;
    bool draws;  // a job of pages, which loads the offscreen platform, even one refused later
  } commands[] = {
      {{"howell", "3", "--pdf", "%1"}, 0, true},
      {{"mitchell", "4", "--guides", "--pdf", "%1"}, 0, true},
      {{"howell", "3", "--movement", "-"}, 0, false},
      {{"--help"}, 0, false},
      {{"--version"}, 0, false},
      {{"movements"}, 0, false},
      {{"howell", "16"}, 2, false},
      {{"movement", "%1.csv"}, 2, true},
      {{"movement", "%1.csv", "--check"}, 2, false},
      // Qt's own options are none of the command line's.
      {{"howell", "3", "-platform", "xcb", "--pdf", "%1"}, 2, false},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.args.join(' ').toStdString());
    const ProgramRun plain = RunStarted(command.args, pdf, {});
    ASSERT_EQ(plain.status, command.status) << plain.err.toStdString();
    const QByteArray plainPdf = Contents(pdf);
    QFile::remove(pdf);
    for (const Platform& p : kNoDisplay) {
      SCOPED_TRACE(p.platform != nullptr ? p.platform : "(unset)");
      QProcessEnvironment env = PlatformEnvironment(p, runtime.path());
      env.insert("LD_DEBUG", "files");
      env.insert("LD_DEBUG_OUTPUT", folder.filePath("loader"));
      const ProgramRun run = RunStarted(command.args, pdf, {}, env);
      EXPECT_EQ(run.status, command.status);
      EXPECT_EQ(run.err, plain.err);
      if (!command.args.contains("--pdf")) {
        EXPECT_EQ(run.outBytes, plain.outBytes);
      }
      EXPECT_EQ(Contents(pdf).startsWith("%PDF-"), plainPdf.startsWith("%PDF-"));
      QFile::remove(pdf);
      QString loaded;
      for (const QString& log : QDir(folder.path()).entryList({"loader*"})) {
        loaded += Contents(folder.filePath(log));
        QFile::remove(folder.filePath(log));
      }
      EXPECT_FALSE(loaded.isEmpty());
      EXPECT_FALSE(loaded.contains("libqxcb.so"));
      EXPECT_FALSE(loaded.contains("libqwayland"));
      EXPECT_EQ(loaded.contains("libqoffscreen.so"), command.draws);
    }
  }
}

// The window without a display says so in one line, and how to print without one; it does not
// abort.
TEST(ProgramStart, TheWindowWithoutADisplaySaysSoInOneLine) {
  const QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  for (const Platform& p : kNoDisplay) {
    SCOPED_TRACE(QString("%1, DISPLAY %2")
                     .arg(p.platform != nullptr ? p.platform : "(unset)",
                          p.display != nullptr ? p.display : "(unset)")
                     .toStdString());
    const ProgramRun run = RunStarted({}, {}, {}, PlatformEnvironment(p, runtime.path()));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, QStringLiteral("ostrana: the window needs a display (%1); to print without "
                                      "one, see ostrana --help\n")
                           .arg(p.why));
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace ostrana
