// Movements' table cards and guides printed through the real Qt printer into PDF files on A4 and
// Letter and read back with poppler: every round's row on every card, the moves told once and the
// notes on a few literal cards, and the guide cards of a one-winner and a two-winner movement.
// With OSTRANA_KEEP_PDF_DIR set, each file is kept in that folder, to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <ostream>
#include <string>
#include <vector>

#include "movements/howell_movement.h"
#include "printing/job.h"
#include "printing/pdf_printer.h"
#include "printing/qt_printer.h"
#include "sample_movements.h"
#include "support/pdf_guides.h"
#include "support/pdf_reader.h"

namespace ostrana {
namespace {

using ostrana::testing::EvenMitchell;
using ostrana::testing::MitchellOf;
using ostrana::testing::PdfPageTexts;

struct PaperCase {
  const char* name;
  QPageSize::PageSizeId size;
  friend void PrintTo(const PaperCase& c, std::ostream* os) { *os << c.name; }
};

// The lines of a page, each with its runs of blanks made single.
QStringList LinesOf(const QString& page) {
  QStringList lines;
  for (const QString& line : page.split(u'\n')) {
    lines << line.simplified();
  }
  return lines;
}

class MovementPdfTest : public ::testing::TestWithParam<PaperCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  // Prints `print` into a PDF file of the case's paper and reads its pages back.
  QStringList Print(const std::string& name, const std::function<void(Printer&)>& print) {
    const QString path = folder_.filePath(QString::fromStdString(name) + QStringLiteral(".pdf"));
    PdfOutput output{path};
    output.layout.setPageSize(QPageSize(GetParam().size));
    {
      PdfPrinter printer(output);
      print(printer);
      EXPECT_FALSE(printer.Printing());
    }
    const QString keep = qEnvironmentVariable("OSTRANA_KEEP_PDF_DIR");
    if (!keep.isEmpty()) {
      const QString kept =
          QDir(keep).filePath(QString::fromStdString(name) + QStringLiteral("_") +
                              QString::fromLatin1(GetParam().name) + QStringLiteral(".pdf"));
      QFile::remove(kept);
      QFile::copy(path, kept);
    }
    return PdfPageTexts(path);
  }

