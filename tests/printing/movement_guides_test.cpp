// The guides of movements on the recording printer: a master sheet per section (one upright
// page when it fits, else turned a quarter, else over several pages) and a guide card for every
// pair, over a table of movements and papers; the sheet's boards' moves, stand and findings, and
// the guide cards of a two-winner section, literally.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fixtures/extreme_movements.h"
#include "movement_cases.h"
#include "page_boxes.h"
#include "printing/guide_pages.h"
#include "printing/recording_canvas.h"
#include "sample_movements.h"

namespace ostrana {
namespace {

using namespace ostrana::testing;
using Lines = std::vector<std::vector<std::string>>;

const std::vector<MovementCase>& Movements() {
  static const std::vector<MovementCase> cases = MovementCases(
      {{"SkipMitchell12", [] { return MitchellOf(12, EvenMitchell::Skip); }},
       // One table of many single boards a round: the sheet and the cards pack
       // them to the page.
       {"SingleBoards54", [] { return MovementOfText(fixtures::SingleBoardsMovementFile(54)); }},
       {"SingleBoards160",
        [] { return MovementOfText(fixtures::SingleBoardsMovementFile(160)); }}});
  return cases;
}

// A card's heading, "Pair N" in bold (a sit-out on the sheet says "Pair N" in regular type).
bool IsCardHeading(const RecordedOp& op) {
  return op.text.rfind("Pair ", 0) == 0 && op.font.weight == 700;
}

bool IsCardPage(const std::vector<RecordedOp>& texts) {
  return std::any_of(texts.begin(), texts.end(), IsCardHeading);
}

struct PrintedGuides {
  Movement movement;
  std::unique_ptr<RecordingPrinter> printer;
  PrintedJob printed;
  std::vector<std::vector<RecordedOp>> pages;  // the texts of each page
};

// The job of one case, printed once for all the tests of that case.
const PrintedGuides& GuidesOf(const LayoutCase& c) {
  static std::map<std::pair<const MovementCase*, std::string>, PrintedGuides> printed;
  const auto key = std::pair{c.movement, std::string(c.paper.name)};
  auto it = printed.find(key);
  if (it == printed.end()) {
    PrintedGuides guides{
        c.movement->make(),
        std::make_unique<RecordingPrinter>(c.paper.width, c.paper.height, c.paper.dotsPerInch),
        {},
        {}};
    guides.printed = PrintGuideJob(*guides.printer, guides.movement, c.movement->title);
    guides.pages = TextsByPage(guides.printer->Recorder(), guides.printer->PagesEnded());
    it = printed.emplace(key, std::move(guides)).first;
  }
  return it->second;
}

class MovementGuideLayout : public ::testing::TestWithParam<LayoutCase> {
 protected:
  const Paper& paper() const { return GetParam().paper; }
  const std::vector<RecordedOp>& TextsOf(int page) const {
    return guides_.pages[static_cast<std::size_t>(page - 1)];
  }
  const PrintedGuides& guides_ = GuidesOf(GetParam());
  RecordingPrinter& printer_ = *guides_.printer;
};

TEST_P(MovementGuideLayout, EverythingLiesInsideThePageAndNothingOverlaps) {
  const RecordingCanvas& rec = printer_.Recorder();
  for (int page = 1; page <= printer_.PagesEnded(); ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const std::vector<RecordedOp>& texts = TextsOf(page);
    std::vector<Box> boxes;
    for (const RecordedOp& op : texts) {
      boxes.push_back(BoxOf(op));
      EXPECT_TRUE(Inside(boxes.back(), paper().width, paper().height)) << op;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << texts[i] << "\n" << texts[j];
      }
    }
    for (const Rule& rule : RulesOnPage(rec, page)) {
      EXPECT_TRUE(AxisAligned(rule)) << rule.op;
      const Box r = BoxOf(rule);
      EXPECT_TRUE(Inside(r, paper().width, paper().height)) << rule.op;
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_FALSE(Overlap(r, boxes[i])) << rule.op << " crosses " << texts[i];
      }
    }
  }
}

