// The program's own window printing through its session, driven as a user drives it under the
// offscreen platform, against print servers started by the test: one that takes connections and
// never answers, the private scheduler behind a relay that answers late, and none at all. The
// printer is looked up only when a button needs it, every wait on the server is bounded and off
// the window's thread, a job prints the settings of its press, and a PDF file chosen in the setup
// is written without the server and replaced only by a finished job. The tests that wait the bound
// out set a shorter one than the program's ten seconds.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "large_movement.h"
#include "printing/card_job.h"
#include "printing/print_server.h"
#include "program_window_fixture.h"
#include "real_program.h"
#include "support/cups_server.h"
#include "support/fake_print_server.h"
#include "support/file_size_limit.h"
#include "support/pdf_reader.h"
#include "support/print_server_bound.h"
#include "support/scratch_folder.h"
#include "window/application.h"
#include "window/main_window.h"
#include "window/radio_group.h"
#include "window/section_edit.h"
#include "window_fixture.h"

#ifdef OSTRANA_TEST_XCB
#include <xcb/xcb.h>
#endif

inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace ostrana::testing {
namespace {

using namespace std::chrono_literals;
using Transport = FakePrintServer::Transport;

using ostrana::testing::FileSizeLimit;

// The program's own bound on one press's talk with the print server.
constexpr auto kRealBound = 10s;

// The words of a page's text, without the layout's blanks.
QStringList Words(const QString& page) {
  return page.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

// --- Start-up ---------------------------------------------------------------------------------

// The window is made and shown without a word to the print server: a server that hangs hears
// nothing until a button needs the printer. A question asked while the window was made, on the
// window's own thread or on the session's one worker ahead of the press, would have made a
// connection of its own before the press's ended.
TEST_F(ProgramWindowTest, TheWindowIsShownWithoutAskingTheServer) {
  constexpr auto kBound = 1500ms;
  const PrintServerBoundForTest bound(kBound);
  const auto hung = FakePrintServer::Silent(Transport::Tcp);
  const ClientsAt here(hung->Address());
  QElapsedTimer shown;
  shown.start();
  Open();
  EXPECT_LT(Elapsed(shown), 2s);
  MessageBoxes boxes;
  const testing::SessionOutcome press = ClickAndWait(Find<QPushButton>(Window(), "BOneCard"));
  EXPECT_GE(press.took, kBound - 50ms);
  EXPECT_EQ(boxes.Texts(),
            QStringList{"The print server at " + hung->Address() + " does not answer."});
  ASSERT_TRUE(hung->WaitUntilIdle());
  EXPECT_EQ(hung->Connections(), 1);
}

// --- A server that never answers --------------------------------------------------------------

// A press waits out the bound off the window's thread: the window repaints, its controls can be
// changed, every other press is refused as during a job, and the press ends with the message in
// the error box; nothing is printed.
TEST_F(ProgramWindowTest, APressWhileTheServerHangsEndsWhenTheBoundHasPassedAndTheWindowIsLive) {
  constexpr auto kBound = 3000ms;
  const PrintServerBoundForTest bound(kBound);
  const auto hung = FakePrintServer::Silent(Transport::Tcp);
  const ClientsAt here(hung->Address());
  MainWindow& w = Window();
  auto* cards = Find<QLabel>(w, "LNCards");
  auto* oneCard = Find<QPushButton>(w, "BOneCard");
  MessageBoxes boxes;

  int ticks = 0;
  int paints = 0;
  bool busyWhenPressed = false;
  QTimer during;
  QObject::connect(&during, &QTimer::timeout, [&] {
    ++ticks;
    cards->update();
    if (ticks == 20) {
      busyWhenPressed = w.Busy();
      ClickItem(Find<RadioGroup>(w, "RGNTab"), 0);  // 2 tables
      QTest::mouseClick(oneCard, Qt::LeftButton);
      QTest::mouseClick(Find<QPushButton>(w, "BPreview"), Qt::LeftButton);
      QTest::mouseClick(Find<QPushButton>(w, "BPSet"), Qt::LeftButton);
    }
  });
  class PaintCounter : public QObject {
   public:
    explicit PaintCounter(int& paints) : paints_(paints) {}
    bool eventFilter(QObject*, QEvent* event) override {
      paints_ += event->type() == QEvent::Paint ? 1 : 0;
      return false;
    }

   private:
    int& paints_;
  } counter(paints);
  cards->installEventFilter(&counter);

  during.start(20);
  const testing::SessionOutcome outcome = ClickAndWait(Find<QPushButton>(w, "Button1"));
  const auto took = outcome.took;
  during.stop();

  EXPECT_GE(took, kBound - 50ms);
  EXPECT_LT(took, kBound + 5s);
  EXPECT_TRUE(busyWhenPressed);
  // Ticks and repaints all through the wait, not after it: more than 40% of the ticks the wait
  // holds, and of half as many repaints.
  EXPECT_GT(ticks, kBound / 50ms);
  EXPECT_GT(paints, kBound / 100ms);
  EXPECT_EQ(cards->text(), "2 Cards");
  const QString noAnswer = "The print server at " + hung->Address() + " does not answer.";
  EXPECT_EQ(boxes.Texts(), QStringList({"Printing in progress.", "Printing in progress.",
                                        "Printing in progress.", noAnswer}));
  ASSERT_EQ(boxes.seen.size(), 4u);
  EXPECT_EQ(boxes.seen.back().title, "Ostrana Printer");
  EXPECT_GE(boxes.seen.back().at, kBound - 50ms);
  EXPECT_FALSE(w.Busy());

  // The next press is a new one, with a bound of its own.
  EXPECT_GE(ClickAndWait(oneCard).took, kBound - 50ms);
  EXPECT_EQ(boxes.Texts().last(), noAnswer);
}

// The setup dialog needs the printers: it says the server does not answer once the bound has
// passed, then opens offering a PDF file alone, and the file chosen there takes the next job at
// once, with no word to the server.
TEST_F(ProgramWindowTest, TheSetupWhileTheServerHangsSaysSoThenOffersAPdfFile) {
  constexpr auto kBound = 1500ms;
  const auto hung = FakePrintServer::Silent(Transport::UnixSocket);
  const ClientsAt here(hung->Address());
  MainWindow& w = Window();
  const QString path = Existing("cards.pdf");
  MessageBoxes boxes;
  QStringList offered;
  std::chrono::milliseconds openedAt{};
  QElapsedTimer pressed;
  {
    const PrintServerBoundForTest bound(kBound);
    ModalWatcher watcher([&](QWidget* modal) {
      if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
        openedAt = Elapsed(pressed);
        auto* printers = dialog->findChild<QComboBox*>("printers");
        ASSERT_NE(printers, nullptr);
        for (int i = 0; i < printers->count(); ++i) {
          offered << printers->itemText(i);
        }
        dialog->findChild<QLineEdit*>("filename")->setText(path);
        dialog->accept();
      }
    });
    pressed.start();
    QTest::mouseClick(Find<QPushButton>(w, "BPSet"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !offered.isEmpty(); }, 30000));
  }
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(boxes.seen[0].text, "The print server at " + hung->Address() + " does not answer.");
  EXPECT_GE(boxes.seen[0].at, kBound - 50ms);
  EXPECT_LT(boxes.seen[0].at, kBound + 5s);
  EXPECT_GE(openedAt, boxes.seen[0].at);
  ASSERT_EQ(offered.size(), 1) << offered.join(", ").toStdString();
  EXPECT_TRUE(offered[0].contains("PDF")) << offered[0].toStdString();
  ASSERT_TRUE(hung->WaitUntilIdle());
  const int connections = hung->Connections();

  // With the real bound again, which a job that asked the server would wait out.
  const testing::SessionOutcome outcome = ClickAndWait(Find<QPushButton>(w, "Button1"));
  ASSERT_TRUE(outcome.report) << outcome.failure.value_or("no end").toStdString();
  EXPECT_LT(outcome.took, kRealBound / 2);
  EXPECT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(PdfPageCount(path), 3);
  EXPECT_EQ(Entries(), QStringList{"cards.pdf"});
  ASSERT_TRUE(hung->WaitUntilIdle());
  EXPECT_EQ(hung->Connections(), connections);
}

// --- A PDF file chosen in the setup ---------------------------------------------------------

// Chosen while no server runs; then the server hangs, and the largest set is written as fast as
// ever, the server hearing nothing.
TEST_F(ProgramWindowTest, APdfFileChosenInTheSetupIsWrittenWithoutAskingTheServer) {
  const QString path = PathOf("cards.pdf");
  ChoosePdfFile(path);
  const auto hung = FakePrintServer::Silent(Transport::Tcp);
  const ClientsAt here(hung->Address());
  MainWindow& w = Window();
  ClickItem(Find<RadioGroup>(w, "RGNTab"), 14);  // 18 tables
  MessageBoxes boxes;
  const testing::SessionOutcome outcome = ClickAndWait(Find<QPushButton>(w, "Button1"));
  ASSERT_TRUE(outcome.report) << outcome.failure.value_or("no end").toStdString();
  EXPECT_LT(outcome.took, kRealBound / 2);
  EXPECT_TRUE(boxes.seen.empty()) << boxes.Texts().join(", ").toStdString();
  EXPECT_EQ(PdfPageCount(path), 18);
  EXPECT_EQ(Entries(), QStringList{"cards.pdf"});
  ASSERT_TRUE(hung->WaitUntilIdle());
  EXPECT_EQ(hung->Connections(), 0);
}

// The file chosen in the setup takes the next job, and the window stays live while the job
// prints: a press between its pages is refused and the job goes on to its end.
TEST_F(ProgramWindowTest, TheSetupChoiceTakesTheNextJobAndTheWindowStaysLiveWhileItPrints) {
  const QString path = PathOf("cards.pdf");
  ChoosePdfFile(path);
  MainWindow& w = Window();
  MessageBoxes boxes;
  bool pressedDuringJob = false;
  QTimer::singleShot(0, [&] {
    pressedDuringJob = w.Busy();
    QTest::mouseClick(Find<QPushButton>(w, "BOneCard"), Qt::LeftButton);
  });
  const testing::SessionOutcome outcome =
      ClickAndWait(Find<QPushButton>(w, "Button1"));  // three tables
  ASSERT_TRUE(outcome.report) << outcome.failure.value_or("no end").toStdString();
  EXPECT_EQ(outcome.report->pages, 3);
  EXPECT_EQ(outcome.report->to, JobReport::To::File);
  EXPECT_EQ(outcome.report->where, path);
  EXPECT_TRUE(pressedDuringJob);
  EXPECT_EQ(boxes.Texts(), QStringList{"Printing in progress."});
  const QStringList pages = PdfPageTexts(path);
  ASSERT_EQ(pages.size(), 3);
  for (const QString& page : pages) {
    EXPECT_TRUE(page.contains("Section")) << page.toStdString();
  }
  EXPECT_EQ(Entries(), QStringList{"cards.pdf"});
}

// How a job of the window's on a PDF file ends.
enum class End { Finished, WriteFails, CardCodeFails };

struct EndCase {
  const char* name;
  End end;
  const char* shown;  // in the error box, if one opens, with the file's path for %1
  friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class PdfEndTest : public ProgramWindowTest, public ::testing::WithParamInterface<EndCase> {};

// The earlier file is replaced only by a finished job; a job that fails part way (a full disk) or
// fails in the card code leaves it exactly as it was, and no temporary file beside
// it. The window takes the next job.
TEST_P(PdfEndTest, TheEarlierFileIsReplacedOnlyByAFinishedJob) {
  const EndCase& c = GetParam();
  const QString path = Existing("cards.pdf");
  ChoosePdfFile(path);
  MainWindow& w = Window();
  auto* mitchellSet = Find<QPushButton>(w, "Button1");
  ClickItem(Find<RadioGroup>(w, "RGNTab"), 2);  // 14 tables
  MessageBoxes boxes;
  switch (c.end) {
    case End::Finished:
      ClickAndWait(mitchellSet);
      break;
    case End::WriteFails: {
      const FileSizeLimit limit(4096);
      ClickAndWait(mitchellSet);
      break;
    }
    case End::CardCodeFails:
      // A job with no section to print: the card code refuses it.
      SessionOf(w.Printing()).Print(MovementJob(Movement{}, "Club", JobPages::TableCards));
      testing::WaitForTheEnd(SessionOf(w.Printing()));
      break;
  }
  EXPECT_EQ(boxes.Texts(), c.shown == nullptr
                               ? QStringList()
                               : QStringList{QString::fromUtf8(c.shown).replace("%1", path)});
  if (c.end == End::Finished) {
    EXPECT_EQ(PdfPageCount(path), 14);
  } else {
    EXPECT_EQ(Contents(path), kOldContents);
  }
  EXPECT_EQ(Entries(), QStringList{"cards.pdf"});
  EXPECT_FALSE(w.Busy());

  ClickAndWait(Find<QPushButton>(w, "BOneCard"));
  EXPECT_EQ(PdfPageCount(path), 1);
  EXPECT_EQ(Entries(), QStringList{"cards.pdf"});
}

INSTANTIATE_TEST_SUITE_P(Ends, PdfEndTest,
                         ::testing::Values(EndCase{"Finished", End::Finished, nullptr},
                                           EndCase{"WriteFails", End::WriteFails,
                                                   "Cannot write \"%1\": File too large."},
                                           EndCase{"CardCodeFails", End::CardCodeFails,
                                                   "The cards could not be made because of a "
                                                   "fault in this program."}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- The settings of a press ------------------------------------------------------------------

// A job prints the settings as they were when its button was pressed: the table count and the
// section changed while it prints, the window live all the while, reach neither its count of cards
// nor any card's letters. The changes come at the first moment the window handles events after
// the press, while the job is under way (a window that read its controls between pages would print
// a mixed set).
TEST_F(ProgramWindowTest, ASettingChangedWhileAJobPrintsDoesNotReachIt) {
  const QString path = PathOf("cards.pdf");
  UsePdfFile(path);
  MainWindow& w = Window();
  auto* mitchellTables = Find<RadioGroup>(w, "RGNTab");
  ClickItem(mitchellTables, 14);  // 18 tables, section A
  bool changedWhilePrinting = false;
  QTimer::singleShot(0, [&] {
    changedWhilePrinting = w.Busy();
    ClickItem(mitchellTables, 0);  // 2 tables
    TypeOver(Find<SectionEdit>(w, "ESec"), "z");
  });
  const testing::SessionOutcome outcome = ClickAndWait(Find<QPushButton>(w, "Button1"));
  ASSERT_TRUE(outcome.report) << outcome.failure.value_or("no end").toStdString();
  EXPECT_TRUE(changedWhilePrinting);
  EXPECT_EQ(Find<QLabel>(w, "LNCards")->text(), "2 Cards");
  EXPECT_EQ(Find<SectionEdit>(w, "ESec")->text(), "Z");
  const QStringList pages = PdfPageTexts(path);
  ASSERT_EQ(pages.size(), 18);
  for (const QString& page : pages) {
    EXPECT_TRUE(Words(page).contains("A")) << page.toStdString();
    EXPECT_FALSE(Words(page).contains("Z")) << page.toStdString();
  }
}

// --- No printer at all ------------------------------------------------------------------------

// Without a server there is no printer: the press says so at once, and the next press looks again.
TEST_F(ProgramWindowTest, WithoutAServerAPressSaysNoPrintServerIsRunning) {
  const QString refused = QStringLiteral("127.0.0.1:%1").arg(ClosedPort());
  const ClientsAt none(refused);
  MessageBoxes boxes;
  EXPECT_LT(ClickAndWait(Find<QPushButton>(Window(), "Button1")).took, kRealBound / 2);
  EXPECT_LT(ClickAndWait(Find<QPushButton>(Window(), "Done")).took, kRealBound / 2);
  const QString said = "No print server is running at " + refused + ".";
  EXPECT_EQ(boxes.Texts(), QStringList({said, said}));
}

// --- A server that answers late ---------------------------------------------------------------

// The private scheduler behind a relay that holds the answers on each connection back for a
// second: a press looks the default printer up and prints on it within the bound, the window live
// all the while and refusing a second press.
class LateServerWindowTest : public ProgramWindowTest {
 protected:
  static void SetUpTestSuite() {
    if (CupsServer::Installed()) {
      scheduler_ = new CupsServer;
    }
  }
  static void TearDownTestSuite() {
    delete scheduler_;
    scheduler_ = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(scheduler_, nullptr) << "cupsd is not installed";
    scheduler_->Reset();
    scheduler_->Start();
    scheduler_->AddQueue(QStringLiteral("cards"));
    scheduler_->SetDefault(QStringLiteral("cards"));
    ProgramWindowTest::SetUp();
  }

  static CupsServer* scheduler_;
};

CupsServer* LateServerWindowTest::scheduler_ = nullptr;

TEST_F(LateServerWindowTest, APressPrintsOnTheDefaultPrinterAndASecondIsRefused) {
  const auto relay = FakePrintServer::Relay(scheduler_->SocketPath(), 1000ms);
  const ClientsAt here(relay->Address());
  MainWindow& w = Window();
  MessageBoxes boxes;
  int ticks = 0;
  bool busyWhenPressed = false;
  QTimer during;
  QObject::connect(&during, &QTimer::timeout, [&] {
    if (++ticks == 10) {
      busyWhenPressed = w.Busy();
      QTest::mouseClick(Find<QPushButton>(w, "BOneCard"), Qt::LeftButton);
    }
  });
  during.start(20);
  const testing::SessionOutcome outcome =
      ClickAndWait(Find<QPushButton>(w, "Button1"));  // 3 tables
  during.stop();

  ASSERT_TRUE(outcome.report) << outcome.failure.value_or("no end").toStdString();
  EXPECT_EQ(outcome.report->where, "cards");
  EXPECT_TRUE(busyWhenPressed);
  EXPECT_GT(ticks, 50);
  EXPECT_LT(outcome.took, kRealBound);
  EXPECT_EQ(boxes.Texts(), QStringList{"Printing in progress."});
  ASSERT_TRUE(scheduler_->WaitUntilJobsSettle());
  const std::vector<CupsJob> jobs = scheduler_->Jobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].queue, "cards");
  ASSERT_EQ(jobs[0].documents.size(), 1);
  EXPECT_EQ(PdfPageCount(jobs[0].documents[0]), 3);
}

// A job for a queue takes its settings at the press too, though it is drawn only once the server
// has answered: the table count and the section changed while the server keeps it waiting are
// not what it prints.
TEST_F(LateServerWindowTest, ASettingChangedWhileTheServerAnswersDoesNotReachTheJob) {
  const auto relay = FakePrintServer::Relay(scheduler_->SocketPath(), 1000ms);
  const ClientsAt here(relay->Address());
  MainWindow& w = Window();
  auto* mitchellTables = Find<RadioGroup>(w, "RGNTab");
  ClickItem(mitchellTables, 6);  // 4 tables, section A
  QTest::mouseClick(Find<QPushButton>(w, "Button1"), Qt::LeftButton);
  ASSERT_TRUE(w.Busy());
  ClickItem(mitchellTables, 0);  // 2 tables
  TypeOver(Find<SectionEdit>(w, "ESec"), "z");
  const testing::SessionOutcome outcome = testing::WaitForTheEnd(SessionOf(w.Printing()));
  ASSERT_TRUE(outcome.report) << outcome.failure.value_or("no end").toStdString();
  EXPECT_GE(relay->Connections(), 2);  // the answers came after the changes
  ASSERT_TRUE(scheduler_->WaitUntilJobsSettle());
  const std::vector<CupsJob> jobs = scheduler_->Jobs();
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].documents.size(), 1);
  const QStringList pages = PdfPageTexts(jobs[0].documents[0]);
  ASSERT_EQ(pages.size(), 4);
  for (const QString& page : pages) {
    EXPECT_TRUE(Words(page).contains("A")) << page.toStdString();
    EXPECT_FALSE(Words(page).contains("Z")) << page.toStdString();
  }
}

