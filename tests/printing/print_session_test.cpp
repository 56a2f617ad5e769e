// The window's print session on its own: one press at a time, a report of what went where for
// each job, the questions the setup dialog and the preview ask first, the notices of the faces
// that stood in, and a session that ends while its press waits on the print server ending at once
// with nothing more sent. Against PDF files, the private scheduler, and print servers that refuse
// connections or never answer.
#include "printing/print_session.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "movements/mitchell_movement.h"
#include "printing/canvas.h"
#include "printing/job.h"
#include "support/cups_environment.h"
#include "support/cups_server.h"
#include "support/fake_print_server.h"
#include "support/pdf_reader.h"
#include "support/session_outcome.h"

namespace ostrana::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Transport = FakePrintServer::Transport;

using ostrana::testing::CupsEnvironment;

PrinterChoice PdfFile(const QString& path) {
  PrinterChoice file;
  file.pdfFile = path;
  return file;
}

PrinterChoice Queue(const QString& name) {
  PrinterChoice queue;
  queue.printer = name;
  return queue;
}

// A press is refused while another is under way, whatever it asks for, and the first goes on: its
// report says what it printed and where.
TEST(PrintSessionTest, OnePressAtATimeAndAReportOfWhatWentWhere) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("cards.pdf"));
  PrintSession session;
  session.Choose(PdfFile(path));
  EXPECT_FALSE(session.Busy());
  const QSignalSpy started(&session, &PrintSession::Started);
  session.Print(MitchellCardsJob(14, "A", false));
  EXPECT_TRUE(session.Busy());
  ASSERT_EQ(started.count(), 1);
  EXPECT_EQ(started[0][0].value<JobPages>(), JobPages::TableCards);
  for (const auto& press : std::vector<std::function<void()>>{
           [&] { session.Print(HowellJob(4, 3, 8, JobPages::Guides)); },
           [&] { session.AskForSetup([](const ServerStatus&, const QString&) {}); }}) {
    try {
      press();
      ADD_FAILURE() << "a press was taken while another was under way";
    } catch (const PrinterError& error) {
      EXPECT_STREQ(error.what(), kPrintingInProgress);
    }
  }
  const SessionOutcome outcome = WaitForTheEnd(session);
  ASSERT_TRUE(outcome.report) << outcome.failure.value_or("no end").toStdString();
  EXPECT_EQ(outcome.report->what, JobPages::TableCards);
  EXPECT_EQ(outcome.report->pages, 14);
  EXPECT_EQ(outcome.report->to, JobReport::To::File);
  EXPECT_EQ(outcome.report->where, path);
  EXPECT_EQ(PdfPageCount(path), 14);
  EXPECT_FALSE(session.Busy());

  // The guides of 2 tables: the master sheet, and the four cards on one page.
  const SessionOutcome guides = PrintAndWait(session, HowellJob(4, 3, 8, JobPages::Guides));
  ASSERT_TRUE(guides.report) << guides.failure.value_or("no end").toStdString();
  EXPECT_EQ(guides.report->what, JobPages::Guides);
  EXPECT_EQ(guides.report->pages, 2);
}

