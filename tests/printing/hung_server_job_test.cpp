// Whole jobs through the print session while the print server hangs or answers late: a PDF file
// never waits on it, a job for a queue ends with "does not answer" when the bound has passed and
// sends nothing, a late answer within the bound still prints, and the bound covers the whole
// press, from the default look-up to the submission. The tests that wait the bound out set a
// shorter one than the program's ten seconds.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <string>
#include <vector>

#include "printing/canvas.h"
#include "printing/card_job.h"
#include "printing/job.h"
#include "printing/pdf_printer.h"
#include "printing/print_server.h"
#include "printing/print_session.h"
#include "printing/qt_printer.h"
#include "support/cups_environment.h"
#include "support/cups_server.h"
#include "support/fake_print_server.h"
#include "support/pdf_reader.h"
#include "support/print_server_bound.h"
#include "support/session_outcome.h"

namespace ostrana::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using ostrana::testing::CupsEnvironment;

const QString kQueue = QStringLiteral("cards");

// The program's own bound on one press's talk with the print server.
constexpr auto kRealBound = 10s;

std::chrono::milliseconds Since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// The queue as "Set Up Printer" leaves it chosen.
PrinterChoice ChosenQueue() {
  PrinterChoice choice;
  choice.printer = kQueue;
  return choice;
}

// --- PDF output --------------------------------------------------------------------------------

// With every client of this program pointed at a server that never answers, a PDF file of the
// largest set is written without a single connection to it: by the printer alone, and by a
// session whose printer is that file.
TEST(HungServerPdfTest, APdfJobNeverAsksTheServer) {
  const auto hung = FakePrintServer::Silent(FakePrintServer::Transport::Tcp);
  const ScopedEnvironmentVariable everyThread("CUPS_SERVER", hung->Address().toUtf8());
  const ScopedClientServer thisThread(hung->Address());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("cards.pdf"));

  const Clock::time_point start = Clock::now();
  PdfPrinter printer(PdfOutput{path});
  PrintJob(printer, MitchellCardsJob(18, "A", false));
  EXPECT_LT(Since(start), kRealBound / 2);
  EXPECT_EQ(PdfPageCount(path), 18);

  PrintSession session;
  PrinterChoice file;
  file.pdfFile = dir.filePath(QStringLiteral("session.pdf"));
  session.Choose(file);
  const SessionOutcome outcome = PrintAndWait(session, MitchellCardsJob(18, "A", false));
  ASSERT_TRUE(outcome.report) << outcome.failure.value_or("no end").toStdString();
  EXPECT_LT(outcome.took, kRealBound / 2);
  EXPECT_EQ(PdfPageCount(file.pdfFile), 18);
  ASSERT_TRUE(hung->WaitUntilIdle());
  EXPECT_EQ(hung->Connections(), 0);
}

// --- Jobs for a queue ----------------------------------------------------------------------------

// The scheduler afresh, with the queue; the spool file goes to a folder of the test's own, to be
// found empty after the job.
class QueueJobTest : public SchedulerTest {
 protected:
  void SetUp() override {
    SchedulerTest::SetUp();
    if (HasFatalFailure()) {
      return;
    }
    scheduler_->AddQueue(kQueue);
  }

  // After a failed job: the session is free, the server it asked has had all the session sent
  // it, and the scheduler has no job.
  void ExpectNothingSent(const PrintSession& session, const FakePrintServer& server) {
    EXPECT_FALSE(session.Busy());
    ASSERT_TRUE(server.WaitUntilIdle());
    EXPECT_TRUE(scheduler_->Jobs().empty());
  }
};

TEST_F(QueueJobTest, ServerThatNeverAnswersEndsTheJobWhenTheBoundHasPassed) {
  constexpr auto kBound = 1500ms;
  const PrintServerBoundForTest bound(kBound);
  const auto hung = FakePrintServer::Silent(FakePrintServer::Transport::Tcp);
  const ScopedClientServer here(hung->Address());
  PrintSession session;
  session.Choose(ChosenQueue());
  const SessionOutcome outcome = PrintAndWait(session, MitchellCardsJob(3, "A", true));
  EXPECT_EQ(outcome.failure.value_or("(none)").toStdString(),
            "The print server at " + hung->Address().toStdString() + " does not answer");
  EXPECT_GE(outcome.took, kBound - 50ms);
  EXPECT_LT(outcome.took, kBound + 5s);
  ExpectNothingSent(session, *hung);
  EXPECT_EQ(hung->Connections(), 1);
}

