// The File page of the real program on a real display (Xvfb, a private session bus), driven as a
// user drives it: the File page chosen and a movement file opened through the file dialog from
// the keyboard (xdotool), its Print Set pressed and the status line read back through AT-SPI as a
// screen reader does, the cards printed on the default queue of the private scheduler.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>
#include <QTime>
#include <chrono>
#include <optional>

#include "real_program.h"
#include "support/cups_server.h"
#include "support/pdf_reader.h"

namespace ostrana::testing {
namespace {

// Reads the window's text named `name` through AT-SPI once it reads `expected`, or presses the
// button of that name showing (`expected` empty), as a screen reader does: what was read, or how
// it failed; none when the AT-SPI Python bindings are missing.
std::optional<QString> ThroughAtSpi(const VirtualScreen& screen, const SessionBus& bus,
                                    const QString& verb, const QString& name,
                                    const QString& expected = {}) {
  QProcess helper;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", screen.Display());
  env.insert("DBUS_SESSION_BUS_ADDRESS", bus.Address());
  helper.setProcessEnvironment(env);
  QStringList arguments{qEnvironmentVariable("OSTRANA_ATSPI_WINDOW"), verb, name};
  if (!expected.isEmpty()) {
    arguments << expected;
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

TEST_F(RealProgramTest, AFileOpenedOnTheFilePagePrintsAndTheStatusLineSaysWhere) {
  ASSERT_TRUE(CupsServer::Installed()) << "cupsd is not installed";
  CupsServer scheduler;
  scheduler.Start();
  scheduler.AddQueue("office");
  scheduler.SetDefault("office");
  RealProgram program(screen_, bus_, scheduler.SocketPath(),
                      {"QT_ACCESSIBILITY=1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"});
  const QString window = program.Window();
  ASSERT_FALSE(window.isEmpty()) << "the window did not appear; " << program.Account();

  // A published movement of 4 tables, in a folder of the user's.
  const QString folder = program.Home() + "/movements";
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString path = folder + "/club.csv";
  ASSERT_TRUE(QFile::copy(QDir(qEnvironmentVariable("OSTRANA_MOVEMENT_FIXTURES"))
                              .filePath("three_quarter_howell_4_tables.csv"),
                          path));

  // From Set Up Printer, where the focus starts: Tab to the page tabs, Right to the File page,
  // Tab to Open Movement, Space.
  ASSERT_TRUE(screen_.Tool({"windowfocus", "--sync", window}));
  ASSERT_TRUE(screen_.Tool({"key", "--delay", "50", "Tab", "Right", "Tab", "space"}));
  const QString dialog = screen_.WaitForWindow("Open Movement", program.Process(), 30s);
  ASSERT_FALSE(dialog.isEmpty()) << "no file dialog; " << program.Account();
  ASSERT_TRUE(screen_.Tool({"windowfocus", "--sync", dialog}));
  ASSERT_TRUE(screen_.Tool({"key", "ctrl+a"}));
  ASSERT_TRUE(screen_.Tool({"type", "--delay", "10", path}));
  ASSERT_TRUE(screen_.Tool({"key", "Return"}));
  QElapsedTimer closing;
  closing.start();
  while (screen_.Tool({"search", "--onlyvisible", "--name", "^Open Movement$"}).has_value() &&
         Elapsed(closing) < 20s) {
    QThread::msleep(50);
  }

  // Print Set, pressed as a screen reader presses it: the one showing, on the File page.
  const QTime before = QTime::currentTime();
  const std::optional<QString> pressed = ThroughAtSpi(screen_, bus_, "press", "Print Set");
  ASSERT_TRUE(pressed) << "python3-pyatspi is not installed: the page's buttons cannot be pressed";
  ASSERT_EQ(*pressed, "") << program.Account();
  QElapsedTimer printing;
  printing.start();
  while (scheduler.Jobs().empty() && Elapsed(printing) < 30s) {
    QThread::msleep(50);
  }
  ASSERT_TRUE(scheduler.WaitUntilJobsSettle());
  // The program took the time in the press, before the scheduler had the job.
  const QTime after = QTime::currentTime();
  const std::vector<CupsJob> jobs = scheduler.Jobs();
  ASSERT_EQ(jobs.size(), 1u) << program.Account();
  EXPECT_EQ(jobs[0].queue, "office");
  ASSERT_EQ(jobs[0].documents.size(), 1);
  const QStringList pages = PdfPageTexts(jobs[0].documents[0]);
  ASSERT_EQ(pages.size(), 4);  // a card for each table
  EXPECT_TRUE(pages[0].contains("club")) << pages[0].toStdString();

  // The folder is remembered where the user's settings are.
  EXPECT_TRUE(ScratchFolder::Contents(program.Home() + "/.config/ostrana/ostrana.conf")
                  .contains(QFile::encodeName(folder)));

  // The status line ends with the time the set printed, which the program took in the press.
  const QString first = "4 cards printed on office at " + before.toString("HH:mm");
  const QString last = "4 cards printed on office at " + after.toString("HH:mm");
  std::optional<QString> status = ThroughAtSpi(screen_, bus_, "read", "Status", first);
  if (status && *status != first && last != first) {
    status = ThroughAtSpi(screen_, bus_, "read", "Status", last);
  }
  ASSERT_TRUE(status);
  EXPECT_TRUE(*status == first || *status == last) << status->toStdString() << program.Account();
  EXPECT_EQ(program.Process().state(), QProcess::Running);
}

}  // namespace
}  // namespace ostrana::testing
