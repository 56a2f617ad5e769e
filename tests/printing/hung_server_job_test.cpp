// Whole jobs while the print server hangs or answers late: a PDF file never waits on it, a job
// for a queue ends with "does not answer" when the bound has passed and sends nothing, a late
// answer within the bound still prints, and the bound covers the whole press, from the default
// look-up to the submission.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "printing/canvas.h"
#include "printing/card_job.h"
#include "printing/print_server.h"
#include "printing/qt_printer.h"
#include "support/cups_environment.h"
#include "support/cups_server.h"
#include "support/fake_print_server.h"
#include "support/pdf_reader.h"
#include "support/printer_error_of.h"

namespace ostrana::testing {
namespace {

using enum Mode;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using ostrana::testing::CupsEnvironment;

const QString kQueue = QStringLiteral("cards");

std::chrono::milliseconds Since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

using ostrana::testing::PrinterErrorOf;

// --- PDF output --------------------------------------------------------------------------------

// With every client of this program pointed at a server that never answers, a PDF file of the
// largest set is written without a single connection to it.
TEST(HungServerPdfTest, APdfJobNeverAsksTheServer) {
  const auto hung = FakePrintServer::Silent(FakePrintServer::Transport::Tcp);
  const ScopedEnvironmentVariable everyThread("CUPS_SERVER", hung->Address().toUtf8());
  const ScopedClientServer thisThread(hung->Address());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("cards.pdf"));

  const Clock::time_point start = Clock::now();
  QtPrinter printer(QtPrinter::PdfOutput{path});
  FixedRequest request;
  request.mitchellIndex = 14;  // 18 tables
  PrintCardJob(printer, MitchellSet, request);
  EXPECT_LT(Since(start), kPrintServerBound / 2);

  EXPECT_EQ(hung->Connections(), 0);
  EXPECT_FALSE(printer.HasDevice());
  EXPECT_EQ(PdfPageCount(path), 18);
}

// --- Jobs for a queue ----------------------------------------------------------------------------

class QueueJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!CupsServer::Installed()) {
      GTEST_SKIP() << "cupsd is not installed";
    }
    scheduler_ = CupsEnvironment::Server();
    ASSERT_NE(scheduler_, nullptr);
    scheduler_->Reset();
    scheduler_->Start();
    scheduler_->AddQueue(kQueue);
    // The device for the queue is made while the scheduler answers, as the setup dialog makes
    // it; only then does the server hang.
    device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device_->setOutputFormat(QPrinter::NativeFormat);
    device_->setPrinterName(kQueue);
    ASSERT_EQ(device_->printerName(), kQueue);
    // The spool file goes to a folder of this test's own, to be found empty after the job.
    ASSERT_TRUE(tempDir_.isValid());
    tmpdir_ =
        std::make_unique<ScopedEnvironmentVariable>("TMPDIR", QFile::encodeName(tempDir_.path()));
  }

  void TearDown() override {
    tmpdir_.reset();
    EXPECT_EQ(QDir(tempDir_.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList())
        << "left in the temporary folder";
  }

  // After a failed job: the printer is free, its device on the queue again, and the scheduler
  // has no job, now or a moment later.
  void ExpectNothingSent(QtPrinter& printer) {
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(device_->outputFileName(), QString());
    EXPECT_EQ(device_->printerName(), kQueue);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(scheduler_->Jobs().empty());
  }

  CupsServer* scheduler_ = nullptr;
  std::unique_ptr<QPrinter> device_;
  QTemporaryDir tempDir_;
  std::unique_ptr<ScopedEnvironmentVariable> tmpdir_;
};

TEST_F(QueueJobTest, ServerThatNeverAnswersEndsTheJobWhenTheBoundHasPassed) {
  const auto hung = FakePrintServer::Silent(FakePrintServer::Transport::Tcp);
  const ScopedClientServer here(hung->Address());
  QtPrinter printer(*device_);
  const Clock::time_point start = Clock::now();
  EXPECT_EQ(PrinterErrorOf([&] { PrintCardJob(printer, OneMitchellCard, FixedRequest{}); }),
            "The print server at " + hung->Address().toStdString() + " does not answer");
  EXPECT_GE(Since(start), kPrintServerBound - 50ms);
  EXPECT_LT(Since(start), kPrintServerBound + 5s);
  const int connections = hung->Connections();
  EXPECT_EQ(connections, 1);
  ExpectNothingSent(printer);
  EXPECT_EQ(hung->Connections(), connections);
}