// Two presses while a job waits on the server are both refused, and the first job goes on to its
// end: one job of four cards, tables 1 to 4.
TEST_F(LateServerWindowTest, EveryPressWhileAJobIsUnderWayIsRefusedAndTheFirstGoesOn) {
  const auto relay = FakePrintServer::Relay(scheduler_->SocketPath(), 1000ms);
  const ClientsAt here(relay->Address());
  MainWindow& w = Window();
  ClickItem(Find<RadioGroup>(w, "RGNTab"), 6);  // 4 tables
  MessageBoxes boxes;
  QTest::mouseClick(Find<QPushButton>(w, "Button1"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(w, "BOneCard"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(w, "BPSet"), Qt::LeftButton);
  ASSERT_TRUE(testing::WaitForTheEnd(SessionOf(w.Printing())).report);
  EXPECT_EQ(boxes.Texts(), QStringList({"Printing in progress.", "Printing in progress."}));
  ASSERT_TRUE(scheduler_->WaitUntilJobsSettle());
  const std::vector<CupsJob> jobs = scheduler_->Jobs();
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].documents.size(), 1);
  const QStringList pages = PdfPageTexts(jobs[0].documents[0]);
  ASSERT_EQ(pages.size(), 4);
  for (int table = 1; table <= 4; ++table) {
    EXPECT_GE(Words(pages[table - 1]).count(QString::number(table)), 4)
        << pages[table - 1].toStdString();
  }
}

