// The Movement page of the real program on a real display (Xvfb, a private session bus), driven
// as a user drives it: the Movement page chosen and a library movement picked from the keyboard
// (xdotool), its name read back and its Print Set pressed through AT-SPI as a screen reader does,
// the cards printed on the default queue of the private scheduler, one for each table.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <optional>

#include "real_program.h"
#include "support/cups_server.h"
#include "support/pdf_reader.h"

namespace ostrana::testing {
namespace {

TEST_F(RealProgramTest, ALibraryMovementChosenFromTheKeyboardPrintsACardForEachTable) {
  ASSERT_TRUE(CupsServer::Installed()) << "cupsd is not installed";
  CupsServer scheduler;
  scheduler.Start();
  scheduler.AddQueue("office");
  scheduler.SetDefault("office");
  RealProgram program(screen_, bus_, scheduler.SocketPath(),
                      {"QT_ACCESSIBILITY=1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"});
  const QString window = program.Window();
  ASSERT_FALSE(window.isEmpty()) << "the window did not appear; " << program.Account();

  // From Set Up Printer, where the focus starts: Tab to the page tabs, Right to the Movement
  // page, Tab past Open Movement to the families, Home for the first, Howell; Tab to the tables,
  // "9".
  ASSERT_TRUE(screen_.Tool({"windowfocus", "--sync", window}));
  ASSERT_TRUE(
      screen_.Tool({"key", "--delay", "80", "Tab", "Right", "Tab", "Tab", "Home", "Tab", "9"}));

  const std::optional<QString> name =
      ThroughAtSpi(screen_, bus_, "read", "Movement: 9 Table Howell", "9 Table Howell");
  ASSERT_TRUE(name) << "python3-pyatspi is not installed: the page cannot be read";
  ASSERT_EQ(*name, "9 Table Howell") << program.Account();

  const std::optional<QString> pressed = ThroughAtSpi(screen_, bus_, "press", "Print Set");
  ASSERT_TRUE(pressed);
  ASSERT_EQ(*pressed, "") << program.Account();
  QElapsedTimer printing;
  printing.start();
  while (scheduler.Jobs().empty() && Elapsed(printing) < 30s) {
    QThread::msleep(50);
  }
  ASSERT_TRUE(scheduler.WaitUntilJobsSettle());
  const std::vector<CupsJob> jobs = scheduler.Jobs();
  ASSERT_EQ(jobs.size(), 1u) << program.Account();
  ASSERT_EQ(jobs[0].documents.size(), 1);
  const QStringList pages = PdfPageTexts(jobs[0].documents[0]);
  ASSERT_EQ(pages.size(), 9);  // a card for each table
  for (const QString& page : pages) {
    EXPECT_TRUE(page.contains("9 Table Howell")) << page.toStdString();
  }

  // The choice is kept where the user's settings are.
  const QByteArray kept = ScratchFolder::Contents(program.Home() + "/.config/ostrana/ostrana.conf");
  EXPECT_TRUE(kept.contains("family=howell")) << kept.toStdString();
  EXPECT_TRUE(kept.contains("pairs=18")) << kept.toStdString();

  const std::optional<QString> status =
      ThroughAtSpi(screen_, bus_, "read", "Status", "9 cards printed on office");
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, "9 cards printed on office") << program.Account();
}

}  // namespace
}  // namespace ostrana::testing