TEST_P(MovementGuideLayout, EachPageReadsOneWayInTypeNoSmallerThanPromised) {
  for (int page = 1; page <= printer_.PagesEnded(); ++page) {
    const std::vector<RecordedOp>& texts = TextsOf(page);
    const bool cards = IsCardPage(texts);
    ASSERT_FALSE(texts.empty()) << "page " << page;
    for (const RecordedOp& op : texts) {
      EXPECT_EQ(op.font.escapement, texts.front().font.escapement) << op;
      EXPECT_EQ(op.font.orientation, op.font.escapement) << op;
      if (cards) {
        EXPECT_EQ(op.font.escapement, 0) << op;
        if (paper().promised) {
          EXPECT_TRUE(AtLeastPoints(op, kGuideSmallestPoints, paper().dotsPerInch)) << op;
        }
      } else {
        // A sheet reads upright or turned a quarter, in 8 points or more on any paper.
        EXPECT_TRUE(op.font.escapement == 0 || op.font.escapement == 900) << op;
        EXPECT_TRUE(AtLeastPoints(op, kSheetSmallestPoints, paper().dotsPerInch)) << op;
      }
    }
  }
}

// The sheet's pages of each section, then its cards: every pair once, in order, on the cards of
// its own section; every table's column and every round's row on the sheet exactly once.
TEST_P(MovementGuideLayout, EachSectionHasItsSheetThenACardForEveryPair) {
  const Movement& movement = guides_.movement;
  int page = 1;
  int cards = 0;
  for (const Section& section : movement.sections) {
    SCOPED_TRACE("section " + section.name);
    const std::string title =
        movement.sections.size() > 1 ? "Club Pairs, Section " + section.name : "Club Pairs";
    std::multiset<std::string> cells;  // "round/table" for each cell seen
    for (; page <= printer_.PagesEnded() && !IsCardPage(TextsOf(page)); ++page) {
      // The columns' headings and the rounds' numbers, as they stand on the page's grid.
      std::vector<int> tables;
      std::vector<int> rounds;
      int headingsAt = 0;
      const std::vector<RecordedOp>& texts = TextsOf(page);
      ASSERT_FALSE(texts.empty());
      EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                              [&](const RecordedOp& op) { return op.text == title; }))
          << "page " << page << " has no " << title;
      const bool turned = texts.front().font.escapement == 900;
      auto across = [turned](const RecordedOp& op) { return turned ? op.at.x : op.at.y; };
      for (const RecordedOp& op : texts) {
        if (op.text == "Round" && op.font.weight == 700) {
          headingsAt = across(op);
        }
      }
      for (const RecordedOp& op : texts) {
        if (op.font.weight == 700 && across(op) == headingsAt && op.text.rfind("Table ", 0) == 0) {
          tables.push_back(std::stoi(op.text.substr(6)));
        }
      }
      // The rounds' numbers: the whole numbers centred in the round column, under "Round".
      const auto heading = std::find_if(texts.begin(), texts.end(), [](const RecordedOp& op) {
        return op.text == "Round" && op.font.weight == 700;
      });
      if (heading == texts.end()) {
        continue;  // the rest of the proof, on a page of its own
      }
      auto centre = [turned](const RecordedOp& op) {
        const Box b = BoxOf(op);
        return turned ? (b.top + b.bottom) / 2 : (b.left + b.right) / 2;
      };
      for (const RecordedOp& op : texts) {
        const bool number = op.text.find_first_not_of("0123456789") == std::string::npos;
        if (number && op.font.weight == 400 && std::abs(centre(op) - centre(*heading)) <= 1) {
          rounds.push_back(std::stoi(op.text));
        }
      }
      for (int r : rounds) {
        for (int t : tables) {
          cells.insert(std::to_string(r) + "/" + std::to_string(t));
        }
      }
    }
    std::multiset<std::string> expected;
    for (int r = 1; r <= section.rounds; ++r) {
      for (int t = 1; t <= section.tables; ++t) {
        expected.insert(std::to_string(r) + "/" + std::to_string(t));
      }
    }
    EXPECT_EQ(cells, expected);

    std::vector<std::string> pairs;
    for (; page <= printer_.PagesEnded() && IsCardPage(TextsOf(page)); ++page) {
      for (const RecordedOp& op : TextsOf(page)) {
        if (IsCardHeading(op)) {
          pairs.push_back(op.text);
        }
      }
    }
    std::vector<std::string> expectedPairs;
    for (const PairId& pair : PairsOf(section)) {
      expectedPairs.push_back("Pair " + PairName(pair, IsTwoWinner(section)));
    }
    EXPECT_EQ(pairs, expectedPairs);
    cards += static_cast<int>(pairs.size());
  }
  EXPECT_EQ(page, printer_.PagesEnded() + 1);
  EXPECT_EQ(guides_.printed, (PrintedJob{printer_.PagesEnded(), cards}));
}