// Each way a queue can fail a press is shown in the error box in its own words; nothing is
// printed, and the window stays usable: the next press on a queue that takes jobs prints.
struct QueueFailureCase {
  const char* name;
  std::function<void(CupsServer&)> fault;  // after the printer was chosen
  bool chosen;                             // "cards" chosen in the setup; else the default
  const char* shown;
  friend void PrintTo(const QueueFailureCase& c, std::ostream* os) { *os << c.name; }
};

class QueueFailureWindowTest : public LateServerWindowTest,
                               public ::testing::WithParamInterface<QueueFailureCase> {};

TEST_P(QueueFailureWindowTest, IsShownInTheErrorBoxAndTheWindowStaysUsable) {
  const QueueFailureCase& c = GetParam();
  const ClientsAt here(scheduler_->SocketPath());
  MainWindow& w = Window();
  auto* mitchellSet = Find<QPushButton>(w, "Button1");
  if (c.chosen) {
    PrinterChoice queue;
    queue.printer = QStringLiteral("cards");
    SessionOf(w.Printing()).Choose(queue);
  }
  c.fault(*scheduler_);
  {
    MessageBoxes boxes;
    EXPECT_FALSE(ClickAndWait(mitchellSet).report);
    EXPECT_EQ(boxes.Texts(), QStringList{c.shown});
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].title, "Ostrana Printer");
  }
  EXPECT_FALSE(w.Busy());
  EXPECT_TRUE(scheduler_->Jobs().empty());

  scheduler_->AddQueue(QStringLiteral("office"));
  PrinterChoice office;
  office.printer = QStringLiteral("office");
  SessionOf(w.Printing()).Choose(office);
  ClickItem(Find<RadioGroup>(w, "RGNTab"), 0);  // 2 tables
  ASSERT_TRUE(ClickAndWait(mitchellSet).report);
  ASSERT_TRUE(scheduler_->WaitUntilJobsSettle());
  const std::vector<CupsJob> jobs = scheduler_->Jobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].queue, "office");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, QueueFailureWindowTest,
    ::testing::Values(
        QueueFailureCase{"NoDefault", [](CupsServer& s) { s.DeleteQueue(QStringLiteral("cards")); },
                         false, "There is no default printer currently selected."},
        QueueFailureCase{"QueueGone", [](CupsServer& s) { s.DeleteQueue(QStringLiteral("cards")); },
                         true, "Printer selected is not valid."},
        QueueFailureCase{"QueueRejectsJobs",
                         [](CupsServer& s) { s.RejectJobs(QStringLiteral("cards")); }, true,
                         "Destination \"cards\" is not accepting jobs."}),
    [](const auto& p) { return std::string(p.param.name); });