  QTemporaryDir folder_;
};

// Every card of a skip Mitchell: a page a table, each with every round's row, worked out here
// from where the test's own movement seats the pairs: the round, the N/S pair, the E/W pair, the
// boards, and, the E/W pairs' move changing at the skip, the table the E/W pair goes to next.
TEST_P(MovementPdfTest, EveryCardOfASkipMitchellHasEveryRoundsRow) {
  const Movement movement = MitchellOf(8, EvenMitchell::Skip);
  const QStringList pages = Print("skip_mitchell_8", [&](Printer& p) {
    PrintJob(p, MovementJob(movement, "Club Pairs", JobPages::TableCards));
  });
  const Section& s = movement.sections[0];
  ASSERT_EQ(pages.size(), s.tables);
  for (int t = 1; t <= s.tables; ++t) {
    SCOPED_TRACE("table " + std::to_string(t));
    const QStringList lines = LinesOf(pages[t - 1]);
    for (int r = 1; r <= s.rounds; ++r) {
      const TablePlay& play = s.At(r, t);
      QString row = QStringLiteral("%1 %2 %3 %4-%5")
                        .arg(r)
                        .arg(play.northSouth)
                        .arg(play.eastWest)
                        .arg(play.boards[0].first)
                        .arg(play.boards[0].last);
      if (r < s.rounds) {
        for (int next = 1; next <= s.tables; ++next) {
          if (s.At(r + 1, next).eastWest == play.eastWest) {
            row += QStringLiteral(" %1 E/W").arg(next);
          }
        }
      }
      EXPECT_TRUE(lines.contains(row)) << row.toStdString() << "\n" << pages[t - 1].toStdString();
    }
    EXPECT_EQ(lines.filter(QStringLiteral("Remain Stationary")).size(), 2);
    EXPECT_EQ(lines.filter(QStringLiteral("Next Table: See Each Round")).size(), 2);
    const int boardsTo = t == 1 ? s.tables : t - 1;
    EXPECT_TRUE(pages[t - 1].simplified().contains(
        QStringLiteral("After each round the boards go to Table %1.").arg(boardsTo)));
  }
  // Table 4 at the skip: after round 4 its E/W pair goes up two tables, to 6.
  EXPECT_TRUE(LinesOf(pages[3]).contains(QStringLiteral("4 4 1 19-21 6 E/W")));
}

TEST_P(MovementPdfTest, TheStandAndTheSharedSetOfARelayMitchellAreSaidInWords) {
  const QStringList pages = Print("relay_mitchell_8", [](Printer& p) {
    PrintJob(p,
             MovementJob(MitchellOf(8, EvenMitchell::Relay), "Club Pairs", JobPages::TableCards));
  });
  ASSERT_EQ(pages.size(), 8);
  struct Literal {
    int table;
    QString told;
    QStringList rows;
  };
  const Literal literals[] = {
      {5,
       QStringLiteral("After each round the boards go to the stand."),
       {QStringLiteral("1 5 5 16-18"), QStringLiteral("8 5 6 13-15")}},
      {4,
       QStringLiteral("After each round the boards go to Table 3. From round 2 on, the boards "
                      "come from the stand."),
       {QStringLiteral("1 4 4 10-12"), QStringLiteral("2 4 3 13-15"), QStringLiteral("8 4 5 7-9")}},
      {8,
       QStringLiteral("After each round the boards go to Table 7. Every round the boards are "
                      "shared with Table 1."),
       {QStringLiteral("1 8 8 1-3"), QStringLiteral("8 8 1 22-24")}},
  };
  for (const Literal& literal : literals) {
    SCOPED_TRACE("table " + std::to_string(literal.table));
    const QString& page = pages[literal.table - 1];
    EXPECT_TRUE(page.simplified().contains(literal.told)) << page.toStdString();
    for (const QString& row : literal.rows) {
      EXPECT_TRUE(LinesOf(page).contains(row)) << row.toStdString();
    }
  }
}

TEST_P(MovementPdfTest, AHalfTableHowellSaysWhoSitsOutAndWhereTheBoardsGo) {
  const QStringList pages = Print("howell_2_and_a_half", [](Printer& p) {
    PrintJob(p, MovementJob(MakeHowellMovement(5, 5, 6), "Club Pairs", JobPages::TableCards));
  });
  ASSERT_EQ(pages.size(), 3);
  const QStringList one = LinesOf(pages[0]);
  for (const char* row : {"1 1 Sit out Stand", "2 2 Sit out 2", "3 3 Sit out 2",
                          "4 4 Sit out Stand", "5 5 Sit out"}) {
    EXPECT_TRUE(one.contains(QString::fromLatin1(row))) << row << "\n" << pages[0].toStdString();
  }
  EXPECT_EQ(one.filter(QStringLiteral("Go Next to Table 3 E/W")).size(), 2);
  const QString two = pages[1].simplified();
  EXPECT_TRUE(two.contains(QStringLiteral("2 5 4 13-18 1 From the stand"))) << two.toStdString();
  EXPECT_TRUE(two.contains(QStringLiteral("5 3 2 25-30 Shared with tables 1 and 3 From the stand")))
      << two.toStdString();
}

TEST_P(MovementPdfTest, EachCardOfASecondSectionNamesIt) {
  Movement game = MitchellOf(3, EvenMitchell::Skip, {}, "A");
  game.sections.push_back(MitchellOf(4, EvenMitchell::Relay, {}, "B").sections[0]);
  const QStringList pages = Print("two_sections", [&](Printer& p) {
    PrintJob(p, MovementJob(game, "Club Pairs", JobPages::TableCards));
  });
  ASSERT_EQ(pages.size(), 7);
  for (int page = 0; page < 7; ++page) {
    const QString section = page < 3 ? QStringLiteral("Section A") : QStringLiteral("Section B");
    EXPECT_TRUE(LinesOf(pages[page]).contains(section)) << pages[page].toStdString();
  }
}

// The guide cards of the 6-table Howell, as a movement: every pair's card and every round of it,
// the rows as the literal schedule gives them.
TEST_P(MovementPdfTest, GuideCardsOfAMovementHaveEveryPairsEveryRound) {
  const Movement movement = MakeHowellMovement(12, 9, 3);
  const QStringList pages = Print("howell_6_guides", [&](Printer& p) {
    PrintJob(p, MovementJob(movement, "Club Pairs", JobPages::Guides));
  });
  ASSERT_GE(pages.size(), 2);
  EXPECT_TRUE(pages[0].simplified().startsWith(QStringLiteral("Club Pairs Master Sheet")));
  const QMap<int, QStringList> cards = testing::PdfGuideCards(pages.mid(1));
  EXPECT_EQ(cards.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // Each pair's row of each round, from the table that seats it.
  const Section& s = movement.sections[0];
  for (int pair = 1; pair <= 12; ++pair) {
    const QStringList card = cards.value(pair);
    ASSERT_EQ(card.size(), 3 + s.rounds) << pair;
    for (int r = 1; r <= s.rounds; ++r) {
      for (int t = 1; t <= s.tables; ++t) {
        const TablePlay& play = s.At(r, t);
        if (play.northSouth == pair || play.eastWest == pair) {
          const bool northSouth = play.northSouth == pair;
          const QString row = QStringLiteral("%1 %2 %3 %4 %5-%6")
                                  .arg(r)
                                  .arg(t)
                                  .arg(northSouth ? QStringLiteral("N/S") : QStringLiteral("E/W"))
                                  .arg(northSouth ? play.eastWest : play.northSouth)
                                  .arg(play.boards[0].first)
                                  .arg(play.boards[0].last);
          EXPECT_EQ(card[2 + r], row) << "pair " << pair;
        }
      }
    }
  }
  // Pair 11, stationary at table 2, sits E/W in rounds 4 and 5 (the literal schedule).
  EXPECT_EQ(cards.value(11).value(3 + 3), QStringLiteral("4 2 E/W 7 13-15"));
}

TEST_P(MovementPdfTest, GuideCardsOfATwoWinnerSectionNameTheLines) {
  const QStringList pages = Print("skip_mitchell_8_guides", [](Printer& p) {
    PrintJob(p, MovementJob(MitchellOf(8, EvenMitchell::Skip), "Club Pairs", JobPages::Guides));
  });
  QString cards;
  for (qsizetype p = 1; p < pages.size(); ++p) {
    cards += pages[p].simplified() + QChar(u' ');
  }
  for (const char* text : {"Pair 3 N/S", "Pair 5 E/W", "1 3 N/S 3 E/W 7-9", "5 3 N/S 6 E/W 19-21",
                           "1 5 E/W 5 N/S 13-15", "5 2 E/W 2 N/S 16-18"}) {
    EXPECT_TRUE(cards.contains(QString::fromLatin1(text))) << text;
  }
  // The sheet names the lines of the pairs and the boards' moves.
  const QString sheet = pages[0].simplified();
  EXPECT_TRUE(sheet.contains(QStringLiteral("8 N/S and 8 E/W pairs, two winners; 8 tables")))
      << sheet.toStdString();
  EXPECT_TRUE(sheet.contains(QStringLiteral("to 8"))) << sheet.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Papers, MovementPdfTest,
                         ::testing::Values(PaperCase{"A4", QPageSize::A4},
                                           PaperCase{"Letter", QPageSize::Letter}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ostrana