// A movement's jobs print the movement as it was when they were made: one card per table of each
// section, and the guides headed with their title, whatever becomes of the movement afterwards.
TEST(PrintSessionTest, AMovementsJobsPrintTheMovementAsItWasWhenTheyWereMade) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("movement.pdf"));
  PrintSession session;
  session.Choose(PdfFile(path));
  // Two sections of 3 and 4 tables: the Mitchell of each, B's named on its cards.
  Movement movement = MakeMitchellMovement(3, 3, 2, EvenTables::Skip, "A");
  movement.sections.push_back(MakeMitchellMovement(4, 3, 2, EvenTables::Skip, "B").sections[0]);
  const Job cards = MovementJob(movement, "Club Pairs", JobPages::TableCards);
  const Job guides = MovementJob(movement, "Club Pairs", JobPages::Guides);
  movement.sections.pop_back();
  movement.sections[0].name = "Z";

  const SessionOutcome printed = PrintAndWait(session, cards);
  ASSERT_TRUE(printed.report) << printed.failure.value_or("no end").toStdString();
  EXPECT_EQ(printed.report->what, JobPages::TableCards);
  EXPECT_EQ(printed.report->pages, 7);
  const QStringList pages = PdfPageTexts(path);
  ASSERT_EQ(pages.size(), 7);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Club Pairs"))) << pages[0].toStdString();
  EXPECT_TRUE(pages[6].contains(QStringLiteral("Section B"))) << pages[6].toStdString();

  const SessionOutcome kit = PrintAndWait(session, guides);
  ASSERT_TRUE(kit.report) << kit.failure.value_or("no end").toStdString();
  EXPECT_EQ(kit.report->what, JobPages::Guides);
  const QStringList sheets = PdfPageTexts(path);
  ASSERT_EQ(kit.report->pages, sheets.size());
  EXPECT_TRUE(sheets[0].contains(QStringLiteral("Club Pairs, Section A")))
      << sheets[0].toStdString();
  EXPECT_TRUE(sheets.join('\n').contains(QStringLiteral("Club Pairs, Section B")));
  EXPECT_FALSE(sheets.join('\n').contains(QStringLiteral("Section Z")));
}

// Without a print server there is no printer: a press says so, in the server's words; the setup
// dialog's question is answered with how it went, and the preview's with the page Qt's own PDF
// printer has, so that the cards can still be seen.
TEST(PrintSessionTest, WithoutAServerEachPressSaysSoAndThePreviewHasADefaultPage) {
  const NoLocalDefaultPrinter noDefaults;
  const QString refused = QStringLiteral("127.0.0.1:%1").arg(ClosedPort());
  const ScopedClientServer here(refused);
  PrintSession session;
  const SessionOutcome outcome = PrintAndWait(session, MitchellCardsJob(3, "A", false));
  EXPECT_EQ(outcome.failure.value_or("(none)").toStdString(),
            "No print server is running at " + refused.toStdString());

  std::optional<ServerOutcome> probed;
  QString words;
  session.AskForSetup([&](const ServerStatus& status, const QString& said) {
    probed = status.outcome;
    words = said;
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return probed.has_value(); }));
  EXPECT_EQ(probed, ServerOutcome::NotRunning);
  EXPECT_EQ(words, "No print server is running at " + refused);

  std::optional<PrinterChoice> page;
  session.AskForPage([&](const PrinterChoice& shown) { page = shown; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return page.has_value(); }));
  EXPECT_EQ(page->layout.pageSize().id(), QPageSize::A4);
  EXPECT_EQ(page->layout.margins(QPageLayout::Point), QMarginsF(10, 10, 10, 10));
  EXPECT_EQ(page->resolution, 1200);
  EXPECT_FALSE(session.Busy());
}

