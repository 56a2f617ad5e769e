// The Mitchell movement for 3 to 18 tables, with a skip or a share-and-relay for an even number,
// checked by a walk of the test's own through every round: the N/S pairs stay, the E/W pairs move
// up a table (twice once, halfway, with a skip), the boards down a table or through the stand,
// no E/W pair meets an N/S pair twice and no pair plays a board twice.
//
// The even-table forms as directors' references lay them out:
// - skip: "If there is an even number of tables, the middle round is a 'skip' round, with boards
//   moving as normal but E/W pairs moving up two tables" (Bernard Magee, glossary, "Mitchell
//   movement", bernardmageebridge.com); "10 tables, Mitchell (skip), 9 rounds, ... skip after
//   round 5" (Exeter Bridge Club, bridgewebs.com/exeter/info.html).
// - share-and-relay: "set one on table one, set two on table two, and so on until exactly half
//   the sets of boards have been distributed. The next set is placed on a relay table ... This
//   last table (without a board-set) will share boards with the first table ... the boards that
//   were shared at table one and the last table move down to the second last table ... the
//   boards on table 1/2 N + 1 will move on to the relay table and the boards on the relay table
//   will move on to the table 1/2 N" (Ian McKinnon, "Share and relay Mitchell movement",
//   bridgecentral.com/Relay.htm).
#include "movements/mitchell_movement.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "movements/movement_check.h"

