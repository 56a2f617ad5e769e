// The director's guides on the recording printer: the master sheet and the pair guide cards, their
// texts, their layout on A4 and Letter pages, and the job's discipline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/literal_schedules.h"
#include "movements/movement_tables.h"
#include "page_boxes.h"
#include "printing/guide_pages.h"
#include "printing/job.h"
#include "printing/recording_canvas.h"

namespace ostrana {
namespace {

using namespace ostrana::testing;

using Kind = RecordedOp::Kind;
using Rows = std::vector<std::vector<std::string>>;

struct Guides {
  RecordingPrinter printer;
  explicit Guides(const Paper& paper) : printer(paper.width, paper.height, paper.dotsPerInch) {}
  const RecordingCanvas& Recorder() { return printer.Recorder(); }
};

// The guides of a Howell of `pairs` pairs.
Job HowellGuides(int pairs, int rounds, int boards) {
  return HowellJob(pairs, rounds, boards, JobPages::Guides);
}

// Texts grouped into lines by their y, top to bottom, each line left to right.
Rows LinesOf(std::vector<RecordedOp> texts) {
  std::stable_sort(texts.begin(), texts.end(), [](const RecordedOp& a, const RecordedOp& b) {
    return a.at.y != b.at.y ? a.at.y < b.at.y : a.at.x < b.at.x;
  });
  Rows rows;
  int y = 0;
  for (const RecordedOp& op : texts) {
    if (rows.empty() || op.at.y != y) {
      rows.emplace_back();
      y = op.at.y;
    }
    rows.back().push_back(op.text);
  }
  return rows;
}

// A card's heading, "Pair N" in bold: a sit-out on the sheet says "Pair N" in regular type.
bool IsCardHeading(const RecordedOp& op) {
  return op.text.rfind("Pair ", 0) == 0 && op.font.weight == 700;
}

// The first page of guide cards: the sheet's pages come before it.
int FirstCardPage(const RecordingCanvas& rec) {
  for (const RecordedOp& op : rec.TextsDrawn()) {
    if (IsCardHeading(op)) {
      return op.page;
    }
  }
  return 0;
}

// The lines of one pair's guide card: from its heading to the next card's.
Rows CardOf(const RecordingCanvas& rec, int pair) {
  std::vector<RecordedOp> card;
  bool inCard = false;
  for (const RecordedOp& op : rec.TextsDrawn()) {
    if (IsCardHeading(op)) {
      inCard = op.text == "Pair " + std::to_string(pair);
    }
    if (inCard) {
      card.push_back(op);
    }
  }
  return LinesOf(card);
}

// The card's rows with the lines that go on a sit-out's row (they start with no number) put
// after its texts, as one.
Rows Folded(const Rows& card) {
  Rows rows;
  for (const std::vector<std::string>& line : card) {
    const bool more = rows.size() > 3 && line.size() == 1 && !std::isdigit(line[0].front()) &&
                      rows.back().size() > 1 && rows.back()[1] == "Sit out";
    if (!more) {
      rows.push_back(line);
    } else if (rows.back().size() == 2) {
      rows.back().push_back(line[0]);
    } else {
      rows.back().back() += " " + line[0];
    }
  }
  return rows;
}

// What a sit-out row of a 6½-table Howell says of the set resting at its table, from the
// published schedule: two boards a set.
std::string RestingSet(const fixtures::SitOutPlace& place) {
  const std::string boards =
      "Boards " + std::to_string(2 * place.set - 1) + "-" + std::to_string(2 * place.set);
  return place.nextTable == 0 ? boards + " are not played."
                              : boards + " are not played: pass them to Table " +
                                    std::to_string(place.nextTable) + ".";
}

// The pairs whose cards each page carries, page by page from the first page of cards.
std::vector<std::vector<int>> CardsByPage(const RecordingCanvas& rec) {
  std::vector<std::vector<int>> pages;
  const int first = FirstCardPage(rec);
  for (const RecordedOp& op : rec.TextsDrawn()) {
    if (IsCardHeading(op)) {
      pages.resize(std::max<std::size_t>(pages.size(), op.page - first + 1));
      pages[op.page - first].push_back(std::stoi(op.text.substr(5)));
    }
  }
  return pages;
}

// Device units of a length in points, worked out here.
int UnitsOf(double points, int dotsPerInch) {
  return static_cast<int>(std::floor(points * dotsPerInch / 72.0));
}

// ---------------------------------------------------------------------------------------------
// The layout, for every configuration on A4 and Letter.

struct LayoutCase {
  Paper paper;
  int pairs;
  int rounds;
  int boards;
};

std::vector<LayoutCase> LayoutCases() {
  std::vector<LayoutCase> cases;
  for (const Paper& paper : {kA4Pdf, kLetterPdf, kA4Queue, kLetterQueue, kA5Pdf}) {
    for (int pairs = kMinHowellPairs; pairs <= kMaxHowellPairs; ++pairs) {
      const HowellConfig& c = HowellConfigOf(pairs);
      cases.push_back({paper, pairs, c.MaxRounds, 10});  // the longest rows and the widest boards
      cases.push_back({paper, pairs, c.Rounds, c.BoardsPerRound});
      cases.push_back({paper, pairs, 1, 1});  // the longest proof: nearly every meeting missing
    }
  }
  return cases;
}

class GuideLayout : public ::testing::TestWithParam<LayoutCase> {
 protected:
  void SetUp() override {
    const LayoutCase& c = GetParam();
    PrintJob(guides_.printer, HowellGuides(c.pairs, c.rounds, c.boards));
    ASSERT_EQ(guides_.printer.JobsEnded(), 1);
  }
  const Paper& paper() const { return GetParam().paper; }
  int presentPairs() const { return GetParam().pairs; }
  Guides guides_{GetParam().paper};
};

TEST_P(GuideLayout, CardsAreUprightInElevenPointsAndTheSheetOneUprightPageInEightOrMore) {
  const int firstCards = FirstCardPage(guides_.Recorder());
  ASSERT_GE(firstCards, 2);
  if (paper().promised) {
    EXPECT_EQ(firstCards, 2) << "a Howell's sheet fits one page of A4 or Letter";
  }
  std::map<int, int> turnOfPage;
  for (const RecordedOp& op : guides_.Recorder().TextsDrawn()) {
    EXPECT_FALSE(op.text.empty()) << op;
    // Sized by the em: a negative height.
    EXPECT_LT(op.font.height, 0) << op;
    EXPECT_EQ(op.font.orientation, op.font.escapement) << op;
    if (op.page >= firstCards) {
      EXPECT_EQ(op.font.escapement, 0) << op;
      if (paper().promised) {
        EXPECT_TRUE(AtLeastPoints(op, kGuideSmallestPoints, paper().dotsPerInch)) << op;
      }
      continue;
    }
    // A sheet's page reads one way: upright, or on A5 turned a quarter if it needs to.
    const auto [it, first] = turnOfPage.emplace(op.page, op.font.escapement);
    EXPECT_EQ(op.font.escapement, it->second) << op;
    EXPECT_TRUE(op.font.escapement == 0 || (!paper().promised && op.font.escapement == 900)) << op;
    EXPECT_TRUE(AtLeastPoints(op, kSheetSmallestPoints, paper().dotsPerInch)) << op;
  }
}

TEST_P(GuideLayout, EverythingLiesInsideThePageAndNothingOverlaps) {
  const int pages = guides_.printer.PagesEnded();
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const std::vector<RecordedOp> texts = TextsOnPage(guides_.Recorder(), page);
    std::vector<Box> boxes;
    for (const RecordedOp& op : texts) {
      const Box b = BoxOf(op);
      EXPECT_TRUE(Inside(b, paper().width, paper().height)) << op;
      boxes.push_back(b);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << texts[i] << "\n" << texts[j];
      }
    }
    for (const Rule& rule : RulesOnPage(guides_.Recorder(), page)) {
      EXPECT_TRUE(AxisAligned(rule)) << rule.op;
      const Box r = BoxOf(rule);
      EXPECT_TRUE(Inside(r, paper().width, paper().height)) << rule.op;
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_FALSE(Overlap(r, boxes[i])) << rule.op << " crosses " << texts[i];
      }
    }
  }
}

