// The printer for PDF files alone: its pages are those of Qt's PDF writer for the output's page
// layout and resolution, and a job's end decides what the target holds: a finished job replaces
// an earlier file, a job aborted, failing part way or cut short by a full disk (a size limit
// stands in for it) leaves it exactly as it was, a path that cannot take a file is refused
// before anything is drawn, and no temporary file is ever left beside the target.
#include "printing/pdf_printer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "printing/card_job.h"
#include "printing/job.h"
#include "support/file_size_limit.h"
#include "support/pdf_reader.h"
#include "support/scratch_folder.h"

namespace ostrana {
namespace {

using testing::PdfPageCount;
using testing::PdfPageTexts;

const QByteArray kOldContents = "an earlier set of cards\n";

class PdfPrinterTest : public ::testing::Test, protected testing::ScratchFolder {
 protected:
  PdfPrinterTest() : ScratchFolder(kOldContents) {}
  void SetUp() override { ASSERT_TRUE(Valid()); }
};

struct PageCase {
  const char* name;
  QPageLayout layout;
  int resolution;
  friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
};

// The page of a job is the one Qt's PDF writer has for the same layout and resolution, before the
// job, while it is open and on its last page.
TEST_F(PdfPrinterTest, ThePageIsTheWritersPageForTheLayoutAndResolution) {
  const PageCase cases[] = {
      {"as Qt's PDF printer starts", PdfOutput{}.layout, PdfOutput{}.resolution},
      {"Letter at 600 dpi",
       QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                   QPageLayout::Point),
       600},
      {"A5 landscape at 300 dpi without margins",
       QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF()), 300},
  };
  for (const PageCase& c : cases) {
    QPdfWriter writer(PathOf(QStringLiteral("writer.pdf")));
    writer.setPageLayout(c.layout);
    writer.setResolution(c.resolution);
    PdfPrinter printer(PdfOutput{PathOf(QStringLiteral("cards.pdf")), c.layout, c.resolution});
    for (int stage = 0; stage < 3; ++stage) {
      if (stage == 1) {
        printer.BeginDoc();
      } else if (stage == 2) {
        printer.NewPage();
      }
      EXPECT_EQ(printer.PageWidth(), writer.width()) << c.name << ", stage " << stage;
      EXPECT_EQ(printer.PageHeight(), writer.height()) << c.name << ", stage " << stage;
      EXPECT_EQ(printer.DotsPerInch(), c.resolution) << c.name;
    }
    printer.EndDoc();
    EXPECT_EQ(PdfPageCount(PathOf(QStringLiteral("cards.pdf"))), 2) << c.name;
  }
}

// How a job ends, and what it leaves of an earlier file.
enum class End { Finished, Aborted, FailsMidJob, WriteFails };

struct EndCase {
  const char* name;
  End end;
  friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class PdfJobEndTest : public PdfPrinterTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PdfJobEndTest, AnEarlierFileIsReplacedOnlyByAFinishedJob) {
  const EndCase& c = GetParam();
  const QString path = Existing(QStringLiteral("cards.pdf"));
  PdfPrinter printer(PdfOutput{path});
  const Job fourteen = MitchellCardsJob(14, "A", false);
  switch (c.end) {
    case End::Finished:
      PrintJob(printer, fourteen);
      break;
    case End::Aborted:
      printer.BeginDoc();
      SelectCardFont(printer.GetCanvas(), "Arial", 300, Side::South, 400);
      printer.GetCanvas().TextOut(1000, 1000, "Table");
      printer.NewPage();
      printer.Abort();
      break;
    case End::FailsMidJob:
      // The job throws at its first page break, once pages are drawn.
      printer.SetBetweenPages([] { throw std::runtime_error("stopped"); });
      EXPECT_THROW(PrintJob(printer, fourteen), std::runtime_error);
      printer.SetBetweenPages(nullptr);
      break;
    case End::WriteFails: {
      const testing::FileSizeLimit limit(4096);
      try {
        PrintJob(printer, fourteen);
        ADD_FAILURE() << "the job was written whole past the size limit";
      } catch (const PdfTargetError& error) {
        EXPECT_EQ(error.what(), "Cannot write \"" + path.toStdString() + "\": File too large");
        EXPECT_EQ(error.Failure().problem, PdfFileTarget::Problem::WriteFailed)
            << error.Failure().Text().toStdString();
        EXPECT_EQ(error.Failure().Text(), "File too large");
      }
      break;
    }
  }
  EXPECT_FALSE(printer.Printing());
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("cards.pdf")});
  if (c.end == End::Finished) {
    EXPECT_EQ(PdfPageCount(path), 14);
  } else {
    EXPECT_EQ(Contents(path), kOldContents);
  }
  // The printer takes the next job, which replaces the file.
  PrintJob(printer, MitchellCardsJob(3, "A", true));
  const QStringList pages = PdfPageTexts(path);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Table")));
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("cards.pdf")});
}

INSTANTIATE_TEST_SUITE_P(Ends, PdfJobEndTest,
                         ::testing::Values(EndCase{"Finished", End::Finished},
                                           EndCase{"Aborted", End::Aborted},
                                           EndCase{"FailsMidJob", End::FailsMidJob},
                                           EndCase{"WriteFails", End::WriteFails}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PdfPrinterTest, APathThatCannotTakeAFileIsRefusedBeforeTheJobOpens) {
  ASSERT_TRUE(QDir(Path()).mkdir(QStringLiteral("folder")));
  PdfPrinter printer(PdfOutput{PathOf(QStringLiteral("folder"))});
  try {
    printer.BeginDoc();
    ADD_FAILURE() << "a folder took the job";
  } catch (const PdfTargetError& error) {
    EXPECT_EQ(error.Failure().problem, PdfFileTarget::Problem::IsFolder);
    EXPECT_EQ(QString::fromUtf8(error.what()),
              QStringLiteral("Cannot write \"%1\": it is a folder; give the PDF a file name")
                  .arg(PathOf(QStringLiteral("folder"))));
  }
  EXPECT_FALSE(printer.Printing());
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("folder")});
}

TEST_F(PdfPrinterTest, OneJobAtATimeAndNothingWithoutOne) {
  PdfPrinter printer(PdfOutput{PathOf(QStringLiteral("cards.pdf"))});
  const auto message = [](const std::function<void()>& call) {
    try {
      call();
    } catch (const PrinterError& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message([&] { printer.GetCanvas(); }), kNotPrinting);
  EXPECT_EQ(message([&] { printer.NewPage(); }), kNotPrinting);
  EXPECT_EQ(message([&] { printer.EndDoc(); }), kNotPrinting);
  printer.Abort();  // nothing to discard
  printer.BeginDoc();
  EXPECT_EQ(message([&] { printer.BeginDoc(); }), kPrintingInProgress);
  printer.EndDoc();
  EXPECT_EQ(message([&] { printer.EndDoc(); }), kNotPrinting);
  EXPECT_EQ(PdfPageCount(PathOf(QStringLiteral("cards.pdf"))), 1);
}

}  // namespace
}  // namespace ostrana
