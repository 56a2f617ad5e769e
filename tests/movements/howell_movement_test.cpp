// The Howell movement as data: the routes and the moves against the published schedules and
// next-table codes, the check against literal values, and the movement file written out.
#include "movements/howell_movement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/literal_schedules.h"
#include "fixtures/movement_files.h"
#include "fixtures/next_table_moves.h"
#include "movements/howell_schedules.h"
#include "movements/movement_check.h"
#include "movements/movement_file.h"
#include "movements/movement_tables.h"

namespace ostrana {
namespace {

using Kind = RouteStep::Kind;

// A route's round as a guide card's row reads it: "2 5 E/W 9 11-12", "1 Sit out", or the round
// alone when nobody plays; shared boards end in " Relay" as on the table cards.
std::string StepText(const RouteStep& step) {
  switch (step.kind) {
    case Kind::Plays:
      return std::to_string(step.round) + " " + std::to_string(step.table) + " " +
             SeatText(step.seat) + " " + std::to_string(step.opponent.number) + " " +
             BoardsText(step.boards) + (step.shared ? " Relay" : "");
    case Kind::SitsOut:
      return std::to_string(step.round) + " Sit out";
    case Kind::NoPlay:
      break;
  }
  return std::to_string(step.round);
}

std::vector<std::string> StepTexts(const Route& route) {
  std::vector<std::string> texts;
  for (const RouteStep& step : route.rounds) {
    texts.push_back(StepText(step));
  }
  return texts;
}

struct MovementCase {
  int pairs;
  int rounds;
  int boardsPerRound;
};

std::string CaseName(const MovementCase& c) {
  return std::to_string(c.pairs) + "Pairs_" + std::to_string(c.rounds) + "Rounds_" +
         std::to_string(c.boardsPerRound) + "Boards";
}

void PrintTo(const MovementCase& c, std::ostream* os) {
  *os << CaseName(c);
}

// Every Howell with its default rounds, its most rounds, one round, and a game cut short.
std::vector<MovementCase> AllHowells() {
  std::vector<MovementCase> cases;
  for (int pairs = kMinHowellPairs; pairs <= kMaxHowellPairs; ++pairs) {
    const HowellConfig& c = HowellConfigOf(pairs);
    cases.push_back({pairs, c.Rounds, c.BoardsPerRound});
    if (c.MaxRounds != c.Rounds) {
      cases.push_back({pairs, c.MaxRounds, 1});
    }
    cases.push_back({pairs, 1, 10});
    if (c.Rounds > 2) {
      cases.push_back({pairs, c.Rounds - 2, 2});
    }
  }
  return cases;
}

// The published schedule of a Howell as its table cards print it, and where its pairs go next.
class PublishedHowell {
 public:
  explicit PublishedHowell(int pairs)
      : cells_(fixtures::HowellCells(pairs)),
        codes_(fixtures::NextTableCodes(pairs)),
        switching_(fixtures::SwitchingTables(pairs)) {}

  int Rounds() const { return static_cast<int>(cells_.size()); }

  // The pair the schedule shows in a round, direction 0 North/South and 1 East/West; 0 for a
  // round beyond the schedule.
  int Pair(int table, int round, int direction) const {
    if (round > Rounds()) {
      return 0;
    }
    const fixtures::LiteralCell& cell = Cell(table, round);
    return direction == 0 ? cell.northSouth : cell.eastWest;
  }

  const fixtures::LiteralCell& Cell(int table, int round) const {
    return cells_.at(static_cast<std::size_t>(round - 1)).at(static_cast<std::size_t>(table - 1));
  }

  // The direction in which the schedule seats the pair at the table in a round, or -1.
  int Direction(int table, int round, int pair) const {
    for (int d = 0; d < 2; ++d) {
      if (Pair(table, round, d) == pair) {
        return d;
      }
    }
    return -1;
  }