// Closing the window while a press waits on the server ends it at once: the window and its
// session are gone within a second (as the program's main ends when its window closes), the job
// is abandoned, and nothing more reaches the server.
TEST_F(LateServerWindowTest, ClosingTheWindowWhileAPressWaitsEndsItAndSendsNothing) {
  const auto relay = FakePrintServer::Relay(scheduler_->SocketPath(), 30000ms);
  const ClientsAt here(relay->Address());
  MainWindow& w = Window();
  QTest::mouseClick(Find<QPushButton>(w, "Button1"), Qt::LeftButton);
  ASSERT_TRUE(w.Busy());
  ASSERT_TRUE(QTest::qWaitFor([&] { return relay->Connections() == 1; }));
  // The press's request is all there, its answer held back.
  ASSERT_TRUE(relay->WaitForRequests(1));
  const long long sent = relay->BytesReceived();
  QElapsedTimer closed;
  closed.start();
  ASSERT_TRUE(w.close());
  window_.reset();
  EXPECT_LT(Elapsed(closed), 1s);
  // The session is gone with its worker: what reaches the relay now is all it ever will.
  ASSERT_TRUE(relay->WaitUntilIdle());
  EXPECT_EQ(relay->Connections(), 1);
  EXPECT_EQ(relay->BytesReceived(), sent);
  EXPECT_TRUE(scheduler_->Jobs().empty());
}

