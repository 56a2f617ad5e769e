// Real printing through a private CUPS scheduler: the program's own print path (the print
// session, QtPrinter on a CUPS queue, and the card loop), checked by what the spooler received.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "printing/canvas.h"
#include "printing/card_job.h"
#include "printing/dispatch.h"
#include "printing/job.h"
#include "printing/print_session.h"
#include "printing/qt_device.h"
#include "printing/qt_printer.h"
#include "support/cups_environment.h"
#include "support/cups_server.h"
#include "support/fake_print_server.h"
#include "support/pdf_reader.h"
#include "support/printer_error_of.h"
#include "support/session_outcome.h"

namespace ostrana::testing {
namespace {

using enum Side;

using ostrana::testing::CupsEnvironment;

const QString kQueue = QStringLiteral("cards");

// The printer's refusals, word for word.
constexpr const char* kNoPrinterText = "There is no default printer currently selected";
constexpr const char* kNotValidText = "Printer selected is not valid";
constexpr const char* kInProgressText = "Printing in progress";
// With the scheduler's socket for %1.
constexpr const char* kServerDownText = "No print server is running at %1";

// A printer that runs a hook once the n-th page of its job has opened, while that page is drawn:
// the moment a card after the first is on its way.
class HookedPrinter final : public PrinterInFront {
 public:
  HookedPrinter(Printer& printer, int hookAtPage, std::function<void()> hook)
      : PrinterInFront(printer), hookAtPage_(hookAtPage), hook_(std::move(hook)) {}

  void BeginDoc() override {
    PrinterInFront::BeginDoc();
    page_ = 1;
  }
  void NewPage() override {
    PrinterInFront::NewPage();
    if (++page_ == hookAtPage_) {
      ++hooks_;
      hook_();
    }
  }
  // How often the hook ran.
  int Hooks() const { return hooks_; }

 private:
  int hookAtPage_;
  std::function<void()> hook_;
  int page_ = 0;
  int hooks_ = 0;
};

std::string JobList(const std::vector<CupsJob>& jobs) {
  std::string text;
  for (const CupsJob& job : jobs) {
    text += "job " + std::to_string(job.id) + " on " + job.queue.toStdString() + ": " +
            job.state.toStdString() + ", " + std::to_string(job.documentCount) +
            " document(s), named \"" + job.name.toStdString() + "\"\n";
  }
  return text.empty() ? "no jobs\n" : text;
}

using ostrana::testing::PrinterErrorOf;

// The scheduler afresh for each test, the printer's temporary files in a folder of the test's
// own, to be found empty again after every job.
class CupsPrintTest : public SchedulerTest {
 protected:
  // The queue as "Set Up Printer" leaves it chosen.
  static PrinterChoice ChosenQueue(const QString& queue = kQueue) {
    PrinterChoice choice;
    choice.printer = queue;
    return choice;
  }

  // A printer for jobs on the chosen queue, as a press makes one: the queue asked for its paper
  // and resolution, then the settings chosen for it. Throws the failure to ask.
  static std::unique_ptr<QtPrinter> QueuePrinter(const PrinterChoice& choice) {
    auto server = std::make_shared<PrintServer>();
    const QueueReply queue = server->Queue(choice.printer);
    server->ThrowIfFailed(queue.status);
    return std::make_unique<QtPrinter>(QtPrinter::QueueOutputOf(choice, queue, server));
  }

  // Every job the scheduler holds; cupsd is restarted to ask it when the test stopped it. A
  // submission is over when the print call returns, so nothing more can arrive.
  std::vector<CupsJob> JobsNow() {
    if (!scheduler_->Running()) {
      scheduler_->Start();
    }
    return scheduler_->Jobs();
  }

  // The jobs once the scheduler has finished printing them.
  std::vector<CupsJob> SettledJobs() {
    EXPECT_TRUE(scheduler_->WaitUntilJobsSettle()) << JobList(scheduler_->Jobs());
    return scheduler_->Jobs();
  }