namespace ostrana {
namespace {

struct MitchellCase {
  int tables;
  EvenTables even;
  int boards;
};

std::string CaseName(const MitchellCase& c) {
  return std::to_string(c.tables) + "Tables" +
         (c.tables % 2 == 1            ? ""
          : c.even == EvenTables::Skip ? "Skip"
                                       : "Relay") +
         std::to_string(c.boards) + "Boards";
}

std::vector<MitchellCase> AllTableCounts() {
  std::vector<MitchellCase> cases;
  for (int t = 3; t <= 18; ++t) {
    cases.push_back({t, EvenTables::Skip, t % 3 + 2});
    if (t % 2 == 0) {
      cases.push_back({t, EvenTables::Relay, t % 4 + 1});
    }
  }
  return cases;
}

// The board set of a table's boards, checked to be a whole set of `boards` boards.
int SetOf(const TablePlay& play, int boards) {
  EXPECT_EQ(play.boards.size(), 1u);
  const BoardRange& range = play.boards.at(0);
  EXPECT_EQ(range.last - range.first + 1, boards);
  EXPECT_EQ((range.first - 1) % boards, 0);
  return (range.first - 1) / boards + 1;
}

class MitchellOfTables : public ::testing::TestWithParam<MitchellCase> {
 protected:
  const MitchellCase& c() const { return GetParam(); }
  bool Relay() const { return c().tables % 2 == 0 && c().even == EvenTables::Relay; }
  bool Skip() const { return c().tables % 2 == 0 && c().even == EvenTables::Skip; }
  int Rounds() const { return Skip() ? c().tables - 1 : c().tables; }
};

TEST_P(MitchellOfTables, PairsAndBoardsMoveAsTheMitchellMovesThem) {
  const int T = c().tables;
  ASSERT_EQ(MitchellRounds(T, c().even), Rounds());
  const Movement movement = MakeMitchellMovement(T, Rounds(), c().boards, c().even, "C");
  ASSERT_EQ(movement.sections.size(), 1u);
  const Section& s = movement.sections.front();
  EXPECT_EQ(s.name, "C");
  ASSERT_EQ(s.tables, T);
  ASSERT_EQ(s.rounds, Rounds());

  std::map<int, int> tableOf;             // E/W pair -> its table in the round before
  std::map<int, int> setAt;               // table -> its set in the round before
  std::set<std::pair<int, int>> met;      // (N/S, E/W)
  std::map<int, std::set<int>> setsOfNs;  // N/S pair -> sets played
  std::map<int, std::set<int>> setsOfEw;  // E/W pair -> sets played
  int skips = 0;
  for (int r = 1; r <= s.rounds; ++r) {
    SCOPED_TRACE("round " + std::to_string(r));
    std::set<int> eastWest;
    std::map<int, int> setNow;
    for (int t = 1; t <= T; ++t) {
      const TablePlay& play = s.At(r, t);
      EXPECT_EQ(play.northSouth, t) << "N/S pair t stays at table t";
      eastWest.insert(play.eastWest);
      const int set = SetOf(play, c().boards);
      setNow[t] = set;
      EXPECT_TRUE(met.insert({play.northSouth, play.eastWest}).second)
          << play.northSouth << " meets " << play.eastWest << " again";
      EXPECT_TRUE(setsOfNs[play.northSouth].insert(set).second)
          << "N/S " << play.northSouth << " plays set " << set << " again";
      EXPECT_TRUE(setsOfEw[play.eastWest].insert(set).second)
          << "E/W " << play.eastWest << " plays set " << set << " again";
      if (r == 1) {
        EXPECT_EQ(play.eastWest, t);
      } else {
        // Up one table, or two at the skip.
        const int step = (t - tableOf[play.eastWest] + T) % T;
        EXPECT_TRUE(step == 1 || (Skip() && step == 2)) << "E/W " << play.eastWest;
        if (step == 2 && t == 1) {
          ++skips;
          EXPECT_EQ(r, T / 2 + 1) << "the skip falls after round T/2";
        }
      }
      tableOf[play.eastWest] = t;
    }
    EXPECT_EQ(static_cast<int>(eastWest.size()), T) << "each E/W pair at one table";

    if (!Relay()) {
      for (int t = 1; t <= T; ++t) {
        // Set t at table t, then down one table a round.
        EXPECT_EQ(setNow[t], r == 1 ? t : setAt[t % T + 1]) << "table " << t;
      }
    } else {
      // Tables 1 and T share a set, the set missing from the tables rests on the stand.
      EXPECT_EQ(setNow[1], setNow[T]);
      std::set<int> atTables;
      for (const auto& [t, set] : setNow) {
        atTables.insert(set);
      }
      ASSERT_EQ(static_cast<int>(atTables.size()), T - 1);
      int stand = 0;
      for (int set = 1; set <= T; ++set) {
        stand = atTables.count(set) == 0 ? set : stand;
      }
      if (r == 1) {
        for (int t = 1; t < T; ++t) {
          EXPECT_EQ(setNow[t], t <= T / 2 ? t : t + 1) << "table " << t;
        }
        EXPECT_EQ(stand, T / 2 + 1);
      } else {
        // Down one table, through the stand between tables T/2 and T/2 + 1; the shared set
        // goes to table T - 1.
        for (int t = 1; t < T; ++t) {
          const int from = t == T / 2 ? 0 : t == T - 1 ? 1 : t + 1;
          EXPECT_EQ(setNow[t], from == 0 ? setAt[0] : setAt[from]) << "table " << t;
        }
        EXPECT_EQ(stand, setAt[T / 2 + 1]) << "table T/2 + 1's boards go to the stand";
      }
      setNow[0] = stand;
    }
    setAt = setNow;
  }
  EXPECT_EQ(skips, Skip() ? 1 : 0);
  // Every E/W pair meets every N/S pair, but the one it skips.
  EXPECT_EQ(static_cast<int>(met.size()), T * Rounds());

  const SectionFindings f = CheckMovement(movement).front();
  EXPECT_TRUE(f.twoWinner);
  EXPECT_TRUE(f.repeated.empty());
  EXPECT_TRUE(f.playedAgain.empty());
  EXPECT_EQ(static_cast<int>(f.never.size()), Skip() ? T : 0);
}

TEST_P(MitchellOfTables, FewerRoundsAreTheFirstRoundsOfTheWholeMovement) {
  const Section whole =
      MakeMitchellMovement(c().tables, Rounds(), c().boards, c().even).sections.front();
  for (int rounds = 1; rounds < Rounds(); rounds += 3) {
    const Section cut =
        MakeMitchellMovement(c().tables, rounds, c().boards, c().even).sections.front();
    ASSERT_EQ(cut.rounds, rounds);
    EXPECT_TRUE(std::equal(cut.plays.begin(), cut.plays.end(), whole.plays.begin()));
    EXPECT_EQ(cut.name, "A");
  }
}

INSTANTIATE_TEST_SUITE_P(ThreeToEighteen, MitchellOfTables, ::testing::ValuesIn(AllTableCounts()),
                         [](const auto& param_info) { return CaseName(param_info.param); });

TEST(Mitchell, EightTablesShareAndRelayAsPublished) {
  // Sets 1 to 4 on tables 1 to 4, set 5 on the relay, sets 6 to 8 on tables 5 to 7, and table 8
  // sharing set 1 with table 1.
  const Section s = MakeMitchellMovement(8, 8, 1, EvenTables::Relay).sections.front();
  std::vector<int> round1;
  std::vector<int> round2;
  for (int t = 1; t <= 8; ++t) {
    round1.push_back(s.At(1, t).boards.front().first);
    round2.push_back(s.At(2, t).boards.front().first);
  }
  EXPECT_EQ(round1, (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 1}));
  // Down one: table 4 from the relay, the relay from table 5, table 7 from tables 1 and 8.
  EXPECT_EQ(round2, (std::vector<int>{2, 3, 4, 5, 7, 8, 1, 2}));
  EXPECT_EQ(StandBoardsOf(s, 1), (Boards{{5, 5}}));
  EXPECT_EQ(StandBoardsOf(s, 2), (Boards{{6, 6}}));
  EXPECT_EQ(SharedBoardsOf(s, 2), (std::vector<SharedBoards>{{{{2, 2}}, {1, 8}}}));
}

TEST(Mitchell, TenTablesSkipAfterRoundFive) {
  // E/W pair 1: tables 1 to 5 in rounds 1 to 5, then 7 to 10 in rounds 6 to 9.
  const Section s = MakeMitchellMovement(10, 9, 3, EvenTables::Skip).sections.front();
  std::vector<int> tables;
  for (int r = 1; r <= 9; ++r) {
    for (int t = 1; t <= 10; ++t) {
      if (s.At(r, t).eastWest == 1) {
        tables.push_back(t);
      }
    }
  }
  EXPECT_EQ(tables, (std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9, 10}));
  EXPECT_EQ(s.At(6, 7).boards, (Boards{{4, 6}})) << "set 2 at table 7: the boards move as ever";
}

