// A movement changed from a round on: what the director types, read; the changed movement
// checked against facts worked out here from the movement it started from (who is seated in
// which round, who sits out where, no two pairs meeting twice, the boards staying where they
// were); every refusal in its words; and the cards chosen by lists of tables and pairs.
#include "movements/movement_changes.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "movements/howell_movement.h"
#include "movements/mitchell_movement.h"

namespace ostrana {
namespace {

constexpr Seat NS = Seat::NorthSouth;
constexpr Seat EW = Seat::EastWest;
using Kind = PairChange::Kind;

PairChange Absent(const char* text) {
  return ReadPairChange(text, Kind::Absent);
}
PairChange Present(const char* text) {
  return ReadPairChange(text, Kind::Present);
}

// A pair's key in a section: its number, and its line where the section is two-winner.
using Key = std::pair<int, int>;
Key KeyOf(int number, Seat seat, bool twoWinner) {
  return {number, twoWinner ? static_cast<int>(seat) : 0};
}

// The table each pair is seated at in the round, read off the plays.
std::map<Key, int> SeatedIn(const Section& section, int round, bool twoWinner) {
  std::map<Key, int> seated;
  for (int t = 1; t <= section.tables; ++t) {
    const TablePlay& play = section.At(round, t);
    if (play.northSouth != 0) {
      seated[KeyOf(play.northSouth, NS, twoWinner)] = t;
    }
    if (play.eastWest != 0) {
      seated[KeyOf(play.eastWest, EW, twoWinner)] = t;
    }
  }
  return seated;
}

// The tables of the round where a pair sits with no opponent.
std::vector<int> LoneTables(const Section& section, int round) {
  std::vector<int> tables;
  for (int t = 1; t <= section.tables; ++t) {
    const TablePlay& play = section.At(round, t);
    if ((play.northSouth == 0) != (play.eastWest == 0)) {
      tables.push_back(t);
    }
  }
  return tables;
}

// Every two pairs that meet more than once.
std::vector<std::pair<Key, Key>> MeetTwice(const Section& section, bool twoWinner) {
  std::map<std::pair<Key, Key>, int> meetings;
  for (int r = 1; r <= section.rounds; ++r) {
    for (int t = 1; t <= section.tables; ++t) {
      const TablePlay& play = section.At(r, t);
      if (play.northSouth != 0 && play.eastWest != 0) {
        Key a = KeyOf(play.northSouth, NS, twoWinner);
        Key b = KeyOf(play.eastWest, EW, twoWinner);
        ++meetings[a < b ? std::pair{a, b} : std::pair{b, a}];
      }
    }
  }
  std::vector<std::pair<Key, Key>> twice;
  for (const auto& [pairs, count] : meetings) {
    if (count > 1) {
      twice.push_back(pairs);
    }
  }
  return twice;
}

// What the changes should do, worked out from the section as it was: in each changed round,
// the table where the pair sat loses it (the seat is 0) and keeps its opponent and its boards;
// every other table and round is as it was.
struct Expected {
  int number;
  Seat line;
  int first;
  int last;
};
Section Expect(const Section& before, const std::vector<Expected>& gone, bool twoWinner) {
  Section after = before;
  for (const Expected& e : gone) {
    for (int r = e.first; r <= e.last; ++r) {
      const auto seated = SeatedIn(before, r, twoWinner);
      const auto at = seated.find(KeyOf(e.number, e.line, twoWinner));
      if (at == seated.end()) {
        continue;
      }
      TablePlay& play = after.At(r, at->second);
      (play.northSouth == e.number && (!twoWinner || e.line == NS) ? play.northSouth
                                                                   : play.eastWest) = 0;
    }
  }
  return after;
}

Movement OneSection(Section section) {
  Movement movement;
  movement.sections.push_back(std::move(section));
  return movement;
}

TEST(ReadPairChange, ThePairItsLineItsSectionAndItsRounds) {
  const struct {
    const char* text;
    NamedPair pair;
    int first;
    std::optional<int> last;
  } cases[] = {
      {"7@1", {"", 7, std::nullopt}, 1, 1},   {"7@6-", {"", 7, std::nullopt}, 6, std::nullopt},
      {"7@1-2", {"", 7, std::nullopt}, 1, 2}, {"7NS@2", {"", 7, NS}, 2, 2},
      {"3ew@4-9", {"", 3, EW}, 4, 9},         {"b:3EW@1-", {"B", 3, EW}, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const PairChange change = Absent(c.text);
    EXPECT_EQ(change.pair, c.pair);
    EXPECT_EQ(change.first, c.first);
    EXPECT_EQ(change.last, c.last);
    EXPECT_EQ(change.written, c.text);
    EXPECT_EQ(change.kind, Kind::Absent);
  }
  EXPECT_EQ(Present("14@3-").kind, Kind::Present);
}

TEST(ReadPairChange, RefusesWhatIsNotAPairAndItsRounds) {
  const std::string form =
      "\" is not a pair and its rounds: write PAIR@ROUNDS, as 7@1, 7@6- or 7@1-2 (7NS@1 for a "
      "pair of a two-winner section)";
  const struct {
    const char* text;
    std::string refusal;
  } cases[] = {
      {"7", "\"7" + form},
      {"@1", "\"@1" + form},
      {"7@", "\"7@" + form},
      {"7@x", "\"7@x" + form},
      {"7@1-2-3", "\"7@1-2-3" + form},
      {"7SN@1", "\"7SN@1" + form},
      {"0@1", "\"0@1" + form},
      {"12345@1", "\"12345@1" + form},
      {"7@0", "\"7@0\": rounds start at 1"},
      {"7@3-2", "\"7@3-2\": the rounds run backwards: give the first round first"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      Absent(c.text);
      ADD_FAILURE() << "read";
    } catch (const ChangeRefused& refused) {
      EXPECT_EQ(refused.what(), c.refusal);
    }
  }
}

// The 7-table Howell of 13 rounds: a late pair, a pair that leaves, and both.
TEST(ChangedMovement, HowellLatePairPairThatLeavesAndBoth) {
  const Movement howell = MakeHowellMovement(14, 13, 2);
  const Section& before = howell.sections.front();
  ASSERT_FALSE(IsTwoWinner(before));
  const struct {
    std::vector<const char*> absent;
    std::vector<Expected> gone;
  } cases[] = {
      {{"7@1"}, {{7, NS, 1, 1}}},
      {{"7@6-"}, {{7, NS, 6, 13}}},
      {{"7@1-2", "3@12-"}, {{7, NS, 1, 2}, {3, NS, 12, 13}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.absent.front());
    std::vector<PairChange> changes;
    for (const char* text : c.absent) {
      changes.push_back(Absent(text));
    }
    const Movement changed = ChangedMovement(howell, changes);
    const Section& after = changed.sections.front();
    EXPECT_EQ(after, Expect(before, c.gone, false));
    for (int r = 1; r <= 13; ++r) {
      // Who sits out: in a changed round, the absent pair's opponent of the round, alone at the
      // table where they would have met; otherwise no one.
      std::set<int> expectedAlone;
      for (const Expected& e : c.gone) {
        if (r >= e.first && r <= e.last) {
          expectedAlone.insert(SeatedIn(before, r, false).at({e.number, 0}));
        }
      }
      const std::vector<int> alone = LoneTables(after, r);
      EXPECT_EQ(std::set<int>(alone.begin(), alone.end()), expectedAlone) << "round " << r;
      // The boards rest where they were: every table keeps its boards.
      for (int t = 1; t <= 7; ++t) {
        EXPECT_EQ(after.At(r, t).boards, before.At(r, t).boards);
      }
    }
    EXPECT_TRUE(MeetTwice(after, false).empty());
  }
}

// The two-winner Mitchell of 7 tables: a N/S pair late, an E/W pair that leaves, both.
TEST(ChangedMovement, MitchellPairsNamedWithTheirLines) {
  const Movement mitchell = MakeMitchellMovement(7, 7, 2, EvenTables::Skip);
  const Section& before = mitchell.sections.front();
  ASSERT_TRUE(IsTwoWinner(before));
  const struct {
    std::vector<const char*> absent;
    std::vector<Expected> gone;
  } cases[] = {
      {{"4NS@1"}, {{4, NS, 1, 1}}},
      {{"3EW@5-"}, {{3, EW, 5, 7}}},
      {{"4NS@1", "3EW@5-"}, {{4, NS, 1, 1}, {3, EW, 5, 7}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.absent.back());
    std::vector<PairChange> changes;
    for (const char* text : c.absent) {
      changes.push_back(Absent(text));
    }
    const Movement changed = ChangedMovement(mitchell, changes);
    const Section& after = changed.sections.front();
    EXPECT_EQ(after, Expect(before, c.gone, true));
    // N/S pair 4 sits at table 4 throughout; in round 1 its table has E/W 4 alone. E/W 3 moves
    // up a table a round from table 3: in round r it is at table (3 + r - 2) mod 7 + 1.
    for (const Expected& e : c.gone) {
      for (int r = e.first; r <= e.last; ++r) {
        const int table = e.line == NS ? e.number : (e.number + r - 2) % 7 + 1;
        const TablePlay& play = after.At(r, table);
        EXPECT_EQ(e.line == NS ? play.northSouth : play.eastWest, 0) << "round " << r;
        EXPECT_NE(e.line == NS ? play.eastWest : play.northSouth, 0) << "round " << r;
      }
    }
    EXPECT_TRUE(MeetTwice(after, true).empty());
  }
}

// The 6½-table Howell: pair 14, the one its half table misses, comes from round 4 on and takes
// the sit-out place; a pair that left and came back takes its own seat again.
TEST(ChangedMovement, PresentPairTakesTheSitOutPlace) {
  const Movement howell = MakeHowellMovement(13, 13, 2);
  const Section& before = howell.sections.front();
  for (int r = 1; r <= 13; ++r) {
    ASSERT_EQ(LoneTables(before, r).size(), 1U) << "round " << r;
  }
  const Section after = ChangedMovement(howell, {Present("14@4-")}).sections.front();
  for (int r = 1; r <= 13; ++r) {
    const int lone = LoneTables(before, r).front();
    const auto seated = SeatedIn(after, r, false);
    if (r < 4) {
      EXPECT_EQ(after.At(r, lone), before.At(r, lone));
      EXPECT_FALSE(seated.contains({14, 0}));
    } else {
      EXPECT_TRUE(LoneTables(after, r).empty()) << "round " << r;
      EXPECT_EQ(seated.at({14, 0}), lone) << "round " << r;
      EXPECT_EQ(after.At(r, lone).boards, before.At(r, lone).boards);
    }
  }
  EXPECT_TRUE(MeetTwice(after, false).empty());

  // Absent in rounds 1 to 3, there again in round 2: absent in 1 and 3 alone.
  const Movement full = MakeHowellMovement(14, 13, 2);
  EXPECT_EQ(ChangedMovement(full, {Absent("7@1-3"), Present("7@2")}),
            OneSection(Expect(full.sections.front(), {{7, NS, 1, 1}, {7, NS, 3, 3}}, false)));
}

// Two sections numbered alike: a pair is named with its section.
TEST(ChangedMovement, TwoSectionsNameTheSection) {
  Movement two = MakeMitchellMovement(5, 5, 2, EvenTables::Skip, "A");
  two.sections.push_back(MakeMitchellMovement(6, 5, 2, EvenTables::Skip, "B").sections.front());
  const Movement changed = ChangedMovement(two, {Absent("B:2NS@1"), Absent("A:5EW@4-")});
  EXPECT_EQ(changed.sections[0], Expect(two.sections[0], {{5, EW, 4, 5}}, true));
  EXPECT_EQ(changed.sections[1], Expect(two.sections[1], {{2, NS, 1, 1}}, true));
  // Pair 6 is in section B alone: no section needed.
  EXPECT_EQ(ChangedMovement(two, {Absent("6NS@2")}).sections[1],
            Expect(two.sections[1], {{6, NS, 2, 2}}, true));
}

// The small section of every refusal: two tables, three rounds, pairs 1 to 4 meeting once each.
//   round 1: 1 v 2, 3 v 4   round 2: 1 v 3, 4 v 2   round 3: 1 v 4, 2 v 3
Movement SmallMovement() {
  Section s = Section::Empty("A", 2, 3);
  s.At(1, 1) = {1, 2, {{1, 2}}};
  s.At(1, 2) = {3, 4, {{3, 4}}};
  s.At(2, 1) = {1, 3, {{3, 4}}};
  s.At(2, 2) = {4, 2, {{5, 6}}};
  s.At(3, 1) = {1, 4, {{5, 6}}};
  s.At(3, 2) = {2, 3, {{1, 2}}};
  return OneSection(std::move(s));
}

TEST(ChangedMovement, RefusalsSayWhatCannotBeDone) {
  Movement two = MakeMitchellMovement(3, 3, 2, EvenTables::Skip, "A");
  two.sections.push_back(MakeMitchellMovement(3, 3, 2, EvenTables::Skip, "B").sections.front());
  const struct {
    Movement movement;
    std::vector<PairChange> changes;
    std::string refusal;
  } cases[] = {
      {SmallMovement(),
       {Absent("9@1")},
       "9@1: pair 9 is not in the movement, whose pairs are 1 to 4"},
      {SmallMovement(),
       {Absent("1@4")},
       "1@4: round 4 is not in the movement, whose rounds are 1 to 3"},
      {SmallMovement(),
       {Absent("1@2-4")},
       "1@2-4: round 4 is not in the movement, whose rounds are 1 to 3"},
      {SmallMovement(),
       {Absent("1@5-")},
       "1@5-: round 5 is not in the movement, whose rounds are 1 to 3"},
      {SmallMovement(),
       {Absent("1NS@1")},
       "1NS@1: pair 1NS names a line, but section A has one winner: name the pair as 1"},
      {SmallMovement(),
       {Present("5@1")},
       "5@1: pair 5 has no place in round 1: no pair sits out there"},
      {SmallMovement(),
       {Present("9@1")},
       "9@1: pair 9 is not in the movement, and the pair its half table misses would be 5"},
      {SmallMovement(),
       {Absent("2@1"), Present("1@1")},
       "1@1: pair 1 would play against itself at table 1 in round 1"},
      {SmallMovement(),
       {Absent("2@1"), Present("3@1")},
       "3@1: pair 3 is already at table 2 in round 1"},
      {SmallMovement(),
       {Absent("2@1"), Absent("4@1"), Present("5@1")},
       "5@1: pair 5 has places at tables 1 and 2 in round 1 and takes only one: give it the "
       "rounds where one pair waits"},
      {MakeMitchellMovement(3, 3, 2, EvenTables::Skip),
       {Absent("1@1")},
       "1@1: pair 1 is in a two-winner section: name its line, as 1NS or 1EW"},
      {MakeMitchellMovement(3, 3, 2, EvenTables::Skip),
       {Present("1NS@1")},
       "1NS@1: pair 1NS has no place in round 1: no N/S seat is free there"},
      {two,
       {Absent("1NS@1")},
       "1NS@1: pair 1NS is in sections A and B: name its section, as A:1NS@1"},
      {two,
       {Absent("C:1NS@1")},
       "C:1NS@1: section C is not in the movement: its sections are A and B"},
      {two, {Absent("9NS@1")}, "9NS@1: pair 9NS is in no section of the movement"},
      {two,
       {Present("4EW@1")},
       "4EW@1: pair 4EW is in no section of the movement: name the section it joins, as "
       "A:4EW@1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    try {
      ChangedMovement(c.movement, c.changes);
      ADD_FAILURE() << "changed";
    } catch (const ChangeRefused& refused) {
      EXPECT_EQ(refused.what(), c.refusal);
    }
  }
}

TEST(ChooseCards, ListsOfTablesAndPairsSectionBySection) {
  const Movement small = SmallMovement();
  EXPECT_EQ(ChooseCards(small, "2", ""), (std::vector<ChosenCards>{{{2}, {}}}));
  EXPECT_EQ(ChooseCards(small, "", "3,1-2"),
            (std::vector<ChosenCards>{{{}, {{1, NS}, {2, NS}, {3, NS}}}}));
  EXPECT_EQ(ChooseCards(small, "2,1-2", "4"), (std::vector<ChosenCards>{{{1, 2}, {{4, NS}}}}));

  Movement two = MakeMitchellMovement(3, 3, 2, EvenTables::Skip, "A");
  two.sections.push_back(MakeMitchellMovement(5, 3, 2, EvenTables::Skip, "B").sections.front());
  EXPECT_EQ(ChooseCards(two, "4-5,A:1", "B:2EW,5NS,a:1-2ns"),
            (std::vector<ChosenCards>{{{1}, {{1, NS}, {2, NS}}}, {{4, 5}, {{5, NS}, {2, EW}}}}));

  const struct {
    const Movement* movement;
    const char* tables;
    const char* pairs;
    std::string refusal;
  } refused[] = {
      {&small, "3", "", "table 3 is not in the movement, whose tables are 1 and 2"},
      {&small, "1,x", "", "\"x\" is not a table or tables: write 4 or 3-5"},
      {&small, "2-1", "", "\"2-1\" is not a table or tables: write 4 or 3-5"},
      {&small, "", "5", "pair 5 is not in the movement, whose pairs are 1 to 4"},
      {&small, "", "2-6", "pair 5 is not in the movement, whose pairs are 1 to 4"},
      {&small, "", "3EW",
       "pair 3EW names a line, but section A has one winner: name the pair as 3"},
      {&small, "", "1/2",
       "\"1/2\" is not a pair or pairs: write 7, 3-5 or, in a two-winner section, 7NS or 3-5EW"},
      {&two, "", "1NS", "pair 1NS is in sections A and B: name its section, as A:1NS"},
      {&two, "", "B:4", "pair 4 is in a two-winner section: name its line, as 4NS or 4EW"},
      {&two, "7", "", "table 7 is in no section of the movement"},
      {&two, "2", "", "table 2 is in sections A and B: name its section, as A:2"},
      {&two, "A:4", "", "table 4 is not in section A, whose tables are 1 to 3"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.refusal);
    try {
      ChooseCards(*c.movement, c.tables, c.pairs);
      ADD_FAILURE() << "chosen";
    } catch (const ChangeRefused& error) {
      EXPECT_EQ(error.what(), c.refusal);
    }
  }
}

TEST(DirectorPairName, AsTheDirectorTypesIt) {
  EXPECT_EQ(DirectorPairName({7, NS}, false, ""), "7");
  EXPECT_EQ(DirectorPairName({7, NS}, true, ""), "7NS");
  EXPECT_EQ(DirectorPairName({2, EW}, true, "B"), "B:2EW");
}

}  // namespace
}  // namespace ostrana
