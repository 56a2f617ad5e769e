// The Movement page of the real program on a real display (Xvfb, a private session bus), driven
// as a user drives it: the Movement page chosen and a library movement picked from the keyboard
// (xdotool), its name read back and its Print Set pressed through AT-SPI as a screen reader does,
// the cards printed on the default queue of the private scheduler, one for each table; and the
// evening changed from the keyboard, Print Changes printing only the cards that differ.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>
#include <QTime>
#include <optional>
#include <set>

#include "real_program.h"
#include "support/cups_server.h"
#include "support/pdf_reader.h"

namespace ostrana::testing {
namespace {

// The status line of a press that printed the Movement page's movement whole: `printed` and the
// time it printed, which the program took between `before` and `after`. What the line read, or how
// the reading failed; none when the AT-SPI Python bindings are missing.
std::optional<QString> StatusAtTheTime(const VirtualScreen& screen, const SessionBus& bus,
                                       const QString& printed, const QTime& before,
                                       const QTime& after) {
  const QString first = printed + " at " + before.toString("HH:mm");
  const QString last = printed + " at " + after.toString("HH:mm");
  std::optional<QString> read = ThroughAtSpi(screen, bus, "read", "Status", first);
  if (read && *read != first && last != first) {
    read = ThroughAtSpi(screen, bus, "read", "Status", last);
  }
  return read;
}

// The printed job's pages, once the scheduler holds `jobs` jobs and they have settled.
QStringList PagesOfJob(CupsServer& scheduler, std::size_t jobs) {
  QElapsedTimer printing;
  printing.start();
  while (scheduler.Jobs().size() < jobs && Elapsed(printing) < 30s) {
    QThread::msleep(50);
  }
  EXPECT_TRUE(scheduler.WaitUntilJobsSettle());
  const std::vector<CupsJob> all = scheduler.Jobs();
  if (all.size() != jobs || all.back().documents.size() != 1) {
    ADD_FAILURE() << all.size() << " jobs, not " << jobs;
    return {};
  }
  return PdfPageTexts(all.back().documents[0]);
}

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

  const QTime before = QTime::currentTime();
  const std::optional<QString> pressed = ThroughAtSpi(screen_, bus_, "press", "Print Set");
  ASSERT_TRUE(pressed);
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
      StatusAtTheTime(screen_, bus_, "9 cards printed on office", before, after);
  ASSERT_TRUE(status);
  EXPECT_TRUE(status->startsWith("9 cards printed on office at "))
      << status->toStdString() << program.Account();
}

// The 7 Table Mitchell the page opens on printed whole; then E/W pair 5 arrives late, typed into
// Absent from the keyboard (its label's Alt+B), and Print Changes prints only what differs: in
// round 1 of a Mitchell E/W pair t meets N/S pair t at table t, so table 5's card, the master
// sheet, and the guide cards of 5 N/S (who sits out) and 5 E/W.
TEST_F(RealProgramTest, ALatePairTypedOnTheMovementPagePrintsOnlyTheCardsThatChange) {
  ASSERT_TRUE(CupsServer::Installed()) << "cupsd is not installed";
  CupsServer scheduler;
  scheduler.Start();
  scheduler.AddQueue("office");
  scheduler.SetDefault("office");
  RealProgram program(screen_, bus_, scheduler.SocketPath(),
                      {"QT_ACCESSIBILITY=1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"});
  const QString window = program.Window();
  ASSERT_FALSE(window.isEmpty()) << "the window did not appear; " << program.Account();
  ASSERT_TRUE(screen_.Tool({"windowfocus", "--sync", window}));
  ASSERT_TRUE(screen_.Tool({"key", "--delay", "80", "Tab", "Right"}));
  const std::optional<QString> name =
      ThroughAtSpi(screen_, bus_, "read", "Movement: 7 Table Mitchell", "7 Table Mitchell");
  ASSERT_TRUE(name) << "python3-pyatspi is not installed: the page cannot be read";
  ASSERT_EQ(*name, "7 Table Mitchell") << program.Account();

  ASSERT_EQ(ThroughAtSpi(screen_, bus_, "press", "Print Set"), "") << program.Account();
  ASSERT_EQ(PagesOfJob(scheduler, 1).size(), 7);

  ASSERT_TRUE(screen_.Tool({"windowfocus", "--sync", window}));
  ASSERT_TRUE(screen_.Tool({"key", "--delay", "80", "alt+b"}));
  ASSERT_TRUE(screen_.Tool({"type", "--delay", "80", "5EW@1"}));
  const std::optional<QString> typed = ThroughAtSpi(screen_, bus_, "read", "Absent", "5EW@1");
  ASSERT_EQ(typed, "5EW@1") << program.Account();

  // Print Changes can be pressed once the set's press has ended.
  const QTime before = QTime::currentTime();
  ASSERT_EQ(ThroughAtSpi(screen_, bus_, "press", "Print Changes"), "") << program.Account();
  const QStringList pages = PagesOfJob(scheduler, 2);
  const QTime after = QTime::currentTime();
  ASSERT_EQ(pages.size(), 3) << pages.join("\f").toStdString();
  EXPECT_TRUE(QRegularExpression("^\\s*5\\s+5\\s*$", QRegularExpression::MultilineOption)
                  .match(pages[0])
                  .hasMatch())
      << pages[0].toStdString();
  EXPECT_TRUE(pages[1].contains("Master Sheet"));
  EXPECT_TRUE(pages[2].contains("Pair 5 N/S") && pages[2].contains("Pair 5 E/W"))
      << pages[2].toStdString();

  const QString report = "Card for table 5, guide cards for pairs 5NS and 5EW printed on office";
  const std::optional<QString> status = StatusAtTheTime(screen_, bus_, report, before, after);
  ASSERT_TRUE(status);
  EXPECT_TRUE(status->startsWith(report + " at ")) << status->toStdString() << program.Account();
}

}  // namespace
}  // namespace ostrana::testing
