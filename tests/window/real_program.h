// The real program on a real display, for the window's tests: a virtual screen under Xvfb, a
// private session bus, and the program started on them with a home, a print server and no
// default printer of its own.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "support/scratch_folder.h"
#include "window_fixture.h"

namespace ostrana::testing {

using namespace std::chrono_literals;

// A helper started for the test's life that writes one line on standard output once it is ready
// (Xvfb its display number, dbus-daemon its address); stopped when the test ends.
class Daemon {
 public:
  Daemon(const QString& program, const QStringList& arguments,
         const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    process_.setProcessEnvironment(env);
    process_.start(program, arguments);
    QElapsedTimer waited;
    waited.start();
    QByteArray line;
    while (!line.contains('\n') && waited.elapsed() < 20000 && process_.waitForReadyRead(1000)) {
      line += process_.readAllStandardOutput();
    }
    line_ = QString::fromLatin1(line.trimmed());
    if (line_.isEmpty()) {
      ADD_FAILURE() << program.toStdString()
                    << " did not start: " << process_.readAllStandardError().toStdString();
    }
  }
  ~Daemon() {
    if (process_.state() != QProcess::NotRunning) {
      process_.terminate();
      process_.waitForFinished(5000);
    }
  }
  Daemon(const Daemon&) = delete;
  Daemon& operator=(const Daemon&) = delete;

  // The line it wrote; empty when it did not start.
  const QString& Line() const { return line_; }

 private:
  QProcess process_;
  QString line_;
};

// A virtual screen for the test's life, under Xvfb; none when Xvfb or xdotool is missing, and the
// tests that need it fail.
class VirtualScreen {
 public:
  VirtualScreen() {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty() ||
        QStandardPaths::findExecutable("xdotool").isEmpty()) {
      return;
    }
    // Xvfb picks a free display and writes its number on standard output. It must not reset when
    // its last client leaves: a reset cuts off a client that is still connecting, and each poll
    // below is a short-lived client, made while the program connects.
    const Daemon& xvfb =
        xvfb_.emplace("Xvfb", QStringList{"-displayfd", "1", "-screen", "0", "1280x800x24", "-dpi",
                                          "96", "-nolisten", "tcp", "-noreset"});
    if (!xvfb.Line().isEmpty()) {
      display_ = ":" + xvfb.Line();
    }
  }

  // The display to use; empty when there is none.
  const QString& Display() const { return display_; }

  // xdotool's answer on this display within `timeout`; none when it fails.
  std::optional<QString> Tool(const QStringList& arguments, int timeout = 5000) const {
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    tool.setProcessEnvironment(env);
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished(timeout) || tool.exitCode() != 0) {
      tool.kill();
      tool.waitForFinished(1000);
      return std::nullopt;
    }
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
  }

  // The names of the screen's visible windows, one a line, for a failure's message. (The
  // program's hidden windows, one named as its error boxes are, would mislead.)
  QString WindowNames() const {
    return Tool({"search", "--onlyvisible", "--name", ".", "getwindowname", "%@"})
        .value_or("(none, or xdotool failed)");
  }

  // Polls until a visible window has this exact name; its id, empty when `timeout` passes or
  // `owner`, the program that is to show it, ends first.
  QString WaitForWindow(const QString& name, QProcess& owner,
                        std::chrono::milliseconds timeout) const {
    QElapsedTimer waited;
    waited.start();
    while (Elapsed(waited) < timeout && !owner.waitForFinished(0)) {
      const std::optional<QString> found =
          Tool({"search", "--onlyvisible", "--name", "^" + name + "$"}, 2000);
      if (found && !found->isEmpty()) {
        return found->split('\n').first();
      }
      QThread::msleep(10);
    }
    return {};
  }

 private:
  std::optional<Daemon> xvfb_;
  QString display_;
};

