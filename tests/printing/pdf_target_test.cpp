// PDF files written through Qt's PDF writer alone: the job goes to a file that is seen nowhere
// until it takes the target's place, complete. An earlier file survives a job that is not
// committed, and standard output that cannot take the file (/dev/full stands in for a full disk)
// fails in the system's words; nothing is left beside the target, and the new file gets its mode
// from the umask. How each end of a job leaves an earlier file is the PDF printer's test.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "printing/job.h"
#include "printing/pdf_printer.h"
#include "printing/pdf_target.h"
#include "printing/qt_printer.h"
#include "support/pdf_reader.h"
#include "support/scratch_folder.h"
#include "support/standard_output.h"

namespace ostrana {
namespace {

using testing::FileModeCase;
using testing::kFileModeCases;
using testing::PdfPageCount;
using testing::PdfPageTexts;

const QByteArray kOldContents = "an earlier set of cards\n";

// One card: the Mitchell card of the last of 3 tables.
Job OneCard() {
  return MitchellCardsJob(3, "A", true);
}

class PdfTargetTest : public ::testing::Test, protected testing::ScratchFolder {
 protected:
  PdfTargetTest() : ScratchFolder(kOldContents) {}
  void SetUp() override { ASSERT_TRUE(Valid()); }
};

// While the job is open nothing new is seen beside the target, even once pages are drawn, and
// the target is still the earlier file.
TEST_F(PdfTargetTest, WhileTheJobIsOpenNothingNewIsSeenBesideTheTarget) {
  const QString path = Existing(QStringLiteral("cards.pdf"));
  PdfFileTarget target(path);
  ASSERT_EQ(target.Open(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}), 1200),
            std::nullopt);
  ASSERT_NE(target.Writer(), nullptr);
  {
    QPainter painter(target.Writer());
    for (int page = 0; page < 20; ++page) {
      painter.drawText(100, 100, QStringLiteral("Table %1").arg(page));
      target.Writer()->newPage();
    }
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("cards.pdf")});
  }
  EXPECT_EQ(Contents(path), kOldContents);
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("cards.pdf")});

  target.Discard();
  EXPECT_EQ(target.Writer(), nullptr);
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("cards.pdf")});
  EXPECT_EQ(Contents(path), kOldContents);
}

// A painter ended without a page drawn still makes a finished one-page PDF; Commit without a job
// open fails and touches nothing.
TEST_F(PdfTargetTest, CommitReplacesTheTargetOnceAndOnlyWithAJob) {
  const QString path = Existing(QStringLiteral("cards.pdf"));
  PdfFileTarget target(path);
  EXPECT_TRUE(target.Commit().has_value());
  EXPECT_EQ(Contents(path), kOldContents);
  ASSERT_EQ(target.Open(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, {}), 300),
            std::nullopt);
  {
    QPainter painter(target.Writer());
    painter.drawText(100, 100, QStringLiteral("Table"));
  }
  EXPECT_EQ(target.Commit(), std::nullopt);
  EXPECT_EQ(PdfPageCount(path), 1);
  EXPECT_TRUE(PdfPageTexts(path).value(0).contains(QStringLiteral("Table")));
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("cards.pdf")});
  EXPECT_TRUE(target.Commit().has_value());
  EXPECT_EQ(PdfPageCount(path), 1);
}

class PdfModeTest : public PdfTargetTest, public ::testing::WithParamInterface<FileModeCase> {};