// --- The real program on a real display --------------------------------------------------------

// The real program, its print server hanging: the window appears at once, and a press on "Print
// Set" from the keyboard ends with the error box once the bound has passed.
TEST_F(RealProgramTest, TheWindowIsShownAtOnceWhileTheServerHangs) {
  constexpr auto kBound = 3000ms;
  const PrintServerBoundForTest bound(kBound);
  const VirtualScreen& screen = screen_;
  const auto hung = FakePrintServer::Silent(Transport::Tcp);
  RealProgram program(screen, bus_, hung->Address());

  // A start that waited on the server would have connected to it before the window appeared.
  const QString window = program.Window();
  const int connectionsWhenShown = hung->Connections();
  ASSERT_FALSE(window.isEmpty()) << "the window did not appear; " << program.Account();
  EXPECT_EQ(connectionsWhenShown, 0);

  QElapsedTimer pressed;
  pressed.start();
  ASSERT_TRUE(program.PressPrintSet(window));
  const QString box = screen.WaitForWindow("Ostrana Printer", program.Process(), kBound + 10s);
  const auto boxAfter = Elapsed(pressed);
  ASSERT_FALSE(box.isEmpty()) << "no error box";
  EXPECT_GE(boxAfter, kBound - 50ms);
  EXPECT_LT(boxAfter, kBound + 5s);
  EXPECT_EQ(hung->Connections(), 1);
  EXPECT_EQ(program.Process().state(), QProcess::Running);
}