// The preview's page is the current printer's: a PDF file's at once, with no question to any
// server, and a queue's with its own resolution, on the paper chosen for it.
TEST(PrintSessionTest, ThePreviewsPageIsTheCurrentPrintersOwn) {
  ASSERT_TRUE(CupsServer::Installed()) << "cupsd is not installed";
  CupsServer* scheduler = CupsEnvironment::Server();
  ASSERT_NE(scheduler, nullptr);
  scheduler->Reset();
  scheduler->Start();
  scheduler->AddDuplexQueue(QStringLiteral("office"));  // its model's resolution: 300
  const ScopedClientServer here(scheduler->SocketPath());
  PrintSession session;

  PrinterChoice file = PdfFile(QStringLiteral("/nowhere/cards.pdf"));
  file.layout.setPageSize(QPageSize(QPageSize::A5));
  session.Choose(file);
  std::optional<PrinterChoice> page;
  session.AskForPage([&](const PrinterChoice& shown) { page = shown; });
  ASSERT_TRUE(page.has_value()) << "a PDF file's page is known at once";
  EXPECT_EQ(page->layout.pageSize().id(), QPageSize::A5);
  EXPECT_EQ(page->resolution, 1200);

  PrinterChoice office = Queue(QStringLiteral("office"));
  office.layout.setPageSize(QPageSize(QPageSize::Letter));
  office.layout.setOrientation(QPageLayout::Landscape);
  session.Choose(office);
  page.reset();
  session.AskForPage([&](const PrinterChoice& shown) { page = shown; });
  EXPECT_TRUE(session.Busy());
  ASSERT_TRUE(QTest::qWaitFor([&] { return page.has_value(); }));
  EXPECT_EQ(page->layout.pageSize().id(), QPageSize::Letter);
  EXPECT_EQ(page->layout.orientation(), QPageLayout::Landscape);
  EXPECT_EQ(page->resolution, 300);

  // A job on the queue goes there, and says so.
  const SessionOutcome outcome = PrintAndWait(session, MitchellCardsJob(3, "A", true));
  ASSERT_TRUE(outcome.report) << outcome.failure.value_or("no end").toStdString();
  EXPECT_EQ(outcome.report->to, JobReport::To::Printer);
  EXPECT_EQ(outcome.report->where, QStringLiteral("office"));
  EXPECT_EQ(outcome.report->pages, 1);
  ASSERT_TRUE(scheduler->WaitUntilJobsSettle());
  ASSERT_EQ(scheduler->Jobs().size(), 1u);
  EXPECT_EQ(PdfPageSize(scheduler->Jobs()[0].documents.value(0)), QStringLiteral("792 x 612"));
}

// A session that ends while its press waits on a server that never answers ends at once: its
// worker is stopped and joined, and the server hears nothing more.
TEST(PrintSessionTest, ASessionEndedWhileItWaitsEndsAtOnceAndSendsNothingMore) {
  const auto hung = FakePrintServer::Silent(Transport::UnixSocket);
  const ScopedClientServer here(hung->Address());
  auto session = std::make_unique<PrintSession>();
  session->Choose(Queue(QStringLiteral("cards")));
  session->Print(MitchellCardsJob(3, "A", false));
  // The press's first request is all there, and waits on its answer.
  ASSERT_TRUE(hung->WaitForRequests(1));
  EXPECT_EQ(hung->Connections(), 1);
  const long long heard = hung->BytesReceived();
  const Clock::time_point ending = Clock::now();
  session.reset();
  EXPECT_LT(Clock::now() - ending, 1s);
  // The worker is joined: what reaches the server now is all it ever will.
  ASSERT_TRUE(hung->WaitUntilIdle());
  EXPECT_EQ(hung->Connections(), 1);
  EXPECT_EQ(hung->BytesReceived(), heard);
}

// Each face that stood in is noticed once while the session lives, in one sentence a face.
TEST(PrintSessionTest, EachFaceThatStoodInIsNoticedOnce) {
  PrintSession session;
  QSignalSpy noticed(&session, &PrintSession::FontsStoodIn);
  const FontSubstitution arial{QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
  const FontSubstitution times{QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Serif")};
  session.NoteFonts({arial});
  session.NoteFonts({arial, times});
  session.NoteFonts({times});
  session.NoteFonts({});
  ASSERT_EQ(noticed.count(), 2);
  EXPECT_EQ(noticed[0][0].toStringList(),
            QStringList{"Font \"Arial\" is not installed and \"DejaVu Sans\" stands in for it, so "
                        "texts may not fit the cards as designed; install the package "
                        "fonts-liberation2."});
  EXPECT_EQ(noticed[1][0].toStringList(),
            QStringList{"Font \"Times New Roman\" is not installed and \"DejaVu Serif\" stands in "
                        "for it, so texts may not fit the cards as designed; install the package "
                        "fonts-liberation2."});
}

}  // namespace
}  // namespace ostrana::testing