TEST(Mitchell, RoundsTablesAndBoardsOutsideTheirBoundsAreRefused) {
  EXPECT_EQ(MitchellRounds(3, EvenTables::Skip), 3);
  EXPECT_EQ(MitchellRounds(4, EvenTables::Skip), 3);
  EXPECT_EQ(MitchellRounds(4, EvenTables::Relay), 4);
  EXPECT_EQ(MitchellRounds(17, EvenTables::Relay), 17);
  EXPECT_EQ(MitchellRounds(18, EvenTables::Skip), 17);
  for (int tables : {2, 19, 0}) {
    EXPECT_THROW(MitchellRounds(tables, EvenTables::Skip), std::out_of_range) << tables;
    EXPECT_THROW(MakeMitchellMovement(tables, 1, 3, EvenTables::Skip), std::out_of_range);
  }
  const struct {
    int tables, rounds, boards;
    EvenTables even;
  } bad[] = {
      {5, 0, 3, EvenTables::Skip},  {5, 6, 3, EvenTables::Skip}, {6, 6, 3, EvenTables::Skip},
      {6, 7, 3, EvenTables::Relay}, {5, 5, 0, EvenTables::Skip}, {5, 5, 11, EvenTables::Skip},
  };
  for (const auto& b : bad) {
    EXPECT_THROW(MakeMitchellMovement(b.tables, b.rounds, b.boards, b.even), std::out_of_range)
        << b.tables << " tables, " << b.rounds << " rounds, " << b.boards << " boards";
  }
  EXPECT_NO_THROW(MakeMitchellMovement(6, 6, 10, EvenTables::Relay));
}

// Only an even number of tables from the fewest a Mitchell movement has offers Skip or Relay.
TEST(Mitchell, AnEvenTableFormIsForAnEvenNumberOfTablesFromThree) {
  const struct {
    int tables;
    bool form;
  } cases[] = {{2, false}, {3, false}, {4, true}, {5, false}, {10, true}, {17, false}, {18, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(HasEvenTableForm(c.tables), c.form) << c.tables;
  }
  // The two forms differ in rounds exactly where there is a form to choose.
  for (int tables = kMinMitchellMovementTables; tables <= kMaxMitchellMovementTables; ++tables) {
    EXPECT_EQ(MitchellRounds(tables, EvenTables::Skip) != MitchellRounds(tables, EvenTables::Relay),
              HasEvenTableForm(tables))
        << tables;
  }
  static_assert(HasEvenTableForm(6) && !HasEvenTableForm(7));
}

// The name that heads the guides, as the Howell's names its set.
TEST(Mitchell, TheMovementIsNamedByItsTables) {
  EXPECT_EQ(MitchellSetTitle(3), "3 Table Mitchell Movement");
  EXPECT_EQ(MitchellSetTitle(18), "18 Table Mitchell Movement");
}

}  // namespace
}  // namespace ostrana