  // The real program as a director runs it, its clients pointed at this scheduler by CUPS_SERVER,
  // which it inherits: its exit status and standard error. Qt makes a runtime folder under TMPDIR
  // when none is set, so the program gets one of its own, and the temporary folder holds only
  // what the printer leaves there.
  static std::pair<int, QString> RunProgram(const QStringList& arguments) {
    const QString program = qEnvironmentVariable("OSTRANA_BIN");
    EXPECT_FALSE(program.isEmpty()) << "OSTRANA_BIN is not set";
    QTemporaryDir runtime(QDir::tempPath() + QStringLiteral("/../ostrana-runtime-XXXXXX"));
    EXPECT_TRUE(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess ostrana;
    ostrana.setProcessEnvironment(environment);
    ostrana.start(program, arguments);
    EXPECT_TRUE(ostrana.waitForFinished(60000));
    EXPECT_EQ(ostrana.exitStatus(), QProcess::NormalExit);
    return {ostrana.exitCode(), QString::fromUtf8(ostrana.readAllStandardError())};
  }

  // A refusal's expected text, the scheduler's socket put in for %1.
  std::string Expected(const char* text) const {
    return QString::fromUtf8(text)
        .replace(QStringLiteral("%1"), scheduler_->SocketPath())
        .toStdString();
  }
};

// --- The three modes, each one press, one job --------------------------------------------------

struct ModeCase {
  const char* name;
  Job job;
  std::vector<int> tables;           // the table of each page, in order
  std::vector<QString> centreTexts;  // what the centre of every page shows

  friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
};

class CupsModeTest : public CupsPrintTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(CupsModeTest, OnePressSpoolsOneJobWithOnePagePerCard) {
  const ModeCase& c = GetParam();
  scheduler_->AddQueue(kQueue);
  PrintSession session;
  session.Choose(ChosenQueue());
  const SessionOutcome outcome = PrintAndWait(session, c.job);
  ASSERT_TRUE(outcome.report) << outcome.failure.value_or("no end").toStdString();
  EXPECT_EQ(outcome.report->what, JobPages::TableCards);
  EXPECT_EQ(outcome.report->pages, static_cast<int>(c.tables.size()));
  EXPECT_EQ(outcome.report->to, JobReport::To::Printer);
  EXPECT_EQ(outcome.report->where, kQueue);

  const std::vector<CupsJob> jobs = SettledJobs();
  ASSERT_EQ(jobs.size(), 1u) << JobList(jobs);
  EXPECT_EQ(jobs[0].queue, kQueue);
  EXPECT_EQ(jobs[0].name, QString()) << "the job carries no document name";
  EXPECT_EQ(jobs[0].state, QStringLiteral("completed"));
  ASSERT_EQ(jobs[0].documents.size(), 1) << JobList(jobs);
  const QString document = jobs[0].documents[0];
  ASSERT_EQ(PdfPageCount(document), static_cast<int>(c.tables.size())) << document.toStdString();

