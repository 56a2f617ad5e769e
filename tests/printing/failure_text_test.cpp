// What the user reads for each kind of failure, in the window and on the command line alike: a
// file's failure in the system's words, the printer's and the print server's texts as they are,
// and a fault of the program's own in plain words that carry nothing of its internal ones.
#include "printing/failure_text.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "printing/job.h"
#include "printing/pdf_printer.h"
#include "printing/pdf_target.h"
#include "printing/qt_printer.h"
#include "support/file_size_limit.h"

namespace ostrana {
namespace {

// The words for what `fail` throws.
QString WordsFor(const std::function<void()>& fail) {
  try {
    fail();
  } catch (const std::exception& error) {
    return FailureText(error);
  }
  ADD_FAILURE() << "nothing was thrown";
  return {};
}

struct FailureCase {
  const char* name;
  std::function<void()> fail;
  const char* words;
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class FailureTextTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailureTextTest, EachFailureReadsInItsOwnWords) {
  const FailureCase& c = GetParam();
  EXPECT_EQ(WordsFor(c.fail).toStdString(), c.words);
}

PdfTargetError FileFailure(WholeFile::Problem problem, const char* path, const char* reason,
                           const char* target) {
  return PdfTargetError(PdfFileTarget::Failure{
      {problem, QString::fromUtf8(path), QString::fromUtf8(reason)}, QString::fromUtf8(target)});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FailureTextTest,
    ::testing::Values(
        FailureCase{"AFullDisk",
                    [] {
                      throw FileFailure(WholeFile::Problem::WriteFailed, "/tmp/cards.pdf",
                                        "No space left on device", "/tmp/cards.pdf");
                    },
                    "Cannot write \"/tmp/cards.pdf\": No space left on device"},
        FailureCase{
            "AMissingFolder",
            [] {
              throw FileFailure(WholeFile::Problem::NoFolder, "/srv/club/missing", "",
                                "/srv/club/missing/cards.pdf");
            },
            "Cannot write \"/srv/club/missing/cards.pdf\": the folder \"/srv/club/missing\" "
            "does not exist"},
        FailureCase{"ThePrintersOwnText",
                    [] { throw PrinterError("Printer selected is not valid"); },
                    "Printer selected is not valid"},
        FailureCase{"ThePrintServersOutcome",
                    [] {
                      throw PrinterError(
                          "The print server at /run/cups/cups.sock closed the connection");
                    },
                    "The print server at /run/cups/cups.sock closed the connection"},
        FailureCase{"ARangeOutsideTheTables",
                    [] { throw std::out_of_range("Mitchell tables 99 is outside 2 to 18"); },
                    "The cards could not be made because of a fault in this program"},
        FailureCase{"AnyOtherFaultOfTheProgram",
                    [] { throw std::logic_error("A movement file's job prints nothing"); },
                    "The cards could not be made because of a fault in this program"},
        FailureCase{"NoMemory", [] { throw std::bad_alloc(); },
                    "There was not enough memory to make the cards"},
        FailureCase{"AnotherLibrarysText", [] { throw std::runtime_error("Paper jam"); },
                    "Paper jam"}),
    [](const auto& p) { return std::string(p.param.name); });

// Real jobs on a real PDF file: one asked for outside the tables, one that cannot be printed,
// and one the disk cannot hold.
TEST(FailureTextOfJobsTest, RealJobsFailInTheirOwnWords) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("cards.pdf"));
  PdfPrinter printer(PdfOutput{path});
  const QString beyond = WordsFor([&] { PrintJob(printer, MitchellCardsJob(99, "A", false)); });
  EXPECT_EQ(beyond.toStdString(), kProgramFault);
  EXPECT_FALSE(beyond.contains(QStringLiteral("99")));

  // A movement file's job prints nothing.
  const QString nothing = WordsFor([&] {
    PrintJob(printer,
             MitchellJob(3, std::nullopt, 3, EvenTables::Skip, "A", JobPages::MovementFile));
  });
  EXPECT_EQ(nothing.toStdString(), kProgramFault);
  EXPECT_FALSE(QFile::exists(path));

  const Job many = MitchellCardsJob(18, "A", false);  // far more than the limit below
  const testing::FileSizeLimit limit(4096);
  EXPECT_EQ(WordsFor([&] { PrintJob(printer, many); }),
            QStringLiteral("Cannot write \"%1\": File too large").arg(path));
}

}  // namespace
}  // namespace ostrana
