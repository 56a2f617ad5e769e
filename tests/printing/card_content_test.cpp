// What a card carries, exactly: the seat names and movement instructions, the Howell centre and
// the Mitchell centre, drawn by the real card code on the recording canvas, alone or in whole jobs.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/literal_schedules.h"
#include "movements/movement_tables.h"
#include "ostrana/program.h"
#include "printing/card_job.h"
#include "printing/job.h"
#include "printing/recording_canvas.h"

namespace ostrana {
namespace {

using enum Side;

using Kind = RecordedOp::Kind;

constexpr const char* kStationary = "Remain Stationary";
constexpr const char* kSwitch = "Remain Here - Switch Seats as Indicated";
constexpr const char* kHeaderReference = "Round      Boards   N/S    E/W";
// The credit under the title, with the version the build sets.
const std::string kCredit = std::string("Printed using Ostrana Rev ") + kProgramVersion;

// One card job on a recording canvas, its font slots filled for the page, as the card loop
// prepares it; for calling the drawing procedures one by one.
struct CardOnCanvas {
  RecordingCanvas canvas;
  CardJob job;

  explicit CardOnCanvas(int width = 4800, int height = 6400) {
    job.Canvas = &canvas;
    job.PageWidth = width;
    job.PageHeight = height;
    FillFontSlots(job);
  }
  CardOnCanvas(const CardOnCanvas&) = delete;
  CardOnCanvas& operator=(const CardOnCanvas&) = delete;
};

FontRecord Font(const std::string& face, int height, int weight, Side side) {
  FontRecord font;
  font.height = height;
  font.escapement = SideNumber(side) * 900;
  font.orientation = SideNumber(side) * 900;
  font.weight = weight;
  font.charSet = 1;
  font.face = face;
  return font;
}

FontRecord Font(const FontSlot& slot, Side side) {
  return Font(slot.face, slot.height, slot.weight, side);
}

// ---------------------------------------------------------------------------------------------
// Where each pair goes, worked out from the literal schedules.

// The pairs of every round of a schedule: pairs[round - 1][table - 1][direction], direction 0
// for North/South and 1 for East/West.
using Seating = std::vector<std::vector<std::array<int, 2>>>;

// The Howell of `pairs` pairs, 4 to 14: the literal schedules are listed in that order from 4.
Seating Seats(int pairs) {
  Seating seating;
  for (const std::vector<fixtures::LiteralCell>& round : fixtures::LiteralCells(pairs - 4)) {
    EXPECT_FALSE(round.empty());
    std::vector<std::array<int, 2>> tables;
    for (const fixtures::LiteralCell& cell : round) {
      tables.push_back({cell.northSouth, cell.eastWest});
    }
    seating.push_back(tables);
  }
  return seating;
}

// The pair that sits at the table in every round, or 0.
int StationaryPair(const Seating& seating, int table) {
  for (int candidate : seating[0][table - 1]) {
    bool always = true;
    for (const auto& round : seating) {
      always = always && (round[table - 1][0] == candidate || round[table - 1][1] == candidate);
    }
    if (always) {
      return candidate;
    }
  }
  return 0;
}

// Whether the table's stationary pair sits North/South in some rounds and East/West in others.
bool StationaryPairSwitches(const Seating& seating, int table) {
  const int stationary = StationaryPair(seating, table);
  std::set<int> directions;
  for (const auto& round : seating) {
    for (int d = 0; d < 2; ++d) {
      if (stationary != 0 && round[table - 1][d] == stationary) {
        directions.insert(d);
      }
    }
  }
  return directions.size() == 2;
}

// What the sides of one pair direction of a card tell the pair seated there.
struct PairRoute {
  bool stays = false;  // the same pair at this table all game
  std::string move;    // where it goes otherwise: "Go Next to Table ...", with N/S or E/W when
                       // it always takes the same seat there
};

// The route of the pair that the sides of `direction` speak to, from where that pair sits in
// the round after each round but the last. Those sides speak to the pair seated in their
// direction; at a table whose stationary pair changes seats, the North/South sides speak to
// the stationary pair and the East/West sides to its visitors, wherever each sits.
PairRoute RouteOf(const Seating& seating, int table, int direction) {
  const int stationary = StationaryPair(seating, table);
  const bool switching = StationaryPairSwitches(seating, table);
  std::set<int> pairs;
  std::set<std::pair<int, int>> nextSeats;  // (table, direction)
  for (std::size_t r = 0; r + 1 < seating.size(); ++r) {
    const std::array<int, 2>& here = seating[r][table - 1];
    int pair = here[direction];
    if (switching) {
      pair = direction == 0 ? stationary : (here[0] == stationary ? here[1] : here[0]);
    }
    pairs.insert(pair);
    for (std::size_t t = 0; t < seating[r + 1].size(); ++t) {
      for (int d = 0; d < 2; ++d) {
        if (seating[r + 1][t][d] == pair) {
          nextSeats.insert({static_cast<int>(t) + 1, d});
        }
      }
    }
  }
  PairRoute route;
  std::set<int> nextTables;
  for (const auto& seat : nextSeats) {
    nextTables.insert(seat.first);
  }
  if (pairs.size() == 1 && nextTables == std::set<int>{table}) {
    route.stays = true;
    return route;
  }
  if (nextTables.size() != 1) {
    ADD_FAILURE() << "no one table follows table " << table << " direction " << direction;
    return route;
  }
  route.move = "Go Next to Table " + std::to_string(*nextTables.begin());
  if (nextSeats.size() == 1) {
    route.move += nextSeats.begin()->second == 0 ? " N/S" : " E/W";
  }
  return route;
}

// The instruction a side carries: a stationary pair switches seats as indicated where its table's
// schedule moves it from one direction to the other in the course of the game.
std::string ExpectedInstruction(const PairRoute& route, bool switchSeats) {
  if (route.stays) {
    return switchSeats ? kSwitch : kStationary;
  }
  return route.move;
}

std::vector<RecordedOp> TextsOnPage(const RecordingCanvas& canvas, int page) {
  std::vector<RecordedOp> texts;
  for (const RecordedOp& op : canvas.TextsDrawn()) {
    if (op.page == page) {
      texts.push_back(op);
    }
  }
  return texts;
}

// The non-empty texts drawn in `font`.
std::vector<RecordedOp> TextsIn(const std::vector<RecordedOp>& texts, const FontRecord& font) {
  std::vector<RecordedOp> found;
  for (const RecordedOp& op : texts) {
    if (op.font == font && !op.text.empty()) {
      found.push_back(op);
    }
  }
  return found;
}

// Font selections, texts and shapes, one line each; brush changes left out.
std::vector<std::string> DrawingLines(const std::vector<RecordedOp>& ops) {
  std::vector<std::string> lines;
  for (const RecordedOp& op : ops) {
    if (op.kind != Kind::BrushStyle && op.kind != Kind::BrushColor) {
      lines.push_back(op.ToString());
    }
  }
  return lines;
}

std::vector<std::string> DrawingLines(const RecordingCanvas& canvas) {
  return DrawingLines(canvas.Ops());
}

// The centre of the first card a job printed, as if drawn alone on a canvas (its page left
// unnumbered): what is drawn after the job begins and before the first font turned for South,
// where the seat sides begin, the centre being read from North.
std::vector<RecordedOp> CentreOps(const RecordingCanvas& canvas) {
  std::vector<RecordedOp> centre;
  for (const RecordedOp& op : canvas.Ops()) {
    if (op.kind == Kind::BeginDoc) {
      continue;
    }
    if (op.kind == Kind::SelectFont && op.font.escapement == 0) {
      break;
    }
    RecordedOp unpaged = op;
    unpaged.page = 0;
    centre.push_back(unpaged);
  }
  return centre;
}

std::vector<RecordedOp> TextsIn(const std::vector<RecordedOp>& ops) {
  std::vector<RecordedOp> texts;
  for (const RecordedOp& op : ops) {
    if (op.kind == Kind::TextOut) {
      texts.push_back(op);
    }
  }
  return texts;
}

// The centre of table `table`'s card of the Howell cards of `pairs` pairs, `rounds` rounds of
// `boards` boards, on a 4800-wide page of height `height`, with the canvas's metrics as `prepare`
// sets them.
std::vector<RecordedOp> HowellCentre(int pairs, int rounds, int boards, int table,
                                     const std::function<void(RecordingCanvas&)>& prepare = {},
                                     int height = 6400) {
  RecordingPrinter printer(4800, height);
  if (prepare) {
    prepare(printer.Recorder());
  }
  Job job = HowellJob(pairs, rounds, boards, JobPages::TableCards);
  job.tables = {table};
  PrintJob(printer, job);
  return CentreOps(printer.Recorder());
}

std::string SelectLine(const FontRecord& font) {
  RecordedOp op;
  op.kind = Kind::SelectFont;
  op.font = font;
  return op.ToString();
}

std::string TextLine(int x, int y, const std::string& text, const FontRecord& font) {
  RecordedOp op;
  op.kind = Kind::TextOut;
  op.at = {x, y};
  op.text = text;
  op.font = font;
  return op.ToString();
}

// ---------------------------------------------------------------------------------------------
// Seat sides

// A 4800 x 6400 page: m 960, dv 640, dh 576. Widths are set odd so that
// every halving drops a half.
TEST(SeatSideTest, NamesAndInstructionsStandAlongTheirEdges) {
  struct Case {
    Side side;
    std::string name;
    int nameWidth;
    std::string instruction;  // as on table 1 of the 2-table Howell
    int instructionWidth;
    Point nameAt;
    Point instructionAt;
  };
  const std::vector<Case> cases = {
      // ((4800 - 1001) div 2, 5440), ((4800 - 1105) div 2, 6080)
      {South, "SOUTH", 1001, kStationary, 1105, {1899, 5440}, {1847, 6080}},
      // (3840, (6400 - 777) div 2 + 777), (4416, (6400 - 1333) div 2 + 1333)
      {East, "EAST", 777, "Go Next to Table 2 N/S", 1333, {3840, 3588}, {4416, 3866}},
      // ((4800 - 1203) div 2 + 1203, 960), ((4800 - 1105) div 2 + 1105, 320)
      {North, "NORTH", 1203, kStationary, 1105, {3001, 960}, {2952, 320}},
      // (960, (6400 - 899) div 2), (384, (6400 - 1333) div 2)
      {West, "WEST", 899, "Go Next to Table 2 N/S", 1333, {960, 2750}, {384, 2533}},
  };
  for (const bool howell : {true, false}) {
    for (const Case& c : cases) {
      CardOnCanvas card;
      card.canvas.SetTextWidth(c.name, c.nameWidth);
      card.canvas.SetTextWidth(c.instruction, c.instructionWidth);
      DrawSeatSide(card.job, c.side, howell ? &c.instruction : nullptr);

      SCOPED_TRACE(std::string(howell ? "Howell" : "Mitchell") + ", side " +
                   std::to_string(SideNumber(c.side)) + "\n" + card.canvas.Dump());
      const std::vector<RecordedOp> texts = card.canvas.TextsDrawn();
      ASSERT_FALSE(texts.empty());
      EXPECT_EQ(texts[0].text, c.name);
      EXPECT_EQ(texts[0].at, c.nameAt);
      EXPECT_EQ(texts[0].font, Font(card.job.SeatFont, c.side));
      if (howell) {
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[1].text, c.instruction);
        EXPECT_EQ(texts[1].at, c.instructionAt);
        EXPECT_EQ(texts[1].font, Font(card.job.InstructionFont, c.side));
      } else {
        // A Mitchell card has nothing between a name and its edge.
        for (std::size_t i = 1; i < texts.size(); ++i) {
          EXPECT_EQ(texts[i].text, "");
        }
      }
    }
  }
}

// The instruction is measured in its own font before the name's font is selected, and its font
// is selected again to draw it. With the recording canvas's metrics a text measured in the wrong
// font is three times too wide or narrow, so the positions show a wrong order too.
TEST(SeatSideTest, EachTextIsMeasuredAndDrawnInItsOwnFont) {
  CardOnCanvas card;
  const std::string instruction = "Go Next to Table 1 N/S";  // 7 tables, table 7, N/S pair
  DrawSeatSide(card.job, South, &instruction);

  const FontRecord seat = Font(card.job.SeatFont, South);                    // height 384
  const FontRecord instructionFont = Font(card.job.InstructionFont, South);  // height 128
  const std::vector<std::string> expected = {
      SelectLine(instructionFont),
      SelectLine(seat),
      TextLine((4800 - 5 * 192) / 2, 5440, "SOUTH", seat),
      SelectLine(instructionFont),
      TextLine((4800 - 22 * 64) / 2, 6080, instruction, instructionFont),
  };
  EXPECT_EQ(DrawingLines(card.canvas), expected) << card.canvas.Dump();
}

TEST(SeatSideTest, MitchellSideSelectsTheNameFontFirst) {
  CardOnCanvas card;
  DrawSeatSide(card.job, North, nullptr);
  const std::vector<std::string> lines = DrawingLines(card.canvas);
  ASSERT_GE(lines.size(), 2u) << card.canvas.Dump();
  EXPECT_EQ(lines[0], SelectLine(Font(card.job.SeatFont, North))) << card.canvas.Dump();
  EXPECT_EQ(lines[1],
            TextLine((4800 - 5 * 192) / 2 + 5 * 192, 960, "NORTH", Font(card.job.SeatFont, North)))
      << card.canvas.Dump();
}

// m = round(0.15 H), dv = round(0.1 H), dh = round(0.12 W), each with its factor held in extended
// precision: 6430 and 6030 give m 965 and 905 where double precision gives 964 and 904; 6005 gives
// dv 600 where a double factor in an extended product gives 601.
TEST(SeatSideTest, EdgeDistancesRoundInExtendedPrecision) {
  struct Case {
    int width, height, m, dv, dh;
  };
  const Case cases[] = {
      {4800, 6400, 960, 640, 576}, {4800, 6430, 965, 643, 576}, {4800, 6410, 962, 641, 576},
      {4800, 6030, 905, 603, 576}, {4750, 6005, 901, 600, 570},
  };
  const std::string instruction = kStationary;
  for (const Case& c : cases) {
    CardOnCanvas card(c.width, c.height);
    for (Side side : kSides) {
      DrawSeatSide(card.job, side, &instruction);
    }
    SCOPED_TRACE("W " + std::to_string(c.width) + ", H " + std::to_string(c.height) + "\n" +
                 card.canvas.Dump());
    const std::vector<RecordedOp> texts = card.canvas.TextsDrawn();
    ASSERT_EQ(texts.size(), 8u);
    // Name, then instruction, for South, East, North, West.
    EXPECT_EQ(texts[0].at.y, c.height - c.m);
    EXPECT_EQ(texts[1].at.y, c.height - c.m + c.dv);
    EXPECT_EQ(texts[2].at.x, c.width - c.m);
    EXPECT_EQ(texts[3].at.x, c.width - c.m + c.dh);
    EXPECT_EQ(texts[4].at.y, c.m);
    EXPECT_EQ(texts[5].at.y, c.m - c.dv);
    EXPECT_EQ(texts[6].at.x, c.m);
    EXPECT_EQ(texts[7].at.x, c.m - c.dh);
  }
}

// ---------------------------------------------------------------------------------------------
// Whole sets through the card loop: what each seat side says is worked out from the whole
// schedule before the sides are drawn.

struct PrintedSet {
  RecordingPrinter printer;
};

// The Howell cards of `pairs` pairs with the rounds and boards a round it offers.
void PrintHowellSet(PrintedSet& set, int pairs) {
  const HowellConfig& config = HowellConfigOf(pairs);
  PrintJob(set.printer,
           HowellJob(pairs, config.Rounds, config.BoardsPerRound, JobPages::TableCards));
}

// Every side of every table of every Howell: the text tells the pair where the schedule seats it
// next, centred by its own width; both sides of a pair read the same.
TEST(CardSetTest, EveryCardTellsEachPairWhereToGo) {
  CardOnCanvas slots;  // the font slots of a 4800 x 6400 page, as the job fills them
  for (int pairs = kMinHowellPairs; pairs <= kMaxHowellPairs; ++pairs) {
    PrintedSet set;
    PrintHowellSet(set, pairs);
    const RecordingCanvas& canvas = set.printer.Recorder();
    const Seating seating = Seats(pairs);
    const int tables = static_cast<int>(seating[0].size());
    ASSERT_EQ(set.printer.PagesEnded(), tables) << pairs << " pairs";
    for (int table = 1; table <= tables; ++table) {
      const bool switchSeats = StationaryPairSwitches(seating, table);
      const std::vector<RecordedOp> page = TextsOnPage(canvas, table);
      for (Side side : kSides) {
        SCOPED_TRACE(std::to_string(pairs) + " pairs, table " + std::to_string(table) + ", side " +
                     std::to_string(SideNumber(side)));
        const std::vector<RecordedOp> texts = TextsIn(page, Font(slots.job.InstructionFont, side));
        ASSERT_EQ(texts.size(), 1u) << canvas.Dump();
        // South and North speak to the North/South pair, East and West to the East/West pair.
        const std::string expected =
            ExpectedInstruction(RouteOf(seating, table, SideNumber(side) % 2), switchSeats);
        EXPECT_EQ(texts[0].text, expected);
        const int iw = static_cast<int>(expected.size()) * 64;
        if (side == South) {
          EXPECT_EQ(texts[0].at, (Point{(4800 - iw) / 2, 6080}));
        }
      }
    }
  }
}

TEST(CardSetTest, NamedInstructionsReadAsWritten) {
  struct Case {
    int pairs, table;
    Side side;
    std::string text;
  };
  const std::vector<Case> cases = {
      {4, 1, South, kStationary},
      {4, 1, North, kStationary},
      {4, 1, East, "Go Next to Table 2 N/S"},
      {4, 1, West, "Go Next to Table 2 N/S"},
      {4, 2, South, "Go Next to Table 2 E/W"},
      {4, 2, East, "Go Next to Table 1 E/W"},
      {5, 3, North, "Go Next to Table 1 E/W"},
      {5, 3, West, "Go Next to Table 2 N/S"},
      {6, 3, South, "Go Next to Table 1 E/W"},
      {6, 3, East, "Go Next to Table 2 N/S"},
      {11, 1, South, kStationary},
      {11, 2, South, kSwitch},
      {11, 3, North, kSwitch},
      {12, 2, North, kSwitch},
      {12, 3, South, kSwitch},
      {12, 4, South, "Go Next to Table 1 E/W"},
      {11, 5, South, "Go Next to Table 3"},
      {12, 5, North, "Go Next to Table 3"},
      {11, 6, North, "Go Next to Table 2"},
      {12, 6, South, "Go Next to Table 2"},
      {12, 2, East, "Go Next to Table 6 E/W"},
      {13, 7, South, "Go Next to Table 1 N/S"},
      {14, 7, North, "Go Next to Table 1 N/S"},
      {14, 7, East, "Go Next to Table 2 N/S"},
      {14, 4, South, kStationary},
  };
  CardOnCanvas slots;
  for (const Case& c : cases) {
    PrintedSet set;
    PrintHowellSet(set, c.pairs);
    const std::vector<RecordedOp> texts = TextsIn(TextsOnPage(set.printer.Recorder(), c.table),
                                                  Font(slots.job.InstructionFont, c.side));
    ASSERT_EQ(texts.size(), 1u) << set.printer.Recorder().Dump();
    EXPECT_EQ(texts[0].text, c.text)
        << c.pairs << " pairs, table " << c.table << ", side " << SideNumber(c.side);
  }
}

// The schedule of card 2 of the 6-table Howell switches seats only from round 4 on; the card says
// so all the same when fewer rounds are played.
TEST(CardSetTest, SwitchSeatsHoldsBeforeTheFirstSwitchedRound) {
  PrintedSet set;
  PrintJob(set.printer, HowellJob(12, 3, 3, JobPages::TableCards));
  CardOnCanvas slots;
  for (Side side : {South, North}) {
    const std::vector<RecordedOp> texts =
        TextsIn(TextsOnPage(set.printer.Recorder(), 2), Font(slots.job.InstructionFont, side));
    ASSERT_EQ(texts.size(), 1u) << set.printer.Recorder().Dump();
    EXPECT_EQ(texts[0].text, kSwitch);
  }
}

// A Mitchell card carries its centre, the four names where a Howell card has them, and the
// corners: nothing else, and the same centre on every card.
TEST(CardSetTest, MitchellCardsCarryNamesAndNoInstructions) {
  CardOnCanvas howell;  // the names as a Howell card places them
  std::vector<Point> namesAt;
  const std::string instruction = kStationary;
  for (Side side : kSides) {
    DrawSeatSide(howell.job, side, &instruction);
    const std::vector<RecordedOp> names =
        TextsIn(howell.canvas.TextsDrawn(), Font(howell.job.SeatFont, side));
    ASSERT_EQ(names.size(), 1u) << howell.canvas.Dump();
    namesAt.push_back(names[0].at);
  }

  struct Case {
    int tables;
    bool lastTableOnly;
    std::string section;
    int firstTable, lastTable;
  };
  const Case cases[] = {{3, false, "AB", 1, 3}, {2, true, "C", 2, 2}};
  for (const Case& c : cases) {
    PrintedSet set;
    PrintJob(set.printer, MitchellCardsJob(c.tables, c.section, c.lastTableOnly));
    const RecordingCanvas& canvas = set.printer.Recorder();
    SCOPED_TRACE(canvas.Dump());
    std::vector<std::string> firstCentre;
    for (int page = 1; page <= c.lastTable - c.firstTable + 1; ++page) {
      const std::string table = std::to_string(c.firstTable + page - 1);
      const std::vector<RecordedOp> texts = TextsOnPage(canvas, page);
      std::vector<std::string> centre;
      int names = 0;
      for (const RecordedOp& op : texts) {
        if (op.text.empty()) {
          continue;
        }
        const int turn = op.font.escapement / 900;
        if (op.font == Font(howell.job.SeatFont, static_cast<Side>(turn)) &&
            op.text == SeatNames[turn]) {
          EXPECT_EQ(op.at, namesAt[turn]) << op;
          ++names;
        } else if (op.text == c.section || op.text == "Section") {
          RecordedOp unpaged = op;
          unpaged.page = 0;
          centre.push_back(unpaged.ToString());
        } else {
          EXPECT_TRUE(op.text == "Table" || op.text == table) << "unexpected text: " << op;
        }
      }
      EXPECT_EQ(names, 4) << "page " << page;
      EXPECT_EQ(centre.size(), 2u) << "page " << page;
      if (page == 1) {
        firstCentre = centre;
      } else {
        EXPECT_EQ(centre, firstCentre) << "page " << page;
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Howell centre, from whole jobs of one table

// A 4800 x 6400 page: TitleFont 211, "Howell Movement" 211 high, "Boards" 109
// high, HeaderWidth 1290, 9 rounds (5 tables, table 1, 3 boards a round).
TEST(HowellCentreTest, DrawsA4800By6400CentreExactly) {
  const std::vector<RecordedOp> centre = HowellCentre(10, 9, 3, 1, [](RecordingCanvas& canvas) {
    canvas.SetTextHeight("Howell Movement", 211);
    canvas.SetTextHeight("Boards", 109);
    canvas.SetTextWidth(kHeaderReference, 1290);
    // Odd widths, so that centring a cell on its column drops a half.
    canvas.SetTextWidth("Round", 301);
    canvas.SetTextWidth("N/S", 201);
    canvas.SetTextWidth("E/W", 203);
    canvas.SetTextWidth("Boards", 355);
  });

  const FontRecord title = Font("Times New Roman", 211, 300, North);
  const FontRecord credit = Font("Times New Roman", 84, 100, North);
  const int creditWidth = static_cast<int>(kCredit.size()) * 42;  // characters of 42
  const FontRecord grid = Font("Arial", 109, 200, North);
  std::vector<std::string> expected = {
      SelectLine(title),
      TextLine((4800 - 735) / 2 + 735, 4800, "5 Table", title),  // 7 characters of 105
      TextLine((4800 - 1575) / 2 + 1575, 4589, "Howell Movement", title),
      SelectLine(credit),
      TextLine((4800 - creditWidth) / 2 + creditWidth, 4272, kCredit, credit),
      SelectLine(grid),
      "p0 PenWidth 6",
      "p0 Rectangle (1594, 3904)-(3206, 2412)",
  };
  const int columnX[4] = {2923, 2601, 2343, 1891};
  const std::vector<std::array<std::string, 4>> rows = {
      {"Round", "N/S", "E/W", "Boards"},
      {"1", "7", "3", "1-3"},
      {"2", "8", "4", "4-6"},
      {"3", "9", "5", "7-9"},
      {"4", "1", "6", "10-12"},
      {"5", "2", "7", "13-15"},
      {"6", "3", "8", "16-18"},
      {"7", "4", "9", "19-21"},
      {"8", "5", "1", "22-24"},
      {"9", "6", "2", "25-27"},
  };
  const std::array<int, 4> headerWidths = {301, 201, 203, 355};
  for (int r = 0; r <= 9; ++r) {
    for (int c = 0; c < 4; ++c) {
      const std::string& text = rows[r][c];
      const int w = r == 0 ? headerWidths[c] : static_cast<int>(text.size()) * 54;
      expected.push_back(TextLine(columnX[c] + w / 2, 3840 - r * 136, text, grid));
    }
  }
  // Row 9 stands at RowY[9] = 2616.
  EXPECT_EQ(DrawingLines(centre), expected);
}

// Extended precision and ties: H 6000 with HeaderWidth 1010 and "Boards" 108 high gives
// 0.25 x 1010 = 252.5 -> 252, 0.45 x 1010 -> 454 (455 with a double factor), RowHeight 135 and a
// box bottom of 3317 (3316 with a double 1.05 or 0.6 H rounded first); H 6150 puts the title at
// 4612 (4612.5), "Howell Movement" at 4410 (4409.5, not 4612 - 203), the credit at 4105 and the
// box top at 3752 (3751 with a double 0.61).
TEST(HowellCentreTest, LengthsRoundInExtendedPrecision) {
  struct Case {
    int height, headerWidth, boardsHeight;
    int titleY, movementY, creditY, creditHeight;
    std::array<int, 4> columnX;
    int rowY0, rowHeight;
    Point boxFrom, boxTo;
  };
  const Case cases[] = {
      {6000,
       1010,
       108,
       4500,
       4302,
       4005,
       79,
       {2789, 2537, 2335, 1981},
       3600,
       135,
       {1769, 3660},
       {3031, 3317}},
      {6150,
       1290,
       105,
       4612,
       4410,
       4105,
       81,
       {2923, 2601, 2343, 1891},
       3690,
       131,
       {1594, 3752},
       {3206, 3690 - 275}},
  };
  for (const Case& c : cases) {
    // Table 1 of 3 tables, round 1: 6 v 1 on boards 1-5. Every cell 100 wide.
    const std::vector<RecordedOp> centre = HowellCentre(
        6, 1, 5, 1,
        [&](RecordingCanvas& canvas) {
          canvas.SetTextWidth(kHeaderReference, c.headerWidth);
          canvas.SetTextHeight("Boards", c.boardsHeight);
          for (const char* cell : {"Round", "N/S", "E/W", "Boards", "1", "6", "1-5"}) {
            canvas.SetTextWidth(cell, 100);
          }
        },
        c.height);
    SCOPED_TRACE("H " + std::to_string(c.height));

    const std::vector<RecordedOp> texts = TextsIn(centre);
    ASSERT_EQ(texts.size(), 3u + 8u);
    EXPECT_EQ(texts[0].at.y, c.titleY);
    EXPECT_EQ(texts[1].at.y, c.movementY);
    EXPECT_EQ(texts[2].at.y, c.creditY);
    EXPECT_EQ(texts[2].font.height, c.creditHeight);
    for (int r = 0; r <= 1; ++r) {
      for (int col = 0; col < 4; ++col) {
        const RecordedOp& cell = texts[3 + r * 4 + col];
        EXPECT_EQ(cell.at.x, c.columnX[col] + 50) << cell;
        EXPECT_EQ(cell.at.y, c.rowY0 - r * c.rowHeight) << cell;
      }
    }
    std::vector<RecordedOp> boxes;
    for (const RecordedOp& op : centre) {
      if (op.kind == Kind::Rectangle) {
        boxes.push_back(op);
      }
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].at, c.boxFrom);
    EXPECT_EQ(boxes[0].to, c.boxTo);
  }
}

// Only rows 0 to the rounds played are drawn, and the box ends just after the last of them; rows
// 10 and 11 of the 5½- and 6-table cards carry only their round number.
TEST(HowellCentreTest, RowsAndBoxFollowTheRoundsPlayed) {
  struct Case {
    int pairs, table, rounds, boxBottom;
  };
  // RowHeight 136; the bottom is round(3840 - (rounds + 1) x 142.8).
  const Case cases[] = {
      {11, 1, 0, 3697},  {12, 4, 1, 3554},  {11, 2, 9, 2412},
      {12, 3, 10, 2269}, {11, 1, 11, 2126}, {12, 6, 11, 2126},
  };
  CardOnCanvas slots;  // the font slots of a 4800 x 6400 page
  for (const Case& c : cases) {
    const std::vector<RecordedOp> centre = HowellCentre(c.pairs, c.rounds, 3, c.table);
    SCOPED_TRACE(std::to_string(c.pairs) + " pairs, rounds " + std::to_string(c.rounds));

    const std::vector<RecordedOp> cells = TextsIn(TextsIn(centre), Font(slots.job.GridFont, North));
    std::vector<std::vector<std::string>> rows(c.rounds + 1);
    for (const RecordedOp& op : cells) {
      const int offset = 3840 - op.at.y;
      ASSERT_EQ(offset % 136, 0) << op;
      const int r = offset / 136;
      ASSERT_TRUE(r >= 0 && r <= c.rounds) << "row " << r << " drawn: " << op;
      rows[r].push_back(op.text);
    }
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Round", "N/S", "E/W", "Boards"}));
    for (int r = 1; r <= c.rounds; ++r) {
      ASSERT_FALSE(rows[r].empty()) << "row " << r;
      EXPECT_EQ(rows[r][0], std::to_string(r));
      EXPECT_EQ(rows[r].size(), r <= 9 ? 4u : 1u) << "row " << r;
    }
    std::vector<RecordedOp> boxes;
    for (const RecordedOp& op : centre) {
      if (op.kind == Kind::Rectangle) {
        boxes.push_back(op);
      }
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].at.y, 3904);
    EXPECT_EQ(boxes[0].to.y, c.boxBottom);
    // The last row's text runs up to its y less its height (109); the box lies beyond it.
    EXPECT_LT(boxes[0].to.y, 3840 - c.rounds * 136 - 109);
  }
}

// The rows of a few cards word for word: the relays of the 2-table Howell, the set all three
// tables share in the last round of the 2½-table Howell and at no other time, and the 6-table
// card of a stationary pair that switches seats.
TEST(HowellCentreTest, ChosenCardsCarryTheseRows) {
  struct Case {
    int pairs, table, rounds, boards;
    std::vector<std::array<std::string, 4>> rows;  // after the headings
  };
  const Case cases[] = {
      {4,
       2,
       3,
       8,
       {{"1", "3", "2", "1-8 Relay"},
        {"2", "1", "3", "9-16 Relay"},
        {"3", "2", "1", "17-24 Relay"}}},
      {5,
       1,
       5,
       6,
       {{"1", "6", "1", "1-6"},
        {"2", "6", "2", "7-12"},
        {"3", "6", "3", "13-18"},
        {"4", "6", "4", "19-24"},
        {"5", "6", "5", "25-30 Relay"}}},
      {6,
       3,
       5,
       5,
       {{"1", "2", "5", "16-20"},
        {"2", "3", "1", "16-20"},
        {"3", "4", "2", "1-5"},
        {"4", "5", "3", "1-5"},
        {"5", "1", "4", "21-25 Relay"}}},
      {12,
       2,
       6,
       1,
       {{"1", "11", "4", "2"},
        {"2", "11", "5", "3"},
        {"3", "11", "6", "4"},
        {"4", "7", "11", "5"},
        {"5", "8", "11", "6"},
        {"6", "11", "9", "7"}}},
  };
  CardOnCanvas slots;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pairs) + " pairs, table " + std::to_string(c.table));
    const std::vector<RecordedOp> cells =
        TextsIn(TextsIn(HowellCentre(c.pairs, c.rounds, c.boards, c.table)),
                Font(slots.job.GridFont, North));
    std::vector<std::array<std::string, 4>> rows;
    for (std::size_t i = 4; i + 3 < cells.size(); i += 4) {
      rows.push_back({cells[i].text, cells[i + 1].text, cells[i + 2].text, cells[i + 3].text});
    }
    EXPECT_EQ(rows, c.rows);
  }
}

