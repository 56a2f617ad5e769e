// The program's two parts, through the real program. A command that writes a PDF or a movement
// file, or tells the version or the help, loads neither part, nor the widgets, Qt's printer
// support or libcups; a command that asks the print server loads the printers part with them, and
// not the desktop part. A part that is missing, of another version or not the program's at all is
// said in one line, with exit status 1, by the window for its desktop part and by the printer
// commands for the printers part, while PDF files still print.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>

#include "ostrana/program.h"
#include "support/program_run.h"

namespace ostrana {
namespace {

struct ProgramRun {
  int status = -1;
  QString err;
  QSet<QString> loaded;  // the file names of the shared objects the process initialised
};

// Runs `program` with the arguments, with no display and no print server (its socket does not
// exist), and the dynamic loader writing down every object it initialises.
ProgramRun RunProgram(const QString& program, const QStringList& args) {
  QTemporaryDir log;
  EXPECT_TRUE(log.isValid());
  QProcess process;
  QProcessEnvironment env = testing::ProgramEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("LD_DEBUG", "files");
  env.insert("LD_DEBUG_OUTPUT", log.filePath("loader"));
  process.setProcessEnvironment(env);
  process.start(program, args);
  EXPECT_TRUE(process.waitForFinished(120000)) << process.errorString().toStdString();
  ProgramRun run;
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.err = QString::fromUtf8(process.readAllStandardError());
  const QRegularExpression init("calling init: (\\S+)");
  for (const QString& name : QDir(log.path()).entryList(QDir::Files)) {
    QFile file(log.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    auto matches = init.globalMatch(QString::fromLocal8Bit(file.readAll()));
    while (matches.hasNext()) {
      run.loaded.insert(QFileInfo(matches.next().captured(1)).fileName());
    }
  }
  return run;
}

// What the printers part brings with it: the part itself, Qt's printer support, the widgets it
// is built on, libcups.
const QStringList kPrintersObjects{"printers.so", "libQt6PrintSupport.so.6", "libQt6Widgets.so.6",
                                   "libcups.so.2"};

struct LoadCase {
  QStringList args;  // "%1" stands for a file in a private folder
  bool loadsPrinters;
};

TEST(DesktopPart, LoadsOnlyForTheCommandsThatNeedThePrintServer) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString out = folder.filePath("out");
  const LoadCase cases[] = {
      {{"--version"}, false},
      {{"--help"}, false},
      {{"mitchell", "3", "--pdf", "%1"}, false},
      {{"howell", "3.5", "--paper", "Letter", "--pdf", "%1"}, false},
      {{"howell", "3", "--guides", "--pdf", "%1"}, false},
      {{"howell", "3", "--movement", "%1"}, false},
      {{"mitchell", "30", "--pdf", "%1"}, false},  // refused as bad input
      {{"--list-printers"}, true},
      {{"mitchell", "3", "--printer", "nowhere"}, true},
      {{"howell", "3"}, true},  // the default printer
  };
  for (const LoadCase& c : cases) {
    QStringList args = c.args;
    args.replaceInStrings("%1", out);
    const ProgramRun run = RunProgram(qEnvironmentVariable("OSTRANA_BIN"), args);
    ASSERT_FALSE(run.loaded.isEmpty()) << args.join(' ').toStdString() << ": no loader record";
    EXPECT_TRUE(run.loaded.contains("libQt6Gui.so.6")) << args.join(' ').toStdString();
    for (const QString& object : kPrintersObjects) {
      EXPECT_EQ(run.loaded.contains(object), c.loadsPrinters)
          << args.join(' ').toStdString() << " and " << object.toStdString();
    }
    // No command line loads the window.
    EXPECT_FALSE(run.loaded.contains("desktop.so")) << args.join(' ').toStdString();
    EXPECT_FALSE(run.err.contains("cannot be reached")) << run.err.toStdString();
  }
}

// What stands where the program looks for one of its parts.
enum class Standing { Nothing, AnotherVersion, NotAPart };

struct BrokenCase {
  const char* partPath;  // the part that is broken, from the program's folder
  QString reached;       // what cannot be reached without it
  QStringList commands;  // the commands that need it, each its arguments
  Standing standing;
  QString problem;  // after the part's path
};

TEST(DesktopPart, AMissingOrForeignPartIsSaidInOneLineAndPdfStillPrints) {
  const QString anotherVersion =
      QStringLiteral(" belongs to Ostrana 0.9, not to this Ostrana %1").arg(kProgramVersion);
  const QString missing = ": cannot open shared object file: No such file or directory";
  // The window alone needs the desktop part (and, with one, it would open); the printer commands
  // need the printers part alone.
  const QStringList window{""};
  const QStringList printers{"--list-printers", "mitchell 3 --printer nowhere"};
  const BrokenCase cases[] = {
      {kDesktopPartPath, "the window", window, Standing::Nothing, missing},
      {kDesktopPartPath, "the window", window, Standing::AnotherVersion, anotherVersion},
      {kDesktopPartPath, "the window", window, Standing::NotAPart,
       " is not the program's desktop part"},
      {kPrintersPartPath, "the printers", printers, Standing::Nothing, missing},
      {kPrintersPartPath, "the printers", printers, Standing::AnotherVersion, anotherVersion},
      {kPrintersPartPath, "the printers", printers, Standing::NotAPart,
       " is not the program's printers part"},
  };
  for (const BrokenCase& c : cases) {
    // The program alone in a folder of its own, and beside it what the case puts there.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath("bin"));
    const QString program = root.filePath("bin/ostrana");
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("OSTRANA_BIN"), program));
    const QString part = QDir::cleanPath(root.filePath("bin") + '/' + c.partPath);
    ASSERT_TRUE(part.startsWith(root.path() + '/')) << part.toStdString();
    if (c.standing != Standing::Nothing) {
      ASSERT_TRUE(QDir().mkpath(QFileInfo(part).path()));
      const char* module = c.standing == Standing::AnotherVersion
                               ? "OSTRANA_PART_OF_ANOTHER_VERSION"
                               : "OSTRANA_NOT_A_DESKTOP_PART";
      ASSERT_TRUE(QFile::copy(qEnvironmentVariable(module), part));
    }
    const QString line = "ostrana: " + c.reached + " cannot be reached: " + part + c.problem +
                         "; reinstall ostrana.\n";
    for (const QString& command : c.commands) {
      const QStringList args = command.split(' ', Qt::SkipEmptyParts);
      const ProgramRun run = RunProgram(program, args);
      EXPECT_EQ(run.status, 1) << command.toStdString();
      EXPECT_EQ(run.err, line) << command.toStdString();
    }
    const ProgramRun pdf =
        RunProgram(program, {"mitchell", "3", "--pdf", root.filePath("cards.pdf")});
    EXPECT_EQ(pdf.status, 0) << pdf.err.toStdString();
    EXPECT_TRUE(QFileInfo(root.filePath("cards.pdf")).size() > 0);
  }
}

}  // namespace
}  // namespace ostrana