TEST_P(PdfModeTest, TheNewFileGetsItsModeFromTheEarlierFileOrTheUmask) {
  const FileModeCase& c = GetParam();
  const QString path = PathOf(QStringLiteral("cards.pdf"));
  if (c.earlier) {
    Existing(QStringLiteral("cards.pdf"), *c.earlier);
  }
  const mode_t saved = ::umask(c.umask);
  {
    PdfPrinter printer(PdfOutput{path});
    PrintJob(printer, OneCard());
  }
  ::umask(saved);
  EXPECT_EQ(ModeOf(path), c.expected);
  EXPECT_EQ(PdfPageCount(path), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, PdfModeTest, ::testing::ValuesIn(kFileModeCases),
                         [](const auto& p) { return std::string(p.param.name); });

// Any name the system allows takes a PDF, the longest (255 bytes) too, new or over an earlier
// file.
TEST_F(PdfTargetTest, APdfNameOfTheLongestLengthIsWritten) {
  const QString name = QString(251, QLatin1Char('c')) + QStringLiteral(".pdf");
  ASSERT_EQ(QFile::encodeName(name).size(), 255);
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "over an earlier file" : "a new file");
    const QString path = earlier ? Existing(name) : PathOf(name);
    PdfPrinter printer(PdfOutput{path});
    PrintJob(printer, OneCard());
    EXPECT_EQ(PdfPageCount(path), 1);
    EXPECT_EQ(Entries(), QStringList{name});
  }
}

// A PDF for standard output is written there whole once the job is finished, and a job that
// fails writes nothing there; standard output that takes nothing is told in the system's words.
TEST_F(PdfTargetTest, APdfForStandardOutputIsWrittenThereWholeOrNotAtAll) {
  const QString out = PathOf(QStringLiteral("out.pdf"));
  {
    const testing::StandardOutputAt at(out, O_WRONLY | O_CREAT | O_TRUNC);
    PdfPrinter printer(PdfOutput{QStringLiteral("-")});
    // Stopped at its first page break, once it has begun.
    printer.SetBetweenPages([] { throw std::runtime_error("stopped"); });
    EXPECT_THROW(PrintJob(printer, MitchellCardsJob(14, "A", false)), std::runtime_error);
    EXPECT_EQ(QFileInfo(out).size(), 0);
    printer.SetBetweenPages(nullptr);
    PrintJob(printer, MitchellCardsJob(14, "A", false));
  }
  EXPECT_EQ(PdfPageCount(out), 14);
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("out.pdf")});

  const testing::StandardOutputAt full(::open("/dev/full", O_WRONLY));
  PdfPrinter printer(PdfOutput{QStringLiteral("/dev/stdout")});
  try {
    PrintJob(printer, OneCard());
    ADD_FAILURE() << "a full standard output took the PDF";
  } catch (const PdfTargetError& error) {
    EXPECT_STREQ(error.what(), "Cannot write the PDF to standard output: No space left on device");
    EXPECT_EQ(error.Failure().problem, PdfFileTarget::Problem::WriteFailed);
  }
  EXPECT_FALSE(printer.Printing());
}

// Through a chain of links the file at its end is replaced, and the links stay links.
TEST_F(PdfTargetTest, APathThroughLinksReplacesTheFileTheyLeadTo) {
  const QString existing = Existing(QStringLiteral("cards.pdf"));
  ASSERT_TRUE(QFile::link(existing, PathOf(QStringLiteral("middle.pdf"))));
  ASSERT_TRUE(
      QFile::link(PathOf(QStringLiteral("middle.pdf")), PathOf(QStringLiteral("first.pdf"))));
  PdfPrinter printer(PdfOutput{PathOf(QStringLiteral("first.pdf"))});
  PrintJob(printer, OneCard());
  EXPECT_EQ(PdfPageCount(existing), 1);
  EXPECT_TRUE(QFileInfo(PathOf(QStringLiteral("middle.pdf"))).isSymLink());
  EXPECT_TRUE(QFileInfo(PathOf(QStringLiteral("first.pdf"))).isSymLink());
  EXPECT_EQ(Entries(), (QStringList{QStringLiteral("cards.pdf"), QStringLiteral("first.pdf"),
                                    QStringLiteral("middle.pdf")}));
}

