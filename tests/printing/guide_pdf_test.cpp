// The director's guides of a 6½-table game printed through the real Qt printer into PDF files on
// A4 and Letter, written whole through the PDF target, and read back with poppler: the master
// sheet alone on the first page with its proof, then a card for every present pair.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>
#include <ostream>
#include <string>

#include "fixtures/literal_schedules.h"
#include "printing/job.h"
#include "printing/pdf_printer.h"
#include "printing/qt_printer.h"
#include "support/pdf_guides.h"
#include "support/pdf_reader.h"

namespace ostrana {
namespace {

// What a sit-out row of a 6½-table Howell says of the set resting at its table, from the
// published schedule: two boards a set.
QString RestingSet(const fixtures::SitOutPlace& place) {
  const QString boards = QStringLiteral("Boards %1-%2").arg(2 * place.set - 1).arg(2 * place.set);
  return place.nextTable == 0
             ? boards + QStringLiteral(" are not played.")
             : boards +
                   QStringLiteral(" are not played: pass them to Table %1.").arg(place.nextTable);
}

struct PaperCase {
  const char* name;
  QPageSize::PageSizeId size;
  friend void PrintTo(const PaperCase& c, std::ostream* os) { *os << c.name; }
};

class GuidePdfTest : public ::testing::TestWithParam<PaperCase> {};

TEST_P(GuidePdfTest, SixAndAHalfTablesPrintTheSheetThenThirteenCards) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("guides.pdf"));
  PdfOutput output{path};
  output.layout.setPageSize(QPageSize(GetParam().size));
  PdfPrinter printer(output);
  PrintJob(printer, HowellJob(13, 13, 2, JobPages::Guides));  // 6½ tables
  EXPECT_FALSE(printer.Printing());

  const QStringList pages = testing::PdfPageTexts(path);
  ASSERT_GE(pages.size(), 2);
  EXPECT_EQ(testing::PdfPageCount(path), pages.size());
  // The whole sheet, down to the last statement of its proof, on the first page.
  const QString sheet = pages[0].simplified();
  EXPECT_TRUE(sheet.startsWith(QStringLiteral("6\u00BD Table Howell Movement Master Sheet")))
      << sheet.toStdString();
  // Round by round, the pair of that number sits out: the row's line names it, the line under
  // it says so.
  const QStringList lines = pages[0].split(QChar(u'\n'));
  for (int round = 1; round <= 13; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    qsizetype row = -1;
    for (qsizetype i = 0; i + 1 < lines.size() && row < 0; ++i) {
      if (lines[i].simplified().startsWith(QString::number(round) + QChar(u' '))) {
        row = i;
      }
    }
    ASSERT_GE(row, 0);
    const QStringList named = lines[row].split(QChar(u' '), Qt::SkipEmptyParts);
    EXPECT_EQ(named.count(QStringLiteral("Pair")), 1) << lines[row].toStdString();
    EXPECT_EQ(named.value(named.indexOf(QStringLiteral("Pair")) + 1), QString::number(round))
        << lines[row].toStdString();
    EXPECT_EQ(lines[row + 1].count(QStringLiteral("sits out")), 1) << lines[row + 1].toStdString();
  }
  // Pair 14 is absent: six of the thirteen sets rest on the stand each round, and the pair
  // seated against pair 14 sits out.
  EXPECT_TRUE(sheet.endsWith(QStringLiteral(
      "Proof 13 pairs, one winner; 7 tables, 13 rounds, 26 boards. Every pair meets all 12 "
      "others. No two pairs meet more than once. Every board is played 6 times. No pair plays "
      "a board more than once. Boards rest on the stand in every round. Pairs that sit out: "
      "1 (round 1), 2 (round 2), 3 (round 3), 4 (round 4), 5 (round 5), 6 (round 6), "
      "7 (round 7), 8 (round 8), 9 (round 9), 10 (round 10), 11 (round 11), 12 (round 12), "
      "13 (round 13). Two pairs are compared on 6 to 12 boards.")))
      << sheet.toStdString();

  const QMap<int, QStringList> cards = testing::PdfGuideCards(pages.mid(1));
  EXPECT_EQ(cards.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  for (const QString& page : pages) {
    EXPECT_FALSE(page.contains(QStringLiteral("Pair 14"))) << page.toStdString();
  }
  EXPECT_EQ(cards.value(1),
            (QStringList{
                QStringLiteral("Pair 1"),
                QStringLiteral("6\u00BD Table Howell Movement"),
                QStringLiteral("Round Table Seat Against Boards"),
                QStringLiteral("1 Sit out ") + RestingSet(fixtures::SitOutPlaces(13, 1).at(0)),
                QStringLiteral("2 5 E/W 9 11-12"),
                QStringLiteral("3 1 E/W 7 5-6"),
                QStringLiteral("4 6 E/W 10 17-18"),
                QStringLiteral("5 3 E/W 13 13-14"),
                QStringLiteral("6 3 N/S 2 15-16"),
                QStringLiteral("7 5 N/S 6 21-22"),
                QStringLiteral("8 6 N/S 5 25-26"),
                QStringLiteral("9 7 N/S 11 3-4"),
                QStringLiteral("10 1 N/S 8 19-20"),
                QStringLiteral("11 2 E/W 12 23-24"),
                QStringLiteral("12 7 E/W 4 9-10"),
                QStringLiteral("13 2 N/S 3 1-2"),
            }));
  // Pair 13 sits out the last round, where pair 1 plays it, and no other.
  const QStringList thirteen = cards.value(13);
  ASSERT_EQ(thirteen.size(), 3 + 13);
  EXPECT_EQ(thirteen[3], QStringLiteral("1 5 E/W 8 9-10"));
  EXPECT_EQ(thirteen.last(),
            QStringLiteral("13 Sit out ") + RestingSet(fixtures::SitOutPlaces(13, 13).at(0)));
  EXPECT_EQ(thirteen.filter(QStringLiteral("Sit out")).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Papers, GuidePdfTest,
                         ::testing::Values(PaperCase{"A4", QPageSize::A4},
                                           PaperCase{"Letter", QPageSize::Letter}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ostrana