  const QStringList pages = PdfPageTexts(document);
  ASSERT_EQ(pages.size(), static_cast<qsizetype>(c.tables.size()));
  for (size_t i = 0; i < c.tables.size(); ++i) {
    const QString& page = pages[static_cast<qsizetype>(i)];
    SCOPED_TRACE("page " + std::to_string(i + 1) + ":\n" + page.toStdString());
    EXPECT_GE(page.count(QStringLiteral("Table")), 4);
    const QRegularExpression number(QStringLiteral("(^|\\s)%1(\\s|$)").arg(c.tables[i]));
    EXPECT_TRUE(page.contains(number)) << "table " << c.tables[i];
    for (const QString& text : c.centreTexts) {
      EXPECT_TRUE(page.contains(text)) << text.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CupsModeTest,
    ::testing::Values(ModeCase{"HowellSet",
                               HowellJob(5, 3, 8, JobPages::TableCards),
                               {1, 2, 3},
                               {QStringLiteral("Howell Movement"),
                                QString::fromUtf8("2\u00bd Table")}},
                      ModeCase{"MitchellSet",
                               MitchellCardsJob(14, "XY", false),
                               {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
                               {QStringLiteral("Section"), QStringLiteral("XY")}},
                      ModeCase{"OneMitchellCard",
                               MitchellCardsJob(3, "KQ", true),
                               {3},
                               {QStringLiteral("Section"), QStringLiteral("KQ")}}),
    [](const ::testing::TestParamInfo<ModeCase>& param) { return std::string(param.param.name); });

// --- Printer faults met when the job opens ------------------------------------------------------

struct FaultCase {
  const char* name;
  bool addQueue;
  std::function<void(CupsServer&)> fault;  // after the printer was chosen
  const char* text;                        // the PrinterError's text; null: any clear text
  const char* mentions = nullptr;          // a part of the spooler's own message it must carry

  friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class CupsFaultTest : public CupsPrintTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(CupsFaultTest, FailsWithPrinterErrorAndSpoolsNothing) {
  const FaultCase& c = GetParam();
  if (c.addQueue) {
    scheduler_->AddQueue(kQueue);
  }
  PrintSession session;
  if (c.addQueue) {
    session.Choose(ChosenQueue());
  }
  c.fault(*scheduler_);

  const SessionOutcome outcome = PrintAndWait(session, MitchellCardsJob(2, "A", false));
  ASSERT_TRUE(outcome.failure) << "the job was printed";
  const std::string text = outcome.failure->toStdString();
  std::printf("failure: \"%s\"\n", text.c_str());
  if (c.text != nullptr) {
    EXPECT_EQ(text, Expected(c.text));
  } else {
    EXPECT_FALSE(text.empty());
  }
  if (c.mentions != nullptr) {
    EXPECT_NE(text.find(c.mentions), std::string::npos) << "expected it to say: " << c.mentions;
  }
  EXPECT_FALSE(session.Busy());
  const std::vector<CupsJob> jobs = JobsNow();
  EXPECT_TRUE(jobs.empty()) << JobList(jobs);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CupsFaultTest,
    ::testing::Values(
        FaultCase{"NoPrinterAtAll", false, [](CupsServer&) {}, kNoPrinterText},
        FaultCase{"QueueDeletedAfterSetup", true, [](CupsServer& s) { s.DeleteQueue(kQueue); },
                  kNotValidText},
        // Refused when the finished job is handed over, in the spooler's own words.
        FaultCase{"QueueRejectsJobs", true, [](CupsServer& s) { s.RejectJobs(kQueue); }, nullptr,
                  "not accepting jobs"},
        FaultCase{"SchedulerNotRunning", true, [](CupsServer& s) { s.Stop(); }, kServerDownText}),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

// --- Printer faults met while the job spools: only the spooler can tell ------------------------

class CupsMidJobFaultTest : public CupsPrintTest,
                            public ::testing::WithParamInterface<FaultCase> {};

// The faults are made from the card code's thread: the scheduler is this thread's to stop.
TEST_P(CupsMidJobFaultTest, FailedSubmissionIsAPrinterErrorAndSpoolsNothing) {
  const FaultCase& c = GetParam();
  scheduler_->AddQueue(kQueue);
  const std::unique_ptr<QtPrinter> printer = QueuePrinter(ChosenQueue());
  HookedPrinter hooked(*printer, 2, [&] { c.fault(*scheduler_); });  // on the second card

  const std::string text =
      PrinterErrorOf([&] { PrintJob(hooked, MitchellCardsJob(2, "A", false)); });
  std::printf("PrinterError: \"%s\"\n", text.c_str());
  EXPECT_FALSE(text.empty());
  if (c.text != nullptr) {
    EXPECT_EQ(text, Expected(c.text));
  }
  if (c.mentions != nullptr) {
    EXPECT_NE(text.find(c.mentions), std::string::npos) << "expected it to say: " << c.mentions;
  }
  EXPECT_EQ(hooked.Hooks(), 1);
  EXPECT_FALSE(printer->Printing());
  const std::vector<CupsJob> jobs = JobsNow();
  EXPECT_TRUE(jobs.empty()) << JobList(jobs);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CupsMidJobFaultTest,
    ::testing::Values(
        FaultCase{"QueueDeleted", true, [](CupsServer& s) { s.DeleteQueue(kQueue); },
                  kNotValidText},
        FaultCase{"QueueRejectsJobs", true, [](CupsServer& s) { s.RejectJobs(kQueue); }, nullptr,
                  "not accepting jobs"},
        FaultCase{"SchedulerStopped", true, [](CupsServer& s) { s.Stop(); }, kServerDownText}),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

// --- A paused queue ----------------------------------------------------------------------------

// A queue paused before the press, or while the job is drawn, takes the job and holds it, as lp
// does; the report says it is paused, and why, in the server's words.
TEST_F(CupsPrintTest, APausedQueueTakesTheJobAndTheReportSaysWhy) {
  const struct {
    const char* name;
    bool whileDrawn;
  } cases[] = {{"BeforeThePress", false}, {"WhileTheJobIsDrawn", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scheduler_->Reset();
    scheduler_->Start();
    scheduler_->AddQueue(kQueue);
    if (c.whileDrawn) {
      const std::unique_ptr<QtPrinter> printer = QueuePrinter(ChosenQueue());
      HookedPrinter hooked(*printer, 2,
                           [&] { scheduler_->DisableQueue(kQueue, QStringLiteral("Jammed")); });
      EXPECT_EQ(PrintJob(hooked, MitchellCardsJob(2, "A", false)).cards, 2);
      ASSERT_TRUE(printer->LastSubmission());
      EXPECT_TRUE(printer->LastSubmission()->paused);
      EXPECT_EQ(printer->LastSubmission()->pausedWhy, QStringLiteral("Jammed"));
    } else {
      scheduler_->DisableQueue(kQueue, QStringLiteral("Out of paper"));
      PrintSession session;
      session.Choose(ChosenQueue());
      const SessionOutcome outcome = PrintAndWait(session, MitchellCardsJob(2, "A", false));
      ASSERT_TRUE(outcome.report) << outcome.failure.value_or("no end").toStdString();
      EXPECT_EQ(ReportText(*outcome.report),
                QStringLiteral("2 cards sent to cards (the queue is paused: Out of paper)"));
    }
    const std::vector<CupsJob> held = JobsNow();
    ASSERT_EQ(held.size(), 1u) << JobList(held);
    EXPECT_EQ(held.back().state, "pending");
    ASSERT_EQ(held.back().documents.size(), 1);
    EXPECT_EQ(PdfPageCount(held.back().documents[0]), 2);
  }
}

// --- What the setup dialog chose reaches the spooler with the job -----------------------------

struct OptionsCase {
  const char* name;
  std::function<void(QPrinter&)> choose;  // as the print dialog leaves the device
  std::map<QString, QString> attributes;  // what the job must carry
  std::vector<QString> absent;            // what it must not carry
  friend void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.name; }
};

class CupsOptionsTest : public CupsPrintTest, public ::testing::WithParamInterface<OptionsCase> {};

TEST_P(CupsOptionsTest, JobCarriesTheDevicesSettings) {
  const OptionsCase& c = GetParam();
  scheduler_->AddQueue(kQueue);
  // The device as the setup dialog leaves it, pointed at the queue.
  QPrinter device(QPrinter::HighResolution);
  device.setPrinterName(kQueue);
  ASSERT_EQ(device.printerName(), kQueue);
  c.choose(device);

  PrintJob(*QueuePrinter(ChoiceOf(device)), MitchellCardsJob(3, "A", true));
  const std::vector<CupsJob> jobs = SettledJobs();
  ASSERT_EQ(jobs.size(), 1u) << JobList(jobs);
  const QMap<QString, QString> attributes = scheduler_->JobAttributes(jobs[0].id);
  std::string all;
  for (auto it = attributes.begin(); it != attributes.end(); ++it) {
    all += it.key().toStdString() + " = " + it.value().toStdString() + "\n";
  }
  SCOPED_TRACE("job attributes:\n" + all);
  for (const auto& [name, value] : c.attributes) {
    EXPECT_EQ(attributes.value(name), value) << name.toStdString();
  }
  for (const QString& name : c.absent) {
    EXPECT_FALSE(attributes.contains(name)) << name.toStdString();
  }
  EXPECT_EQ(attributes.value(QStringLiteral("document-format")), QStringLiteral("application/pdf"));
  ASSERT_EQ(jobs[0].documents.size(), 1);
  EXPECT_EQ(PdfPageCount(jobs[0].documents[0]), 1);
}

// The print dialog's own options, as it leaves them on the engine: name, value, name, value.
void SetDialogOptions(QPrinter& device, const QStringList& options) {
  device.printEngine()->setProperty(QPrintEngine::PrintEnginePropertyKey(0xfe00), options);
  ASSERT_EQ(device.printEngine()->property(QPrintEngine::PrintEnginePropertyKey(0xfe00)),
            QVariant(options));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, CupsOptionsTest,
    ::testing::Values(
        OptionsCase{
            "PortraitA5OneCopy",
            [](QPrinter& d) { ASSERT_TRUE(d.setPageSize(QPageSize(QPageSize::A5))); },
            {{QStringLiteral("media"), QStringLiteral("A5")},
             {QStringLiteral("sides"), QStringLiteral("one-sided")}},
            {QStringLiteral("copies"), QStringLiteral("landscape"), QStringLiteral("Collate")}},
        OptionsCase{"LandscapeThreeCollatedCopies",
                    [](QPrinter& d) {
                      ASSERT_TRUE(d.setPageOrientation(QPageLayout::Landscape));
                      d.setCopyCount(3);
                      d.setCollateCopies(true);
                      ASSERT_EQ(d.copyCount(), 3);
                    },
                    // Qt's own engine sends "landscape" with an empty value, which libcups
                    // encodes as the boolean false: the pages are landscape in the document
                    // itself, and the same attribute reaches the spooler as Qt sends it.
                    {{QStringLiteral("copies"), QStringLiteral("3")},
                     {QStringLiteral("Collate"), QStringLiteral("true")},
                     {QStringLiteral("landscape"), QStringLiteral("false")}},
                    {}},
        OptionsCase{"TwoCopiesNotCollated",
                    [](QPrinter& d) {
                      d.setCopyCount(2);
                      d.setCollateCopies(false);
                    },
                    {{QStringLiteral("copies"), QStringLiteral("2")}},
                    {QStringLiteral("Collate")}},
        // The dialog's options come last, so its own choice of a setting stands.
        OptionsCase{"DialogOptions",
                    [](QPrinter& d) {
                      SetDialogOptions(
                          d, {QStringLiteral("job-priority"), QStringLiteral("75"),
                              QStringLiteral("number-up"), QStringLiteral("2"),
                              QStringLiteral("sides"), QStringLiteral("two-sided-short-edge")});
                    },
                    {{QStringLiteral("job-priority"), QStringLiteral("75")},
                     {QStringLiteral("number-up"), QStringLiteral("2")},
                     {QStringLiteral("sides"), QStringLiteral("two-sided-short-edge")}},
                    {}}),
    [](const ::testing::TestParamInfo<OptionsCase>& param) {
      return std::string(param.param.name);
    });

// --- Two-sided printing on a printer that offers it ---------------------------------------------

struct DuplexCase {
  const char* name;
  QPrinter::DuplexMode duplex;
  QPageLayout::Orientation orientation;
  const char* sides;  // what the job must carry
  friend void PrintTo(const DuplexCase& c, std::ostream* os) { *os << c.name; }
};

class CupsDuplexTest : public CupsPrintTest, public ::testing::WithParamInterface<DuplexCase> {};

// The setup dialog's duplex choice, left on the device, reaches the spooler as the job's sides.
// Two cards, so that the two sides of one sheet are both printed.
TEST_P(CupsDuplexTest, JobCarriesTheChosenSides) {
  const DuplexCase& c = GetParam();
  scheduler_->AddDuplexQueue(kQueue);
  // The device as the setup dialog leaves it, pointed at the queue.
  QPrinter device(QPrinter::HighResolution);
  device.setPrinterName(kQueue);
  ASSERT_EQ(device.printerName(), kQueue);
  ASSERT_TRUE(device.setPageOrientation(c.orientation));
  device.setDuplex(c.duplex);
  // Qt keeps only a mode the queue offers: the queue's model must have reached it.
  ASSERT_EQ(device.duplex(), c.duplex);

  PrintJob(*QueuePrinter(ChoiceOf(device)), MitchellCardsJob(2, "A", false));
  const std::vector<CupsJob> jobs = SettledJobs();
  ASSERT_EQ(jobs.size(), 1u) << JobList(jobs);
  const QMap<QString, QString> attributes = scheduler_->JobAttributes(jobs[0].id);
  EXPECT_EQ(attributes.value(QStringLiteral("sides")).toStdString(), c.sides);
  ASSERT_EQ(jobs[0].documents.size(), 1);
  EXPECT_EQ(PdfPageCount(jobs[0].documents[0]), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, CupsDuplexTest,
    ::testing::Values(DuplexCase{"LongEdge", QPrinter::DuplexLongSide, QPageLayout::Portrait,
                                 "two-sided-long-edge"},
                      DuplexCase{"ShortEdge", QPrinter::DuplexShortSide, QPageLayout::Portrait,
                                 "two-sided-short-edge"},
                      DuplexCase{"LongEdgeLandscape", QPrinter::DuplexLongSide,
                                 QPageLayout::Landscape, "two-sided-long-edge"},
                      // Automatic: the edge that keeps the back upright, the long one for a
                      // portrait page and the short one for a landscape page.
                      DuplexCase{"AutoPortrait", QPrinter::DuplexAuto, QPageLayout::Portrait,
                                 "two-sided-long-edge"},
                      DuplexCase{"AutoLandscape", QPrinter::DuplexAuto, QPageLayout::Landscape,
                                 "two-sided-short-edge"},
                      DuplexCase{"OneSided", QPrinter::DuplexNone, QPageLayout::Portrait,
                                 "one-sided"}),
    [](const ::testing::TestParamInfo<DuplexCase>& param) {
      return std::string(param.param.name);
    });

// A job on the default printer, with nobody's choice of sides, prints on the sides the queue's
// administrator set for it.
TEST_F(CupsPrintTest, AJobWithNoChoiceOfSidesTakesTheQueuesOwn) {
  const NoLocalDefaultPrinter noDefault;
  scheduler_->AddDuplexQueue(kQueue);
  scheduler_->SetDefault(kQueue);
  scheduler_->SetQueueDefault(kQueue, QStringLiteral("sides-default=two-sided-long-edge"));
  PrintSession session;
  const SessionOutcome outcome = PrintAndWait(session, MitchellCardsJob(2, "A", false));
  ASSERT_TRUE(outcome.report) << outcome.failure.value_or("no end").toStdString();
  const std::vector<CupsJob> jobs = SettledJobs();
  ASSERT_EQ(jobs.size(), 1u) << JobList(jobs);
  EXPECT_EQ(scheduler_->JobAttributes(jobs[0].id).value(QStringLiteral("sides")).toStdString(),
            "two-sided-long-edge");
}

// --- The job's temporary file -------------------------------------------------------------------

enum class JobEnd { Sent, Failed, Aborted };

struct SpoolCase {
  const char* name;
  JobEnd end;
  friend void PrintTo(const SpoolCase& c, std::ostream* os) { *os << c.name; }
};

class CupsSpoolFileTest : public CupsPrintTest, public ::testing::WithParamInterface<SpoolCase> {};

TEST_P(CupsSpoolFileTest, SpoolFileIsPrivateWhileTheJobIsOpenAndGoneAfterIt) {
  const SpoolCase& c = GetParam();
  scheduler_->AddQueue(kQueue);
  const std::unique_ptr<QtPrinter> queuePrinter = QueuePrinter(ChosenQueue());
  QtPrinter& printer = *queuePrinter;
  printer.BeginDoc();
  Canvas& canvas = printer.GetCanvas();
  SelectCardFont(canvas, "Arial", 300, South, 400);
  canvas.TextOut(1000, 1000, "Table");

  // One folder under an unpredictable name, holding the job's one file; nobody else may look.
  constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  const QStringList entries = TempEntries();
  ASSERT_EQ(entries.size(), 1) << entries.join(' ').toStdString();
  const QFileInfo folder(QDir(tempDir_.path()).filePath(entries[0]));
  EXPECT_TRUE(folder.isDir());
  EXPECT_EQ(folder.permissions() & kOthers, QFile::Permissions());
  const QFileInfoList files =
      QDir(folder.filePath()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  ASSERT_EQ(files.size(), 1);
  EXPECT_TRUE(files[0].isFile());
  EXPECT_EQ(files[0].permissions() & kOthers, QFile::Permissions());
  EXPECT_NE(files[0].suffix().toLower(), QStringLiteral("pdf"));

  switch (c.end) {
    case JobEnd::Sent:
      printer.EndDoc();
      break;
    case JobEnd::Failed:
      scheduler_->Stop();
      EXPECT_EQ(PrinterErrorOf([&] { printer.EndDoc(); }), Expected(kServerDownText));
      break;
    case JobEnd::Aborted:
      printer.Abort();
      break;
  }
  EXPECT_FALSE(printer.Printing());
  EXPECT_EQ(TempEntries(), QStringList());
  const std::vector<CupsJob> jobs = JobsNow();
  EXPECT_EQ(jobs.size(), c.end == JobEnd::Sent ? 1u : 0u) << JobList(jobs);

  // The next press takes the next job on the same queue.
  PrintJob(*QueuePrinter(ChosenQueue()), MitchellCardsJob(3, "A", true));
  EXPECT_EQ(SettledJobs().size(), c.end == JobEnd::Sent ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Ends, CupsSpoolFileTest,
                         ::testing::Values(SpoolCase{"Sent", JobEnd::Sent},
                                           SpoolCase{"Failed", JobEnd::Failed},
                                           SpoolCase{"Aborted", JobEnd::Aborted}),
                         [](const ::testing::TestParamInfo<SpoolCase>& param) {
                           return std::string(param.param.name);
                         });

// --- A second press while a job is open -------------------------------------------------------

TEST_F(CupsPrintTest, SecondJobWhileOneIsOpenIsRefusedAndTheFirstArrivesWhole) {
  scheduler_->AddQueue(kQueue);
  const std::unique_ptr<QtPrinter> queuePrinter = QueuePrinter(ChosenQueue());
  QtPrinter& printer = *queuePrinter;
  std::string refusal;
  // The press lands while the second card is drawn.
  HookedPrinter hooked(printer, 2, [&] {
    refusal = PrinterErrorOf([&] { PrintJob(printer, MitchellCardsJob(3, "A", true)); });
    EXPECT_TRUE(printer.Printing());
  });

  PrintJob(hooked, MitchellCardsJob(3, "B", false));
  EXPECT_EQ(refusal, kInProgressText);

  const std::vector<CupsJob> jobs = SettledJobs();
  ASSERT_EQ(jobs.size(), 1u) << JobList(jobs);
  EXPECT_EQ(jobs[0].state, QStringLiteral("completed"));
  ASSERT_EQ(jobs[0].documents.size(), 1);
  ASSERT_EQ(PdfPageCount(jobs[0].documents[0]), 3);
  const QStringList pages = PdfPageTexts(jobs[0].documents[0]);
  ASSERT_EQ(pages.size(), 3);
  for (qsizetype i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(pages[i].toStdString());
    EXPECT_TRUE(
        pages[i].contains(QRegularExpression(QStringLiteral("(^|\\s)%1(\\s|$)").arg(i + 1))));
    EXPECT_TRUE(pages[i].contains(QStringLiteral("Section")));
  }

  // The printer is free again afterwards, with a client of its own for the next press.
  PrintJob(*QueuePrinter(ChosenQueue()), MitchellCardsJob(3, "A", true));
  EXPECT_EQ(SettledJobs().size(), 2u);
}

// --- A job that fails after it has begun ---------------------------------------------------------

TEST_F(CupsPrintTest, JobThatFailsAfterItBeganIsNeverSent) {
  scheduler_->AddQueue(kQueue);
  const std::unique_ptr<QtPrinter> printer = QueuePrinter(ChosenQueue());
  // The card code throws while the second card is drawn.
  HookedPrinter hooked(*printer, 2, [] { throw std::out_of_range("a fault in the card code"); });

  EXPECT_THROW(PrintJob(hooked, HowellJob(7, 3, 8, JobPages::TableCards)), std::out_of_range);
  EXPECT_FALSE(printer->Printing());
  const std::vector<CupsJob> jobs = JobsNow();
  EXPECT_TRUE(jobs.empty()) << JobList(jobs);

  // The queue takes the next press's job.
  PrintJob(*QueuePrinter(ChosenQueue()), HowellJob(7, 3, 8, JobPages::TableCards));
  const std::vector<CupsJob> after = SettledJobs();
  ASSERT_EQ(after.size(), 1u) << JobList(after);
  ASSERT_EQ(after[0].documents.size(), 1);
  EXPECT_GT(PdfPageCount(after[0].documents[0]), 0);
}

// --- The command line on a queue ----------------------------------------------------------------

struct CommandLineCase {
  const char* name;
  QStringList arguments;
  int status;
  int pages;  // of the one job sent; 0: no job
  QString centre;

  friend void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }
};

class CupsCommandLineTest : public CupsPrintTest,
                            public ::testing::WithParamInterface<CommandLineCase> {};

// The real program as a director runs it, its clients pointed at this scheduler by CUPS_SERVER,
// which it inherits.
TEST_P(CupsCommandLineTest, ThePrinterOptionSendsOneJobToThatQueue) {
  const CommandLineCase& c = GetParam();
  scheduler_->AddQueue(kQueue);
  const auto [status, err] = RunProgram(c.arguments);
  EXPECT_EQ(status, c.status) << err.toStdString();

  const std::vector<CupsJob> jobs = SettledJobs();
  if (c.pages == 0) {
    EXPECT_TRUE(jobs.empty()) << JobList(jobs);
    EXPECT_TRUE(err.startsWith(QStringLiteral("ostrana: "))) << err.toStdString();
    return;
  }
  ASSERT_EQ(jobs.size(), 1u) << JobList(jobs) << err.toStdString();
  EXPECT_EQ(jobs[0].queue, kQueue);
  ASSERT_EQ(jobs[0].documents.size(), 1);
  EXPECT_EQ(PdfPageCount(jobs[0].documents[0]), c.pages);
  for (const QString& page : PdfPageTexts(jobs[0].documents[0])) {
    EXPECT_TRUE(page.contains(c.centre)) << page.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CupsCommandLineTest,
    ::testing::Values(
        CommandLineCase{"MitchellSet",
                        {"mitchell", "3", "--section", "q", "--printer", kQueue},
                        0,
                        3,
                        QStringLiteral("Section")},
        CommandLineCase{"HowellSet",
                        {"howell", "2.5", "--printer", kQueue, "--paper", "a4"},
                        0,
                        3,
                        QStringLiteral("Howell Movement")},
        // The master sheet and the 13 guide cards of 6½ tables, four to an A4 page (a sit-out's
        // row says where the boards resting at its table go).
        CommandLineCase{"HowellGuides",
                        {"howell", "6.5", "--guides", "--printer", kQueue, "--paper", "a4"},
                        0,
                        5,
                        QString::fromUtf8("6\u00bd Table Howell Movement")},
        CommandLineCase{"UnknownQueue", {"mitchell", "3", "--printer", "elsewhere"}, 2, 0, {}}),
    [](const auto& p) { return std::string(p.param.name); });

// A job for a queue is drawn on the paper the queue takes by default, or on the paper asked for
// when the queue takes it, and refused before anything is drawn when it does not. The paper of a
// raw queue is Qt's PDF printer's, A4, and it takes any.
TEST_F(CupsPrintTest, AJobOnAQueueIsDrawnOnThePaperTheQueueTakes) {
  scheduler_->AddQueue(kQueue);
  scheduler_->AddDuplexQueue(QStringLiteral("office"));  // A4 and Letter, A4 by default
  const struct {
    QStringList arguments;
    int status;
    QString size;  // of the job's pages; empty: no job
    QString said;  // on standard error
  } cases[] = {
      {{"mitchell", "2", "--printer", "office"}, 0, "595 x 842", ""},
      {{"mitchell", "2", "--printer", "office", "--paper", "letter"}, 0, "612 x 792", ""},
      {{"mitchell", "2", "--printer", "office", "--paper", "a5"},
       2,
       "",
       "ostrana: the printer office does not take A5 paper\n"},
      {{"mitchell", "2", "--printer", kQueue}, 0, "595 x 842", ""},
      {{"mitchell", "2", "--printer", kQueue, "--paper", "a5"}, 0, "420 x 595", ""},
  };
  std::size_t sent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const auto [status, err] = RunProgram(c.arguments);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(err, c.said);
    const std::vector<CupsJob> jobs = SettledJobs();
    if (c.size.isEmpty()) {
      EXPECT_EQ(jobs.size(), sent) << JobList(jobs);
      continue;
    }
    ASSERT_EQ(jobs.size(), ++sent) << JobList(jobs);
    ASSERT_EQ(jobs.back().documents.size(), 1);
    EXPECT_EQ(PdfPageSize(jobs.back().documents[0]), c.size);
  }
}

}  // namespace
}  // namespace ostrana::testing