// Targets that cannot take a PDF: the job does not open, nothing is made, and the failure says
// what is wrong with the path.
struct RefusalCase {
  const char* name;
  std::function<QString(const QString& folder)> path;
  PdfFileTarget::Problem problem;
  const char* text;  // with the folder's path for %1
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class PdfRefusalTest : public PdfTargetTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PdfRefusalTest, TheJobDoesNotOpenAndNothingIsMade) {
  const RefusalCase& c = GetParam();
  ASSERT_TRUE(QDir(Path()).mkdir(QStringLiteral("sub")));
  QFile plain(PathOf(QStringLiteral("plain.txt")));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  const QStringList before = Entries();

  PdfPrinter printer(PdfOutput{c.path(Path())});
  try {
    printer.BeginDoc();
    ADD_FAILURE() << "the job opened";
  } catch (const PdfTargetError& error) {
    const QString text = QString::fromUtf8(c.text).replace(QStringLiteral("%1"), Path());
    EXPECT_EQ(error.Failure().problem, c.problem);
    EXPECT_EQ(error.Failure().Text(), text);
    // The window's words name the file the job was for.
    EXPECT_EQ(QString::fromUtf8(error.what()), "Cannot write \"" + c.path(Path()) + "\": " + text);
  }
  EXPECT_FALSE(printer.Printing());
  EXPECT_EQ(Entries(), before);
  EXPECT_TRUE(QDir(PathOf(QStringLiteral("sub"))).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PdfRefusalTest,
    ::testing::Values(
        RefusalCase{"Folder", [](const QString& f) { return f + QStringLiteral("/sub"); },
                    PdfFileTarget::Problem::IsFolder, "it is a folder; give the PDF a file name"},
        RefusalCase{"Device", [](const QString&) { return QStringLiteral("/dev/null"); },
                    PdfFileTarget::Problem::NotAFile,
                    "it is not a regular file; give the PDF a file name"},
        RefusalCase{"MissingFolder",
                    [](const QString& f) { return f + QStringLiteral("/none/cards.pdf"); },
                    PdfFileTarget::Problem::NoFolder, "the folder \"%1/none\" does not exist"},
        RefusalCase{"InsideAFile",
                    [](const QString& f) { return f + QStringLiteral("/plain.txt/cards.pdf"); },
                    PdfFileTarget::Problem::NotInAFolder, "\"%1/plain.txt\" is not a folder"}),
    [](const auto& p) { return std::string(p.param.name); });

// A PdfOutput printer starts with the page Qt's own PDF printer has (A4 portrait, 10-point
// margins, 1200 dots to the inch), so its cards are the same as those printed on such a device,
// and another layout is the page of every card.
TEST_F(PdfTargetTest, APdfOutputPrintsOnThePageAQtPdfPrinterHas) {
  QPrinter device(QPrinter::HighResolution);
  device.setOutputFormat(QPrinter::PdfFormat);
  const QString throughWriter = PathOf(QStringLiteral("writer.pdf"));
  PdfPrinter viaWriter(PdfOutput{throughWriter});
  EXPECT_EQ(viaWriter.PageWidth(), device.width());
  EXPECT_EQ(viaWriter.PageHeight(), device.height());
  EXPECT_EQ(viaWriter.DotsPerInch(), device.resolution());
  PrintJob(viaWriter, HowellJob(8, 7, 4, JobPages::TableCards));  // 4 tables
  ASSERT_EQ(PdfPageCount(throughWriter), 4);

  // A5 landscape at 600 dots to the inch: 595 by 420 points, less 10 points a side.
  const QPageLayout a5(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Point);
  PdfPrinter small(PdfOutput{PathOf(QStringLiteral("a5.pdf")), a5, 600});
  small.BeginDoc();
  EXPECT_NEAR(small.PageWidth(), (595 - 20) / 72.0 * 600, 1);
  EXPECT_NEAR(small.PageHeight(), (420 - 20) / 72.0 * 600, 1);
  small.EndDoc();
  EXPECT_EQ(PdfPageCount(PathOf(QStringLiteral("a5.pdf"))), 1);
}

}  // namespace
}  // namespace ostrana