TEST_P(GuideLayout, TheSheetThenACardForEveryPairFourOrMoreToAPage) {
  const RecordingCanvas& rec = guides_.Recorder();
  const int firstCards = FirstCardPage(rec);
  for (int page = 1; page < firstCards; ++page) {
    const std::vector<RecordedOp> texts = TextsOnPage(rec, page);
    ASSERT_FALSE(texts.empty());
    EXPECT_TRUE(
        std::any_of(texts.begin(), texts.end(),
                    [](const RecordedOp& op) { return op.text.rfind("Master Sheet: ", 0) == 0; }))
        << "page " << page;
  }

  const std::vector<std::vector<int>> pages = CardsByPage(rec);
  ASSERT_EQ(static_cast<int>(pages.size()) + firstCards - 1, guides_.printer.PagesEnded());
  std::vector<int> pairs;
  for (const std::vector<int>& page : pages) {
    pairs.insert(pairs.end(), page.begin(), page.end());
  }
  std::vector<int> expected;
  for (int p = 1; p <= presentPairs(); ++p) {
    expected.push_back(p);
  }
  EXPECT_EQ(pairs, expected);
  // Every page but the last is full, and holds at least four cards.
  for (std::size_t p = 0; p + 1 < pages.size(); ++p) {
    EXPECT_EQ(pages[p].size(), pages[0].size());
  }
  if (paper().promised) {
    EXPECT_GE(pages[0].size(), std::min<std::size_t>(4, expected.size()));
  }
  EXPECT_LE(pages.back().size(), pages[0].size());
}

