#include "movements/howell_schedules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/literal_schedules.h"
#include "movements/movement_tables.h"

namespace ostrana {
namespace {

using ::testing::HasSubstr;

// ---------------------------------------------------------------------------------------------
// The expected schedules are the literal ones; the half-table configuration before a full one
// must print the same.

using fixtures::LiteralCell;
using fixtures::LiteralSchedule;
using fixtures::ParseRound;

// The Boards text of set s of `boardsPerRound` boards, worked out here independently.
std::string ExpectedBoards(int set, int boardsPerRound, bool relay) {
  const int first = (set - 1) * boardsPerRound + 1;
  std::string text = std::to_string(first);
  if (boardsPerRound > 1) {
    text += "-" + std::to_string(first + boardsPerRound - 1);
  }
  return relay ? text + " Relay" : text;
}

int Cards(int howellIndex) {
  return HowellConfigs[howellIndex].Cards;
}

std::string GridDump(const ScheduleGrid& grid) {
  std::string out;
  for (int r = 0; r < kScheduleRows; ++r) {
    for (int c = 0; c < kScheduleColumns; ++c) {
      out += "[" + grid.Cell(r, c) + "]";
    }
    out += "\n";
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Every cell of every table of every configuration against the expected schedules.

class ScheduleCells : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ScheduleCells, MatchTheExpectedScheduleCellForCell) {
  const auto [howellIndex, boardsPerRound] = GetParam();
  const std::vector<std::string>& expected = LiteralSchedule(howellIndex);
  const int rounds = HowellConfigs[howellIndex].MaxRounds;
  const int k = static_cast<int>(expected.size());
  ASSERT_EQ(ScheduleLength(howellIndex), k);

  for (int table = 1; table <= Cards(howellIndex); ++table) {
    SCOPED_TRACE("table " + std::to_string(table));
    ScheduleGrid grid;
    FillScheduleGrid(howellIndex, table, rounds, boardsPerRound, grid);
    for (int r = 1; r <= k; ++r) {
      const std::vector<LiteralCell> cells = ParseRound(expected[r - 1]);
      ASSERT_EQ(static_cast<int>(cells.size()), Cards(howellIndex));
      const LiteralCell& cell = cells[table - 1];
      EXPECT_EQ(grid.Cell(r, 0), std::to_string(r)) << "round " << r;
      EXPECT_EQ(grid.Cell(r, 1), std::to_string(cell.northSouth)) << "round " << r;
      EXPECT_EQ(grid.Cell(r, 2), std::to_string(cell.eastWest)) << "round " << r;
      EXPECT_EQ(grid.Cell(r, 3), ExpectedBoards(cell.set, boardsPerRound, cell.relay))
          << "round " << r;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllConfigurations, ScheduleCells,
                         ::testing::Combine(::testing::Range(0, kHowellConfigCount),
                                            ::testing::Values(1, 3, 10)),
                         [](const auto& param_info) {
                           return "Howell" + std::to_string(std::get<0>(param_info.param)) + "_" +
                                  std::to_string(std::get<1>(param_info.param)) + "Boards";
                         });

TEST(ScheduleGrid, HalfTableConfigurationsPrintTheirFullPartnersGrids) {
  for (int half : {1, 3, 5, 7, 9}) {
    for (int table = 1; table <= Cards(half); ++table) {
      for (int rounds : {0, 3, static_cast<int>(HowellConfigs[half].MaxRounds)}) {
        for (int boards : {1, 2, 6}) {
          ScheduleGrid halfGrid, fullGrid;
          const bool halfSwitch = FillScheduleGrid(half, table, rounds, boards, halfGrid);
          const bool fullSwitch = FillScheduleGrid(half + 1, table, rounds, boards, fullGrid);
          EXPECT_EQ(halfGrid.texts, fullGrid.texts)
              << "Howell " << half << " table " << table << " rounds " << rounds;
          EXPECT_EQ(halfSwitch, fullSwitch);
        }
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Properties of the schedules, worked out from the filled grids of every configuration.

struct Seating {
  int pair[2];  // [0] North/South, [1] East/West
  int set;
  bool relay;
};

struct PlayedSchedule {
  int tables = 0;
  int length = 0;
  std::vector<std::vector<Seating>> rounds;  // [round - 1][table - 1]
  std::vector<bool> switchSeats;             // [table - 1], as FillScheduleGrid returned it
};

// Reads the grids back with one board per round, so the Boards text is the set number.
PlayedSchedule Play(int howellIndex) {
  PlayedSchedule played;
  played.tables = Cards(howellIndex);
  played.length = ScheduleLength(howellIndex);
  played.rounds.assign(played.length, std::vector<Seating>(played.tables));
  for (int table = 1; table <= played.tables; ++table) {
    ScheduleGrid grid;
    played.switchSeats.push_back(
        FillScheduleGrid(howellIndex, table, HowellConfigs[howellIndex].MaxRounds, 1, grid));
    for (int r = 1; r <= played.length; ++r) {
      Seating& s = played.rounds[r - 1][table - 1];
      s.pair[0] = std::stoi(grid.Cell(r, 1));
      s.pair[1] = std::stoi(grid.Cell(r, 2));
      std::size_t used = 0;
      s.set = std::stoi(grid.Cell(r, 3), &used);
      const std::string rest = grid.Cell(r, 3).substr(used);
      EXPECT_TRUE(rest.empty() || rest == " Relay") << grid.Cell(r, 3);
      s.relay = rest == " Relay";
    }
  }
  return played;
}

// Where a pair sits in a round: table (from 1) and direction (0 N/S, 1 E/W).
std::pair<int, int> Find(const PlayedSchedule& played, int round, int pair) {
  for (int t = 0; t < played.tables; ++t) {
    for (int d = 0; d < 2; ++d) {
      if (played.rounds[round - 1][t].pair[d] == pair) {
        return {t + 1, d};
      }
    }
  }
  return {0, 0};
}

// The pair seated at a table in every round, or 0.
int StationaryPair(const PlayedSchedule& played, int table) {
  for (int d = 0; d < 2; ++d) {
    const int candidate = played.rounds[0][table - 1].pair[d];
    bool always = true;
    for (const auto& round : played.rounds) {
      const Seating& s = round[table - 1];
      always = always && (s.pair[0] == candidate || s.pair[1] == candidate);
    }
    if (always) {
      return candidate;
    }
  }
  return 0;
}

// Whether the table's stationary pair sits in both directions in the course of the game.
bool StationaryPairSwitches(const PlayedSchedule& played, int table) {
  const int stationary = StationaryPair(played, table);
  std::set<int> directions;
  for (const auto& round : played.rounds) {
    for (int d = 0; d < 2; ++d) {
      if (stationary != 0 && round[table - 1].pair[d] == stationary) {
        directions.insert(d);
      }
    }
  }
  return directions.size() == 2;
}

using Pairing = std::pair<int, int>;
Pairing Meeting(int a, int b) {
  return {std::min(a, b), std::max(a, b)};
}

class ScheduleProperties : public ::testing::TestWithParam<int> {
 protected:
  int howellIndex() const { return GetParam(); }
  PlayedSchedule played_ = Play(GetParam());
};

TEST_P(ScheduleProperties, EveryPairSitsExactlyOncePerRound) {
  for (int r = 1; r <= played_.length; ++r) {
    std::multiset<int> seated;
    for (const Seating& s : played_.rounds[r - 1]) {
      seated.insert(s.pair[0]);
      seated.insert(s.pair[1]);
    }
    std::multiset<int> all;
    for (int p = 1; p <= 2 * played_.tables; ++p) {
      all.insert(p);
    }
    EXPECT_EQ(seated, all) << "round " << r;
  }
}

TEST_P(ScheduleProperties, NoTwoPairsMeetTwice) {
  std::map<Pairing, int> meetings;
  for (const auto& round : played_.rounds) {
    for (const Seating& s : round) {
      ++meetings[Meeting(s.pair[0], s.pair[1])];
    }
  }
  for (const auto& [pairing, times] : meetings) {
    EXPECT_EQ(times, 1) << pairing.first << " and " << pairing.second;
  }
}

TEST_P(ScheduleProperties, NoPairPlaysABoardSetTwice) {
  std::map<int, std::multiset<int>> setsOfPair;
  for (const auto& round : played_.rounds) {
    for (const Seating& s : round) {
      setsOfPair[s.pair[0]].insert(s.set);
      setsOfPair[s.pair[1]].insert(s.set);
    }
  }
  for (const auto& [pair, sets] : setsOfPair) {
    EXPECT_EQ(sets.size(), std::set<int>(sets.begin(), sets.end()).size()) << "pair " << pair;
    for (int set : sets) {
      EXPECT_GE(set, 1);
      EXPECT_LE(set, played_.length);
    }
  }
}

TEST_P(ScheduleProperties, TablesShareASetOnlyInARelayRoundWhereAllPlayIt) {
  for (int r = 1; r <= played_.length; ++r) {
    const std::vector<Seating>& round = played_.rounds[r - 1];
    std::set<int> sets;
    int relays = 0;
    for (const Seating& s : round) {
      sets.insert(s.set);
      relays += s.relay ? 1 : 0;
    }
    if (relays == 0) {
      EXPECT_EQ(static_cast<int>(sets.size()), played_.tables) << "round " << r;
    } else {
      EXPECT_EQ(relays, played_.tables) << "round " << r << ": a relay at every table";
      EXPECT_EQ(sets.size(), 1u) << "round " << r << ": one set for every table";
    }
  }
  // Only the two smallest schedules share boards.
  if (played_.tables >= 4) {
    for (const auto& round : played_.rounds) {
      for (const Seating& s : round) {
        EXPECT_FALSE(s.relay);
      }
    }
  }
}

TEST_P(ScheduleProperties, AllPairsMeetExceptTheSixTableSchedulesTwelvePairings) {
  std::set<Pairing> met;
  for (const auto& round : played_.rounds) {
    for (const Seating& s : round) {
      met.insert(Meeting(s.pair[0], s.pair[1]));
    }
  }
  std::set<Pairing> unplayed;
  for (int a = 1; a <= 2 * played_.tables; ++a) {
    for (int b = a + 1; b <= 2 * played_.tables; ++b) {
      if (!met.count({a, b})) {
        unplayed.insert({a, b});
      }
    }
  }
  std::set<Pairing> expected;
  if (played_.tables == 6) {
    expected = {{10, 11}, {10, 12}, {11, 12}};
    for (int p = 1; p <= 9; ++p) {
      expected.insert(Meeting(p, p % 9 + 1));  // neighbours in the cycle 1 to 9
    }
    ASSERT_EQ(expected.size(), 12u);
  }
  EXPECT_EQ(unplayed, expected);
}

TEST_P(ScheduleProperties, SwitchSeatsExactlyWhereTheStationaryPairChangesDirection) {
  for (int table = 1; table <= played_.tables; ++table) {
    EXPECT_EQ(played_.switchSeats[table - 1], StationaryPairSwitches(played_, table))
        << "table " << table;
  }
}

// The code of a pair's table and direction tells where it sits next round. At a table whose
// stationary pair switches seats the N/S code belongs to that pair and the E/W code to the
// visitor, whichever seat each has.
TEST_P(ScheduleProperties, NextTableMovesLeadEachPairToItsNextSeat) {
  std::map<std::pair<int, int>, std::set<int>> directionsOfFreeMoves;  // (table, code's side)
  for (int r = 1; r < played_.length; ++r) {
    for (int table = 1; table <= played_.tables; ++table) {
      const bool switching = StationaryPairSwitches(played_, table);
      const int stationary = StationaryPair(played_, table);
      for (int d = 0; d < 2; ++d) {
        const int pair = played_.rounds[r - 1][table - 1].pair[d];
        const int codeSide = switching ? (pair == stationary ? 0 : 1) : d;
        const int code = NextTableMove(howellIndex(), table, codeSide);
        const auto [nextTable, nextDirection] = Find(played_, r + 1, pair);
        SCOPED_TRACE("round " + std::to_string(r) + " table " + std::to_string(table) + " pair " +
                     std::to_string(pair) + " code " + std::to_string(code));
        if (code == 0) {
          EXPECT_EQ(nextTable, table);
          if (!switching) {
            EXPECT_EQ(nextDirection, d);
          }
        } else if (code > 100) {
          EXPECT_EQ(nextTable, code - 100);
          EXPECT_TRUE(StationaryPairSwitches(played_, code - 100));
          directionsOfFreeMoves[{table, codeSide}].insert(nextDirection);
        } else if (code > 0) {
          EXPECT_EQ(nextTable, code);
          EXPECT_EQ(nextDirection, 0);
        } else {
          EXPECT_EQ(nextTable, -code);
          EXPECT_EQ(nextDirection, 1);
        }
      }
    }
  }
  for (const auto& [where, directions] : directionsOfFreeMoves) {
    EXPECT_EQ(directions.size(), 2u) << "table " << where.first << ": the direction changes";
  }
}

TEST_P(ScheduleProperties, ACodeIsZeroExactlyWhereAPairIsStationary) {
  for (int table = 1; table <= played_.tables; ++table) {
    const int stationary = StationaryPair(played_, table);
    const bool switching = StationaryPairSwitches(played_, table);
    for (int codeSide = 0; codeSide < 2; ++codeSide) {
      bool staysHere = false;
      if (stationary != 0) {
        staysHere =
            switching ? codeSide == 0 : played_.rounds[0][table - 1].pair[codeSide] == stationary;
      }
      EXPECT_EQ(NextTableMove(howellIndex(), table, codeSide) == 0, staysHere)
          << "table " << table << " direction " << codeSide;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllConfigurations, ScheduleProperties,
                         ::testing::Range(0, kHowellConfigCount), [](const auto& param_info) {
                           return "Howell" + std::to_string(param_info.param);
                         });

// ---------------------------------------------------------------------------------------------
// The grid's texts around the schedule.

TEST(ScheduleGrid, ThreeTableRowsOfTheSecondTable) {
  ScheduleGrid grid;
  FillScheduleGrid(2, 2, 5, 5, grid);
  const std::vector<std::vector<std::string>> rows{
      {"Round", "N/S", "E/W", "Boards"}, {"1", "4", "3", "6-10"},  {"2", "5", "4", "11-15"},
      {"3", "1", "5", "6-10"},           {"4", "2", "1", "11-15"}, {"5", "3", "2", "21-25 Relay"},
  };
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c = 0; c < kScheduleColumns; ++c) {
      EXPECT_EQ(grid.Cell(r, c), rows[r][c]) << "row " << r << " column " << c;
    }
  }
}

TEST(ScheduleGrid, TwoTableFirstTableRelaysEveryRound) {
  ScheduleGrid grid;
  FillScheduleGrid(0, 1, 3, 8, grid);
  const char* boards[] = {"1-8 Relay", "9-16 Relay", "17-24 Relay"};
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(grid.Cell(r, 1), "4");
    EXPECT_EQ(grid.Cell(r, 3), boards[r - 1]);
  }
}

TEST(ScheduleGrid, LastBoardsOfTheSevenTableSchedule) {
  ScheduleGrid grid;
  FillScheduleGrid(10, 1, 13, 10, grid);
  EXPECT_EQ(grid.Cell(13, 3), "121-130");
  FillScheduleGrid(9, 1, 13, 1, grid);
  EXPECT_EQ(grid.Cell(13, 3), "13");
}

TEST(ScheduleGrid, HeaderRowOnEveryCard) {
  for (int howellIndex = 0; howellIndex < kHowellConfigCount; ++howellIndex) {
    for (int table = 1; table <= Cards(howellIndex); ++table) {
      ScheduleGrid grid;
      FillScheduleGrid(howellIndex, table, 0, 2, grid);
      EXPECT_EQ(grid.Cell(0, 0), "Round");
      EXPECT_EQ(grid.Cell(0, 1), "N/S");
      EXPECT_EQ(grid.Cell(0, 2), "E/W");
      EXPECT_EQ(grid.Cell(0, 3), "Boards");
    }
  }
}

// Row r carries its round number only up to roundsToPlay, and pairs and boards only up to the
// schedule's length; every other text stays empty.
TEST(ScheduleGrid, RowsHoldRoundNumbersToRoundsToPlayAndPairsToTheScheduleLength) {
  struct Case {
    const char* name;
    int howellIndex, table, roundsToPlay;
  };
  const Case cases[] = {
      {"fewer rounds than the schedule", 10, 1, 5},
      {"no rounds", 0, 2, 0},
      {"one round", 2, 3, 1},
      {"all 16 rows", 4, 3, 16},
      {"6 tables, 11 rounds", 8, 2, 11},
      {"5 and a half tables, 10 rounds", 7, 6, 10},
      {"6 tables, 11 rounds, table 1", 8, 1, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScheduleGrid grid;
    FillScheduleGrid(c.howellIndex, c.table, c.roundsToPlay, 3, grid);
    const int k = ScheduleLength(c.howellIndex);
    for (int r = 1; r < kScheduleRows; ++r) {
      EXPECT_EQ(grid.Cell(r, 0), r <= c.roundsToPlay ? std::to_string(r) : "") << "row " << r;
      for (int col = 1; col < kScheduleColumns; ++col) {
        EXPECT_EQ(grid.Cell(r, col).empty(), r > k) << "row " << r << " column " << col;
      }
    }
  }
}

TEST(ScheduleGrid, SixTableRowsTenAndElevenShowOnlyTheRound) {
  for (int howellIndex : {7, 8}) {
    for (int table = 1; table <= 6; ++table) {
      ScheduleGrid grid;
      FillScheduleGrid(howellIndex, table, 11, 3, grid);
      for (int r : {10, 11}) {
        EXPECT_EQ(grid.Cell(r, 0), std::to_string(r));
        EXPECT_EQ(grid.Cell(r, 1) + grid.Cell(r, 2) + grid.Cell(r, 3), "") << GridDump(grid);
      }
    }
  }
}

TEST(ScheduleGrid, RefillingAGridLeavesNothingOfTheCardBefore) {
  ScheduleGrid grid;
  FillScheduleGrid(10, 1, 13, 10, grid);
  FillScheduleGrid(0, 2, 3, 8, grid);
  ScheduleGrid fresh;
  FillScheduleGrid(0, 2, 3, 8, fresh);
  EXPECT_EQ(grid.texts, fresh.texts) << GridDump(grid);
}

TEST(ScheduleGrid, SwitchSeatsOnlyAtTablesTwoAndThreeOfSixTables) {
  for (int howellIndex = 0; howellIndex < kHowellConfigCount; ++howellIndex) {
    for (int table = 1; table <= Cards(howellIndex); ++table) {
      const bool expected = (howellIndex == 7 || howellIndex == 8) && (table == 2 || table == 3);
      for (int rounds : {0, 1, 3, static_cast<int>(HowellConfigs[howellIndex].MaxRounds)}) {
        ScheduleGrid grid;
        EXPECT_EQ(FillScheduleGrid(howellIndex, table, rounds, 3, grid), expected)
            << "Howell " << howellIndex << " table " << table << " rounds " << rounds;
      }
    }
  }
}

// Table 2 of 6 tables, 3 rounds to play: the first switched round is not drawn, yet the card
// still says its stationary pair switches; the rounds drawn show pair 11 North/South.
TEST(ScheduleGrid, SwitchingTableBeforeItsFirstSwitchedRound) {
  ScheduleGrid grid;
  EXPECT_TRUE(FillScheduleGrid(8, 2, 3, 3, grid));
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(grid.Cell(r, 1), "11");
  }
  EXPECT_EQ(grid.Cell(4, 2), "11");
}

// ---------------------------------------------------------------------------------------------
// The helpers.

TEST(RotateNumber, WrapsOnceAfterTheCycle) {
  struct Case {
    int start, cycle, round, expected;
  };
  const Case cases[] = {
      {1, 9, 1, 1},     {1, 9, 9, 9},
      {3, 3, 1, 3},     {3, 3, 2, 1},
      {2, 3, 2, 3},     {9, 9, 9, 8},
      {12, 13, 2, 13},  {12, 13, 3, 1},
      {13, 13, 13, 12}, {INT_MAX, INT_MAX, 2, 1},  // formed without overflow
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RotateNumber(c.start, c.cycle, c.round), c.expected)
        << c.start << ", " << c.cycle << ", " << c.round;
    EXPECT_EQ(RotateNumberText(c.start, c.cycle, c.round), std::to_string(c.expected));
  }
}

TEST(BoardRangeText, FirstToLastOrTheSingleBoard) {
  struct Case {
    int set, boardsPerRound;
    const char* expected;
  };
  const Case cases[] = {
      {3, 3, "7-9"},
      {1, 10, "1-10"},
      {13, 10, "121-130"},
      {1, 2, "1-2"},
      {5, 1, "5"},
      {1, 1, "1"},
      // Below one board per round the text is the formula's first board alone.
      {4, 0, "1"},
      {3, -1, "-1"},
      {INT_MAX, INT_MAX, "4611686011984936963-4611686014132420609"},  // no overflow
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoardRangeText(c.set, c.boardsPerRound), c.expected)
        << c.set << ", " << c.boardsPerRound;
  }
}

// ---------------------------------------------------------------------------------------------
// Refused input.

TEST(FillScheduleGrid, RefusesInputOutsideItsRangesAndLeavesTheGridAlone) {
  struct Case {
    int howellIndex, table, roundsToPlay;
    const char* message;
  };
  const Case cases[] = {
      {-1, 1, 3, "Howell index -1 is outside 0 to 10"},
      {11, 1, 3, "Howell index 11 is outside 0 to 10"},
      {0, 0, 3, "Table 0 is outside 1 to 2"},
      {0, 3, 3, "Table 3 is outside 1 to 2"},
      {1, 4, 5, "Table 4 is outside 1 to 3"},
      {10, 8, 13, "Table 8 is outside 1 to 7"},
      {4, 1, -1, "Rounds to play -1 is outside 0 to 16"},
      {4, 1, 17, "Rounds to play 17 is outside 0 to 16"},
      {INT_MIN, INT_MAX, INT_MAX, "Howell index"},
  };
  for (const Case& c : cases) {
    ScheduleGrid grid;
    grid.texts.fill("untouched");
    try {
      FillScheduleGrid(c.howellIndex, c.table, c.roundsToPlay, 3, grid);
      ADD_FAILURE() << "accepted " << c.message;
    } catch (const std::out_of_range& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.message));
    }
    for (const std::string& text : grid.texts) {
      EXPECT_EQ(text, "untouched");
    }
  }
}

TEST(ScheduleGrid, CellRefusesAPlaceOutsideTheGrid) {
  struct Case {
    int row, column;
    const char* message;
  };
  const Case cases[] = {
      {-1, 0, "Schedule row -1"},    {17, 0, "Schedule row 17"},
      {0, -1, "Schedule column -1"}, {0, 4, "Schedule column 4"},  // would be row 1, column 0
      {1, -1, "Schedule column -1"},                               // would be row 0, column 3
      {16, 4, "Schedule column 4"},  {INT_MAX, INT_MAX, "Schedule row"},
  };
  ScheduleGrid grid;
  const ScheduleGrid& constGrid = grid;
  for (const Case& c : cases) {
    try {
      grid.Cell(c.row, c.column);
      ADD_FAILURE() << "accepted " << c.row << ", " << c.column;
    } catch (const std::out_of_range& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.message));
    }
    EXPECT_THROW(constGrid.Cell(c.row, c.column), std::out_of_range);
  }
}

TEST(ScheduleGrid, CellsAreHeldRowByRow) {
  ScheduleGrid grid;
  grid.Cell(0, 0) = "first";
  grid.Cell(2, 1) = "middle";
  grid.Cell(16, 3) = "last";
  EXPECT_EQ(grid.texts[0], "first");
  EXPECT_EQ(grid.texts[2 * 4 + 1], "middle");
  EXPECT_EQ(grid.texts[67], "last");
}

TEST(ScheduleLength, RefusesAHowellIndexOutsideTheConfigurations) {
  EXPECT_THROW(ScheduleLength(-1), std::out_of_range);
  EXPECT_THROW(ScheduleLength(11), std::out_of_range);
  EXPECT_EQ(ScheduleLength(0), 3);
  EXPECT_EQ(ScheduleLength(10), 13);
}

}  // namespace
}  // namespace ostrana