// A private session bus for the test's life, as a desktop session has one: without it the
// program's toolkit would launch a bus of its own on the display, and wait on whatever answers
// there. None when dbus-daemon is missing. The accessibility bus that the bus starts on demand
// keeps its socket in a runtime folder of this bus's own (Runtime()): in a shared one, the
// accessibility buses of tests run side by side take each other's socket, and one test's
// ending removes the socket the other's screen reader connects to.
class SessionBus {
 public:
  SessionBus() {
    if (!QStandardPaths::findExecutable("dbus-daemon").isEmpty() && runtime_.isValid()) {
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert("XDG_RUNTIME_DIR", runtime_.path());
      env.insert("HOME", runtime_.path());
      daemon_.emplace("dbus-daemon", QStringList{"--session", "--nofork", "--print-address=1"},
                      env);
    }
  }

  // The bus's address; empty when there is none.
  QString Address() const { return daemon_ ? daemon_->Line() : QString(); }
  // The runtime folder of the bus and of what it starts.
  QString Runtime() const { return runtime_.path(); }

 private:
  QTemporaryDir runtime_;
  std::optional<Daemon> daemon_;  // after the folder it uses, and gone before it
};

// Whether the program still runs, or how it ended, for a failure's message.
inline std::string HowItStands(const QProcess& program) {
  if (program.state() == QProcess::Running) {
    return "the program still runs";
  }
  const std::string code = std::to_string(program.exitCode());
  return program.exitStatus() == QProcess::CrashExit ? "the program was ended by signal " + code
                                                     : "the program ended with " + code;
}