  // The pair the schedule shows at the table in every round, if any.
  int StationaryPair(int table) const {
    for (int d = 0; d < 2; ++d) {
      const int candidate = Pair(table, 1, d);
      bool always = true;
      for (int r = 2; r <= Rounds(); ++r) {
        always = always && Direction(table, r, candidate) >= 0;
      }
      if (always) {
        return candidate;
      }
    }
    return 0;
  }

  bool Switching(int table) const {
    return std::find(switching_.begin(), switching_.end(), table) != switching_.end();
  }

  // Where the pair seated at the table in the round goes next: its code read. At a table whose
  // stationary pair switches seats, the N/S code belongs to that pair and the E/W code to the
  // visitor, whichever direction each sits in.
  fixtures::NextTableMove NextOf(int table, int round, int pair) const {
    int side = Direction(table, round, pair);
    if (Switching(table)) {
      side = pair == StationaryPair(table) ? 0 : 1;
    }
    return fixtures::ReadCode(codes_.at(static_cast<std::size_t>(table - 1))[side], table);
  }

 private:
  std::vector<std::vector<fixtures::LiteralCell>> cells_;
  std::vector<fixtures::TableCodes> codes_;
  std::vector<int> switching_;
};

// The boards of set s of `boardsPerRound` boards.
Boards SetBoards(int set, int boardsPerRound) {
  return {{(set - 1) * boardsPerRound + 1, set * boardsPerRound}};
}

class MovementOfHowell : public ::testing::TestWithParam<MovementCase> {
 protected:
  const MovementCase& c() const { return GetParam(); }
  int tables() const { return (c().pairs + 1) / 2; }
  int fullPairs() const { return 2 * tables(); }
  int absent() const { return c().pairs % 2 == 1 ? fullPairs() : 0; }
  const Section& section() const { return movement_.sections.front(); }
  PublishedHowell published_{GetParam().pairs};
  Movement movement_ =
      MakeHowellMovement(GetParam().pairs, GetParam().rounds, GetParam().boardsPerRound);
};

// Each pair is walked from its round-1 seat in the published schedule, following the published
// next-table code of its seat, and compared with its route round by round.
TEST_P(MovementOfHowell, RoutesFollowThePublishedScheduleAndNextTableCodes) {
  const int scheduleRounds = published_.Rounds();
  ASSERT_EQ(movement_.sections.size(), 1u);
  EXPECT_EQ(section().name, "A");
  EXPECT_FALSE(IsTwoWinner(section())) << "a Howell pair is one pair whichever way it sits";
  const std::vector<Route> routes = RoutesOf(section());

  std::vector<int> present;
  for (int p = 1; p <= fullPairs(); ++p) {
    if (p != absent()) {
      present.push_back(p);
    }
  }
  ASSERT_EQ(static_cast<int>(present.size()), c().pairs);
  ASSERT_EQ(static_cast<int>(routes.size()), c().pairs);

  for (std::size_t i = 0; i < routes.size(); ++i) {
    const int pair = present[i];
    SCOPED_TRACE("pair " + std::to_string(pair));
    const Route& route = routes[i];
    ASSERT_EQ(route.pair, (PairId{pair, Seat::NorthSouth}));
    ASSERT_EQ(static_cast<int>(route.rounds.size()), c().rounds);

    int table = 0;
    int direction = -1;
    for (int t = 1; t <= tables() && direction < 0; ++t) {
      direction = published_.Direction(t, 1, pair);
      table = t;
    }
    ASSERT_GE(direction, 0) << "the schedule does not seat the pair in round 1";

    for (int r = 1; r <= c().rounds; ++r) {
      SCOPED_TRACE("round " + std::to_string(r));
      const RouteStep& step = route.rounds[r - 1];
      EXPECT_EQ(step.round, r);
      if (r > scheduleRounds) {
        EXPECT_EQ(step.kind, Kind::NoPlay);
        continue;
      }
      // The walk must land where the schedule shows the pair.
      ASSERT_EQ(published_.Pair(table, r, direction), pair)
          << "the codes lead to table " << table << " direction " << direction;
      const int opponent = published_.Pair(table, r, 1 - direction);
      if (opponent == absent()) {
        EXPECT_EQ(step.kind, Kind::SitsOut);
        EXPECT_EQ(step.table, table) << "it waits at the absent pair's table";
      } else {
        const fixtures::LiteralCell& cell = published_.Cell(table, r);
        EXPECT_EQ(step.kind, Kind::Plays);
        EXPECT_EQ(step.table, table);
        EXPECT_EQ(step.seat, direction == 0 ? Seat::NorthSouth : Seat::EastWest);
        EXPECT_EQ(step.opponent, (PairId{opponent, Seat::NorthSouth}));
        EXPECT_EQ(step.boards, SetBoards(cell.set, c().boardsPerRound));
        EXPECT_EQ(step.shared, cell.relay) << "shared boards are the published relays";
      }
      if (r == scheduleRounds) {
        continue;
      }

      const fixtures::NextTableMove next = published_.NextOf(table, r, pair);
      table = next.table;
      switch (next.seat) {
        case fixtures::NextSeat::NorthSouth:
          direction = 0;
          break;
        case fixtures::NextSeat::EastWest:
          direction = 1;
          break;
        case fixtures::NextSeat::Same:
          if (published_.Switching(table)) {
            direction = published_.Direction(table, r + 1, pair);  // "as indicated"
          }
          break;
        case fixtures::NextSeat::AsScheduled:
          direction = published_.Direction(table, r + 1, pair);  // as that table seats it
          break;
      }
      ASSERT_GE(direction, 0) << "table " << table << " does not seat the pair next round";
    }
  }
}

// The movement's own moves after each round, where each table's pairs go, are the published
// codes: to the table named, in the seat named (or the one its schedule gives there), and a pair
// that meets the absent pair next sits out there.
TEST_P(MovementOfHowell, MovesAfterEachRoundAreThePublishedNextTableMoves) {
  const int played = std::min(c().rounds, published_.Rounds());
  for (int r = 1; r <= c().rounds; ++r) {
    SCOPED_TRACE("after round " + std::to_string(r));
    const std::vector<TableMoves> moves = MovesAfter(section(), r);
    ASSERT_EQ(static_cast<int>(moves.size()), tables());
    for (int t = 1; t <= tables(); ++t) {
      SCOPED_TRACE("table " + std::to_string(t));
      for (int d = 0; d < 2; ++d) {
        const PairMove& move = d == 0 ? moves[t - 1].northSouth : moves[t - 1].eastWest;
        const int pair = published_.Pair(t, r, d);
        if (r >= played || pair == absent()) {
          EXPECT_EQ(move.kind, PairMove::Kind::None) << "no pair, or no next round";
          continue;
        }
        SCOPED_TRACE("pair " + std::to_string(pair));
        const fixtures::NextTableMove next = published_.NextOf(t, r, pair);
        const int nextDirection = published_.Direction(next.table, r + 1, pair);
        ASSERT_GE(nextDirection, 0);
        const bool sitsOut = published_.Pair(next.table, r + 1, 1 - nextDirection) == absent();
        EXPECT_EQ(move.kind, sitsOut ? PairMove::Kind::SitsOut : PairMove::Kind::ToTable);
        EXPECT_EQ(move.table, next.table);
        switch (next.seat) {
          case fixtures::NextSeat::NorthSouth:
            EXPECT_EQ(move.seat, Seat::NorthSouth);
            break;
          case fixtures::NextSeat::EastWest:
            EXPECT_EQ(move.seat, Seat::EastWest);
            break;
          case fixtures::NextSeat::Same:
            if (!published_.Switching(t)) {
              EXPECT_EQ(move.seat, d == 0 ? Seat::NorthSouth : Seat::EastWest);
            }
            break;
          case fixtures::NextSeat::AsScheduled:
            break;
        }
        EXPECT_EQ(move.seat, nextDirection == 0 ? Seat::NorthSouth : Seat::EastWest);
      }
    }
  }
}

TEST_P(MovementOfHowell, EveryPresentPairPlaysOrSitsOutOnceInEveryRound) {
  const int scheduleRounds = published_.Rounds();
  EXPECT_EQ(section().tables, tables());
  ASSERT_EQ(section().rounds, c().rounds);

  for (int r = 1; r <= c().rounds; ++r) {
    SCOPED_TRACE("round " + std::to_string(r));
    std::map<int, int> seen;  // pair -> times seated
    int absentSeats = 0;
    int sitsOut = 0;  // the pair seated against the absent pair
    for (int t = 1; t <= tables(); ++t) {
      const TablePlay& play = section().At(r, t);
      if (r > scheduleRounds) {
        EXPECT_TRUE(play.IsEmpty()) << "a round beyond the schedule seats no one";
        continue;
      }
      for (int pair : {play.northSouth, play.eastWest}) {
        if (pair == 0) {
          ++absentSeats;
        } else {
          ++seen[pair];
        }
      }
      if (play.northSouth == 0 || play.eastWest == 0) {
        sitsOut = play.northSouth + play.eastWest;
      }
    }
    if (r > scheduleRounds) {
      continue;
    }
    EXPECT_EQ(absentSeats, absent() != 0 ? 1 : 0);
    for (int p = 1; p <= fullPairs(); ++p) {
      EXPECT_EQ(seen[p], p == absent() ? 0 : 1) << "pair " << p;
    }
    // The pair seated against the absent pair is the one that sits out.
    const std::vector<Route> routes = RoutesOf(section());
    for (const Route& route : routes) {
      EXPECT_EQ(route.rounds[r - 1].kind == Kind::SitsOut, route.pair.number == sitsOut)
          << "pair " << route.pair.number;
    }
  }
}

TEST_P(MovementOfHowell, BoardNumbersSpanEachSetAndSharedSetsAreTheRelays) {
  const int rounds = std::min(c().rounds, published_.Rounds());
  for (int r = 1; r <= rounds; ++r) {
    const std::vector<SharedBoards> shared = SharedBoardsOf(section(), r);
    for (int t = 1; t <= section().tables; ++t) {
      SCOPED_TRACE("round " + std::to_string(r) + ", table " + std::to_string(t));
      const fixtures::LiteralCell& cell = published_.Cell(t, r);
      EXPECT_EQ(section().At(r, t).boards, SetBoards(cell.set, c().boardsPerRound));
      const bool sharing = std::any_of(shared.begin(), shared.end(), [t](const SharedBoards& s) {
        return std::find(s.tables.begin(), s.tables.end(), t) != s.tables.end();
      });
      EXPECT_EQ(sharing, cell.relay);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllHowells, MovementOfHowell, ::testing::ValuesIn(AllHowells()),
                         [](const auto& param_info) { return CaseName(param_info.param); });

// ---------------------------------------------------------------------------------------------
// The routes of a few pairs, literally.

TEST(PairRoute, PairOneOfSixAndAHalfTablesSitsOutFirstThenTours) {
  const std::vector<Route> routes = RoutesOf(MakeHowellMovement(13, 13, 2).sections.front());
  ASSERT_EQ(routes.size(), 13u);  // pairs 1 to 13; pair 14 is absent
  EXPECT_EQ(routes.back().pair.number, 13);
  const std::vector<std::string> expected{
      "1 Sit out",        "2 5 E/W 9 11-12",  "3 1 E/W 7 5-6",     "4 6 E/W 10 17-18",
      "5 3 E/W 13 13-14", "6 3 N/S 2 15-16",  "7 5 N/S 6 21-22",   "8 6 N/S 5 25-26",
      "9 7 N/S 11 3-4",   "10 1 N/S 8 19-20", "11 2 E/W 12 23-24", "12 7 E/W 4 9-10",
      "13 2 N/S 3 1-2",
  };
  EXPECT_EQ(StepTexts(routes[0]), expected);
  // Pair 1 waits at table 4, the table of the absent pair 14.
  EXPECT_EQ(routes[0].rounds[0].table, 4);
}

TEST(PairRoute, TheSixTableSwitchingPairChangesSeatAndRoundsBeyondTheScheduleAreEmpty) {
  const std::vector<Route> routes = RoutesOf(MakeHowellMovement(12, 11, 3).sections.front());
  ASSERT_EQ(routes.size(), 12u);
  const std::vector<std::string> expected{
      "1 2 N/S 4 4-6",
      "2 2 N/S 5 7-9",
      "3 2 N/S 6 10-12",
      "4 2 E/W 7 13-15",
      "5 2 E/W 8 16-18",
      "6 2 N/S 9 19-21",
      "7 2 N/S 1 22-24",
      "8 2 E/W 2 25-27",
      "9 2 E/W 3 1-3",
      "10",
      "11",
  };
  EXPECT_EQ(routes[10].pair.number, 11);
  EXPECT_EQ(StepTexts(routes[10]), expected);
}

TEST(PairRoute, TwoTablesRelayEveryRound) {
  const std::vector<Route> routes = RoutesOf(MakeHowellMovement(4, 3, 1).sections.front());
  ASSERT_EQ(routes.size(), 4u);
  EXPECT_EQ(
      StepTexts(routes[2]),
      (std::vector<std::string>{"1 2 N/S 2 1 Relay", "2 2 E/W 1 2 Relay", "3 1 E/W 4 3 Relay"}));
}

// ---------------------------------------------------------------------------------------------
// The check, against literal values.

SectionFindings FindingsOf(const Movement& movement) {
  const std::vector<SectionFindings> findings = CheckMovement(movement);
  EXPECT_EQ(findings.size(), 1u);
  return findings.at(0);
}

std::vector<Meeting> Never(std::initializer_list<std::pair<int, int>> pairs) {
  std::vector<Meeting> meetings;
  for (const auto& [a, b] : pairs) {
    meetings.push_back({{a, Seat::NorthSouth}, {b, Seat::NorthSouth}, {}});
  }
  return meetings;
}

// The plays of each board set of `boards` boards, sets 1 to `sets`: of the first board of each
// set, checked to be the plays of every board of it.
std::vector<int> PlaysOfEachSet(const SectionFindings& f, int boards, int sets) {
  std::map<int, int> playsOf;
  for (const BoardPlays& plays : f.plays) {
    playsOf[plays.board] = plays.plays;
  }
  std::vector<int> each;
  for (int set = 1; set <= sets; ++set) {
    const int first = (set - 1) * boards + 1;
    for (int b = first; b < first + boards; ++b) {
      EXPECT_EQ(playsOf[b], playsOf[first]) << "board " << b;
    }
    each.push_back(playsOf[first]);
  }
  return each;
}

TEST(MovementCheck, FourTablesEveryPairMeetsTheSevenOthersAndEveryBoardIsPlayedAtFourTables) {
  const SectionFindings f = FindingsOf(MakeHowellMovement(8, 7, 4));
  EXPECT_EQ(f.pairs, 8);
  EXPECT_FALSE(f.twoWinner);
  EXPECT_TRUE(f.repeated.empty());
  EXPECT_TRUE(f.never.empty());
  EXPECT_EQ(f.boards, 28);
  EXPECT_EQ(PlaysOfEachSet(f, 4, 7), std::vector<int>(7, 4));
  EXPECT_TRUE(f.playedFewer.empty());
  EXPECT_TRUE(f.playedAgain.empty());
  EXPECT_EQ(f.plays.front().board, 1);
  EXPECT_EQ(f.plays.back().board, 28);
}

TEST(MovementCheck, SixTablesLeaveTwelveMeetingsUnplayed) {
  const SectionFindings f = FindingsOf(MakeHowellMovement(12, 9, 3));
  EXPECT_EQ(f.pairs, 12);
  EXPECT_TRUE(f.repeated.empty());
  EXPECT_EQ(f.never, Never({{1, 2},
                            {1, 9},
                            {2, 3},
                            {3, 4},
                            {4, 5},
                            {5, 6},
                            {6, 7},
                            {7, 8},
                            {8, 9},
                            {10, 11},
                            {10, 12},
                            {11, 12}}));
  EXPECT_EQ(PlaysOfEachSet(f, 3, 9), std::vector<int>(9, 6));
}

TEST(MovementCheck, RoundsBeyondTheScheduleChangeNothingButSayNobodyPlays) {
  const SectionFindings nine = FindingsOf(MakeHowellMovement(12, 9, 3));
  const SectionFindings eleven = FindingsOf(MakeHowellMovement(12, 11, 3));
  EXPECT_EQ(eleven.never, nine.never);
  EXPECT_EQ(eleven.plays, nine.plays);
  EXPECT_EQ(ComparisonsOf(MakeHowellMovement(12, 11, 3).sections.front()),
            ComparisonsOf(MakeHowellMovement(12, 9, 3).sections.front()));
  EXPECT_EQ(eleven.rounds, 11);
  // Three sets rest in every round of the schedule, so every round has something to say.
  ASSERT_EQ(nine.roundFacts.size(), 9u);
  ASSERT_EQ(eleven.roundFacts.size(), 11u);
  for (int r : {10, 11}) {
    const RoundFacts& facts = eleven.roundFacts[r - 1];
    EXPECT_EQ(facts.round, r);
    EXPECT_TRUE(facts.noPlay);
    EXPECT_TRUE(facts.sitOuts.empty());
  }
}

TEST(MovementCheck, HalfTableGamesLeaveTheAbsentPairOutOfEverything) {
  // 3 1/2 tables: pairs 1 to 7 each meet the 6 others; the absent pair's table plays nothing,
  // so every board is played at 3 tables.
  const SectionFindings f = FindingsOf(MakeHowellMovement(7, 7, 4));
  EXPECT_EQ(f.pairs, 7);
  EXPECT_TRUE(f.repeated.empty());
  EXPECT_TRUE(f.never.empty());
  EXPECT_EQ(PlaysOfEachSet(f, 4, 7), std::vector<int>(7, 3));
  // Round by round the pair seated against pair 8's empty seat sits out: pair r in round r.
  ASSERT_EQ(f.roundFacts.size(), 7u);
  for (int r = 1; r <= 7; ++r) {
    EXPECT_EQ(f.roundFacts[r - 1].sitOuts, (std::vector<PairId>{{r, Seat::NorthSouth}}));
  }
}

TEST(MovementCheck, FewerRoundsCutOffTheLaterMeetings) {
  // 4 tables, rounds 1 to 3: 8 v 1, 3 v 6, 2 v 7, 5 v 4; 8 v 2, 4 v 7, 3 v 1, 6 v 5;
  // 8 v 3, 5 v 1, 4 v 2, 7 v 6, on sets 1 4 6 7; 2 5 7 1; 3 6 1 2.
  const SectionFindings f = FindingsOf(MakeHowellMovement(8, 3, 4));
  EXPECT_EQ(f.never, Never({{1, 2},
                            {1, 4},
                            {1, 6},
                            {1, 7},
                            {2, 3},
                            {2, 5},
                            {2, 6},
                            {3, 4},
                            {3, 5},
                            {3, 7},
                            {4, 6},
                            {4, 8},
                            {5, 7},
                            {5, 8},
                            {6, 8},
                            {7, 8}}));
  EXPECT_EQ(PlaysOfEachSet(f, 4, 7), (std::vector<int>{3, 2, 1, 1, 1, 2, 2}));
  EXPECT_EQ(f.playedFewer, (Boards{{5, 28}}));
}

// A movement made by hand in which two pairs meet again on boards one of them has played: the
// check must say so rather than assume the schedules' soundness.
TEST(MovementCheck, FindsRepeatedMeetingsAndBoardsPlayedTwice) {
  Movement movement = MakeHowellMovement(4, 3, 2);
  Section& section = movement.sections.front();
  // Round 3 repeats round 1 at table 1 (4 v 1 on set 1) and seats 3 v 2 at table 2 on set 3.
  section.At(3, 1) = {4, 1, {{1, 2}}};
  section.At(3, 2) = {3, 2, {{5, 6}}};
  const SectionFindings f = FindingsOf(movement);
  const PairId p1{1, Seat::NorthSouth};
  const PairId p2{2, Seat::NorthSouth};
  const PairId p3{3, Seat::NorthSouth};
  const PairId p4{4, Seat::NorthSouth};
  EXPECT_EQ(f.repeated, (std::vector<Meeting>{{p1, p4, {1, 3}}, {p2, p3, {1, 3}}}));
  // 1 v 2 and 3 v 4 never meet. Pairs 4 and 3 now stay at tables 1 and 2 and meet only 1 and 2,
  // who move: a Mitchell's shape, whose two meetings of one line are counted, not listed.
  EXPECT_EQ(f.neverCount, 2);
  EXPECT_TRUE(f.mitchellShape);
  EXPECT_EQ(f.stayingPairs, 2);
  EXPECT_TRUE(f.never.empty());
  EXPECT_EQ(PlaysOfEachSet(f, 2, 3), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(f.playedAgain, (std::vector<BoardsPlayedAgain>{{p1, {{1, 2}}}, {p4, {{1, 2}}}}));
}

// ---------------------------------------------------------------------------------------------
// The movement file.

TEST(MovementFile, TwoAndAHalfTables) {
  const std::string expected = fixtures::kTwoAndAHalfTablesMovement;
  EXPECT_EQ(MovementFileText(MakeHowellMovement(5, 5, 6)), expected);
}

TEST(MovementFile, SixAndAHalfTablesCutShortAfterTwoRounds) {
  const std::string expected =
      "round,table,ns_pair,ew_pair,first_board,last_board,relay,winners\n"
      "1,1,5,12,1,2,0,1\n"
      "1,2,2,4,3,4,0,1\n"
      "1,3,9,10,5,6,0,1\n"
      "1,4,0,1,7,8,0,1\n"
      "1,5,8,13,9,10,0,1\n"
      "1,6,7,11,11,12,0,1\n"
      "1,7,6,3,13,14,0,1\n"
      "2,1,6,13,3,4,0,1\n"
      "2,2,3,5,5,6,0,1\n"
      "2,3,10,11,7,8,0,1\n"
      "2,4,0,2,9,10,0,1\n"
      "2,5,9,1,11,12,0,1\n"
      "2,6,8,12,13,14,0,1\n"
      "2,7,7,4,15,16,0,1\n";
  EXPECT_EQ(MovementFileText(MakeHowellMovement(13, 2, 2)), expected);
}

TEST(MovementFile, SingleBoardRoundsAndRoundsBeyondTheSchedule) {
  // Six tables asked for 11 rounds: the schedule's 9 rounds of 6 tables, nothing after.
  const std::string text = MovementFileText(MakeHowellMovement(12, 11, 1));
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "the last line ends in LF";
  EXPECT_EQ(text.find('\r'), std::string::npos);
  ASSERT_EQ(lines.size(), 1u + 9 * 6);
  EXPECT_EQ(lines[1], "1,1,12,1,1,1,0,1");
  EXPECT_EQ(lines[2 * 6 + 3], "3,3,1,10,5,5,0,1");  // the switched stationary pair sits E/W
  EXPECT_EQ(lines.back(), "9,6,4,2,5,5,0,1");
}

TEST(MovementFile, HowellFilesReadBackToTheSameBytesInEveryConfiguration) {
  for (const MovementCase& c : AllHowells()) {
    SCOPED_TRACE(CaseName(c));
    const std::string text =
        MovementFileText(MakeHowellMovement(c.pairs, c.rounds, c.boardsPerRound));
    const MovementRead read = ReadMovementFile(text);
    ASSERT_TRUE(read.movement.has_value()) << read.problems.front().text;
    EXPECT_EQ(MovementFileText(*read.movement), text);
  }
}

TEST(MovementFile, NoRoundsIsTheHeaderAlone) {
  EXPECT_EQ(MovementFileText(MakeHowellMovement(14, 0, 2)),
            "round,table,ns_pair,ew_pair,first_board,last_board,relay,winners\n");
}

// ---------------------------------------------------------------------------------------------

TEST(HowellMovement, RefusesSettingsOutsideTheirRanges) {
  struct Bad {
    int pairs, rounds, boards;
    const char* says;
  };
  for (const Bad& bad : {Bad{3, 3, 2, "Howell pairs 3 is outside 4 to 14"},
                         Bad{15, 3, 2, "Howell pairs 15 is outside 4 to 14"},
                         Bad{4, -1, 2, "Rounds to play -1 is outside 0 to 16"},
                         Bad{4, 17, 2, "Rounds to play 17 is outside 0 to 16"},
                         Bad{4, 3, 0, "Boards per round 0 is outside 1 to 10"},
                         Bad{4, 3, 11, "Boards per round 11 is outside 1 to 10"}}) {
    try {
      MakeHowellMovement(bad.pairs, bad.rounds, bad.boards);
      ADD_FAILURE() << bad.says << " accepted";
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()).rfind(bad.says, 0), 0u) << e.what();
    }
  }
  EXPECT_EQ(kMaxHowellRounds, 16);
  EXPECT_EQ(MakeHowellMovement(4, 16, 10).sections.front().rounds, 16);
  EXPECT_EQ(MakeHowellMovement(14, 13, 1).sections.front().tables, 7);
}

TEST(HowellMovement, TheSchedulesAreReadOnlyWithinTheirTablesAndRounds) {
  EXPECT_EQ(SchedulePlay(12, 3, 9), (ScheduledPlay{7, 10, 2}));
  EXPECT_EQ(SchedulePlay(6, 3, 5), (ScheduledPlay{1, 4, 5}));
  EXPECT_EQ(SchedulePlay(5, 3, 5), (ScheduledPlay{1, 4, 5}))
      << "a half table plays the full schedule";
  EXPECT_THROW(SchedulePlay(12, 3, 10), std::out_of_range);  // the schedule has 9 rounds
  EXPECT_THROW(SchedulePlay(12, 3, 0), std::out_of_range);
  EXPECT_THROW(SchedulePlay(12, 7, 1), std::out_of_range);  // 6 tables
  EXPECT_THROW(SchedulePlay(15, 1, 1), std::out_of_range);
}

TEST(HowellMovement, TitlesNameTheSet) {
  EXPECT_EQ(HowellSetTitle(14), "7 Table Howell Movement");
  EXPECT_EQ(HowellSetTitle(5), "2½ Table Howell Movement");
  EXPECT_EQ(HowellSetTitle(4), "2 Table Howell Movement");
  EXPECT_EQ(HowellTablesTitle(7), "3½ Table");
  EXPECT_EQ(HowellTablesTitle(12), "6 Table");
  EXPECT_THROW(HowellSetTitle(15), std::out_of_range);
  EXPECT_THROW(HowellTablesTitle(3), std::out_of_range);
}

// A round's boards for every round, less the round's boards that the absent pair's table leaves
// unplayed.
TEST(HowellBoardsPlayed, EveryRoundsBoardsLessOneRoundWithAHalfTable) {
  struct Case {
    int pairs;
    long long rounds, boardsPerRound, boards;
  };
  const Case cases[] = {
      {4, 3, 8, 24},
      {5, 5, 6, 24},
      {6, 5, 5, 25},
      {12, 11, 3, 33},
      {13, 13, 2, 24},
      {14, 13, 2, 26},
      {14, 2147483647, 2147483647, 4611686014132420609},  // no overflow
      {13, 2147483647, 2147483647, 4611686011984936962},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HowellBoardsPlayed(c.pairs, c.rounds, c.boardsPerRound), c.boards)
        << c.pairs << " pairs, " << c.rounds << " rounds of " << c.boardsPerRound;
  }
  static_assert(HowellBoardsPlayed(7, 7, 4) == 24);
}

}  // namespace
}  // namespace ostrana
