// Whole jobs printed through the Qt printer to real PDF files and read back with poppler-utils:
// pages and table numbers for each kind of card, the printer's failures, and what an aborted job
// leaves.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QPrintEngine>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "printing/card_job.h"
#include "printing/job.h"
#include "printing/pdf_printer.h"
#include "printing/qt_printer.h"
#include "support/pdf_reader.h"

namespace ostrana {
namespace {

using enum Side;

using ostrana::testing::PdfPageCount;
using ostrana::testing::PdfPageTexts;

// The error text that `call` throws as a PrinterError; none when it throws nothing.
std::optional<std::string> PrinterErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const PrinterError& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

// The whole numbers standing alone in a page's text.
std::multiset<int> NumbersIn(const QString& text) {
  static const QRegularExpression number(QStringLiteral("\\b(\\d+)\\b"));
  std::multiset<int> numbers;
  for (const QRegularExpressionMatch& m : number.globalMatch(text)) {
    numbers.insert(m.captured(1).toInt());
  }
  return numbers;
}

// A printer sending its jobs to a PDF file in a fresh directory.
class PdfJobTest : public ::testing::Test {
 protected:
  PdfJobTest() : path_(dir_.filePath(QStringLiteral("cards.pdf"))), printer_(PdfOutput{path_}) {}
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QTemporaryDir dir_;
  QString path_;
  PdfPrinter printer_;
};

struct JobCase {
  const char* name;
  std::function<Job()> job;
  bool howell;  // Howell cards, else Mitchell cards
  int firstTable;
  int lastTable;
};

void PrintTo(const JobCase& c, std::ostream* os) {
  *os << c.name;
}

class PdfJobKindTest : public PdfJobTest, public ::testing::WithParamInterface<JobCase> {};

TEST_P(PdfJobKindTest, OnePagePerCardWithItsTableNumber) {
  const JobCase& c = GetParam();
  PrintJob(printer_, c.job());
  EXPECT_FALSE(printer_.Printing());

  const int pages = c.lastTable - c.firstTable + 1;
  EXPECT_EQ(PdfPageCount(path_), pages);
  const QStringList texts = PdfPageTexts(path_);
  ASSERT_EQ(texts.size(), pages);
  for (int page = 0; page < pages; ++page) {
    const int table = c.firstTable + page;
    const QString& text = texts[page];
    SCOPED_TRACE("page " + std::to_string(page + 1) + ":\n" + text.toStdString());
    EXPECT_GE(text.count(QStringLiteral("Table")), 2);
    for (const char* seat : {"SOUTH", "EAST", "NORTH", "WEST"}) {
      EXPECT_TRUE(text.contains(QLatin1String(seat))) << seat;
    }
    const std::multiset<int> numbers = NumbersIn(text);
    if (c.howell) {
      // The schedule holds numbers of its own; the corners carry the table's at least twice.
      EXPECT_GE(numbers.count(table), 2u);
      EXPECT_TRUE(text.contains(QStringLiteral("Howell Movement")));
    } else {
      // A Mitchell card has no number but its table's, in all four corners.
      EXPECT_EQ(numbers, std::multiset<int>({table, table, table, table}));
      EXPECT_TRUE(text.contains(QStringLiteral("Section")));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PdfJobKindTest,
    ::testing::Values(
        JobCase{"HowellTwoAndAHalfTables", [] { return HowellJob(5, 5, 6, JobPages::TableCards); },
                true, 1, 3},
        JobCase{"HowellSevenTables", [] { return HowellJob(14, 13, 2, JobPages::TableCards); },
                true, 1, 7},
        JobCase{"MitchellFourteenTables", [] { return MitchellCardsJob(14, "A", false); }, false, 1,
                14},
        JobCase{"OneCardOfThreeTables", [] { return MitchellCardsJob(3, "A", true); }, false, 3, 3},
        JobCase{"OneCardOfTwoTables", [] { return MitchellCardsJob(2, "A", true); }, false, 2, 2}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PdfJobTest, HalfTableTitleKeepsItsHalfCharacter) {
  PrintJob(printer_, HowellJob(5, 5, 6, JobPages::TableCards));  // 2½ tables
  const QStringList texts = PdfPageTexts(path_);
  ASSERT_FALSE(texts.isEmpty());
  EXPECT_TRUE(texts[0].contains(QStringLiteral("2\u00BD Table"))) << texts[0].toStdString();
}

// Operations that need an open job fail with the same text without one, and leave none open.
TEST_F(PdfJobTest, OperationsWithoutAJobSayNotPrinting) {
  const std::pair<const char*, std::function<void()>> operations[] = {
      {"NewPage", [&] { printer_.NewPage(); }},
      {"EndDoc", [&] { printer_.EndDoc(); }},
      {"GetCanvas", [&] { printer_.GetCanvas(); }},
  };
  for (const auto& [name, call] : operations) {
    EXPECT_EQ(PrinterErrorOf(call), kNotPrinting) << name;
    EXPECT_FALSE(printer_.Printing()) << name;
  }
  // After a closed job too.
  printer_.BeginDoc();
  printer_.EndDoc();
  for (const auto& [name, call] : operations) {
    EXPECT_EQ(PrinterErrorOf(call), kNotPrinting) << name << " after EndDoc";
  }
  // Abort without a job does nothing, and leaves the finished file alone.
  printer_.Abort();
  EXPECT_EQ(PdfPageCount(path_), 1);
}

TEST_F(PdfJobTest, BeginDocDuringAJobSaysPrintingInProgressAndTheJobGoesOn) {
  printer_.BeginDoc();
  Canvas& canvas = printer_.GetCanvas();
  SelectCardFont(canvas, "Arial", 200, South, 400);
  canvas.TextOut(100, 100, "First");
  EXPECT_EQ(PrinterErrorOf([&] { printer_.BeginDoc(); }), kPrintingInProgress);
  EXPECT_TRUE(printer_.Printing());
  EXPECT_EQ(&printer_.GetCanvas(), &canvas);
  printer_.NewPage();
  canvas.TextOut(100, 100, "Second");
  printer_.EndDoc();

  const QStringList texts = PdfPageTexts(path_);
  ASSERT_EQ(texts.size(), 2);
  EXPECT_TRUE(texts[0].contains(QStringLiteral("First")));
  // The canvas kept its font over the new page.
  EXPECT_TRUE(texts[1].contains(QStringLiteral("Second")));
}

// With a callback that handles the application's pending events between pages, as the window
// gives it so that it stays live while a job spools, a print button pressed then is refused and
// the first job goes on to its end.
TEST_F(PdfJobTest, EventsHandledBetweenPagesMeetARefusalAndTheJobGoesOn) {
  printer_.SetBetweenPages([] { QCoreApplication::processEvents(); });
  std::optional<std::string> refused;
  bool ranWhilePrinting = false;
  QTimer::singleShot(0, [&] {
    ranWhilePrinting = printer_.Printing();
    refused = PrinterErrorOf([&] { PrintJob(printer_, MitchellCardsJob(3, "A", false)); });
  });
  PrintJob(printer_, MitchellCardsJob(14, "A", false));

  EXPECT_TRUE(ranWhilePrinting);
  EXPECT_EQ(refused, kPrintingInProgress);
  EXPECT_FALSE(printer_.Printing());
  EXPECT_EQ(PdfPageCount(path_), 14);
}

// The callback its owner gives runs once at each page break, with the job open, and nothing else
// runs the event loop: an event posted before the job waits until the job is over.
TEST_F(PdfJobTest, BetweenPagesOnlyTheOwnersCallbackRuns) {
  bool eventHandled = false;
  QTimer::singleShot(0, [&] { eventHandled = true; });
  int calls = 0;
  std::optional<std::string> refused;
  printer_.SetBetweenPages([&] {
    ++calls;
    EXPECT_TRUE(printer_.Printing());
    refused = PrinterErrorOf([&] { printer_.BeginDoc(); });
  });
  const Job fourteen = MitchellCardsJob(14, "A", false);
  PrintJob(printer_, fourteen);
  EXPECT_EQ(calls, 13);
  EXPECT_EQ(refused, kPrintingInProgress);
  EXPECT_FALSE(eventHandled);

  printer_.SetBetweenPages(nullptr);
  PrintJob(printer_, fourteen);
  EXPECT_EQ(calls, 13);
  EXPECT_FALSE(eventHandled);
  EXPECT_EQ(PdfPageCount(path_), 14);

  QCoreApplication::processEvents();
  EXPECT_TRUE(eventHandled);
}

// A printer that writes a PDF file calls nothing between pages unless told to.
TEST(BetweenPagesTest, APrinterHandlesNoEventsOfItsOwn) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  PdfPrinter toFile(PdfOutput{dir.filePath(QStringLiteral("file.pdf"))});
  bool eventHandled = false;
  QTimer::singleShot(0, [&] { eventHandled = true; });
  PrintJob(toFile, MitchellCardsJob(3, "A", false));
  EXPECT_FALSE(eventHandled);
  QCoreApplication::processEvents();
  EXPECT_TRUE(eventHandled);
  EXPECT_EQ(PdfPageCount(dir.filePath(QStringLiteral("file.pdf"))), 3);
}

// A face that stood in is noted once for the printer's life, whichever job met it first, and
// the printer says nothing of it on standard error.
TEST_F(PdfJobTest, FacesThatStoodInAreNotedOnceAcrossJobs) {
  const std::string face = "Ostrana Missing Face";
  ::testing::internal::CaptureStderr();
  for (int job = 0; job < 2; ++job) {
    printer_.BeginDoc();
    SelectCardFont(printer_.GetCanvas(), face, 200, South, 400);
    printer_.GetCanvas().TextOut(100, 100, "Table");
    SelectCardFont(printer_.GetCanvas(), "Arial", 200, South, 400);
    printer_.EndDoc();
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  const std::vector<FontSubstitution>& found = printer_.Substitutions().Found();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].asked, QString::fromStdString(face));
  EXPECT_NE(found[0].standingIn, found[0].asked);
  EXPECT_FALSE(found[0].standingIn.isEmpty());
}

// A job that fails after it began (here its owner stops it at the first page break) is aborted:
// the PDF file is removed rather than left holding part of the set, and the printer takes the
// next job.
TEST_F(PdfJobTest, FailureAfterBeginDocLeavesNoFileAndNoJob) {
  printer_.SetBetweenPages([] { throw std::runtime_error("stopped"); });
  EXPECT_THROW(PrintJob(printer_, MitchellCardsJob(14, "A", false)), std::runtime_error);
  EXPECT_FALSE(printer_.Printing());
  EXPECT_FALSE(QFile::exists(path_));

  printer_.SetBetweenPages(nullptr);
  PrintJob(printer_, MitchellCardsJob(3, "A", true));
  EXPECT_EQ(PdfPageCount(path_), 1);
}

TEST_F(PdfJobTest, AbortMidJobLeavesNoFile) {
  printer_.BeginDoc();
  Canvas& canvas = printer_.GetCanvas();
  SelectCardFont(canvas, "Times New Roman", 300, North, 800);
  canvas.TextOut(2000, 2000, "Table");
  printer_.NewPage();
  canvas.TextOut(2000, 2000, "Table");
  printer_.Abort();
  EXPECT_FALSE(printer_.Printing());
  EXPECT_FALSE(QFile::exists(path_));
  EXPECT_EQ(PrinterErrorOf([&] { printer_.EndDoc(); }), kNotPrinting);
}

TEST_F(PdfJobTest, PageIsThePrintableAreaInDeviceUnits) {
  printer_.BeginDoc();
  // A4 is 595 by 842 points, less 10 points a side, each rounded to whole units at 1200 to the
  // inch: 9917 less 2 × 167 across, 14033 less 2 × 167 down.
  EXPECT_EQ(printer_.DotsPerInch(), 1200);
  EXPECT_EQ(printer_.PageWidth(), 9917 - 2 * 167);
  EXPECT_EQ(printer_.PageHeight(), 14033 - 2 * 167);
  printer_.EndDoc();
}

// At 1200 device units to the inch the fonts measure as on any other device: a cell of 2288
// units makes one of Arial's font units one device unit, so widths are Arial's advances.
TEST_F(PdfJobTest, PrinterCanvasMeasuresInDeviceUnits) {
  printer_.BeginDoc();
  Canvas& canvas = printer_.GetCanvas();
  SelectCardFont(canvas, "Arial", 2288, North, 400);
  EXPECT_EQ(canvas.TextHeight("Table"), 2288);
  EXPECT_EQ(canvas.TextWidth("Table"), 1251 + 1139 + 1139 + 455 + 1139);
  EXPECT_EQ(canvas.TextWidth("2½"), 1139 + 1708);
  // Asked for by its em (a negative height), the font's em is exactly that many units.
  SelectCardFont(canvas, "Arial", -2048, South, 400);
  EXPECT_EQ(canvas.TextHeight("Table"), 2288);
  EXPECT_EQ(canvas.TextWidth("Table"), 1251 + 1139 + 1139 + 455 + 1139);
  printer_.EndDoc();
}

TEST_F(PdfJobTest, FileThatCannotBeWrittenSaysWhy) {
  PdfPrinter printer(PdfOutput{dir_.filePath(QStringLiteral("no-such-dir/cards.pdf"))});
  const std::string folder = dir_.filePath(QStringLiteral("no-such-dir")).toStdString();
  EXPECT_EQ(
      PrinterErrorOf([&] { printer.BeginDoc(); }),
      "Cannot write \"" + folder + "/cards.pdf\": the folder \"" + folder + "\" does not exist");
  EXPECT_FALSE(printer.Printing());
  EXPECT_EQ(PrinterErrorOf([&] { printer.EndDoc(); }), kNotPrinting);
}

// A printer over a device that Qt's print preview paints: the job draws the preview's pages,
// whether or not the machine has a printer; the same device outside a preview takes no job.
TEST(PreviewJobTest, PreviewDeviceShowsEveryCardAndTakesNoJobOutsideThePreview) {
  QPrinter device(QPrinter::HighResolution);
  device.setOutputFormat(QPrinter::PdfFormat);  // as a preview without printers has it
  ASSERT_TRUE(device.outputFileName().isEmpty());
  QPrintPreviewWidget preview(&device);
  int requests = 0;
  std::optional<std::string> failure;
  bool sawPreview = false;
  QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter* shown) {
    ++requests;
    QtPrinter printer(*shown);
    sawPreview = printer.PaintsPreview();
    failure = PrinterErrorOf([&] { PrintJob(printer, MitchellCardsJob(14, "A", false)); });
    EXPECT_FALSE(printer.Printing());
  });
  preview.updatePreview();
  ASSERT_EQ(requests, 1);
  EXPECT_TRUE(sawPreview);
  EXPECT_EQ(failure, std::nullopt);
  EXPECT_EQ(preview.pageCount(), 14);

