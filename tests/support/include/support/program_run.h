// The real program run as a user runs it, for the tests of its command line: no display, no
// default printer of the user's own, and a print server of the test's choosing, by default one
// that does not exist, so that no test reaches a real printer.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <ostream>

#include "support/pdf_reader.h"

// QString in a failure message as its text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace ostrana::testing {

// A print server's socket that does not exist.
inline constexpr char kNoPrintServer[] = "/nonexistent/ostrana-test-cups.sock";

struct ProgramRun {
  int status = -1;
  QString out;          // standard output as text
  QByteArray outBytes;  // the same, byte for byte
  QString err;
};

// The test's environment with the program's clients pointed at `printServer`, no default printer
// named, and the platform left to the program to choose.
inline QProcessEnvironment ProgramEnvironment(const QString& printServer = kNoPrintServer) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("CUPS_SERVER", printServer);
  env.remove("PRINTER");
  env.remove("LPDEST");
  env.remove("QT_QPA_PLATFORM");
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  return env;
}

// Waits for a started process to end by itself and takes what it wrote.
inline ProgramRun Finished(QProcess& process) {
  EXPECT_TRUE(process.waitForFinished(120000)) << process.errorString().toStdString();
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  ProgramRun run;
  run.status = process.exitCode();
  run.outBytes = process.readAllStandardOutput();
  run.out = QString::fromUtf8(run.outBytes);
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// Runs the real program (OSTRANA_BIN) with `args`. `inChild` runs in the child before the
// program starts; `outputFile` takes its standard output instead of the test.
inline ProgramRun RunOstrana(const QStringList& args, const std::function<void()>& inChild = {},
                             const QString& outputFile = {}) {
  QProcess process;
  process.setProcessEnvironment(ProgramEnvironment());
  if (inChild) {
    process.setChildProcessModifier(inChild);
  }
  if (!outputFile.isEmpty()) {
    process.setStandardOutputFile(outputFile);
  }
  process.start(qEnvironmentVariable("OSTRANA_BIN"), args);
  return Finished(process);
}

// Runs a command line in the shell as a user types it, the program named "$OSTRANA" in it and
// `args` its "$1", "$2" and so on.
inline ProgramRun RunInShell(const QString& script, const QStringList& args) {
  QProcess process;
  QProcessEnvironment env = ProgramEnvironment();
  env.insert("OSTRANA", qEnvironmentVariable("OSTRANA_BIN"));
  process.setProcessEnvironment(env);
  process.start("sh", QStringList{"-c", script, "sh"} + args);
  return Finished(process);
}

// A test of the real program's PDF files (`Base` a gtest fixture: ::testing::Test, or a
// TestWithParam): a folder of its own, and the files the program writes into it, read back.
template <class Base = ::testing::Test>
class ProgramPdfTest : public Base {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariable("OSTRANA_BIN").isEmpty());
    ASSERT_TRUE(folder_.isValid());
  }

  // The pages' texts of the PDF file `name` that the program writes for `args` (and --pdf).
  QStringList Printed(const QStringList& args, const QString& name) {
    const QString pdf = folder_.filePath(name);
    const ProgramRun run = RunOstrana(args + QStringList{"--pdf", pdf});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    return PdfPageTexts(pdf);
  }

  QTemporaryDir folder_;
};

}  // namespace ostrana::testing
