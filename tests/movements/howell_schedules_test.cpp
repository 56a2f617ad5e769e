#include "movements/howell_schedules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/literal_schedules.h"
#include "fixtures/next_table_moves.h"
#include "movements/movement_tables.h"

namespace ostrana {
namespace {

using ::testing::HasSubstr;

using fixtures::HowellCells;
using fixtures::LiteralCell;
using fixtures::NextSeat;
using fixtures::NextTableCodes;
using fixtures::ReadCode;
using fixtures::SwitchingTables;

std::string PairsName(const ::testing::TestParamInfo<int>& info) {
  return std::to_string(info.param) + "Pairs";
}

// ---------------------------------------------------------------------------------------------
// Every table of every Howell against the literal schedules; a half table plays the schedule of
// the full Howell after it.

class ScheduleOfPairs : public ::testing::TestWithParam<int> {
 protected:
  int pairs() const { return GetParam(); }
};

TEST_P(ScheduleOfPairs, MatchesTheLiteralScheduleRoundForRound) {
  const std::vector<std::vector<LiteralCell>> expected = HowellCells(pairs());
  const int k = static_cast<int>(expected.size());
  ASSERT_EQ(ScheduleLength(pairs()), k);
  const int tables = (pairs() + 1) / 2;
  for (int r = 1; r <= k; ++r) {
    ASSERT_EQ(static_cast<int>(expected[r - 1].size()), tables) << "round " << r;
    for (int table = 1; table <= tables; ++table) {
      const LiteralCell& cell = expected[r - 1][table - 1];
      EXPECT_EQ(SchedulePlay(pairs(), table, r),
                (ScheduledPlay{cell.northSouth, cell.eastWest, cell.set}))
          << "round " << r << ", table " << table;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllHowells, ScheduleOfPairs,
                         ::testing::Range(kMinHowellPairs, kMaxHowellPairs + 1), PairsName);

TEST(Schedules, AHalfTableHowellPlaysTheScheduleOfTheFullOneAfterIt) {
  for (int half : {5, 7, 9, 11, 13}) {
    ASSERT_EQ(ScheduleLength(half), ScheduleLength(half + 1)) << half;
    for (int table = 1; table <= (half + 1) / 2; ++table) {
      for (int r = 1; r <= ScheduleLength(half); ++r) {
        EXPECT_EQ(SchedulePlay(half, table, r), SchedulePlay(half + 1, table, r))
            << half << " pairs, table " << table << ", round " << r;
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Properties of the schedules, worked out from the plays of every Howell.

struct Seating {
  int pair[2];  // [0] North/South, [1] East/West
  int set;
};

struct PlayedSchedule {
  int tables = 0;
  int length = 0;
  std::vector<std::vector<Seating>> rounds;  // [round - 1][table - 1]
};

PlayedSchedule Play(int pairs) {
  PlayedSchedule played;
  played.tables = (pairs + 1) / 2;
  played.length = ScheduleLength(pairs);
  played.rounds.assign(played.length, std::vector<Seating>(played.tables));
  for (int table = 1; table <= played.tables; ++table) {
    for (int r = 1; r <= played.length; ++r) {
      const ScheduledPlay play = SchedulePlay(pairs, table, r);
      played.rounds[r - 1][table - 1] = {{play.northSouth, play.eastWest}, play.boardSet};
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
  int pairs() const { return GetParam(); }
  int code(int table, int side) const {
    return NextTableCodes(pairs()).at(static_cast<std::size_t>(table - 1))[side];
  }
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

// A round either gives every table a set of its own or one set to all of them: the relay rounds
// marked in the literal schedules, which only the 2- and 3-table schedules have.
TEST_P(ScheduleProperties, TablesShareASetOnlyInTheRelayRoundsWhereAllPlayIt) {
  const std::vector<std::vector<LiteralCell>> literal = HowellCells(pairs());
  for (int r = 1; r <= played_.length; ++r) {
    std::set<int> sets;
    for (const Seating& s : played_.rounds[r - 1]) {
      sets.insert(s.set);
    }
    const bool relay = literal[r - 1].front().relay;
    for (const LiteralCell& cell : literal[r - 1]) {
      ASSERT_EQ(cell.relay, relay) << "round " << r << ": the literal relay is at every table";
    }
    if (relay) {
      EXPECT_EQ(sets.size(), 1u) << "round " << r << ": one set for every table";
      EXPECT_LE(played_.tables, 3);
    } else {
      EXPECT_EQ(static_cast<int>(sets.size()), played_.tables) << "round " << r;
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

TEST_P(ScheduleProperties, TheStationaryPairSwitchesDirectionOnlyAtTheSwitchingTables) {
  const std::vector<int> switching = SwitchingTables(pairs());
  for (int table = 1; table <= played_.tables; ++table) {
    const bool expected = std::find(switching.begin(), switching.end(), table) != switching.end();
    EXPECT_EQ(StationaryPairSwitches(played_, table), expected) << "table " << table;
  }
}

// The published code of a pair's table and direction tells where the schedule seats it next
// round. At a table whose stationary pair switches seats the N/S code belongs to that pair and the
// E/W code to the visitor, whichever seat each has.
TEST_P(ScheduleProperties, TheNextTableCodesLeadEachPairToItsNextSeat) {
  ASSERT_EQ(static_cast<int>(NextTableCodes(pairs()).size()), played_.tables);
  std::map<std::pair<int, int>, std::set<int>> directionsOfFreeMoves;  // (table, code's side)
  for (int r = 1; r < played_.length; ++r) {
    for (int table = 1; table <= played_.tables; ++table) {
      const bool switching = StationaryPairSwitches(played_, table);
      const int stationary = StationaryPair(played_, table);
      for (int d = 0; d < 2; ++d) {
        const int pair = played_.rounds[r - 1][table - 1].pair[d];
        const int codeSide = switching ? (pair == stationary ? 0 : 1) : d;
        const fixtures::NextTableMove move = ReadCode(code(table, codeSide), table);
        const auto [nextTable, nextDirection] = Find(played_, r + 1, pair);
        SCOPED_TRACE("round " + std::to_string(r) + " table " + std::to_string(table) + " pair " +
                     std::to_string(pair) + " code " + std::to_string(code(table, codeSide)));
        EXPECT_EQ(nextTable, move.table);
        switch (move.seat) {
          case NextSeat::Same:
            if (!switching) {
              EXPECT_EQ(nextDirection, d);
            }
            break;
          case NextSeat::AsScheduled:
            EXPECT_TRUE(StationaryPairSwitches(played_, move.table));
            directionsOfFreeMoves[{table, codeSide}].insert(nextDirection);
            break;
          case NextSeat::NorthSouth:
            EXPECT_EQ(nextDirection, 0);
            break;
          case NextSeat::EastWest:
            EXPECT_EQ(nextDirection, 1);
            break;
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
      EXPECT_EQ(code(table, codeSide) == 0, staysHere)
          << "table " << table << " direction " << codeSide;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllHowells, ScheduleProperties,
                         ::testing::Range(kMinHowellPairs, kMaxHowellPairs + 1), PairsName);

// ---------------------------------------------------------------------------------------------
// The helper.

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
  }
}

// ---------------------------------------------------------------------------------------------
// Refused input.

TEST(SchedulePlay, RefusesPairsTablesAndRoundsOutsideTheSchedule) {
  struct Case {
    int pairs, table, round;
    const char* message;
  };
  const Case cases[] = {
      {3, 1, 1, "Howell pairs 3 is outside 4 to 14"},
      {15, 1, 1, "Howell pairs 15 is outside 4 to 14"},
      {4, 0, 1, "Table 0 is outside 1 to 2"},
      {4, 3, 1, "Table 3 is outside 1 to 2"},
      {5, 4, 1, "Table 4 is outside 1 to 3"},  // 2½ tables: three cards
      {14, 8, 1, "Table 8 is outside 1 to 7"},
      {4, 1, 0, "Round 0 is outside 1 to 3"},
      {12, 1, 10, "Round 10 is outside 1 to 9"},  // 6 tables may play 11 rounds; 9 are scheduled
      {13, 1, 14, "Round 14 is outside 1 to 13"},
      {INT_MIN, INT_MAX, INT_MAX, "Howell pairs -2147483648"},
  };
  for (const Case& c : cases) {
    try {
      SchedulePlay(c.pairs, c.table, c.round);
      ADD_FAILURE() << "accepted " << c.message;
    } catch (const std::out_of_range& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.message));
    }
  }
  EXPECT_NO_THROW(SchedulePlay(14, 7, 13));
  EXPECT_NO_THROW(SchedulePlay(4, 2, 3));
}

TEST(ScheduleLength, RoundsOfEachScheduleAndRefusedPairs) {
  const int lengths[] = {3, 5, 5, 7, 7, 9, 9, 9, 9, 13, 13};  // 4 to 14 pairs
  for (int pairs = 4; pairs <= 14; ++pairs) {
    EXPECT_EQ(ScheduleLength(pairs), lengths[pairs - 4]) << pairs;
  }
  for (int pairs : {3, 15, 0, -1, INT_MAX}) {
    EXPECT_THROW(ScheduleLength(pairs), std::out_of_range) << pairs;
  }
}

}  // namespace
}  // namespace ostrana