#ifdef OSTRANA_TEST_XCB
// Asks the window to close as a window manager does when its close button is clicked: the
// WM_DELETE_WINDOW message of the window's WM_PROTOCOLS. False when the display cannot be reached.
// Returns once the display has passed the message on: a client that hangs up straight after
// sending may have its last requests dropped unread, and the message would never arrive.
bool AskToClose(const QString& display, const QString& window) {
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), &screenNumber);
  const auto disconnect = qScopeGuard([&] { xcb_disconnect(connection); });
  if (xcb_connection_has_error(connection) != 0) {
    return false;
  }
  const auto atom = [&](const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
  };
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window.toUInt();
  message.type = atom("WM_PROTOCOLS");
  message.data.data32[0] = atom("WM_DELETE_WINDOW");
  message.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&message));
  // Any request with a reply: the display answers it only after the message before it.
  xcb_get_input_focus_reply_t* focus =
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
  const bool sent = focus != nullptr;
  std::free(focus);
  return sent;
}
#endif

// The real program, closed from its window's close button while a press waits on the print
// server (the private scheduler behind a relay that holds its answers back for half a minute):
// the program ends within a second, the job abandoned, and the server hears nothing more.
TEST_F(RealProgramTest, ClosingTheWindowDuringAWaitEndsTheProgramWithinASecond) {
#ifndef OSTRANA_TEST_XCB
  FAIL() << "built without the X client library that asks a window to close (libxcb1-dev)";
#else
  ASSERT_TRUE(CupsServer::Installed()) << "cupsd is not installed";
  const VirtualScreen& screen = screen_;
  CupsServer scheduler;
  scheduler.Start();
  scheduler.AddQueue(QStringLiteral("cards"));
  scheduler.SetDefault(QStringLiteral("cards"));
  const auto relay = FakePrintServer::Relay(scheduler.SocketPath(), 30s);
  RealProgram program(screen, bus_, relay->Address());
  const QString window = program.Window();
  ASSERT_FALSE(window.isEmpty()) << "the window did not appear; " << program.Account();

  ASSERT_TRUE(program.PressPrintSet(window));
  ASSERT_TRUE(relay->WaitForConnections(1)) << program.Account();
  // The press's request is all there, its answer held back.
  ASSERT_TRUE(relay->WaitForRequests(1)) << program.Account();
  EXPECT_EQ(relay->Connections(), 1);
  const long long heard = relay->BytesReceived();

  QElapsedTimer closed;
  closed.start();
  ASSERT_TRUE(AskToClose(screen.Display(), window));
  const bool ended = program.Process().waitForFinished(5000);
  const auto took = Elapsed(closed);
  ASSERT_TRUE(ended) << program.Account();
  EXPECT_LT(took, 1s) << program.Account();
  EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.Process().exitCode(), 0);
  // The program has ended: what reaches the relay now is all it ever will.
  ASSERT_TRUE(relay->WaitUntilIdle());
  EXPECT_EQ(relay->Connections(), 1);
  EXPECT_EQ(relay->BytesReceived(), heard);
  EXPECT_TRUE(scheduler.Jobs().empty());
