// The Howell movement as data: the routes against the table cards' own instructions, the proof
// against literal values, and the movement file written out.
#include "movements/howell_movement.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/movement_files.h"
#include "movements/howell_schedules.h"
#include "movements/movement_tables.h"

namespace ostrana {
namespace {

using Kind = RouteRound::Kind;

struct MovementCase {
  int howellIndex;
  int roundsToPlay;
  int boardsPerRound;
};

std::string CaseName(const MovementCase& c) {
  return "Howell" + std::to_string(c.howellIndex) + "_" + std::to_string(c.roundsToPlay) +
         "Rounds_" + std::to_string(c.boardsPerRound) + "Boards";
}

// Every configuration with its default rounds, its most rounds, one round, and a game cut short.
std::vector<MovementCase> AllConfigurations() {
  std::vector<MovementCase> cases;
  for (int i = 0; i < kHowellConfigCount; ++i) {
    const HowellConfig& c = HowellConfigs[i];
    cases.push_back({i, c.Rounds, c.BoardsPerRound});
    if (c.MaxRounds != c.Rounds) {
      cases.push_back({i, c.MaxRounds, 1});
    }
    cases.push_back({i, 1, 10});
    if (c.Rounds > 2) {
      cases.push_back({i, c.Rounds - 2, 2});
    }
  }
  return cases;
}

// The table cards of a configuration, as printed: each table's filled grid and SwitchSeats.
struct Cards {
  std::vector<ScheduleGrid> grids;  // [table - 1]
  std::vector<bool> switchSeats;    // [table - 1]
};

Cards PrintedCards(const MovementCase& c) {
  Cards cards;
  for (int table = 1; table <= HowellConfigs[c.howellIndex].Cards; ++table) {
    ScheduleGrid grid;
    cards.switchSeats.push_back(
        FillScheduleGrid(c.howellIndex, table, c.roundsToPlay, c.boardsPerRound, grid));
    cards.grids.push_back(grid);
  }
  return cards;
}

// The pair a card shows in a round, direction 0 North/South and 1 East/West; 0 when the cell
// is empty (a round beyond the schedule).
int PairOnCard(const Cards& cards, int table, int round, int direction) {
  const std::string& text = cards.grids[table - 1].Cell(round, 1 + direction);
  return text.empty() ? 0 : std::stoi(text);
}

// The direction in which a card seats the pair in a round, or -1.
int DirectionOnCard(const Cards& cards, int table, int round, int pair) {
  for (int d = 0; d < 2; ++d) {
    if (PairOnCard(cards, table, round, d) == pair) {
      return d;
    }
  }
  return -1;
}

// The pair that a card shows in every round of the schedule, if any: the table's stationary pair.
int StationaryPairOnCard(const Cards& cards, int table, int scheduleRounds) {
  for (int d = 0; d < 2; ++d) {
    const int candidate = PairOnCard(cards, table, 1, d);
    bool always = true;
    for (int r = 2; r <= scheduleRounds; ++r) {
      always = always && DirectionOnCard(cards, table, r, candidate) >= 0;
    }
    if (always) {
      return candidate;
    }
  }
  return 0;
}

class MovementOfConfiguration : public ::testing::TestWithParam<MovementCase> {
 protected:
  const MovementCase& c() const { return GetParam(); }
  int pairs() const { return 2 * HowellConfigs[c().howellIndex].Cards; }
  int absent() const { return HowellConfigs[c().howellIndex].HalfTable != 0 ? pairs() : 0; }
  HowellMovement movement_ = MakeHowellMovement(GetParam().howellIndex, GetParam().roundsToPlay,
                                                GetParam().boardsPerRound);
};

// Each pair is walked from its round-1 seat on the cards, following the instruction codes
// printed beside its seat, and compared with its route round by round.
TEST_P(MovementOfConfiguration, RoutesFollowTheInstructionsOfTheTableCards) {
  const Cards cards = PrintedCards(c());
  const int tables = HowellConfigs[c().howellIndex].Cards;
  const int scheduleRounds = ScheduleLength(c().howellIndex);
  const std::vector<PairRoute> routes = PairRoutes(movement_);

  std::vector<int> present;
  for (int p = 1; p <= pairs(); ++p) {
    if (p != absent()) {
      present.push_back(p);
    }
  }
  ASSERT_EQ(static_cast<int>(routes.size()), static_cast<int>(present.size()));

  for (std::size_t i = 0; i < routes.size(); ++i) {
    const int pair = present[i];
    SCOPED_TRACE("pair " + std::to_string(pair));
    const PairRoute& route = routes[i];
    ASSERT_EQ(route.pair, pair);
    ASSERT_EQ(static_cast<int>(route.rounds.size()), c().roundsToPlay);

    int table = 0;
    int direction = -1;
    for (int t = 1; t <= tables && direction < 0; ++t) {
      direction = DirectionOnCard(cards, t, 1, pair);
      table = t;
    }
    ASSERT_GE(direction, 0) << "no card seats the pair in round 1";

    for (int r = 1; r <= c().roundsToPlay; ++r) {
      SCOPED_TRACE("round " + std::to_string(r));
      const RouteRound& step = route.rounds[r - 1];
      EXPECT_EQ(step.round, r);
      if (r > scheduleRounds) {
        EXPECT_EQ(step.kind, Kind::BeyondSchedule);
        EXPECT_TRUE(cards.grids[0].Cell(r, 1).empty());
        continue;
      }
      // The walk must land where the card of that table shows the pair.
      ASSERT_EQ(PairOnCard(cards, table, r, direction), pair)
          << "the instructions lead to table " << table << " direction " << direction;
      const int opponent = PairOnCard(cards, table, r, 1 - direction);
      if (opponent == absent()) {
        EXPECT_EQ(step.kind, Kind::SitsOut);
      } else {
        EXPECT_EQ(step.kind, Kind::Plays);
        EXPECT_EQ(step.table, table);
        EXPECT_EQ(step.seat, direction == 0 ? Seat::NorthSouth : Seat::EastWest);
        EXPECT_EQ(step.opponent, opponent);
        EXPECT_EQ(step.boards, cards.grids[table - 1].Cell(r, 3));
      }
      if (r == scheduleRounds) {
        continue;
      }

      // At a table whose stationary pair switches seats, the N/S code belongs to that pair and
      // the E/W code to the visitor, whichever direction each sits in.
      int codeDirection = direction;
      if (cards.switchSeats[table - 1]) {
        codeDirection = pair == StationaryPairOnCard(cards, table, scheduleRounds) ? 0 : 1;
      }
      const int code = NextTableMove(c().howellIndex, table, codeDirection);
      if (code == 0) {
        if (cards.switchSeats[table - 1]) {
          direction = DirectionOnCard(cards, table, r + 1, pair);  // "as indicated"
        }
      } else if (code > 100) {
        table = code - 100;
        direction = DirectionOnCard(cards, table, r + 1, pair);  // as that table seats it
      } else if (code > 0) {
        table = code;
        direction = 0;
      } else {
        table = -code;
        direction = 1;
      }
      ASSERT_GE(direction, 0) << "table " << table << " does not seat the pair next round";
    }
  }
}

TEST_P(MovementOfConfiguration, EveryPresentPairPlaysOrSitsOutOnceInEveryRound) {
  const int tables = HowellConfigs[c().howellIndex].Cards;
  const int expectedRounds = std::min(c().roundsToPlay, ScheduleLength(c().howellIndex));
  EXPECT_EQ(movement_.tables, tables);
  EXPECT_EQ(movement_.pairs, pairs());
  EXPECT_EQ(movement_.absentPair, absent());
  ASSERT_EQ(static_cast<int>(movement_.rounds.size()), expectedRounds);

  for (const MovementRound& round : movement_.rounds) {
    SCOPED_TRACE("round " + std::to_string(round.round));
    ASSERT_EQ(static_cast<int>(round.tables.size()), tables);
    std::map<int, int> seen;  // pair -> times seated or sitting out
    int absentSeats = 0;
    for (int t = 0; t < tables; ++t) {
      const TableRound& play = round.tables[t];
      EXPECT_EQ(play.table, t + 1);
      for (int pair : {play.northSouth, play.eastWest}) {
        if (pair == 0) {
          ++absentSeats;
        } else {
          ++seen[pair];
        }
      }
    }
    EXPECT_EQ(absentSeats, absent() != 0 ? 1 : 0);
    for (int p = 1; p <= pairs(); ++p) {
      EXPECT_EQ(seen[p], p == absent() ? 0 : 1) << "pair " << p;
    }
    // The pair seated against the absent pair is the one that sits out.
    if (absent() != 0) {
      EXPECT_NE(round.sitsOut, 0);
      for (const TableRound& play : round.tables) {
        if (play.northSouth == 0 || play.eastWest == 0) {
          EXPECT_EQ(round.sitsOut, play.northSouth + play.eastWest);
        }
      }
    } else {
      EXPECT_EQ(round.sitsOut, 0);
    }
  }
}

TEST_P(MovementOfConfiguration, BoardNumbersSpanEachSet) {
  for (const MovementRound& round : movement_.rounds) {
    for (const TableRound& play : round.tables) {
      const int bpr = c().boardsPerRound;
      EXPECT_EQ(play.firstBoard, (play.boardSet - 1) * bpr + 1);
      EXPECT_EQ(play.lastBoard, play.boardSet * bpr);
      const std::string range =
          bpr == 1 ? std::to_string(play.firstBoard)
                   : std::to_string(play.firstBoard) + "-" + std::to_string(play.lastBoard);
      EXPECT_EQ(play.boards, play.relay ? range + " Relay" : range);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllConfigurations, MovementOfConfiguration,
                         ::testing::ValuesIn(AllConfigurations()),
                         [](const auto& param_info) { return CaseName(param_info.param); });

// ---------------------------------------------------------------------------------------------
// The routes of a few pairs, literally.

RouteRound Plays(int round, int table, Seat seat, int opponent, std::string boards) {
  return {round, Kind::Plays, table, seat, opponent, std::move(boards)};
}
RouteRound SitsOut(int round) {
  return {round, Kind::SitsOut, 0, Seat::NorthSouth, 0, ""};
}
RouteRound Beyond(int round) {
  return {round, Kind::BeyondSchedule, 0, Seat::NorthSouth, 0, ""};
}

constexpr Seat NS = Seat::NorthSouth;
constexpr Seat EW = Seat::EastWest;

TEST(PairRoute, PairOneOfSixAndAHalfTablesSitsOutFirstThenTours) {
  const std::vector<PairRoute> routes = PairRoutes(MakeHowellMovement(9, 13, 2));
  ASSERT_EQ(routes.size(), 13u);  // pairs 1 to 13; pair 14 is absent
  EXPECT_EQ(routes.back().pair, 13);
  const std::vector<RouteRound> expected{
      SitsOut(1),
      Plays(2, 5, EW, 9, "11-12"),
      Plays(3, 1, EW, 7, "5-6"),
      Plays(4, 6, EW, 10, "17-18"),
      Plays(5, 3, EW, 13, "13-14"),
      Plays(6, 3, NS, 2, "15-16"),
      Plays(7, 5, NS, 6, "21-22"),
      Plays(8, 6, NS, 5, "25-26"),
      Plays(9, 7, NS, 11, "3-4"),
      Plays(10, 1, NS, 8, "19-20"),
      Plays(11, 2, EW, 12, "23-24"),
      Plays(12, 7, EW, 4, "9-10"),
      Plays(13, 2, NS, 3, "1-2"),
  };
  EXPECT_EQ(routes[0].rounds, expected);
}

TEST(PairRoute, TheSixTableSwitchingPairChangesSeatAndRoundsBeyondTheScheduleAreEmpty) {
  const std::vector<PairRoute> routes = PairRoutes(MakeHowellMovement(8, 11, 3));
  ASSERT_EQ(routes.size(), 12u);
  const std::vector<RouteRound> expected{
      Plays(1, 2, NS, 4, "4-6"),
      Plays(2, 2, NS, 5, "7-9"),
      Plays(3, 2, NS, 6, "10-12"),
      Plays(4, 2, EW, 7, "13-15"),
      Plays(5, 2, EW, 8, "16-18"),
      Plays(6, 2, NS, 9, "19-21"),
      Plays(7, 2, NS, 1, "22-24"),
      Plays(8, 2, EW, 2, "25-27"),
      Plays(9, 2, EW, 3, "1-3"),
      Beyond(10),
      Beyond(11),
  };
  EXPECT_EQ(routes[10].pair, 11);
  EXPECT_EQ(routes[10].rounds, expected);
}

TEST(PairRoute, TwoTablesRelayEveryRound) {
  const std::vector<PairRoute> routes = PairRoutes(MakeHowellMovement(0, 3, 1));
  ASSERT_EQ(routes.size(), 4u);
  const std::vector<RouteRound> pairThree{
      Plays(1, 2, NS, 2, "1 Relay"),
      Plays(2, 2, EW, 1, "2 Relay"),
      Plays(3, 1, EW, 4, "3 Relay"),
  };
  EXPECT_EQ(routes[2].rounds, pairThree);
}

// ---------------------------------------------------------------------------------------------
// The proof, against literal values.

std::vector<OpponentCount> EveryPairMeets(int pairs, int opponents) {
  std::vector<OpponentCount> counts;
  for (int p = 1; p <= pairs; ++p) {
    counts.push_back({p, opponents});
  }
  return counts;
}

std::vector<int> PlaysOfEachSet(const MovementProof& proof) {
  std::vector<int> plays;
  for (const BoardSetPlays& set : proof.boardSets) {
    plays.push_back(set.plays);
    EXPECT_TRUE(set.pairsTwice.empty()) << "set " << set.set;
  }
  return plays;
}

TEST(MovementProof, FourTablesEveryPairMeetsTheSevenOthersAndEverySetIsPlayedAtFourTables) {
  const MovementProof proof = ProveMovement(MakeHowellMovement(4, 7, 4));
  EXPECT_EQ(proof.opponents, EveryPairMeets(8, 7));
  EXPECT_TRUE(proof.metTwice.empty());
  EXPECT_TRUE(proof.neverMeet.empty());
  EXPECT_EQ(PlaysOfEachSet(proof), std::vector<int>(7, 4));
  ASSERT_EQ(proof.boardSets.size(), 7u);
  EXPECT_EQ(proof.boardSets[0].boards, "1-4");
  EXPECT_EQ(proof.boardSets[6].boards, "25-28");
}

TEST(MovementProof, SixTablesLeaveTwelveMeetingsUnplayed) {
  const MovementProof proof = ProveMovement(MakeHowellMovement(8, 9, 3));
  EXPECT_EQ(proof.opponents, EveryPairMeets(12, 9));
  EXPECT_TRUE(proof.metTwice.empty());
  const std::vector<Meeting> never{{1, 2}, {1, 9}, {2, 3}, {3, 4},   {4, 5},   {5, 6},
                                   {6, 7}, {7, 8}, {8, 9}, {10, 11}, {10, 12}, {11, 12}};
  EXPECT_EQ(proof.neverMeet, never);
  EXPECT_EQ(PlaysOfEachSet(proof), std::vector<int>(9, 6));
}

TEST(MovementProof, RoundsBeyondTheScheduleChangeNothing) {
  const MovementProof nine = ProveMovement(MakeHowellMovement(8, 9, 3));
  const MovementProof eleven = ProveMovement(MakeHowellMovement(8, 11, 3));
  EXPECT_EQ(eleven.opponents, nine.opponents);
  EXPECT_EQ(eleven.neverMeet, nine.neverMeet);
  EXPECT_EQ(eleven.boardSets, nine.boardSets);
}

TEST(MovementProof, HalfTableGamesLeaveTheAbsentPairOutOfEverything) {
  // 3 1/2 tables: pairs 1 to 7 each meet the 6 others; the absent pair's table plays nothing,
  // so every set is played at 3 tables.
  const MovementProof proof = ProveMovement(MakeHowellMovement(3, 7, 4));
  EXPECT_EQ(proof.opponents, EveryPairMeets(7, 6));
  EXPECT_TRUE(proof.metTwice.empty());
  EXPECT_TRUE(proof.neverMeet.empty());
  EXPECT_EQ(PlaysOfEachSet(proof), std::vector<int>(7, 3));
}

TEST(MovementProof, FewerRoundsCutOffTheLaterMeetings) {
  // 4 tables, rounds 1 to 3: 8 v 1, 3 v 6, 2 v 7, 5 v 4; 8 v 2, 4 v 7, 3 v 1, 6 v 5;
  // 8 v 3, 5 v 1, 4 v 2, 7 v 6, on sets 1 4 6 7; 2 5 7 1; 3 6 1 2.
  const MovementProof proof = ProveMovement(MakeHowellMovement(4, 3, 4));
  EXPECT_EQ(proof.opponents, EveryPairMeets(8, 3));
  const std::vector<Meeting> never{{1, 2}, {1, 4}, {1, 6}, {1, 7}, {2, 3}, {2, 5}, {2, 6}, {3, 4},
                                   {3, 5}, {3, 7}, {4, 6}, {4, 8}, {5, 7}, {5, 8}, {6, 8}, {7, 8}};
  EXPECT_EQ(proof.neverMeet, never);
  EXPECT_EQ(PlaysOfEachSet(proof), (std::vector<int>{3, 2, 1, 1, 1, 2, 2}));
}

// A movement made by hand in which two pairs meet again on boards one of them has played: the
// proof must say so rather than assume the schedules' soundness.
TEST(MovementProof, FindsRepeatedMeetingsAndBoardsPlayedTwice) {
  HowellMovement movement = MakeHowellMovement(0, 3, 2);
  // Round 3 repeats round 1 at table 1 (4 v 1 on set 1) and seats 3 v 2 at table 2 on set 3.
  movement.rounds[2].tables[0].northSouth = 4;
  movement.rounds[2].tables[0].eastWest = 1;
  movement.rounds[2].tables[0].boardSet = 1;
  movement.rounds[2].tables[1].northSouth = 3;
  movement.rounds[2].tables[1].eastWest = 2;
  const MovementProof proof = ProveMovement(movement);
  EXPECT_EQ(proof.metTwice, (std::vector<Meeting>{{1, 4}, {2, 3}}));
  EXPECT_EQ(proof.neverMeet, (std::vector<Meeting>{{1, 2}, {3, 4}}));
  EXPECT_EQ(proof.opponents, (std::vector<OpponentCount>{{1, 2}, {2, 2}, {3, 2}, {4, 2}}));
  ASSERT_EQ(proof.boardSets.size(), 3u);
  EXPECT_EQ(proof.boardSets[0].plays, 3);
  EXPECT_EQ(proof.boardSets[0].pairsTwice, (std::vector<int>{1, 4}));
  EXPECT_EQ(proof.boardSets[1].pairsTwice, std::vector<int>{});
  EXPECT_EQ(proof.boardSets[2].plays, 1);
}

// ---------------------------------------------------------------------------------------------
// The movement file.

TEST(MovementFile, TwoAndAHalfTables) {
  const std::string expected = fixtures::kTwoAndAHalfTablesMovement;
  EXPECT_EQ(MovementFileText(MakeHowellMovement(1, 5, 6)), expected);
}

TEST(MovementFile, SixAndAHalfTablesCutShortAfterTwoRounds) {
  const std::string expected =
      "round,table,ns_pair,ew_pair,first_board,last_board,relay\n"
      "1,1,5,12,1,2,0\n"
      "1,2,2,4,3,4,0\n"
      "1,3,9,10,5,6,0\n"
      "1,4,0,1,7,8,0\n"
      "1,5,8,13,9,10,0\n"
      "1,6,7,11,11,12,0\n"
      "1,7,6,3,13,14,0\n"
      "2,1,6,13,3,4,0\n"
      "2,2,3,5,5,6,0\n"
      "2,3,10,11,7,8,0\n"
      "2,4,0,2,9,10,0\n"
      "2,5,9,1,11,12,0\n"
      "2,6,8,12,13,14,0\n"
      "2,7,7,4,15,16,0\n";
  EXPECT_EQ(MovementFileText(MakeHowellMovement(9, 2, 2)), expected);
}

TEST(MovementFile, SingleBoardRoundsAndRoundsBeyondTheSchedule) {
  // Six tables asked for 11 rounds: the schedule's 9 rounds of 6 tables, nothing after.
  const std::string text = MovementFileText(MakeHowellMovement(8, 11, 1));
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "the last line ends in LF";
  EXPECT_EQ(text.find('\r'), std::string::npos);
  ASSERT_EQ(lines.size(), 1u + 9 * 6);
  EXPECT_EQ(lines[1], "1,1,12,1,1,1,0");
  EXPECT_EQ(lines[2 * 6 + 3], "3,3,1,10,5,5,0");  // the switched stationary pair sits E/W
  EXPECT_EQ(lines.back(), "9,6,4,2,5,5,0");
}

TEST(MovementFile, NoRoundsIsTheHeaderAlone) {
  EXPECT_EQ(MovementFileText(MakeHowellMovement(10, 0, 2)),
            "round,table,ns_pair,ew_pair,first_board,last_board,relay\n");
}

// ---------------------------------------------------------------------------------------------

TEST(HowellMovement, RefusesSettingsOutsideTheirRanges) {
  struct Bad {
    int howellIndex, rounds, boards;
    const char* says;
  };
  for (const Bad& bad :
       {Bad{-1, 3, 2, "Howell index -1"}, Bad{11, 3, 2, "Howell index 11"},
        Bad{0, -1, 2, "Rounds to play -1"}, Bad{0, 17, 2, "Rounds to play 17"},
        Bad{0, 3, 0, "Boards per round 0"}, Bad{0, 3, 11, "Boards per round 11"}}) {
    try {
      MakeHowellMovement(bad.howellIndex, bad.rounds, bad.boards);
      ADD_FAILURE() << bad.says << " accepted";
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()).rfind(bad.says, 0), 0u) << e.what();
    }
  }
}

TEST(HowellMovement, TheSchedulesAreReadOnlyWithinTheirTablesAndRounds) {
  EXPECT_EQ(SchedulePlay(8, 3, 9), (ScheduledPlay{7, 10, 2, false}));
  EXPECT_EQ(SchedulePlay(2, 3, 5), (ScheduledPlay{1, 4, 5, true}));
  EXPECT_THROW(SchedulePlay(8, 3, 10), std::out_of_range);  // the schedule has 9 rounds
  EXPECT_THROW(SchedulePlay(8, 3, 0), std::out_of_range);
  EXPECT_THROW(SchedulePlay(8, 7, 1), std::out_of_range);  // 6 tables
  EXPECT_THROW(SchedulePlay(11, 1, 1), std::out_of_range);
}

TEST(HowellMovement, TitlesNameTheSet) {
  EXPECT_EQ(HowellSetTitle(10), "7 Table Howell Movement");
  EXPECT_EQ(HowellSetTitle(1), "2\xBD Table Howell Movement");
  EXPECT_EQ(HowellTablesTitle(3), "3\xBD Table");
}

}  // namespace
}  // namespace ostrana