// The real program on the virtual screen, with a session bus of its own, its print server at
// `server`, no default printer of the user's own, its home and its settings in a temporary folder,
// its working folder an empty one in there (Work()), and the variables of `more` ("NAME=VALUE")
// besides, a "NAME" alone taken out of its environment; stopped when this object goes if it has
// not ended by itself. The program is the build's (OSTRANA_BIN) unless `program` names a copy.
class RealProgram {
 public:
  RealProgram(const VirtualScreen& screen, const SessionBus& bus, const QString& server,
              const QStringList& more = {},
              const QString& program = qEnvironmentVariable("OSTRANA_BIN"))
      : screen_(screen) {
    EXPECT_TRUE(home_.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", screen.Display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("CUPS_SERVER", server);
    env.remove("PRINTER");
    env.remove("LPDEST");
    env.insert("HOME", home_.path());
    env.insert("XDG_CONFIG_HOME", home_.path() + "/.config");
    env.insert("CUPS_SERVERROOT", home_.path());
    env.insert("XDG_RUNTIME_DIR", home_.path());
    env.insert("DBUS_SESSION_BUS_ADDRESS", bus.Address());
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    for (const QString& variable : more) {
      if (variable.contains('=')) {
        env.insert(variable.section('=', 0, 0), variable.section('=', 1));
      } else {
        env.remove(variable);
      }
    }
    process_.setProcessEnvironment(env);
    EXPECT_TRUE(QDir(home_.path()).mkpath("work"));
    process_.setWorkingDirectory(Work());
    // Read back only when something fails: nothing here runs the event loop that would drain a
    // pipe.
    errors_ = QDir(home_.path()).filePath("stderr.txt");
    process_.setStandardErrorFile(errors_);
    process_.start(program, QStringList());
    EXPECT_TRUE(process_.waitForStarted(10000));
  }
  ~RealProgram() {
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }
  RealProgram(const RealProgram&) = delete;
  RealProgram& operator=(const RealProgram&) = delete;

  QProcess& Process() { return process_; }
  QString Home() const { return home_.path(); }
  // The program's working folder, where a relative name would land.
  QString Work() const { return home_.path() + "/work"; }

  // The program's window once it is shown: how long the start takes depends on the machine's
  // load, so the wait for it is generous. Empty when it did not appear.
  QString Window() { return screen_.WaitForWindow("Ostrana Generator", process_, 60s); }

  // How the program stands, the screen's windows and its standard error, for a failure's message.
  std::string Account() const {
    return HowItStands(process_) +
           "; the windows on the screen: " + screen_.WindowNames().toStdString() +
           "\nthe program's standard error: " + ScratchFolder::Contents(errors_).toStdString();
  }

  // Presses the Mitchell page's "Print Set" from the keyboard: the focus starts on "Set Up
  // Printer", and the button is three Tabs on.
  bool PressPrintSet(const QString& window) const {
    return screen_.Tool({"windowfocus", "--sync", window}).has_value() &&
           screen_.Tool({"key", "--delay", "20", "Tab", "Tab", "Tab", "space"}).has_value();
  }

  // Opens the movement file at `path` on the File page from the keyboard, as a user does: from
  // Set Up Printer, where the focus starts, Tab to the page tabs, Right to the File page, Tab to
  // Open Movement, Space; the file's name typed into the file dialog and confirmed. Returns once
  // the dialog has gone: what failed, empty when nothing did.
  QString OpenOnTheFilePage(const QString& window, const QString& path) {
    if (!screen_.Tool({"windowfocus", "--sync", window}) ||
        !screen_.Tool({"key", "--delay", "50", "Tab", "Right", "Tab", "space"})) {
      return QStringLiteral("xdotool failed");
    }
    const QString dialog = screen_.WaitForWindow("Open Movement", process_, 30s);
    if (dialog.isEmpty()) {
      return QStringLiteral("no file dialog");
    }
    if (!screen_.Tool({"windowfocus", "--sync", dialog}) || !screen_.Tool({"key", "ctrl+a"}) ||
        !screen_.Tool({"type", "--delay", "10", path}) || !screen_.Tool({"key", "Return"})) {
      return QStringLiteral("xdotool failed in the file dialog");
    }
    QElapsedTimer closing;
    closing.start();
    while (!screen_.Tool({"search", "--onlyvisible", "--name", "^Open Movement$"})
                .value_or(QString())
                .isEmpty()) {
      if (Elapsed(closing) > 20s) {
        return QStringLiteral("the file dialog did not close");
      }
      QThread::msleep(50);
    }
    return {};
  }

 private:
  const VirtualScreen& screen_;
  QTemporaryDir home_;
  QString errors_;
  QProcess process_;
};

// Reads the window's text named `name` through AT-SPI as a screen reader does, or presses the
// button of that name showing, with atspi_window.py's `verb` ("read", "match", "press") and its
// `argument` (the text expected, the pattern; none for "press"): what was read, or how it failed;
// none when the AT-SPI Python bindings are missing. The program must run with accessibility on
// (QT_ACCESSIBILITY=1, QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1).
inline std::optional<QString> ThroughAtSpi(const VirtualScreen& screen, const SessionBus& bus,
                                           const QString& verb, const QString& name,
                                           const QString& argument = {}) {
  QProcess helper;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", screen.Display());
  env.insert("DBUS_SESSION_BUS_ADDRESS", bus.Address());
  env.insert("XDG_RUNTIME_DIR", bus.Runtime());
  env.insert("HOME", bus.Runtime());
  helper.setProcessEnvironment(env);
  QStringList arguments{qEnvironmentVariable("OSTRANA_ATSPI_WINDOW"), verb, name};
  if (!argument.isEmpty()) {
    arguments << argument;
  }
  helper.start("/usr/bin/python3", arguments << "30");
  if (!helper.waitForFinished(60000)) {
    helper.kill();
    helper.waitForFinished(1000);
  }
  if (helper.exitCode() == 77) {
    return std::nullopt;
  }
  return QString::fromUtf8(helper.readAllStandardOutput()).trimmed() +
         QString::fromUtf8(helper.readAllStandardError()).trimmed();
}

// The variables that turn the program's accessibility on, for ThroughAtSpi.
inline const QStringList kAccessible{"QT_ACCESSIBILITY=1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"};

// The real program's tests: a virtual screen and a session bus of their own, and the program.
class RealProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(screen_.Display().isEmpty()) << "Xvfb or xdotool is not installed";
    ASSERT_FALSE(bus_.Address().isEmpty()) << "dbus-daemon is not installed";
    ASSERT_FALSE(qEnvironmentVariable("OSTRANA_BIN").isEmpty());
  }

  const VirtualScreen screen_;
  const SessionBus bus_;
};

}  // namespace ostrana::testing