#endif
}

// The real program, the 60-table, 60-round movement opened on its File page and its Preview
// Guides pressed as a screen reader presses it: while the guides are drawn the window answers,
// its status line read through AT-SPI counting the pages drawn, twice; a close from the window's
// close button meanwhile ends the program within a second (drawing them all takes several). (The
// press waits until the File page names the file: a click sent as the file dialog goes is lost.)
TEST_F(RealProgramTest, ClosingTheWindowWhileAPreviewIsDrawnEndsTheProgramWithinASecond) {
#ifndef OSTRANA_TEST_XCB
  FAIL() << "built without the X client library that asks a window to close (libxcb1-dev)";
#else
  const VirtualScreen& screen = screen_;
  RealProgram program(screen, bus_, ClientsAt::Refusing(), kAccessible);
  const QString window = program.Window();
  ASSERT_FALSE(window.isEmpty()) << "the window did not appear; " << program.Account();
  const QString path = program.Home() + "/sixty.csv";
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SixtyBySixty());
  }
  const QString opening = program.OpenOnTheFilePage(window, path);
  ASSERT_TRUE(opening.isEmpty()) << opening.toStdString() << "; " << program.Account();
  const std::optional<QString> opened =
      ThroughAtSpi(screen, bus_, "match", "Movement file: sixty.csv", "sixty\\.csv$");
  ASSERT_TRUE(opened) << "python3-pyatspi is not installed: the window cannot be read";
  ASSERT_TRUE(opened->endsWith("/sixty.csv")) << opened->toStdString() << "; " << program.Account();

  const std::optional<QString> pressed = ThroughAtSpi(screen, bus_, "press", "Preview Guides");
  ASSERT_TRUE(pressed);
  ASSERT_EQ(*pressed, "") << program.Account();
  const std::optional<QString> drawing =
      ThroughAtSpi(screen, bus_, "match", "Status",
                   "^Drawing the preview of the guides: [1-9][0-9]* pages? drawn");
  ASSERT_TRUE(drawing);
  ASSERT_TRUE(drawing->startsWith("Drawing the preview of the guides: "))
      << drawing->toStdString() << "; " << program.Account();
  // The count moves on: the window's thread tells of the pages as they are drawn.
  const QString first = drawing->section(": ", 1).section(' ', 0, 0);
  const std::optional<QString> later =
      ThroughAtSpi(screen, bus_, "match", "Status",
                   "^Drawing the preview of the guides: (?!" + first + " )[0-9]+ pages? drawn");
  ASSERT_TRUE(later);
  ASSERT_TRUE(later->startsWith("Drawing the preview of the guides: "))
      << later->toStdString() << " after " << first.toStdString() << "; " << program.Account();

  QElapsedTimer closed;
  closed.start();
  ASSERT_TRUE(AskToClose(screen.Display(), window));
  const bool ended = program.Process().waitForFinished(5000);
  const auto took = Elapsed(closed);
  ASSERT_TRUE(ended) << program.Account();
  EXPECT_LT(took, 1s) << program.Account();
  EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.Process().exitCode(), 0);
#endif
}

}  // namespace
}  // namespace ostrana::testing