// The queue answers when the job opens and falls silent when it is submitted: the job ends when
// the bound has passed, and the scheduler never has it.
TEST_F(QueueJobTest, SubmissionThatGetsNoAnswerIsNeverSent) {
  const auto relay = FakePrintServer::Relay(scheduler_->SocketPath(), 0ms, 2);
  const ScopedClientServer here(relay->Address());
  QtPrinter printer(*device_);
  FixedRequest request;
  request.mitchellIndex = 3;  // 3 tables
  const Clock::time_point start = Clock::now();
  EXPECT_EQ(PrinterErrorOf([&] { PrintCardJob(printer, MitchellSet, request); }),
            "The print server at " + relay->Address().toStdString() + " does not answer");
  EXPECT_GE(Since(start), kPrintServerBound - 50ms);
  EXPECT_LT(Since(start), kPrintServerBound + 5s);
  EXPECT_EQ(relay->Connections(), 2);
  ExpectNothingSent(printer);
  EXPECT_EQ(relay->Connections(), 2);
}

// Every answer 1.5 seconds late: the job still prints, whole.
TEST_F(QueueJobTest, LateAnswersWithinTheBoundStillPrint) {
  constexpr auto kDelay = 1500ms;
  const auto relay = FakePrintServer::Relay(scheduler_->SocketPath(), kDelay);
  const ScopedClientServer here(relay->Address());
  QtPrinter printer(*device_);
  FixedRequest request;
  request.mitchellIndex = 3;  // 3 tables
  const Clock::time_point start = Clock::now();
  PrintCardJob(printer, MitchellSet, request);
  EXPECT_GE(Since(start), 2 * kDelay);  // the check on opening, and the submission
  EXPECT_FALSE(printer.Printing());
  ASSERT_TRUE(scheduler_->WaitUntilJobsSettle());
  const std::vector<CupsJob> jobs = scheduler_->Jobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].queue, kQueue);
  ASSERT_EQ(jobs[0].documents.size(), 1);
  EXPECT_EQ(PdfPageCount(jobs[0].documents[0]), 3);
}

// One press is one bound: answers 3.5 seconds late each would let a job of its own through (two
// answers), but after the default printer's look-up the same client has 6.5 seconds left for
// the job's two, so the submission ends with "does not answer" and nothing is printed.
TEST_F(QueueJobTest, TheBoundCoversThePressFromTheDefaultLookUpToTheSubmission) {
  constexpr auto kDelay = 3500ms;
  scheduler_->SetDefault(kQueue);
  const ScopedEnvironmentVariable lpdest("LPDEST", QByteArray());
  const ScopedEnvironmentVariable printerVariable("PRINTER", QByteArray());
  QTemporaryDir empty;
  const ScopedEnvironmentVariable serverRoot("CUPS_SERVERROOT", QFile::encodeName(empty.path()));
  const ScopedEnvironmentVariable home("HOME", QFile::encodeName(empty.path()));
  const auto relay = FakePrintServer::Relay(scheduler_->SocketPath(), kDelay);
  const ScopedClientServer here(relay->Address());

  const Clock::time_point start = Clock::now();
  auto press = std::make_shared<PrintServer>();
  const DefaultPrinterReply found = press->DefaultPrinter();
  ASSERT_TRUE(found.status.Ok());
  ASSERT_EQ(found.name, kQueue);
  QtPrinter printer(*device_);
  printer.SetPrintServer(press);
  EXPECT_EQ(PrinterErrorOf([&] { PrintCardJob(printer, OneMitchellCard, FixedRequest{}); }),
            "The print server at " + relay->Address().toStdString() + " does not answer");
  EXPECT_GE(Since(start), kPrintServerBound - 50ms);
  EXPECT_LT(Since(start), kPrintServerBound + 5s);
  ExpectNothingSent(printer);

  // The client was the press's alone: the next press has a bound of its own and prints.
  PrintCardJob(printer, OneMitchellCard, FixedRequest{});
  ASSERT_TRUE(scheduler_->WaitUntilJobsSettle());
  EXPECT_EQ(scheduler_->Jobs().size(), 1u);
}

}  // namespace
}  // namespace ostrana::testing