  // Outside the preview the device is nobody's printer: a job on it is a fault of the caller's,
  // and it writes nothing, even when the device names a file.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("preview.pdf"));
  device.setOutputFileName(path);
  QtPrinter printer(device);
  EXPECT_FALSE(printer.PaintsPreview());
  EXPECT_THROW(PrintJob(printer, MitchellCardsJob(3, "A", true)), std::logic_error);
  EXPECT_FALSE(printer.Printing());
  EXPECT_FALSE(QFile::exists(path));
}

// A preview of a device that names a file writes no file, so discarding the preview's job
// leaves the file from an earlier job alone.
TEST(PreviewJobTest, AbortedPreviewLeavesTheDevicesFileAlone) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("earlier.pdf"));
  {
    PdfPrinter printer(PdfOutput{path});
    PrintJob(printer, MitchellCardsJob(3, "A", true));
  }
  ASSERT_EQ(PdfPageCount(path), 1);

  QPrinter device(QPrinter::HighResolution);
  device.setOutputFileName(path);
  QPrintPreviewWidget preview(&device);
  bool aborted = false;
  QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter* shown) {
    QtPrinter printer(*shown);
    printer.BeginDoc();
    printer.Abort();
    aborted = !printer.Printing();
  });
  preview.updatePreview();
  EXPECT_TRUE(aborted);
  EXPECT_EQ(PdfPageCount(path), 1);
}

}  // namespace
}  // namespace ostrana
