// Movements at the reader's bounds through the real program, read back from the PDF: a round of
// many single boards on one table (its master sheet, guide card and table card), a section of 60
// tables, 60 rounds and 999 pairs (its check and its kit), and a page that cannot fit its paper,
// refused in one line with nothing written.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <set>
#include <string>
#include <utility>

#include "fixtures/extreme_movements.h"
#include "support/pdf_reader.h"
#include "support/program_run.h"

namespace ostrana {
namespace {

using testing::ProgramRun;
using testing::RunOstrana;

// The whole numbers `text` holds, as words.
QSet<int> NumbersIn(const QString& text) {
  QSet<int> numbers;
  static const QRegularExpression number("\\b[0-9]+\\b");
  for (auto it = number.globalMatch(text); it.hasNext();) {
    numbers.insert(it.next().captured().toInt());
  }
  return numbers;
}

class LargestPages : public ::testing::Test {
 protected:
  QString Write(const std::string& text, const QString& name) {
    QFile file(folder_.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.fileName();
  }
  QString PdfPath() const { return folder_.filePath("out.pdf"); }

  QTemporaryDir folder_;
};

// Every page of a kit or a set of cards has text, the master sheet's pages and the guide card's
// pages each give every board, and so does the table card: nothing runs off its page, and no page
// is left blank.
TEST_F(LargestPages, ManySingleBoardsARoundArePrintedWhole) {
  const struct {
    int boards;  // a round, single boards
    bool guides;
  } cases[] = {{54, true}, {54, false}, {160, true}, {160, false}, {499, true}, {499, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.boards) +
                 (c.guides ? " boards a round, guides" : " boards, cards"));
    const QString movement =
        Write(fixtures::SingleBoardsMovementFile(c.boards), QString("single%1.csv").arg(c.boards));
    QStringList args{"movement", movement, "--pdf", PdfPath()};
    if (c.guides) {
      args << "--guides";
    }
    const ProgramRun run = RunOstrana(args);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList pages = testing::PdfPageTexts(PdfPath());
    ASSERT_FALSE(pages.isEmpty());
    QSet<int> everyBoard;
    for (int b = 1; b <= 2 * c.boards; ++b) {
      everyBoard.insert(b);
    }
    QString sheet;
    QString cards;
    for (qsizetype p = 0; p < pages.size(); ++p) {
      EXPECT_FALSE(pages[p].trimmed().isEmpty()) << "page " << p + 1 << " is blank";
      (pages[p].contains("Master Sheet") || pages[p].contains("Proof") ? sheet : cards) += pages[p];
    }
    if (c.guides) {
      EXPECT_TRUE(NumbersIn(sheet).contains(everyBoard)) << sheet.toStdString();
      EXPECT_TRUE(cards.contains("Pair 1") && cards.contains("Pair 2"));
    } else {
      EXPECT_EQ(pages.size(), 1);
      EXPECT_TRUE(cards.contains("NORTH"));
    }
    EXPECT_TRUE(NumbersIn(cards).contains(everyBoard)) << cards.toStdString();
  }
}

TEST_F(LargestPages, APageThatCannotFitItsPaperIsRefusedWithNothingWritten) {
  // 499 single boards a round: one round's cell of the master sheet is taller than an A5 page at
  // the sheet's smallest type.
  const QString movement = Write(fixtures::SingleBoardsMovementFile(499), "single499.csv");
  const ProgramRun run =
      RunOstrana({"movement", movement, "--guides", "--paper", "A5", "--pdf", PdfPath()});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "ostrana: the master sheet does not fit the page, even in 8-point type: round 1 is "
            "taller than the page\n");
  EXPECT_TRUE(run.out.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(PdfPath()));
}

// The meetings of a movement file as this test reads it: the two pairs of each row with both.
std::set<std::pair<int, int>> MeetingsOf(const std::string& text) {
  std::set<std::pair<int, int>> meetings;
  const QStringList lines = QString::fromStdString(text).split('\n', Qt::SkipEmptyParts);
  const QStringList header = lines.value(0).split(',');
  const qsizetype ns = header.indexOf("ns_pair");
  const qsizetype ew = header.indexOf("ew_pair");
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QStringList cells = lines[i].split(',');
    const int a = cells.value(ns).toInt();
    const int b = cells.value(ew).toInt();
    if (a > 0 && b > 0) {
      meetings.insert({std::min(a, b), std::max(a, b)});
    }
  }
  return meetings;
}

TEST_F(LargestPages, AWideSectionsLongListsNameTwentyAndCountTheRest) {
  const std::string text = fixtures::WideMovementFile(1, false);
  const QString movement = Write(text, "wide.csv");
  // Of the 498,501 meetings of 999 pairs, those that happen; pair 1 meets only some.
  const std::set<std::pair<int, int>> meetings = MeetingsOf(text);
  const long long never = 999LL * 998 / 2 - static_cast<long long>(meetings.size());
  QStringList firstNever;
  for (int b = 2; firstNever.size() < 20; ++b) {
    if (meetings.count({1, b}) == 0) {
      firstNever << QString("1 v %1").arg(b);
    }
  }
  auto grouped = [](long long n) { return QLocale(QLocale::English).toString(n); };
  const QString neverLine = "Meetings that never happen (" + grouped(never) +
                            "): " + firstNever.join(", ") + " and " + grouped(never - 20) +
                            " more.";

  const ProgramRun check = RunOstrana({"movement", movement, "--check"});
  ASSERT_EQ(check.status, 0) << check.err.toStdString();
  EXPECT_TRUE(check.out.split('\n').contains(neverLine)) << check.out.left(2000).toStdString();
  // Each round seats 120 of the 999 pairs: 879 sit out, 20 of them named.
  EXPECT_TRUE(check.out.contains(
      QRegularExpression("\nRound 2: pairs ([0-9]+, ){19}[0-9]+ and 859 more sit out\\.\n")));

  const ProgramRun guides = RunOstrana({"movement", movement, "--guides", "--pdf", PdfPath()});
  ASSERT_EQ(guides.status, 0) << guides.err.toStdString();
  const QStringList pages = testing::PdfPageTexts(PdfPath());
  QString all;
  int cards = 0;
  for (qsizetype p = 0; p < pages.size(); ++p) {
    EXPECT_FALSE(pages[p].trimmed().isEmpty()) << "page " << p + 1 << " is blank";
    all += pages[p];
    if (!pages[p].contains("Master Sheet")) {
      cards += static_cast<int>(pages[p].count(QRegularExpression("\\bPair [0-9]+\\b")));
    }
  }
  // The proof's sentence, wrapped on the sheet as pdftotext lays it out.
  EXPECT_TRUE(all.simplified().contains("and " + grouped(never - 20) + " more."));
  EXPECT_EQ(cards, 999);
}

}  // namespace
}  // namespace ostrana