INSTANTIATE_TEST_SUITE_P(MovementsAndPapers, MovementGuideLayout,
                         ::testing::ValuesIn(LayoutCases(Movements())), LayoutCaseName);

// ---------------------------------------------------------------------------------------------
// What the cards and the sheet say, literally.

// Texts grouped into lines by their y, top to bottom, each line left to right (upright pages).
Lines LinesOf(std::vector<RecordedOp> texts) {
  std::stable_sort(texts.begin(), texts.end(), [](const RecordedOp& a, const RecordedOp& b) {
    return a.at.y != b.at.y ? a.at.y < b.at.y : a.at.x < b.at.x;
  });
  Lines lines;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i == 0 || texts[i].at.y != texts[i - 1].at.y) {
      lines.emplace_back();
    }
    lines.back().push_back(texts[i].text);
  }
  return lines;
}

// The lines of the guide card headed `heading`: from it to the next card's heading.
Lines CardOf(const RecordingCanvas& rec, const std::string& heading) {
  std::vector<RecordedOp> card;
  bool inCard = false;
  for (const RecordedOp& op : rec.TextsDrawn()) {
    if (IsCardHeading(op)) {
      inCard = op.text == heading;
    }
    if (inCard) {
      card.push_back(op);
    }
  }
  return LinesOf(card);
}

TEST(MovementGuideCards, ATwoWinnerSectionNamesTheLineOfEveryPair) {
  RecordingPrinter printer(kA4Pdf.width, kA4Pdf.height, kA4Pdf.dotsPerInch);
  PrintGuideJob(printer, MitchellOf(8, EvenMitchell::Skip), "Club Pairs");
  // N/S pair 3 stays at table 3 and meets the E/W pairs as they come, one table up each round
  // and two after round 4; E/W pair 5 moves up from table 5 and skips table 1.
  const Lines northSouth{
      {"Pair 3 N/S"},
      {"Club Pairs"},
      {"Round", "Table", "Seat", "Against", "Boards"},
      {"1", "3", "N/S", "3 E/W", "7-9"},
      {"2", "3", "N/S", "2 E/W", "10-12"},
      {"3", "3", "N/S", "1 E/W", "13-15"},
      {"4", "3", "N/S", "8 E/W", "16-18"},
      {"5", "3", "N/S", "6 E/W", "19-21"},
      {"6", "3", "N/S", "5 E/W", "22-24"},
      {"7", "3", "N/S", "4 E/W", "1-3"},
  };
  EXPECT_EQ(CardOf(printer.Recorder(), "Pair 3 N/S"), northSouth);
  const Lines eastWest{
      {"Pair 5 E/W"},
      {"Club Pairs"},
      {"Round", "Table", "Seat", "Against", "Boards"},
      {"1", "5", "E/W", "5 N/S", "13-15"},
      {"2", "6", "E/W", "6 N/S", "19-21"},
      {"3", "7", "E/W", "7 N/S", "1-3"},
      {"4", "8", "E/W", "8 N/S", "7-9"},
      {"5", "2", "E/W", "2 N/S", "16-18"},
      {"6", "3", "E/W", "3 N/S", "22-24"},
      {"7", "4", "E/W", "4 N/S", "4-6"},
  };
  EXPECT_EQ(CardOf(printer.Recorder(), "Pair 5 E/W"), eastWest);
}

TEST(MovementGuideCards, ARoundThatNobodyPlaysKeepsItsNumberAlone) {
  // A 3-table Mitchell with an empty round between its first and its second.
  const Section mitchell = MitchellOf(3, EvenMitchell::Skip).sections[0];
  Section s = Section::Empty("A", 3, 4);
  for (int t = 1; t <= 3; ++t) {
    s.At(1, t) = mitchell.At(1, t);
    s.At(3, t) = mitchell.At(2, t);
    s.At(4, t) = mitchell.At(3, t);
  }
  Movement movement;
  movement.sections.push_back(s);
  RecordingPrinter printer(kLetterPdf.width, kLetterPdf.height, kLetterPdf.dotsPerInch);
  PrintGuideJob(printer, movement, "Club Pairs");
  const Lines card = CardOf(printer.Recorder(), "Pair 1 N/S");
  ASSERT_EQ(card.size(), 3u + 4);
  EXPECT_EQ(card[3], (std::vector<std::string>{"1", "1", "N/S", "1 E/W", "1-3"}));
  EXPECT_EQ(card[4], std::vector<std::string>{"2"});
  EXPECT_EQ(card[5], (std::vector<std::string>{"3", "1", "N/S", "3 E/W", "4-6"}));
}