// Whether the rule lies between the two boxes and spans the whole side of one of them.
bool Separates(const Rule& rule, const Box& a, const Box& b) {
  const int x1 = std::min(rule.op.at.x, rule.op.to.x);
  const int x2 = std::max(rule.op.at.x, rule.op.to.x);
  const int y1 = std::min(rule.op.at.y, rule.op.to.y);
  const int y2 = std::max(rule.op.at.y, rule.op.to.y);
  auto spansDown = [&](const Box& c) { return y1 <= c.top && y2 >= c.bottom; };
  auto spansAcross = [&](const Box& c) { return x1 <= c.left && x2 >= c.right; };
  if (x1 == x2 && ((a.right <= x1 && x1 <= b.left) || (b.right <= x1 && x1 <= a.left))) {
    return spansDown(a) || spansDown(b);
  }
  if (y1 == y2 && ((a.bottom <= y1 && y1 <= b.top) || (b.bottom <= y1 && y1 <= a.top))) {
    return spansAcross(a) || spansAcross(b);
  }
  return false;
}

TEST_P(GuideLayout, ThinCutLinesSeparateEveryTwoCardsOfAPage) {
  const RecordingCanvas& rec = guides_.Recorder();
  const int thin = UnitsOf(0.5, paper().dotsPerInch) + 1;
  for (int page = FirstCardPage(rec); page <= guides_.printer.PagesEnded(); ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    // Each card's extent: the union of its texts' boxes.
    std::vector<Box> cards;
    for (const RecordedOp& op : TextsOnPage(rec, page)) {
      const Box b = BoxOf(op);
      if (IsCardHeading(op)) {
        cards.push_back(b);
      }
      Box& card = cards.back();
      card = {std::min(card.left, b.left), std::min(card.top, b.top), std::max(card.right, b.right),
              std::max(card.bottom, b.bottom)};
    }
    const std::vector<Rule> rules = RulesOnPage(rec, page);
    for (const Rule& rule : rules) {
      EXPECT_LE(rule.pen, thin) << rule.op;
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
      for (std::size_t j = i + 1; j < cards.size(); ++j) {
        EXPECT_TRUE(std::any_of(rules.begin(), rules.end(),
                                [&](const Rule& r) { return Separates(r, cards[i], cards[j]); }))
            << "no cut line between cards " << i + 1 << " and " << j + 1;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllConfigurations, GuideLayout, ::testing::ValuesIn(LayoutCases()),
                         [](const auto& param_info) {
                           const LayoutCase& c = param_info.param;
                           return std::string(c.paper.name) + "_Howell" + std::to_string(c.pairs) +
                                  "Pairs_" + std::to_string(c.rounds) + "Rounds_" +
                                  std::to_string(c.boards) + "Boards";
                         });

// ---------------------------------------------------------------------------------------------
// What the cards and the sheet say, literally.

TEST(GuideCards, SixAndAHalfTablesPairOneAndThePairThatSitsOutLast) {
  Guides guides(kA4Pdf);
  PrintJob(guides.printer, HowellGuides(13, 13, 2));
  const RecordingCanvas& rec = guides.Recorder();
  const Rows pairOne{
      {"Pair 1"},
      {"6½ Table Howell Movement"},
      {"Round", "Table", "Seat", "Against", "Boards"},
      {"1", "Sit out", RestingSet(fixtures::SitOutPlaces(13, 1).at(0))},
      {"2", "5", "E/W", "9", "11-12"},
      {"3", "1", "E/W", "7", "5-6"},
      {"4", "6", "E/W", "10", "17-18"},
      {"5", "3", "E/W", "13", "13-14"},
      {"6", "3", "N/S", "2", "15-16"},
      {"7", "5", "N/S", "6", "21-22"},
      {"8", "6", "N/S", "5", "25-26"},
      {"9", "7", "N/S", "11", "3-4"},
      {"10", "1", "N/S", "8", "19-20"},
      {"11", "2", "E/W", "12", "23-24"},
      {"12", "7", "E/W", "4", "9-10"},
      {"13", "2", "N/S", "3", "1-2"},
  };
  EXPECT_EQ(Folded(CardOf(rec, 1)), pairOne);
  EXPECT_TRUE(CardOf(rec, 14).empty()) << "a card for the absent pair";
  const Rows pairThirteen = Folded(CardOf(rec, 13));
  ASSERT_EQ(pairThirteen.size(), 16u);
  EXPECT_EQ(pairThirteen[3], (std::vector<std::string>{"1", "5", "E/W", "8", "9-10"}));
  // The last round: its boards go nowhere after it.
  const fixtures::SitOutPlace last = fixtures::SitOutPlaces(13, 13).at(0);
  ASSERT_EQ(last.round, 13);
  EXPECT_EQ(pairThirteen.back(), (std::vector<std::string>{"13", "Sit out", RestingSet(last)}));
}

// The em of every text drawn on the guide cards' pages and the starting places sheet (a negative
// height is the em), and the most cards on one page.
struct TypeDrawn {
  int smallest = 0;
  int largest = 0;
  int mostCardsOnAPage = 0;
  int heading = 0;  // the cards' "Pair N"
};
TypeDrawn TypeOfCards(const RecordingCanvas& rec) {
  TypeDrawn drawn{1 << 30, 0, 0};
  const int first = FirstCardPage(rec);
  std::map<int, int> cardsOn;
  for (const RecordedOp& op : rec.TextsDrawn()) {
    if (op.page < first) {
      continue;
    }
    const int em = -op.font.height;
    drawn.smallest = std::min(drawn.smallest, em);
    drawn.largest = std::max(drawn.largest, em);
    if (IsCardHeading(op)) {
      drawn.heading = std::max(drawn.heading, em);
      drawn.mostCardsOnAPage = std::max(drawn.mostCardsOnAPage, ++cardsOn[op.page]);
    }
  }
  return drawn;
}

// Large print: the smallest and the largest text of the cards and the starting places sheet, and
// the cards' headings, at least 30% larger than in the normal print of the same game, and no more
// than two cards to a page.
TEST(GuideCards, LargePrintSetsEveryTextAThirdLargerAndACardToHalfAPage) {
  for (const auto& [pairs, rounds, boards] :
       {std::tuple{13, 13, 2}, std::tuple{8, 7, 3}, std::tuple{20, 19, 2}}) {
    SCOPED_TRACE(std::to_string(pairs) + " pairs");
    Job job = pairs <= 14 ? HowellGuides(pairs, rounds, boards)
                          : LibraryHowellJob({pairs}, 0, 0, {}, JobPages::Guides);
    job.names.sections.resize(1);
    job.names.sections[0][{1, Seat::NorthSouth}] = "Kowalski / Nowak";
    Guides normal(kA4Pdf);
    PrintJob(normal.printer, job);
    job.largePrint = true;
    Guides large(kA4Pdf);
    PrintJob(large.printer, job);
    const TypeDrawn small = TypeOfCards(normal.Recorder());
    const TypeDrawn big = TypeOfCards(large.Recorder());
    EXPECT_GE(big.smallest * 100, small.smallest * 130)
        << big.smallest << " against " << small.smallest;
    EXPECT_GE(big.largest * 100, small.largest * 130)
        << big.largest << " against " << small.largest;
    EXPECT_GE(big.heading * 100, small.heading * 130)
        << big.heading << " against " << small.heading;
    EXPECT_LE(big.mostCardsOnAPage, 2);
    EXPECT_GE(big.mostCardsOnAPage, 1);
  }
}

TEST(GuideCards, SixTablesWithElevenRoundsSwitchSeatsAndShowTheLastTwoRoundsAlone) {
  Guides guides(kLetterPdf);
  PrintJob(guides.printer, HowellGuides(12, 11, 3));
  const Rows pairEleven{
      {"Pair 11"},
      {"6 Table Howell Movement"},
      {"Round", "Table", "Seat", "Against", "Boards"},
      {"1", "2", "N/S", "4", "4-6"},
      {"2", "2", "N/S", "5", "7-9"},
      {"3", "2", "N/S", "6", "10-12"},
      {"4", "2", "E/W", "7", "13-15"},
      {"5", "2", "E/W", "8", "16-18"},
      {"6", "2", "N/S", "9", "19-21"},
      {"7", "2", "N/S", "1", "22-24"},
      {"8", "2", "E/W", "2", "25-27"},
      {"9", "2", "E/W", "3", "1-3"},
      {"10"},
      {"11"},
  };
  EXPECT_EQ(CardOf(guides.Recorder(), 11), pairEleven);
}

TEST(GuideCards, TwoTablesShowTheRelayInTheBoardsColumn) {
  Guides guides(kA4Queue);
  PrintJob(guides.printer, HowellGuides(4, 3, 8));
  const Rows pairTwo{
      {"Pair 2"},
      {"2 Table Howell Movement"},
      {"Round", "Table", "Seat", "Against", "Boards"},
      {"1", "2", "E/W", "3", "1-8 Relay"},
      {"2", "1", "E/W", "4", "9-16 Relay"},
      {"3", "2", "N/S", "1", "17-24 Relay"},
  };
  EXPECT_EQ(CardOf(guides.Recorder(), 2), pairTwo);
}

// The lines of the master sheet down to the proof, and the proof joined into one text.
struct Sheet {
  Rows grid;
  std::string proof;
};

Sheet SheetOf(const RecordingCanvas& rec) {
  Sheet sheet;
  bool inProof = false;
  for (const std::vector<std::string>& line : LinesOf(TextsOnPage(rec, 1))) {
    if (inProof) {
      for (const std::string& text : line) {
        sheet.proof += (sheet.proof.empty() ? "" : " ") + text;
      }
    } else if (line == std::vector<std::string>{"Proof"}) {
      inProof = true;
    } else {
      sheet.grid.push_back(line);
    }
  }
  return sheet;
}

TEST(MasterSheet, TwoAndAHalfTablesShowWhoSitsOutWhereTheBoardsGoAndTheRelayRound) {
  Guides guides(kA4Pdf);
  PrintJob(guides.printer, HowellGuides(5, 5, 6));
  const Sheet sheet = SheetOf(guides.Recorder());
  // The 3-table schedule without pair 6: each table's cell gives its pairs, its boards and where
  // they go next (table 3 keeps its set after rounds 1 and 3); the sit-out table's set is named
  // and goes on too; the stand holds the sets no table plays.
  const Rows grid{
      {"2½ Table Howell Movement"},
      {"Master Sheet: 5 rounds of 6 boards, pairs N/S v E/W"},
      {"Round", "Table 1", "Table 2", "Table 3", "Stand"},
      {"1", "Pair 1", "4 v 3", "2 v 5", "13-18, 25-30"},
      {"sits out", "7-12", "19-24"},
      {"1-6", "to 1", "stay"},
      {"to stand"},
      {"2", "Pair 2", "5 v 4", "3 v 1", "1-6, 25-30"},
      {"sits out", "13-18", "19-24"},
      {"7-12", "to 1", "to stand"},
      {"to 2"},
      {"3", "Pair 3", "1 v 5", "4 v 2", "19-30"},
      {"sits out", "7-12", "1-6"},
      {"13-18", "to stand", "stay"},
      {"to 2"},
      {"4", "Pair 4", "2 v 1", "5 v 3", "7-12, 25-30"},
      {"sits out", "13-18", "1-6"},
      {"19-24", "to stand", "to stand"},
      {"to stand"},
      {"5", "Pair 5", "3 v 2", "1 v 4", "1-24"},
      {"Relay", "sits out", "25-30 Relay", "25-30 Relay"},
      {"25-30"},
  };
  EXPECT_EQ(sheet.grid, grid);
  // The absent pair's table plays nothing, so each board is played at two tables. Pairs 1 and 2
  // never play a set the same way round; pairs 2 and 3 play sets 1 and 4 so.
  EXPECT_EQ(sheet.proof,
            "5 pairs, one winner; 3 tables, 5 rounds, 30 boards. Every pair meets all 4 others. "
            "No two pairs meet more than once. Every board is played twice. No pair plays a "
            "board more than once. Boards shared: 25-30 by tables 1, 2 and 3 in round 5. Boards "
            "rest on the stand in every round. Pairs that sit out: 1 (round 1), 2 (round 2), "
            "3 (round 3), 4 (round 4), 5 (round 5). Two pairs are compared on 0 to 12 boards."
            " Pairs that are never compared and cannot be ranked against each other (2): 1 and 2, "
            "3 and 4.");
}

TEST(MasterSheet, FourTablesProveEveryMeetingAndEveryBoardAtFourTables) {
  Guides guides(kLetterQueue);
  PrintJob(guides.printer, HowellGuides(8, 7, 4));
  const Sheet sheet = SheetOf(guides.Recorder());
  // Three lines a round, the last round without its moves.
  ASSERT_EQ(sheet.grid.size(), 3u + 3 * 7 - 1);
  // Round 1: set 1 goes on to table 4 and set 7 to table 3; sets 4 and 6 and the sets 2, 3 and 5
  // that nobody plays rest on the stand.
  EXPECT_EQ(sheet.grid[3],
            (std::vector<std::string>{"1", "8 v 1", "3 v 6", "2 v 7", "5 v 4", "5-12, 17-20"}));
  EXPECT_EQ(sheet.grid[4], (std::vector<std::string>{"1-4", "13-16", "21-24", "25-28"}));
  EXPECT_EQ(sheet.grid[5], (std::vector<std::string>{"to 4", "to stand", "to stand", "to 3"}));
  EXPECT_EQ(sheet.proof,
            "8 pairs, one winner; 4 tables, 7 rounds, 28 boards. Every pair meets all 7 others. "
            "No two pairs meet more than once. Every board is played 4 times. No pair plays a "
            "board more than once. Boards rest on the stand in every round. Every two pairs are "
            "compared on 12 boards.");
}

TEST(MasterSheet, SixTablesListTheTwelveMeetingsThatNeverHappen) {
  Guides guides(kA4Queue);
  PrintJob(guides.printer, HowellGuides(12, 9, 3));
  const Sheet sheet = SheetOf(guides.Recorder());
  EXPECT_EQ(sheet.grid[2], (std::vector<std::string>{"Round", "Table 1", "Table 2", "Table 3",
                                                     "Table 4", "Table 5", "Table 6", "Stand"}));
  // Round 4: the stationary pair of table 2 sits East/West; sets 1 to 3 rest.
  EXPECT_EQ(sheet.grid[3 + 3 * 3], (std::vector<std::string>{"4", "12 v 4", "7 v 11", "2 v 10",
                                                             "5 v 1", "3 v 9", "8 v 6", "1-9"}));
  EXPECT_EQ(sheet.proof,
            "12 pairs, one winner; 6 tables, 9 rounds, 27 boards. Every pair meets 9 of the 11 "
            "others. No two pairs meet more than once. Meetings that never happen (12): 1 v 2, "
            "1 v 9, 2 v 3, 3 v 4, 4 v 5, 5 v 6, 6 v 7, 7 v 8, 8 v 9, 10 v 11, 10 v 12, 11 v 12. "
            "Every board is played 6 times. No pair plays a board more than once. Boards rest on "
            "the stand in every round. Two pairs are compared on 3 to 24 boards.");
}

TEST(MasterSheet, FewerRoundsListWhatIsCutOffAndRoundsBeyondTheScheduleStayEmpty) {
  Guides guides(kA4Pdf);
  PrintJob(guides.printer, HowellGuides(11, 11, 3));  // 5 1/2 tables: 9 rounds, 11 to play
  const Sheet sheet = SheetOf(guides.Recorder());
  // Four lines a round for the sit-out table's set and its move, three in round 9 (no move),
  // and the two rounds beyond the schedule their number alone, nothing on the stand.
  ASSERT_EQ(sheet.grid.size(), 3u + 4 * 8 + 3 + 2);
  EXPECT_EQ(sheet.grid[1],
            std::vector<std::string>{"Master Sheet: 11 rounds of 3 boards, pairs N/S v E/W"});
  EXPECT_EQ(sheet.grid[3], (std::vector<std::string>{"1", "Pair 1", "11 v 4", "10 v 8", "2 v 7",
                                                     "9 v 6", "5 v 3", "19-27"}));
  EXPECT_EQ(sheet.grid[5][0], "1-3");
  EXPECT_EQ(sheet.grid[6], std::vector<std::string>{"to stand"});
  EXPECT_EQ(sheet.grid[sheet.grid.size() - 3],
            (std::vector<std::string>{"25-27"}));  // round 9: the sit-out table's set, staying
  EXPECT_EQ(sheet.grid[sheet.grid.size() - 2], std::vector<std::string>{"10"});
  EXPECT_EQ(sheet.grid.back(), std::vector<std::string>{"11"});
  // Pair 12 is absent, so pairs 1 to 9 meet one pair fewer; of the pairs present only 10 and 11
  // and the neighbours in the cycle of 1 to 9 never meet; table 1, the absent pair's, plays
  // nothing.
  EXPECT_EQ(sheet.proof,
            "11 pairs, one winner; 6 tables, 11 rounds, 27 boards. Opponents met by each pair: "
            "1 (8), 2 (8), 3 (8), 4 (8), 5 (8), 6 (8), 7 (8), 8 (8), 9 (8), 10 (9), 11 (9). No "
            "two pairs meet more than once. Meetings that never happen (10): 1 v 2, 1 v 9, "
            "2 v 3, 3 v 4, 4 v 5, 5 v 6, 6 v 7, 7 v 8, 8 v 9, 10 v 11. Every board is played 5 "
            "times. No pair plays a board more than once. Nobody plays in rounds 10 and 11. "
            "Boards rest on the stand in every round played. Pairs that sit out: 1 (round 1), "
            "2 (round 2), 3 (round 3), 4 (round 4), 5 (round 5), 6 (round 6), 7 (round 7), "
            "8 (round 8), 9 (round 9). Two pairs are compared on 3 to 24 boards.");
}

TEST(MasterSheet, OneRoundListsThePlaysOfEachBoardInPlayAndWhoMeetsWhom) {
  Guides guides(kLetterPdf);
  PrintJob(guides.printer, HowellGuides(7, 1, 2));  // 3 1/2 tables, round 1: 8 v 1 absent
  const Sheet sheet = SheetOf(guides.Recorder());
  EXPECT_EQ(
      sheet.proof,
      "7 pairs, one winner; 4 tables, 1 round, 8 boards. Opponents met by each pair: "
      "1 (0), 2 (1), 3 (1), 4 (1), 5 (1), 6 (1), 7 (1). No two pairs meet more than once. "
      "Meetings that never happen (18): 1 v 2, 1 v 3, 1 v 4, 1 v 5, 1 v 6, 1 v 7, 2 v 3, "
      "2 v 4, 2 v 5, 2 v 6, 3 v 4, 3 v 5, 3 v 7, 4 v 6, 4 v 7, 5 v 6, 5 v 7, 6 v 7. Times "
      "each board is played: 1-2 (0), 7-8 (1), 11-14 (1). Boards played fewer times than "
      "the rest: 1-2. No pair plays a board more than once. Pairs that sit out: "
      "1 (round 1). Every two pairs are compared on 0 boards."
      " Pairs that are never compared and cannot be ranked against each other (21): 1 and 2, 1 and "
      "3, 1 and 4, 1 and 5, 1 and 6, 1 and 7, 2 and 3, 2 and 4, 2 and 5, 2 and 6, 2 and 7, 3 and "
      "4, 3 and 5, 3 and 6, 3 and 7, 4 and 5, 4 and 6, 4 and 7, 5 and 6, 5 and 7 and 1 more.");
}

// ---------------------------------------------------------------------------------------------
// The job.

// Settings outside their ranges make no job; each refusal names the value and its range.
TEST(GuideJob, SettingsOutsideTheirRangesMakeNoJob) {
  struct Case {
    int pairs, rounds, boards;
    const char* message;
  };
  for (const Case& c : {Case{15, 3, 2, "Howell pairs 15 is outside 4 to 14"},
                        Case{3, 3, 2, "Howell pairs 3 is outside 4 to 14"},
                        Case{4, 17, 2, "Rounds to play 17 is outside 0 to 16"},
                        Case{4, 3, 0, "Boards per round 0 is outside 1 to 10"},
                        Case{4, 3, 11, "Boards per round 11 is outside 1 to 10"}}) {
    try {
      HowellGuides(c.pairs, c.rounds, c.boards);
      ADD_FAILURE() << "made " << c.message;
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// A guides job whose movement has no sections is refused before it begins.
TEST(GuideJob, AMovementWithoutSectionsIsRefusedBeforeTheJobBegins) {
  RecordingPrinter printer;
  EXPECT_THROW(PrintJob(printer, MovementJob(Movement{}, "Club Pairs", JobPages::Guides)),
               std::invalid_argument);
  EXPECT_TRUE(printer.Recorder().Ops().empty());
  EXPECT_FALSE(printer.Printing());
}

TEST(GuideJob, AJobAlreadyOpenIsLeftAloneWhenTheGuidesAreRefused) {
  RecordingPrinter printer;
  printer.BeginDoc();
  try {
    PrintJob(printer, HowellGuides(8, 7, 4));
    ADD_FAILURE() << "no failure";
  } catch (const PrinterError& e) {
    EXPECT_STREQ(e.what(), kPrintingInProgress);
  }
  EXPECT_TRUE(printer.Printing());
  EXPECT_EQ(printer.JobsAborted(), 0);
}

// The rounds to play cut the 4-table schedule of 7 rounds to 3 on the sheet and on every card
// alike.
TEST(GuideJob, TheSheetAndTheCardsShowTheRoundsToPlay) {
  RecordingPrinter printer;
  PrintJob(printer, HowellGuides(8, 3, 4));
  const Sheet sheet = SheetOf(printer.Recorder());
  ASSERT_GE(sheet.grid.size(), 2u);
  EXPECT_EQ(sheet.grid[1],
            std::vector<std::string>{"Master Sheet: 3 rounds of 4 boards, pairs N/S v E/W"});
  // Three lines a round, the last round without its moves.
  EXPECT_EQ(sheet.grid.size(), 3u + 3 * 3 - 1);
  for (int pair = 1; pair <= 8; ++pair) {
    EXPECT_EQ(CardOf(printer.Recorder(), pair).size(), 3u + 3) << "pair " << pair;
  }
}

TEST(GuideJob, PagesOfTheJobInOrder) {
  RecordingPrinter printer(kA4Pdf.width, kA4Pdf.height, kA4Pdf.dotsPerInch);
  PrintJob(printer, HowellGuides(14, 13, 2));
  std::vector<Kind> markers;
  for (const RecordedOp& op : printer.Recorder().Ops()) {
    if (op.kind == Kind::BeginDoc || op.kind == Kind::NewPage || op.kind == Kind::EndDoc) {
      markers.push_back(op.kind);
    }
  }
  // The sheet, then 14 cards four to a page.
  EXPECT_EQ(markers, (std::vector<Kind>{Kind::BeginDoc, Kind::NewPage, Kind::NewPage, Kind::NewPage,
                                        Kind::NewPage, Kind::EndDoc}));
  EXPECT_EQ(CardsByPage(printer.Recorder()),
            (std::vector<std::vector<int>>{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14}}));
}

}  // namespace
}  // namespace ostrana
