// The library's movements, each told apart by facts this test counts itself from the tables and
// rounds: who meets whom, which boards each pair plays and which way it sits, who sits out, what
// rests on the stand and which rounds are switched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "movements/howell_movement.h"
#include "movements/library.h"
#include "movements/mitchell_movement.h"
#include "movements/movement.h"
#include "movements/movement_file.h"

namespace ostrana {
namespace {

// A pair as the test names it: its number, and 1000 more for an E/W pair of a two-winner game.
int Key(int number, bool eastWest, bool twoWinner) {
  return twoWinner && eastWest ? number + 1000 : number;
}

// What the test counts of a section.
struct Facts {
  std::set<int> pairs;
  std::map<std::pair<int, int>, int> meetings;      // (lower, higher) key: how often
  std::map<int, std::map<int, int>> playedBy;       // pair: board: how often
  std::map<int, std::map<int, bool>> northSouthOn;  // pair: board: played the N/S hands
  std::map<int, std::vector<int>> sitOutRounds;     // pair: the rounds it plays in no table
  std::vector<std::set<int>> setsAtTables;          // by round - 1: first boards at the tables
  bool seatedTwiceInARound = false;
};

Facts Count(const Section& s, bool twoWinner) {
  Facts f;
  for (const TablePlay& p : s.plays) {
    if (p.northSouth > 0) {
      f.pairs.insert(Key(p.northSouth, false, twoWinner));
    }
    if (p.eastWest > 0) {
      f.pairs.insert(Key(p.eastWest, true, twoWinner));
    }
  }
  for (int r = 1; r <= s.rounds; ++r) {
    std::set<int> seated;
    std::set<int> playing;
    f.setsAtTables.emplace_back();
    for (int t = 1; t <= s.tables; ++t) {
      const TablePlay& p = s.At(r, t);
      const int ns = Key(p.northSouth, false, twoWinner);
      const int ew = Key(p.eastWest, true, twoWinner);
      for (int k : {p.northSouth > 0 ? ns : 0, p.eastWest > 0 ? ew : 0}) {
        if (k != 0 && !seated.insert(k).second) {
          f.seatedTwiceInARound = true;
        }
      }
      for (const BoardRange& b : p.boards) {
        f.setsAtTables.back().insert(b.first);
      }
      if (p.northSouth == 0 || p.eastWest == 0) {
        continue;
      }
      playing.insert(ns);
      playing.insert(ew);
      ++f.meetings[{std::min(ns, ew), std::max(ns, ew)}];
      for (const BoardRange& b : p.boards) {
        for (int board = b.first; board <= b.last; ++board) {
          ++f.playedBy[ns][board];
          ++f.playedBy[ew][board];
          f.northSouthOn[ns][board] = !p.switched;
          f.northSouthOn[ew][board] = p.switched;
        }
      }
    }
    for (int k : f.pairs) {
      if (playing.count(k) == 0) {
        f.sitOutRounds[k].push_back(r);
      }
    }
  }
  return f;
}

// Every two pairs (of one line in a two-winner game): on how many boards they sat alike.
std::vector<int> Comparisons(const Facts& f, bool twoWinner) {
  std::vector<int> counts;
  for (auto a = f.pairs.begin(); a != f.pairs.end(); ++a) {
    for (auto b = std::next(a); b != f.pairs.end(); ++b) {
      if (twoWinner && (*a > 1000) != (*b > 1000)) {
        continue;
      }
      int alike = 0;
      const auto& boardsOfB = f.northSouthOn.at(*b);
      for (const auto& [board, north] : f.northSouthOn.at(*a)) {
        const auto at = boardsOfB.find(board);
        alike += at != boardsOfB.end() && at->second == north ? 1 : 0;
      }
      counts.push_back(alike);
    }
  }
  return counts;
}

int Spread(const std::vector<int>& counts) {
  const auto [lo, hi] = std::minmax_element(counts.begin(), counts.end());
  return *hi - *lo;
}

bool NoPairPlaysABoardTwice(const Facts& f) {
  for (const auto& [pair, boards] : f.playedBy) {
    for (const auto& [board, times] : boards) {
      if (times > 1) {
        return false;
      }
    }
  }
  return true;
}

bool NoTwoPairsMeetTwice(const Facts& f) {
  return std::all_of(f.meetings.begin(), f.meetings.end(),
                     [](const auto& m) { return m.second == 1; });
}

// ---------------------------------------------------------------------------------------------
// Howell.

TEST(LibraryHowell, TheSchedulesHowellsAreUnchanged) {
  for (int pairs = 4; pairs <= 14; ++pairs) {
    const HowellConfig& config = HowellConfigOf(pairs);
    for (int rounds = 1; rounds <= config.MaxRounds; ++rounds) {
      EXPECT_EQ(MakeLibraryHowell(pairs, rounds, 2), MakeHowellMovement(pairs, rounds, 2))
          << pairs << " pairs, " << rounds << " rounds";
    }
    EXPECT_EQ(LibraryHowellRounds(pairs), config.Rounds);
  }
}

// Every complete Howell, full and half, at every length: the pairs, meetings, boards and stand.
TEST(LibraryHowell, CompleteHowellsMeetEveryPairOnceAndPlayEverySetOnce) {
  constexpr int kBoards = 2;
  for (int pairs = 15; pairs <= 30; ++pairs) {
    const int tables = (pairs + 1) / 2;
    const int sets = 2 * tables - 1;
    const bool half = pairs % 2 == 1;
    ASSERT_EQ(LibraryHowellMaxRounds(pairs), sets);
    for (int rounds = 1; rounds <= sets; ++rounds) {
      SCOPED_TRACE(std::to_string(pairs) + " pairs, " + std::to_string(rounds) + " rounds");
      const Movement m = MakeLibraryHowell(pairs, rounds, kBoards);
      ASSERT_EQ(m.sections.size(), 1U);
      const Section& s = m.sections[0];
      ASSERT_EQ(s.tables, tables);
      ASSERT_EQ(s.rounds, rounds);
      const Facts f = Count(s, false);
      EXPECT_FALSE(f.seatedTwiceInARound);
      EXPECT_TRUE(NoTwoPairsMeetTwice(f));
      EXPECT_TRUE(NoPairPlaysABoardTwice(f));
      // Each round T sets at T tables, the other T - 1 on the stand.
      for (const std::set<int>& atTables : f.setsAtTables) {
        EXPECT_EQ(atTables.size(), static_cast<std::size_t>(tables));
      }
      std::set<int> pairsExpected;
      for (int p = 1; p <= pairs; ++p) {
        pairsExpected.insert(p);
      }
      if (rounds == sets) {
        EXPECT_EQ(f.pairs, pairsExpected);
        // Every two pairs present meet.
        EXPECT_EQ(f.meetings.size(), static_cast<std::size_t>(pairs * (pairs - 1) / 2));
        for (int p = 1; p <= pairs; ++p) {
          // Every set once; a pair of a half table sits out once, in the round of the set it
          // misses.
          EXPECT_EQ(f.playedBy.at(p).size(),
                    static_cast<std::size_t>((sets - (half ? 1 : 0)) * kBoards));
          EXPECT_EQ(f.sitOutRounds.count(p) ? f.sitOutRounds.at(p).size() : 0U, half ? 1U : 0U)
              << "pair " << p;
        }
      }
      if (half) {
        // The highest pair's place is empty: its opponent sits out, one pair a round.
        EXPECT_EQ(f.pairs.count(pairs + 1), 0U);
        std::map<int, int> outIn;
        for (const auto& [pair, out] : f.sitOutRounds) {
          for (int r : out) {
            ++outIn[r];
          }
        }
        for (int r = 1; r <= rounds; ++r) {
          EXPECT_EQ(outIn[r], 1) << "round " << r;
        }
      }
    }
  }
}

// The best balance that exists: T - 1 sets for every two pairs with an even number of tables,
// T - 2 to T (with T - 1 for the stationary pair) with an odd number.
TEST(LibraryHowell, CompleteHowellsReachTheBestBalance) {
  for (int tables = 8; tables <= 15; ++tables) {
    const Movement m = MakeLibraryHowell(2 * tables, 2 * tables - 1, 1);
    const Facts f = Count(m.sections[0], false);
    const std::vector<int> counts = Comparisons(f, false);
    std::map<int, int> histogram;
    for (int c : counts) {
      ++histogram[c];
    }
    std::ostringstream told;
    for (const auto& [sets, howMany] : histogram) {
      told << sets << " sets: " << howMany << "; ";
    }
    std::cout << tables << " tables: " << told.str() << '\n';
    if (tables % 2 == 0) {
      EXPECT_EQ(histogram, (std::map<int, int>{{tables - 1, tables * (2 * tables - 1)}}))
          << tables << " tables: " << told.str();
    } else {
      EXPECT_EQ(histogram.begin()->first, tables - 2) << told.str();
      EXPECT_EQ(histogram.rbegin()->first, tables) << told.str();
    }
    // The stationary pair 2T: T - 1 sets with every other pair.
    for (int p = 1; p < 2 * tables; ++p) {
      int alike = 0;
      for (const auto& [board, north] : f.northSouthOn.at(p)) {
        alike += f.northSouthOn.at(2 * tables).at(board) == north ? 1 : 0;
      }
      EXPECT_EQ(alike, tables - 1) << tables << " tables, pair " << p;
    }
  }
}

TEST(LibraryHowell, RefusesSizesAndLengthsOutsideTheLibrary) {
  EXPECT_THROW(MakeLibraryHowell(3, 1, 2), std::out_of_range);
  EXPECT_THROW(MakeLibraryHowell(31, 1, 2), std::out_of_range);
  EXPECT_THROW(MakeLibraryHowell(16, 16, 2), std::out_of_range);
  EXPECT_THROW(MakeLibraryHowell(16, 0, 2), std::out_of_range);
  EXPECT_THROW(MakeLibraryHowell(16, 15, 11), std::out_of_range);
}

// ---------------------------------------------------------------------------------------------
// Mitchell.

MitchellForm Plain(int tables, EvenTables even = EvenTables::Skip,
                   MissingPair missing = MissingPair::None) {
  MitchellForm form;
  form.tables = tables;
  form.even = even;
  form.missing = missing;
  return form;
}

TEST(LibraryMitchell, UpTo18TablesIsTheMitchellOfToday) {
  for (int tables = 3; tables <= 18; ++tables) {
    for (EvenTables even : {EvenTables::Skip, EvenTables::Relay}) {
      MitchellForm form = Plain(tables, even);
      const int rounds = MitchellRounds(tables, even);
      for (int cut : {rounds, 1}) {
        form.rounds = cut;
        EXPECT_EQ(MakeLibraryMitchell(form), MakeMitchellMovement(tables, cut, 3, even))
            << tables << " tables";
      }
    }
  }
}

// Every Mitchell to 30 tables, full and half, each even form: the N/S pairs stay, no E/W pair
// meets an N/S pair twice, no pair plays a board twice, and the half table's sit-outs.
TEST(LibraryMitchell, EveryFormMeetsAndSitsOutAsItsRuleSays) {
  for (int tables = 3; tables <= 30; ++tables) {
    for (EvenTables even : {EvenTables::Skip, EvenTables::Relay}) {
      if (even == EvenTables::Relay && tables % 2 == 1) {
        continue;
      }
      for (MissingPair missing :
           {MissingPair::None, MissingPair::NorthSouth, MissingPair::EastWest}) {
        if (missing != MissingPair::None && tables == 3) {
          continue;
        }
        SCOPED_TRACE(std::to_string(tables) + " tables, form " +
                     std::to_string(static_cast<int>(even)) + ", missing " +
                     std::to_string(static_cast<int>(missing)));
        const MitchellForm form = Plain(tables, even, missing);
        const Movement m = MakeLibraryMitchell(form);
        const Section& s = m.sections[0];
        const int rounds =
            tables % 2 == 1 ? tables : (even == EvenTables::Skip ? tables - 1 : tables);
        ASSERT_EQ(s.rounds, rounds);
        const Facts f = Count(s, true);
        EXPECT_FALSE(f.seatedTwiceInARound);
        EXPECT_TRUE(NoTwoPairsMeetTwice(f));
        EXPECT_TRUE(NoPairPlaysABoardTwice(f));
        const Movement full = MakeLibraryMitchell(Plain(tables, even));
        for (int r = 1; r <= rounds; ++r) {
          for (int t = 1; t <= tables; ++t) {
            const TablePlay& play = s.At(r, t);
            const TablePlay& whole = full.sections[0].At(r, t);
            // The boards move as in the full Mitchell, the empty seat's table too.
            EXPECT_EQ(play.boards, whole.boards);
            const bool nsMissing = missing == MissingPair::NorthSouth && t == tables;
            EXPECT_EQ(play.northSouth, nsMissing ? 0 : t);
            const bool ewMissing = missing == MissingPair::EastWest && whole.eastWest == tables;
            EXPECT_EQ(play.eastWest, ewMissing ? 0 : whole.eastWest);
          }
        }
        // With an odd number of tables every N/S pair meets every E/W pair.
        const int ns = missing == MissingPair::NorthSouth ? tables - 1 : tables;
        const int ew = missing == MissingPair::EastWest ? tables - 1 : tables;
        if (tables % 2 == 1) {
          EXPECT_EQ(f.meetings.size(), static_cast<std::size_t>(ns * ew));
        }
        // Who sits out: the E/W pair at the highest table, or the N/S pair where E/W pair T would
        // be; each pair of the other line once a round at most, one pair a round.
        for (const auto& [pair, out] : f.sitOutRounds) {
          for (int r : out) {
            if (missing == MissingPair::NorthSouth) {
              EXPECT_EQ(s.At(r, tables).eastWest + 1000, pair);
            } else if (missing == MissingPair::EastWest) {
              EXPECT_EQ(s.At(r, pair).eastWest, 0);
            }
          }
        }
        if (missing == MissingPair::None) {
          EXPECT_TRUE(f.sitOutRounds.empty());
        } else {
          std::map<int, int> outIn;
          for (const auto& [pair, out] : f.sitOutRounds) {
            for (int r : out) {
              ++outIn[r];
            }
          }
          for (int r = 1; r <= rounds; ++r) {
            EXPECT_EQ(outIn[r], 1) << "round " << r;
          }
        }
      }
    }
  }
}

TEST(LibraryMitchell, RefusesFormsOutsideTheLibrary) {
  EXPECT_THROW(MakeLibraryMitchell(Plain(2)), std::out_of_range);
  EXPECT_THROW(MakeLibraryMitchell(Plain(31)), std::out_of_range);
  EXPECT_THROW(MakeLibraryMitchell(Plain(3, EvenTables::Skip, MissingPair::NorthSouth)),
               std::out_of_range);
  MitchellForm tooLong = Plain(8);
  tooLong.rounds = 8;  // a skip plays 7
  EXPECT_THROW(MakeLibraryMitchell(tooLong), std::out_of_range);
  MitchellForm badSwitch = Plain(7);
  badSwitch.arrowSwitch = {ArrowSwitch::Kind::Rounds, {8}};
  EXPECT_THROW(MakeLibraryMitchell(badSwitch), std::out_of_range);
  MitchellForm evenHesitation = Plain(8);
  evenHesitation.kind = MitchellKind::Hesitation;
  EXPECT_THROW(MakeLibraryMitchell(evenHesitation), std::out_of_range);
}

// ---------------------------------------------------------------------------------------------
// Arrow-switch.

TEST(ArrowSwitch, ListedRoundsSwitchEveryTableWhereTwoPairsPlayAndNumberOnePairOneNumber) {
  for (MissingPair missing : {MissingPair::None, MissingPair::NorthSouth, MissingPair::EastWest}) {
    MitchellForm form = Plain(8, EvenTables::Relay, missing);
    form.arrowSwitch = {ArrowSwitch::Kind::Rounds, {2, 7}};
    const Section s = MakeLibraryMitchell(form).sections[0];
    const int ns = missing == MissingPair::NorthSouth ? 7 : 8;
    for (int r = 1; r <= s.rounds; ++r) {
      for (int t = 1; t <= s.tables; ++t) {
        const TablePlay& p = s.At(r, t);
        const bool plays = p.northSouth > 0 && p.eastWest > 0;
        EXPECT_EQ(p.switched, plays && (r == 2 || r == 7)) << "round " << r << ", table " << t;
        if (p.eastWest > 0) {
          EXPECT_GT(p.eastWest, ns);  // E/W pairs numbered on from the N/S pairs
        }
      }
    }
    EXPECT_EQ(SwitchedRounds(s), (std::vector<int>{2, 7}));
    EXPECT_FALSE(IsTwoWinner(s));
    // The same pairs meet as in the two-winner Mitchell.
    const Facts switched = Count(s, false);
    const Facts two =
        Count(MakeLibraryMitchell(Plain(8, EvenTables::Relay, missing)).sections[0], true);
    EXPECT_EQ(switched.meetings.size(), two.meetings.size());
    EXPECT_TRUE(NoPairPlaysABoardTwice(switched));
  }
}

// The switch column written and read back: the same movement, the same bytes.
TEST(ArrowSwitch, TheMovementFileKeepsTheSwitch) {
  MitchellForm form = Plain(5);
  form.arrowSwitch = {ArrowSwitch::Kind::Rounds, {5}};
  const Movement m = MakeLibraryMitchell(form);
  const std::string text = MovementFileText(m);
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "round,table,ns_pair,ew_pair,first_board,last_board,relay,switch,winners");
  EXPECT_NE(text.find("\n5,1,1,7,13,15,0,1,1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n4,1,1,8,10,12,0,0,1\n"), std::string::npos) << text;
  const MovementRead read = ReadMovementFile(text);
  ASSERT_TRUE(read.movement) << read.problems.front().text;
  EXPECT_EQ(*read.movement, m);
  EXPECT_EQ(MovementFileText(*read.movement), text);
  // A file without switches has no such column.
  EXPECT_EQ(MovementFileText(MakeLibraryMitchell(Plain(5))).find("switch"), std::string::npos);
}

TEST(ArrowSwitch, ASwitchCellOtherThanZeroOrOneIsRefused) {
  const MovementRead read = ReadMovementFile(
      "round,table,ns_pair,ew_pair,first_board,last_board,switch\n1,1,1,2,1,2,yes\n");
  ASSERT_FALSE(read.movement);
  ASSERT_EQ(read.problems.size(), 1U);
  EXPECT_EQ(read.problems[0].line, 2);
  EXPECT_EQ(read.problems[0].text, "switch \"yes\" is not 0 or 1");
}

// The spread of switching `rounds` of the form, counted by the test.
int SpreadSwitching(MitchellForm form, const std::vector<int>& rounds) {
  form.arrowSwitch = {ArrowSwitch::Kind::Rounds, rounds};
  return Spread(Comparisons(Count(MakeLibraryMitchell(form).sections[0], false), false));
}

std::vector<int> LastQuarter(int rounds) {
  const int quarter = std::max(1, (rounds + 2) / 4);
  std::vector<int> last;
  for (int r = rounds - quarter + 1; r <= rounds; ++r) {
    last.push_back(r);
  }
  return last;
}

TEST(ArrowSwitch, AutoIsNeverWiderThanSwitchingTheLastQuarter) {
  for (int tables = 5; tables <= 15; ++tables) {
    for (EvenTables even : {EvenTables::Skip, EvenTables::Relay}) {
      if (even == EvenTables::Relay && tables % 2 == 1) {
        continue;
      }
      for (MissingPair missing : {MissingPair::None, MissingPair::NorthSouth}) {
        MitchellForm form = Plain(tables, even, missing);
        const int rounds = LibraryMitchellRounds(form);
        const std::vector<int> chosen = AutoSwitchRounds(form);
        form.arrowSwitch = {ArrowSwitch::Kind::Auto, {}};
        const Section s = MakeLibraryMitchell(form).sections[0];
        EXPECT_EQ(SwitchedRounds(s), chosen);
        const int autoSpread = Spread(Comparisons(Count(s, false), false));
        const int quarterSpread = SpreadSwitching(form, LastQuarter(rounds));
        std::cout << tables << (missing == MissingPair::None ? "" : " less a pair,") << " tables "
                  << (tables % 2 == 0 ? (even == EvenTables::Skip ? "skip" : "relay") : "")
                  << ": auto switches";
        for (int r : chosen) {
          std::cout << ' ' << r;
        }
        std::cout << ", spread " << autoSpread << " boards; last quarter " << quarterSpread << '\n';
        EXPECT_LE(autoSpread, quarterSpread) << tables << " tables";
        EXPECT_EQ(ComparisonSpread(s), autoSpread);
      }
    }
  }
}

// For a few rounds the test tries every set of rounds itself: none is more even than auto's,
// and of those as even, none has fewer rounds or later ones.
TEST(ArrowSwitch, AutoIsTheMostEvenOfEverySetOfRounds) {
  for (int tables : {3, 4, 5, 6, 7}) {
    const MitchellForm form = Plain(tables);
    const int rounds = LibraryMitchellRounds(form);
    int best = 1 << 30;
    std::vector<int> bestRounds;
    for (unsigned mask = 0; mask < (1U << rounds); ++mask) {
      std::vector<int> set;
      for (int r = 1; r <= rounds; ++r) {
        if ((mask >> (r - 1) & 1U) != 0) {
          set.push_back(r);
        }
      }
      const int spread = SpreadSwitching(form, set);
      auto later = [](std::vector<int> a, std::vector<int> b) {
        std::reverse(a.begin(), a.end());
        std::reverse(b.begin(), b.end());
        return a > b;
      };
      if (spread < best ||
          (spread == best && (set.size() < bestRounds.size() ||
                              (set.size() == bestRounds.size() && later(set, bestRounds))))) {
        best = spread;
        bestRounds = set;
      }
    }
    EXPECT_EQ(AutoSwitchRounds(form), bestRounds) << tables << " tables";
    EXPECT_EQ(SpreadSwitching(form, AutoSwitchRounds(form)), best);
  }
}

// ---------------------------------------------------------------------------------------------
// Hesitation Mitchell.

MitchellForm Hesitation(int tables, MissingPair missing = MissingPair::None) {
  MitchellForm form;
  form.kind = MitchellKind::Hesitation;
  form.tables = tables;
  form.missing = missing;
  form.arrowSwitch = PublishedHesitationSwitch(form);
  return form;
}

TEST(HesitationMitchell, TheMovingPairsHesitateAtTheHighestTable) {
  for (int tables = 3; tables <= 29; tables += 2) {
    for (MissingPair missing : {MissingPair::None, MissingPair::NorthSouth}) {
      if (missing != MissingPair::None && tables == 3) {
        continue;
      }
      SCOPED_TRACE(std::to_string(tables) + " tables");
      const Section s = MakeLibraryMitchell(Hesitation(tables, missing)).sections[0];
      ASSERT_EQ(s.rounds, tables + 1);
      const Facts f = Count(s, false);
      EXPECT_FALSE(f.seatedTwiceInARound);
      EXPECT_TRUE(NoTwoPairsMeetTwice(f));
      EXPECT_TRUE(NoPairPlaysABoardTwice(f));
      // The stationary pairs stay; the moving pairs go EW1 ... EWT, NST, EW1.
      std::map<int, int> positionOf;  // moving pair: its position in round 1
      for (int t = 1; t <= tables; ++t) {
        positionOf[s.At(1, t).eastWest] = t - 1;
      }
      positionOf[s.At(1, tables).northSouth] = tables;
      EXPECT_EQ(positionOf.size(), static_cast<std::size_t>(tables + 1));
      for (int r = 1; r <= s.rounds; ++r) {
        for (int t = 1; t <= tables; ++t) {
          const TablePlay& p = s.At(r, t);
          if (t < tables) {
            EXPECT_EQ(p.northSouth, t == 1 && missing != MissingPair::None ? 0 : t);
          } else {
            EXPECT_EQ((positionOf.at(p.northSouth) + r - 1) % (tables + 1), tables);
          }
          EXPECT_EQ((positionOf.at(p.eastWest) + r - 1) % (tables + 1), t - 1);
          EXPECT_EQ(p.switched, r == tables + 1 && t < tables && p.northSouth > 0);
        }
      }
      // T + 1 sets, each played at every table once; every pair plays every set but the one it
      // sits out with; every stationary pair meets every moving pair.
      std::set<int> sets;
      for (const std::set<int>& atTables : f.setsAtTables) {
        sets.insert(atTables.begin(), atTables.end());
        EXPECT_EQ(atTables.size(), static_cast<std::size_t>(tables));
      }
      EXPECT_EQ(sets.size(), static_cast<std::size_t>(tables + 1));
      for (int pair : f.pairs) {
        const std::size_t out = f.sitOutRounds.count(pair) ? f.sitOutRounds.at(pair).size() : 0;
        EXPECT_EQ(f.playedBy.at(pair).size(), (tables + 1 - out) * 3U) << "pair " << pair;
        EXPECT_EQ(out, missing == MissingPair::None || pair < tables ? 0U : 1U) << pair;
      }
      EXPECT_EQ(f.pairs.size(),
                static_cast<std::size_t>(2 * tables - (missing == MissingPair::None ? 0 : 1)));
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Published movements (tests/fixtures/movements/README.md names their sources).

Movement Fixture(const std::string& name) {
  const char* folder = std::getenv("OSTRANA_MOVEMENT_FIXTURES");
  if (folder == nullptr) {
    ADD_FAILURE() << "OSTRANA_MOVEMENT_FIXTURES is not set";
    return {};
  }
  std::ifstream in(std::string(folder) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const MovementRead read = ReadMovementFile(text.str());
  if (!read.movement) {
    ADD_FAILURE() << name << ": " << (read.problems.empty() ? "unread" : read.problems[0].text);
    return {};
  }
  // Written back, the same bytes.
  EXPECT_EQ(MovementFileText(*read.movement), text.str()) << name;
  return *read.movement;
}

TEST(PublishedMovements, TheHesitationMitchellIsThePublishedOne) {
  const Movement published = Fixture("hesitation_mitchell_7_tables.csv");
  EXPECT_EQ(MakeLibraryMitchell(Hesitation(7)), published);
  // As the source counts it: pairs 1 to 6 stay at their tables; 8 rounds of 3 boards, 24 boards.
  const Section& s = published.sections.at(0);
  for (int r = 1; r <= 8; ++r) {
    for (int t = 1; t <= 6; ++t) {
      EXPECT_EQ(s.At(r, t).northSouth, t);
    }
  }
  const Facts f = Count(s, false);
  for (int pair = 1; pair <= 14; ++pair) {
    EXPECT_EQ(f.playedBy.at(pair).size(), 24U) << "pair " << pair;
  }
}

TEST(PublishedMovements, TheHalfTableMitchellIsThePublishedOne) {
  const Movement published = Fixture("half_table_mitchell_8_and_a_half_tables.csv");
  EXPECT_EQ(MakeLibraryMitchell(Plain(9, EvenTables::Skip, MissingPair::NorthSouth)), published);
  // "All the N-S pairs will have played 27 boards while all the E-W pairs will have played 24."
  const Facts f = Count(published.sections.at(0), true);
  for (int pair = 1; pair <= 8; ++pair) {
    EXPECT_EQ(f.playedBy.at(pair).size(), 27U);
  }
  for (int pair = 1; pair <= 9; ++pair) {
    EXPECT_EQ(f.playedBy.at(pair + 1000).size(), 24U);
  }
}

// The published file seats the switched round's pairs the other way round; the library keeps
// them in their seats and marks the round switched, which compares them the same.
TEST(PublishedMovements, TheArrowSwitchedMitchellIsThePublishedOne) {
  const Movement published = Fixture("arrow_switched_mitchell_7_tables.csv");
  MitchellForm form = Plain(7);
  form.boardsPerRound = 4;
  form.arrowSwitch = {ArrowSwitch::Kind::Rounds, {7}};
  const Movement library = MakeLibraryMitchell(form);
  Movement seated = library;
  for (TablePlay& play : seated.sections[0].plays) {
    if (play.switched) {
      std::swap(play.northSouth, play.eastWest);
      play.switched = false;
    }
  }
  // The published file does not say how many winners it has; its numbering shows one.
  EXPECT_FALSE(published.sections.at(0).winners.has_value());
  EXPECT_FALSE(IsTwoWinner(published.sections.at(0)));
  seated.sections[0].winners.reset();
  EXPECT_EQ(seated, published);
  EXPECT_EQ(Comparisons(Count(library.sections[0], false), false),
            Comparisons(Count(published.sections.at(0), false), false));
}

// The endless Howell as published, all tables sharing each round's boards, against the library's
// complete Howell of 8 tables.
TEST(PublishedMovements, TheEightTableHowellIsAtLeastAsBalancedAsThePublishedOne) {
  const Movement published = Fixture("howell_8_tables.csv");
  const std::vector<int> theirs = Comparisons(Count(published.sections.at(0), false), false);
  const std::vector<int> ours =
      Comparisons(Count(MakeLibraryHowell(16, 15, 2).sections[0], false), false);
  std::cout << "8 tables: published spread " << Spread(theirs) << " boards, the library's "
            << Spread(ours) << '\n';
  EXPECT_LE(Spread(ours), Spread(theirs));
  EXPECT_EQ(Spread(ours), 0);
}

// ---------------------------------------------------------------------------------------------
// Sections and the listing.

TEST(LibrarySections, SectionsKeepTheirMovementsUnderTheirLetters) {
  const Movement a = MakeLibraryMitchell(Plain(7));
  const Movement b = MakeLibraryMitchell(Plain(8));
  const Movement game = InSections({a, b});
  ASSERT_EQ(game.sections.size(), 2U);
  EXPECT_EQ(game.sections[0].name, "A");
  EXPECT_EQ(game.sections[1].name, "B");
  Section renamed = game.sections[1];
  renamed.name = "A";
  EXPECT_EQ(renamed, b.sections[0]);
  EXPECT_EQ(InSections({a, b}, {"N", "S"}).sections[1].name, "S");
  EXPECT_THROW(InSections({a, b}, {"N"}), std::invalid_argument);
  EXPECT_THROW(InSections(std::vector<Movement>(27, a)), std::invalid_argument);
  const Movement howells = InSections({MakeLibraryHowell(16, 15, 2), MakeLibraryHowell(9, 9, 3)});
  EXPECT_EQ(howells.sections[0].tables, 8);
  EXPECT_EQ(howells.sections[1].tables, 5);
}

TEST(LibraryListing, EveryEntryIsMadeAsItIsListed) {
  const std::vector<LibraryEntry> entries = LibraryListing();
  std::set<std::string> names;
  int howells = 0;
  int mitchells = 0;
  int hesitations = 0;
  for (const LibraryEntry& e : entries) {
    SCOPED_TRACE(e.name);
    EXPECT_TRUE(names.insert(e.name).second) << "listed twice";
    EXPECT_FALSE(e.description.empty());
    EXPECT_EQ(e.description.find('\n'), std::string::npos);
    const Movement m = MakeLibraryEntry(e);
    ASSERT_EQ(m.sections.size(), 1U);
    const Section& s = m.sections[0];
    EXPECT_EQ(s.tables, e.tables);
    EXPECT_EQ(s.rounds, e.rounds);
    EXPECT_EQ(static_cast<int>(PairsOf(s).size()), e.pairs);
    EXPECT_EQ(IsTwoWinner(s) ? 2 : 1, e.winners);
    EXPECT_EQ(BoardCount(s.At(1, 1).boards), e.boardsPerRound);
    const bool half = e.pairs % 2 == 1;
    EXPECT_EQ(e.name.find("½") != std::string::npos, half);
    howells += e.family == LibraryFamily::Howell ? 1 : 0;
    mitchells += e.family == LibraryFamily::Mitchell ? 1 : 0;
    hesitations += e.family == LibraryFamily::HesitationMitchell ? 1 : 0;
  }
  EXPECT_EQ(howells, 27);  // 4 to 30 pairs
  // 3 to 30 tables, the 14 even ones in two forms, each but 3 also with a half table.
  EXPECT_EQ(mitchells, 2 * (28 + 14) - 1);
  EXPECT_EQ(hesitations, 2 * 14 - 1);  // 3 to 29 tables
  EXPECT_EQ(entries.front().name, "2 Table Howell");
  EXPECT_EQ(entries[1].name, "2½ Table Howell");
  EXPECT_EQ(LibraryListing()[12].name, "8 Table Howell");
}

}  // namespace
}  // namespace ostrana