// The queue answers when the job opens and falls silent when it is submitted: the job ends when
// the bound has passed, and the scheduler never has it.
TEST_F(QueueJobTest, SubmissionThatGetsNoAnswerIsNeverSent) {
  constexpr auto kBound = 1500ms;
  const PrintServerBoundForTest bound(kBound);
  const auto relay = FakePrintServer::Relay(scheduler_->SocketPath(), 0ms, 2);
  const ScopedClientServer here(relay->Address());
  PrintSession session;
  session.Choose(ChosenQueue());
  const SessionOutcome outcome = PrintAndWait(session, MitchellCardsJob(3, "A", false));
  EXPECT_EQ(outcome.failure.value_or("(none)").toStdString(),
            "The print server at " + relay->Address().toStdString() + " does not answer");
  EXPECT_GE(outcome.took, kBound - 50ms);
  EXPECT_LT(outcome.took, kBound + 5s);
  ExpectNothingSent(session, *relay);
  EXPECT_EQ(relay->Connections(), 2);
}

// Every answer 1.5 seconds late: the job still prints, whole.
TEST_F(QueueJobTest, LateAnswersWithinTheBoundStillPrint) {
  constexpr auto kDelay = 1500ms;
  const auto relay = FakePrintServer::Relay(scheduler_->SocketPath(), kDelay);
  const ScopedClientServer here(relay->Address());
  PrintSession session;
  session.Choose(ChosenQueue());
  const SessionOutcome outcome = PrintAndWait(session, MitchellCardsJob(3, "A", false));
  ASSERT_TRUE(outcome.report) << outcome.failure.value_or("no end").toStdString();
  EXPECT_EQ(outcome.report->pages, 3);
  EXPECT_EQ(outcome.report->where, kQueue);
  EXPECT_GE(outcome.took, 2 * kDelay);  // the queue's paper, and the submission
  ASSERT_TRUE(scheduler_->WaitUntilJobsSettle());
  const std::vector<CupsJob> jobs = scheduler_->Jobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].queue, kQueue);
  ASSERT_EQ(jobs[0].documents.size(), 1);
  EXPECT_EQ(PdfPageCount(jobs[0].documents[0]), 3);
}

// One press is one bound: answers that each come when 35% of it has passed would let a job for a
// chosen queue through (two answers), but a press on the default printer asks for that first, and
// the third answer would come after the bound, so the submission ends with "does not answer" and
// nothing is printed.
TEST_F(QueueJobTest, TheBoundCoversThePressFromTheDefaultLookUpToTheSubmission) {
  constexpr auto kBound = 5000ms;
  constexpr auto kDelay = 1750ms;
  const PrintServerBoundForTest bound(kBound);
  scheduler_->SetDefault(kQueue);
  const NoLocalDefaultPrinter noDefault;
  const auto relay = FakePrintServer::Relay(scheduler_->SocketPath(), kDelay);
  const ScopedClientServer here(relay->Address());

  PrintSession session;
  const SessionOutcome outcome = PrintAndWait(session, MitchellCardsJob(3, "A", true));
  EXPECT_EQ(outcome.failure.value_or("(none)").toStdString(),
            "The print server at " + relay->Address().toStdString() + " does not answer");
  EXPECT_GE(outcome.took, kBound - 50ms);
  EXPECT_LT(outcome.took, kBound + 5s);
  ExpectNothingSent(session, *relay);

  // The client was the press's alone: the next press has a bound of its own, and on the queue
  // chosen it prints.
  session.Choose(ChosenQueue());
  const SessionOutcome next = PrintAndWait(session, MitchellCardsJob(3, "A", true));
  ASSERT_TRUE(next.report) << next.failure.value_or("no end").toStdString();
  ASSERT_TRUE(scheduler_->WaitUntilJobsSettle());
  EXPECT_EQ(scheduler_->Jobs().size(), 1u);
}

}  // namespace
}  // namespace ostrana::testing