TEST(HowellCentreTest, TitleNamesTheHowell) {
  // By pairs, from 4.
  const char* const titles[] = {
      "2 Table", "2½ Table", "3 Table", "3½ Table", "4 Table", "4½ Table",
      "5 Table", "5½ Table", "6 Table", "6½ Table", "7 Table",
  };
  for (int pairs = kMinHowellPairs; pairs <= kMaxHowellPairs; ++pairs) {
    const HowellConfig& config = HowellConfigOf(pairs);
    const std::vector<RecordedOp> texts =
        TextsIn(HowellCentre(pairs, config.Rounds, config.BoardsPerRound, 1));
    ASSERT_GE(texts.size(), 3u) << pairs << " pairs";
    EXPECT_EQ(texts[0].text, titles[pairs - 4]);
    // "½" is one character, two bytes in UTF-8.
    const int w = static_cast<int>(texts[0].text.size() - (pairs % 2)) * 105;
    EXPECT_EQ(texts[0].at, (Point{(4800 - w) / 2 + w, 4800})) << pairs << " pairs";
    EXPECT_EQ(texts[1].text, "Howell Movement");
    EXPECT_EQ(texts[2].text, kCredit);
  }
}

// ---------------------------------------------------------------------------------------------
// Mitchell centre

// LetterHeight = round((0.4 - 0.06 n) x H): H 6400 and 6600, a blank counts
// as a character, and extended precision (H 3025 with one letter: 1028, 1029 with double factors;
// H 3075 with three: 677, where round(0.22 H) would give 676).
TEST(MitchellCentreTest, LetterHeightFollowsTheCharacterCount) {
  struct Case {
    int height;
    std::string section;
    int letterHeight;
  };
  const Case cases[] = {
      {6400, "", 2560},   {6400, "A", 2176}, {6400, "AB", 1792}, {6400, "ABC", 1408},
      {6600, "", 2640},   {6600, "A", 2244}, {6600, "AB", 1848}, {6600, "ABC", 1452},
      {6400, "A ", 1792}, {6400, " ", 2176}, {3025, "A", 1028},  {3075, "ABC", 677},
  };
  for (const Case& c : cases) {
    CardOnCanvas card(4800, c.height);
    DrawMitchellCentre(card.job, c.section);
    SCOPED_TRACE("H " + std::to_string(c.height) + ", \"" + c.section + "\"\n" +
                 card.canvas.Dump());
    const std::vector<std::string> lines = DrawingLines(card.canvas);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], SelectLine(Font("Times New Roman", c.letterHeight, 800, North)));
  }
}