TEST(MovementMasterSheet, TheRelayMitchellGivesWhereEachSetGoesAndWhatRestsOnTheStand) {
  RecordingPrinter printer(kA4Pdf.width, kA4Pdf.height, kA4Pdf.dotsPerInch);
  PrintGuideJob(printer, MitchellOf(4, EvenMitchell::Relay), "Club Pairs");
  // Tables 1 and 4 share a set; table 2's set goes on to both of them, table 3's to the stand,
  // and the stand's to table 2.
  std::vector<RecordedOp> sheet = TextsOnPage(printer.Recorder(), 1);
  const Lines all = LinesOf(sheet);
  const auto proofAt = std::find(all.begin(), all.end(), std::vector<std::string>{"Proof"});
  ASSERT_NE(proofAt, all.end());
  const Lines grid(all.begin(), proofAt);
  const Lines expected{
      {"Club Pairs"},
      {"Master Sheet: 4 rounds of 3 boards, pairs N/S v E/W"},
      {"Round", "Table 1", "Table 2", "Table 3", "Table 4", "Stand"},
      {"1", "1 v 1", "2 v 2", "3 v 3", "4 v 4", "7-9"},
      {"Relay", "1-3 Relay", "4-6", "10-12", "1-3 Relay"},
      {"to 3", "to 1 and 4", "to stand", "to 3"},
      {"2", "1 v 4", "2 v 1", "3 v 2", "4 v 3", "10-12"},
      {"Relay", "4-6 Relay", "7-9", "1-3", "4-6 Relay"},
      {"to 3", "to 1 and 4", "to stand", "to 3"},
      {"3", "1 v 3", "2 v 4", "3 v 1", "4 v 2", "1-3"},
      {"Relay", "7-9 Relay", "10-12", "4-6", "7-9 Relay"},
      {"to 3", "to 1 and 4", "to stand", "to 3"},
      {"4", "1 v 2", "2 v 3", "3 v 4", "4 v 1", "4-6"},
      {"Relay", "10-12 Relay", "1-3", "7-9", "10-12 Relay"},
  };
  EXPECT_EQ(grid, expected);
  std::string proof;
  for (auto line = proofAt + 1; line != all.end(); ++line) {
    for (const std::string& text : *line) {
      proof += (proof.empty() ? "" : " ") + text;
    }
  }
  // Every pair of a line plays all four sets, each once, the same way round.
  EXPECT_EQ(proof,
            "4 N/S and 4 E/W pairs, two winners; 4 tables, 4 rounds, 12 boards. Two winners, "
            "inferred: N/S and E/W are numbered apart (pair 1 is N/S at table 1 and E/W at table 2 "
            "in round 2). Every pair meets "
            "all 4 pairs of the other line. No two pairs meet more than once. Every board is "
            "played 4 times. No pair plays a board more than once. Tables 1 and 4 share their "
            "boards in every round. Boards rest on the stand in every round. Every two pairs of "
            "a line are compared on 12 boards.");
}

TEST(MovementMasterSheet, FifteenTablesAndTwentyNineRoundsTurnAQuarterOntoPagesThatSayWhichPart) {
  RecordingPrinter printer(kA4Pdf.width, kA4Pdf.height, kA4Pdf.dotsPerInch);
  const PrintedJob printed = PrintGuideJob(printer, FifteenTableHowell(), "Club Pairs");
  const auto pages = TextsByPage(printer.Recorder(), printer.PagesEnded());
  std::vector<std::string> parts;
  int sheetPages = 0;
  for (const std::vector<RecordedOp>& texts : pages) {
    if (IsCardPage(texts)) {
      break;
    }
    ++sheetPages;
    for (const RecordedOp& op : texts) {
      EXPECT_EQ(op.font.escapement, 900) << op;
      if (op.text.rfind("Page ", 0) == 0) {
        parts.push_back(op.text);
      }
    }
  }
  ASSERT_GE(sheetPages, 2);
  ASSERT_EQ(static_cast<int>(parts.size()), sheetPages);
  const std::string of = " of " + std::to_string(sheetPages);
  EXPECT_EQ(parts.front().substr(0, 7 + of.size() + 13), "Page 1" + of + ": rounds 1 to ");
  EXPECT_NE(parts.front().find(", tables 1 to 15"), std::string::npos) << parts.front();
  EXPECT_EQ(printed.cards, 30);
}

}  // namespace
}  // namespace ostrana
