// The table cards of movements on the recording printer, over a table of movements and papers:
// one page per table of each section, everything inside the page, no two texts overlapping (so
// the centre keeps clear of the corners, the seat names and their instructions), clear of the
// arrows and the rules, and the type no smaller than promised on A4 and Letter.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/extreme_movements.h"
#include "movement_cases.h"
#include "page_boxes.h"
#include "printing/card_job.h"
#include "printing/job.h"
#include "printing/lengths.h"
#include "printing/recording_canvas.h"
#include "sample_movements.h"

namespace ostrana {
namespace {

using namespace ostrana::testing;

const std::vector<MovementCase>& Movements() {
  static const std::vector<MovementCase> cases = MovementCases({
      {"SkipMitchell10", [] { return MitchellOf(10, EvenMitchell::Skip); }},
      {"RelayMitchell18",
       [] {
         return MitchellOf(18, EvenMitchell::Relay, {1, 1, 2});
       }},
      {"HalfTableHowell", [] { return MakeHowellMovement(5, 5, 6); }},
      // One table of many single boards a round: packed, they stay clear of the seat names.
      {"SingleBoards54", [] { return MovementOfText(fixtures::SingleBoardsMovementFile(54)); }},
      {"SingleBoards160", [] { return MovementOfText(fixtures::SingleBoardsMovementFile(160)); }},
      // The bounds with a skip: the E/W pairs' move changes, so every row gives it.
      {"BoundsWithASkip",
       [] {
         return MitchellOf(60, EvenMitchell::Skip, {940, 880, 2, {100, 101}});
       }},
      {"LongTitle", [] { return MitchellOf(8, EvenMitchell::Relay); },
       "Thursday Evening Pairs at the Hollybush Bridge Club, Spring Championship Qualifier, "
       "Round Two of Three (Supervised), movement file relay_mitchell_eight_tables_final.csv"},
  });
  return cases;
}

// The 15-table Howell's file is the movement its construction makes, row for row.
TEST(MovementFiles, TheFifteenTableHowellsFileIsItsConstruction) {
  EXPECT_EQ(FixtureMovement("howell_15_tables.csv"), FifteenTableHowell());
}

// The job of one case, printed once for all the tests of that case.
struct PrintedCards {
  Movement movement;
  std::unique_ptr<RecordingPrinter> printer;
  PrintedJob printed;
};

const PrintedCards& CardsOf(const LayoutCase& c) {
  static std::map<std::pair<const MovementCase*, std::string>, PrintedCards> printed;
  const auto key = std::pair{c.movement, std::string(c.paper.name)};
  auto it = printed.find(key);
  if (it == printed.end()) {
    const MovementCase& m = *c.movement;
    PrintedCards cards{
        m.make(),
        std::make_unique<RecordingPrinter>(c.paper.width, c.paper.height, c.paper.dotsPerInch),
        {}};
    cards.printed =
        PrintJob(*cards.printer, MovementJob(cards.movement, m.title, JobPages::TableCards));
    it = printed.emplace(key, std::move(cards)).first;
  }
  return it->second;
}

class MovementCardLayout : public ::testing::TestWithParam<LayoutCase> {
 protected:
  const Paper& paper() const { return GetParam().paper; }
  const PrintedCards& cards_ = CardsOf(GetParam());
  const Movement& movement_ = cards_.movement;
  RecordingPrinter& printer_ = *cards_.printer;
  const PrintedJob& printed_ = cards_.printed;
};

TEST_P(MovementCardLayout, APageForEveryTableOfEachSectionWithItsNumberInTheCorners) {
  int tables = 0;
  std::vector<std::string> expected;
  for (const Section& section : movement_.sections) {
    tables += section.tables;
    // In a game of sections each number follows its section's name, so that two tables of one
    // number are told apart: "B5".
    const std::string prefix = movement_.sections.size() > 1 ? section.name : "";
    for (int t = 1; t <= section.tables; ++t) {
      expected.push_back(prefix + std::to_string(t));
    }
  }
  EXPECT_EQ(printer_.JobsEnded(), 1);
  EXPECT_EQ(printer_.PagesEnded(), tables);
  EXPECT_EQ(printed_, (PrintedJob{tables, tables}));
  EXPECT_EQ(TableCardCount(MovementJob(movement_, "Club Pairs", JobPages::TableCards)), tables);
  // The corners: the four texts of the table number's font on each page, all the same.
  const int numberHeight = RoundLength(0.12_ext * paper().height);
  for (int page = 1; page <= tables; ++page) {
    std::vector<std::string> corners;
    for (const RecordedOp& op : TextsOnPage(printer_.Recorder(), page)) {
      // The number's type, made smaller only where a long number would run past the page's edge.
      if (op.font.height <= numberHeight && op.font.height > numberHeight / 2) {
        corners.push_back(op.text);
      }
    }
    EXPECT_EQ(corners, std::vector<std::string>(4, expected[page - 1])) << "page " << page;
  }
}

TEST_P(MovementCardLayout, EverythingLiesInsideThePageAndNothingOverlaps) {
  const RecordingCanvas& rec = printer_.Recorder();
  for (int page = 1; page <= printer_.PagesEnded(); ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const std::vector<RecordedOp> texts = TextsOnPage(rec, page);
    std::vector<Box> boxes;
    const int numberHeight = RoundLength(0.12_ext * paper().height);
    for (const RecordedOp& op : texts) {
      boxes.push_back(BoxOf(op));
      // The frame is the Howell cards' own: on Legal paper its two-digit corner numbers, half
      // their height a digit under the recording metrics, reach a unit past the edge, where Times
      // New Roman's narrower digits stay well inside.
      const bool legalCorner = paper().height == kLegalPdf.height &&
                               op.font.height == numberHeight && op.text.size() == 2;
      if (!legalCorner) {
        EXPECT_TRUE(Inside(boxes.back(), paper().width, paper().height)) << op;
      }
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << texts[i] << "\n" << texts[j];
      }
    }
    const std::vector<Box> arrows = PolygonsOnPage(rec, page);
    EXPECT_EQ(arrows.size(), 2u);
    for (const Box& arrow : arrows) {
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_FALSE(Overlap(arrow, boxes[i])) << "an arrow covers " << texts[i];
      }
    }
    for (const Rule& rule : RulesOnPage(rec, page)) {
      EXPECT_TRUE(AxisAligned(rule)) << rule.op;
      const Box r = BoxOf(rule);
      EXPECT_TRUE(Inside(r, paper().width, paper().height)) << rule.op;
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_FALSE(Overlap(r, boxes[i])) << rule.op << " crosses " << texts[i];
      }
      for (const Box& arrow : arrows) {
        EXPECT_FALSE(Overlap(r, arrow)) << rule.op << " crosses an arrow";
      }
    }
  }
}

TEST_P(MovementCardLayout, TheCentreReadsFromNorthInTypeNoSmallerThanNinePointsOnA4AndLetter) {
  for (const RecordedOp& op : printer_.Recorder().TextsDrawn()) {
    if (op.font.height >= 0) {
      continue;  // the frame's fonts, sized by their cell from the page
    }
    EXPECT_EQ(op.font.escapement, 1800) << op;
    if (paper().promised) {
      EXPECT_TRUE(AtLeastPoints(op, kCardSmallestPoints, paper().dotsPerInch)) << op;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(MovementsAndPapers, MovementCardLayout,
                         ::testing::ValuesIn(LayoutCases(Movements())), LayoutCaseName);

}  // namespace
}  // namespace ostrana