// The letters centred on the page, "Section" directly above them as North reads it; odd sizes
// show the halvings.
TEST(MitchellCentreTest, LettersAreCentredWithSectionAbove) {
  struct Case {
    std::string section;
    int fontHeight;                 // the letters' cell: round((0.4 - 0.06 n) x 6400)
    int letterWidth, letterHeight;  // 0: the recording canvas's own metrics
    int wordWidth, wordHeight;
    Point lettersAt, wordAt;
  };
  const Case cases[] = {
      // "A" in 2176: w 1088, y (6400 + 2176) div 2; "Section" in 384: w 1344.
      {"A", 2176, 0, 0, 0, 0, {1856 + 1088, 4288}, {1728 + 1344, 4288 + 384}},
      // y = (6400 + 1791) halved, rounded down.
      {"AB", 1792, 2001, 1791, 1345, 385, {1399 + 2001, 4095}, {1727 + 1345, 4095 + 385}},
      // A blank counts: "C " is two characters high; its width is its own.
      {"C ",
       1792,
       1793,
       0,
       0,
       0,
       {1503 + 1793, (6400 + 1792) / 2},
       {3072, (6400 + 1792) / 2 + 384}},
  };
  for (const Case& c : cases) {
    CardOnCanvas card;
    if (c.letterWidth > 0) {
      card.canvas.SetTextWidth(c.section, c.letterWidth);
    }
    if (c.letterHeight > 0) {
      card.canvas.SetTextHeight(c.section, c.letterHeight);
    }
    if (c.wordWidth > 0) {
      card.canvas.SetTextWidth("Section", c.wordWidth);
      card.canvas.SetTextHeight("Section", c.wordHeight);
    }
    DrawMitchellCentre(card.job, c.section);
    const FontRecord letters = Font("Times New Roman", c.fontHeight, 800, North);
    const FontRecord word = Font("Arial", 384, 700, North);
    const std::vector<std::string> expected = {
        SelectLine(letters),
        TextLine(c.lettersAt.x, c.lettersAt.y, c.section, letters),
        SelectLine(word),
        TextLine(c.wordAt.x, c.wordAt.y, "Section", word),
    };
    EXPECT_EQ(DrawingLines(card.canvas), expected) << card.canvas.Dump();
  }
}

// With no letters "Section" still appears, placed from the height the canvas gives the empty
// text (here the font's cell height, 2560).
TEST(MitchellCentreTest, EmptySectionStillDrawsSection) {
  CardOnCanvas card;
  DrawMitchellCentre(card.job, "");
  const std::vector<RecordedOp> texts = card.canvas.TextsDrawn();
  std::vector<RecordedOp> marks;
  for (const RecordedOp& op : texts) {
    if (!op.text.empty()) {
      marks.push_back(op);
    }
  }
  ASSERT_EQ(marks.size(), 1u) << card.canvas.Dump();
  EXPECT_EQ(marks[0].text, "Section");
  EXPECT_EQ(marks[0].at, (Point{1728 + 1344, (6400 + 2560) / 2 + 384})) << card.canvas.Dump();
}

}  // namespace
}  // namespace ostrana
