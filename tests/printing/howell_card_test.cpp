// What a Howell card carries, before anything is drawn: the table's schedule row by row against
// the published schedules, and the words on its seat sides against the published next-table
// codes of each table.
#include "howell_card.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/literal_schedules.h"
#include "fixtures/next_table_moves.h"
#include "movements/movement_tables.h"
#include "printing/job.h"

namespace ostrana {
namespace {

using ::testing::HasSubstr;

constexpr const char* kStationary = "Remain Stationary";
constexpr const char* kSwitch = "Remain Here - Switch Seats as Indicated";

// The cards of a Howell job as the table cards' loop makes them: from the whole schedule, each
// showing the rounds played.
HowellCards CardsOf(int pairs, int rounds, int boardsPerRound) {
  const Job job = HowellJob(pairs, rounds, boardsPerRound, JobPages::TableCards);
  return HowellCards(job.movement.sections.front(), job.Played().sections.front().rounds);
}

// The Boards cell of set s of `boardsPerRound` boards: "first-last", the first alone for one
// board, then " Relay" where the set is shared.
std::string ExpectedBoards(int set, int boardsPerRound, bool relay) {
  const int first = (set - 1) * boardsPerRound + 1;
  std::string text = std::to_string(first);
  if (boardsPerRound > 1) {
    text += "-" + std::to_string(first + boardsPerRound - 1);
  }
  return relay ? text + " Relay" : text;
}

// What the seat sides of a code say; `switching`: the table's stationary pair switches seats.
std::string ExpectedSide(int code, bool switching) {
  const fixtures::NextTableMove move = fixtures::ReadCode(code, 0);
  switch (move.seat) {
    case fixtures::NextSeat::Same:
      return switching ? kSwitch : kStationary;
    case fixtures::NextSeat::AsScheduled:
      return "Go Next to Table " + std::to_string(move.table);
    case fixtures::NextSeat::NorthSouth:
      return "Go Next to Table " + std::to_string(move.table) + " N/S";
    case fixtures::NextSeat::EastWest:
      return "Go Next to Table " + std::to_string(move.table) + " E/W";
  }
  return {};
}

bool IsSwitching(int pairs, int table) {
  const std::vector<int> tables = fixtures::SwitchingTables(pairs);
  return std::find(tables.begin(), tables.end(), table) != tables.end();
}

const HowellCardRow kHeadings{"Round", "N/S", "E/W", "Boards"};

// ---------------------------------------------------------------------------------------------
// Every card of every Howell against the published schedule and codes.

struct CardCase {
  int pairs;
  int boardsPerRound;
};

void PrintTo(const CardCase& c, std::ostream* os) {
  *os << c.pairs << " pairs, " << c.boardsPerRound << " boards a round";
}

class HowellCardOf : public ::testing::TestWithParam<CardCase> {
 protected:
  int pairs() const { return GetParam().pairs; }
  int tables() const { return (pairs() + 1) / 2; }
};

TEST_P(HowellCardOf, RowsAreThePublishedScheduleOfTheTable) {
  const int bpr = GetParam().boardsPerRound;
  const int rounds = HowellConfigOf(pairs()).MaxRounds;
  const std::vector<std::vector<fixtures::LiteralCell>> literal = fixtures::HowellCells(pairs());
  const int k = static_cast<int>(literal.size());
  const HowellCards cards = CardsOf(pairs(), rounds, bpr);
  for (int table = 1; table <= tables(); ++table) {
    SCOPED_TRACE("table " + std::to_string(table));
    const HowellCard card = cards.CardOf(table);
    ASSERT_EQ(static_cast<int>(card.rows.size()), rounds + 1);
    EXPECT_EQ(card.rows[0], kHeadings);
    for (int r = 1; r <= rounds; ++r) {
      HowellCardRow expected{std::to_string(r), "", "", ""};
      if (r <= k) {
        // The absent pair of a half table keeps its number, as the full Howell seats it.
        const fixtures::LiteralCell& cell = literal[r - 1][table - 1];
        expected = {std::to_string(r), std::to_string(cell.northSouth),
                    std::to_string(cell.eastWest), ExpectedBoards(cell.set, bpr, cell.relay)};
      }
      EXPECT_EQ(card.rows[r], expected) << "round " << r;
    }
  }
}

TEST_P(HowellCardOf, SidesSayThePublishedNextTableMoves) {
  const std::vector<fixtures::TableCodes>& codes = fixtures::NextTableCodes(pairs());
  ASSERT_EQ(static_cast<int>(codes.size()), tables());
  // The moves are told from the whole schedule, however few of its rounds are shown.
  for (int rounds : {0, 1, 3, static_cast<int>(HowellConfigOf(pairs()).MaxRounds)}) {
    const HowellCards cards = CardsOf(pairs(), rounds, GetParam().boardsPerRound);
    for (int table = 1; table <= tables(); ++table) {
      const HowellCard card = cards.CardOf(table);
      for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(card.sides[side],
                  ExpectedSide(codes[table - 1][side], IsSwitching(pairs(), table)))
            << rounds << " rounds, table " << table << ", side " << side;
      }
    }
  }
}

std::vector<CardCase> AllHowells() {
  std::vector<CardCase> cases;
  for (int pairs = kMinHowellPairs; pairs <= kMaxHowellPairs; ++pairs) {
    for (int bpr : {1, 3, 10}) {
      cases.push_back({pairs, bpr});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(AllHowells, HowellCardOf, ::testing::ValuesIn(AllHowells()),
                         [](const auto& param_info) {
                           return std::to_string(param_info.param.pairs) + "Pairs_" +
                                  std::to_string(param_info.param.boardsPerRound) + "Boards";
                         });

TEST(HowellCard, AHalfTableCardIsTheFullHowellsUnderItsOwnTitle) {
  for (int half : {5, 7, 9, 11, 13}) {
    for (int rounds : {0, 3, static_cast<int>(HowellConfigOf(half).MaxRounds)}) {
      for (int bpr : {1, 2, 6}) {
        const HowellCards halfCards = CardsOf(half, rounds, bpr);
        const HowellCards fullCards = CardsOf(half + 1, rounds, bpr);
        for (int table = 1; table <= (half + 1) / 2; ++table) {
          SCOPED_TRACE(std::to_string(half) + " pairs, " + std::to_string(rounds) +
                       " rounds, table " + std::to_string(table));
          const HowellCard h = halfCards.CardOf(table);
          const HowellCard f = fullCards.CardOf(table);
          EXPECT_EQ(h.rows, f.rows);
          EXPECT_EQ(h.sides, f.sides);
          EXPECT_NE(h.tablesTitle, f.tablesTitle);
        }
      }
    }
  }
}

TEST(HowellCard, TitledByItsTablesWithTheLatin1HalfSign) {
  const char* titles[] = {"2 Table", "2½ Table", "3 Table", "3½ Table", "4 Table", "4½ Table",
                          "5 Table", "5½ Table", "6 Table", "6½ Table", "7 Table"};
  for (int pairs = 4; pairs <= 14; ++pairs) {
    const HowellCards cards = CardsOf(pairs, 1, 2);
    for (int table = 1; table <= (pairs + 1) / 2; ++table) {
      EXPECT_EQ(cards.CardOf(table).tablesTitle, titles[pairs - 4]) << pairs << ", " << table;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Cards read as printed.

TEST(HowellCard, ThreeTableRowsOfTheSecondTable) {
  const HowellCard card = CardsOf(6, 5, 5).CardOf(2);
  const std::vector<HowellCardRow> rows{
      kHeadings,
      {"1", "4", "3", "6-10"},
      {"2", "5", "4", "11-15"},
      {"3", "1", "5", "6-10"},
      {"4", "2", "1", "11-15"},
      {"5", "3", "2", "21-25 Relay"},
  };
  EXPECT_EQ(card.rows, rows);
  EXPECT_EQ(card.sides,
            (std::array<std::string, 2>{"Go Next to Table 2 E/W", "Go Next to Table 3 N/S"}));
}

TEST(HowellCard, TwoTableFirstTableRelaysEveryRound) {
  const HowellCard card = CardsOf(4, 3, 8).CardOf(1);
  const std::vector<HowellCardRow> rows{
      kHeadings,
      {"1", "4", "1", "1-8 Relay"},
      {"2", "4", "2", "9-16 Relay"},
      {"3", "4", "3", "17-24 Relay"},
  };
  EXPECT_EQ(card.rows, rows);
  EXPECT_EQ(card.sides, (std::array<std::string, 2>{kStationary, "Go Next to Table 2 N/S"}));
}

TEST(HowellCard, TwoAndAHalfTablesShowTheAbsentPairAtTableOne) {
  const HowellCard card = CardsOf(5, 5, 6).CardOf(1);
  ASSERT_EQ(card.rows.size(), 6u);
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(card.rows[r][1], "6") << "round " << r;
    EXPECT_EQ(card.rows[r][2], std::to_string(r)) << "round " << r;
  }
  EXPECT_EQ(card.rows[5][3], "25-30 Relay");
  EXPECT_EQ(card.sides[0], kStationary);
}

TEST(HowellCard, LastBoardsOfTheSevenTableSchedule) {
  EXPECT_EQ(CardsOf(14, 13, 10).CardOf(1).rows.at(13)[3], "121-130");
  EXPECT_EQ(CardsOf(13, 13, 1).CardOf(1).rows.at(13)[3], "13");
  EXPECT_EQ(CardsOf(14, 13, 1).CardOf(7).rows.at(1)[3], "7");
}

TEST(HowellCard, NoRoundsShownLeavesTheHeadingsAlone) {
  for (int pairs = 4; pairs <= 14; ++pairs) {
    const HowellCards cards = CardsOf(pairs, 0, 2);
    for (int table = 1; table <= (pairs + 1) / 2; ++table) {
      EXPECT_EQ(cards.CardOf(table).rows, std::vector<HowellCardRow>{kHeadings})
          << pairs << " pairs, table " << table;
    }
  }
}

// A card shows rows to the rounds played: past the schedule (5½ and 6 tables may play 11 rounds of
// a 9-round schedule) a row has its round number alone.
TEST(HowellCard, RowsRunToTheRoundsPlayedAndPairsToTheScheduleLength) {
  struct Case {
    const char* name;
    int pairs, table, rounds;
  };
  const Case cases[] = {
      {"fewer rounds than the schedule", 14, 1, 5},
      {"one round", 6, 3, 1},
      {"all 16 rows", 8, 3, 16},
      {"6 tables, 11 rounds", 12, 2, 11},
      {"5 and a half tables, 10 rounds", 11, 6, 10},
      {"6 tables, 11 rounds, table 1", 12, 1, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HowellCard card = CardsOf(c.pairs, c.rounds, 3).CardOf(c.table);
    const int k = static_cast<int>(fixtures::HowellSchedule(c.pairs).size());
    ASSERT_EQ(static_cast<int>(card.rows.size()), c.rounds + 1);
    for (int r = 1; r <= c.rounds; ++r) {
      EXPECT_EQ(card.rows[r][0], std::to_string(r)) << "row " << r;
      for (int col = 1; col < kHowellCardColumns; ++col) {
        EXPECT_EQ(card.rows[r][col].empty(), r > k) << "row " << r << " column " << col;
      }
    }
  }
}

// Table 2 of 6 tables, 3 rounds played: the first switched round is not shown, yet the card
// still says its stationary pair switches; the rounds shown seat pair 11 North/South.
TEST(HowellCard, SwitchingTableBeforeItsFirstSwitchedRound) {
  const HowellCard card = CardsOf(12, 3, 3).CardOf(2);
  ASSERT_EQ(card.rows.size(), 4u);
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(card.rows[r][1], "11");
  }
  EXPECT_EQ(card.sides, (std::array<std::string, 2>{kSwitch, "Go Next to Table 6 E/W"}));
  // Round 4, shown when played, turns it round.
  EXPECT_EQ(CardsOf(12, 4, 3).CardOf(2).rows[4][2], "11");
}

TEST(HowellCard, NamedSidesReadAsWritten) {
  struct Case {
    int pairs, table, side;
    const char* text;
  };
  const Case cases[] = {
      {4, 2, 0, "Go Next to Table 2 E/W"},
      {4, 2, 1, "Go Next to Table 1 E/W"},
      {5, 3, 0, "Go Next to Table 1 E/W"},
      {7, 1, 0, kStationary},
      {10, 3, 0, kStationary},
      {9, 4, 1, "Go Next to Table 1 N/S"},
      {11, 5, 0, "Go Next to Table 3"},
      {12, 6, 0, "Go Next to Table 2"},
      {12, 3, 0, kSwitch},
      {12, 1, 0, kStationary},
      {14, 7, 0, "Go Next to Table 1 N/S"},
      {13, 4, 0, kStationary},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CardsOf(c.pairs, 1, 2).CardOf(c.table).sides[c.side], c.text)
        << c.pairs << " pairs, table " << c.table << ", side " << c.side;
  }
}

// ---------------------------------------------------------------------------------------------
// A section whose moves differ from round to round cannot be told once on the seat sides.

TEST(HowellCard, RefusesMovesThatAreNotTheSameAfterEveryRound) {
  // Two tables, pairs 1 to 4: pair 1 stays at table 1 North/South. The N/S pair of table 2 goes
  // to table 1 E/W after round 1 but to table 2 E/W after round 2.
  Section section = Section::Empty("A", 2, 3);
  section.At(1, 1) = {1, 2, {{1, 1}}};
  section.At(1, 2) = {3, 4, {{2, 2}}};
  section.At(2, 1) = {1, 3, {{3, 3}}};
  section.At(2, 2) = {2, 4, {{1, 1}}};
  section.At(3, 1) = {1, 4, {{2, 2}}};
  section.At(3, 2) = {3, 2, {{3, 3}}};
  try {
    HowellCards cards(section, 3);
    ADD_FAILURE() << "told the moves of table 2 once";
  } catch (const std::invalid_argument& e) {
    EXPECT_THAT(e.what(), HasSubstr("table 2"));
  }
}

}  // namespace
}  // namespace ostrana
