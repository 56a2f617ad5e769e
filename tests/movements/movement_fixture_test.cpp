// Real movements, as published (tests/fixtures/movements, their sources named in its README): each
// is read, its findings compared with the facts counted by hand for it, and written back byte for
// byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "movements/mitchell_movement.h"
#include "movements/movement_check.h"
#include "movements/movement_file.h"

namespace ostrana {
namespace {

constexpr Seat NS = Seat::NorthSouth;
constexpr Seat EW = Seat::EastWest;

std::string FixtureText(const std::string& name) {
  const char* folder = std::getenv("OSTRANA_MOVEMENT_FIXTURES");
  EXPECT_NE(folder, nullptr);
  std::ifstream file(std::string(folder == nullptr ? "" : folder) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file.good()) << name;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class Fixture {
 public:
  explicit Fixture(const std::string& name) : text_(FixtureText(name)) {
    const MovementRead read = ReadMovementFile(text_);
    if (!read.problems.empty()) {
      ADD_FAILURE() << name << ":" << read.problems.front().line << ": "
                    << read.problems.front().text;
    }
    movement_ = read.movement.value_or(Movement{});
    findings_ = CheckMovement(movement_);
  }
  const std::string& Text() const { return text_; }
  const Movement& Read() const { return movement_; }
  const Section& Of(std::size_t s = 0) const { return movement_.sections.at(s); }
  const SectionFindings& Findings(std::size_t s = 0) const { return findings_.at(s); }

 private:
  std::string text_;
  Movement movement_;
  std::vector<SectionFindings> findings_;
};

// The findings that every fixture states in its shape: the section, its size and what it plays.
struct Shape {
  const char* section;
  bool twoWinner;
  int pairs, tables, rounds, boards;
  std::vector<std::string> plays;  // runs of boards played as often
  int fewestCompared, mostCompared;
};

void ExpectShape(const SectionFindings& f, const Shape& shape) {
  EXPECT_EQ(f.section, shape.section);
  EXPECT_EQ(f.twoWinner, shape.twoWinner);
  EXPECT_EQ(f.pairs, shape.pairs);
  EXPECT_EQ(f.tables, shape.tables);
  EXPECT_EQ(f.rounds, shape.rounds);
  EXPECT_EQ(f.boards, shape.boards);
  EXPECT_EQ(BoardPlaysRuns(f.plays), shape.plays);
  EXPECT_TRUE(f.playedAgain.empty());
  EXPECT_EQ(f.fewestCompared, shape.fewestCompared);
  EXPECT_EQ(f.mostCompared, shape.mostCompared);
}

TEST(MovementFixtures, EveryFixtureWritesBackByteForByte) {
  for (const char* name :
       {"howell_8_tables.csv", "three_quarter_howell_4_tables.csv", "two_board_ranges_3_tables.csv",
        "arrow_switched_mitchell_7_tables.csv", "two_sections.csv"}) {
    SCOPED_TRACE(name);
    const Fixture fixture(name);
    EXPECT_EQ(MovementFileText(fixture.Read()), fixture.Text());
  }
}

TEST(MovementFixtures, AnEightTableHowellWhereEveryPairMeetsEveryOther) {
  const Fixture fixture("howell_8_tables.csv");
  const SectionFindings& f = fixture.Findings();
  ExpectShape(f, {"A", false, 16, 8, 15, 30, {"1-30 (8)"}, 2, 26});
  EXPECT_TRUE(f.repeated.empty());
  EXPECT_TRUE(f.never.empty());
  // Each round's two boards at all eight tables, the other 28 resting; nobody sits out.
  ASSERT_EQ(f.roundFacts.size(), 15u);
  for (int r = 1; r <= 15; ++r) {
    SCOPED_TRACE("round " + std::to_string(r));
    const RoundFacts& facts = f.roundFacts[r - 1];
    EXPECT_EQ(facts.shared,
              (std::vector<SharedBoards>{{{{2 * r - 1, 2 * r}}, {1, 2, 3, 4, 5, 6, 7, 8}}}));
    Boards stand;
    if (r > 1) {
      stand.push_back({1, 2 * r - 2});
    }
    if (r < 15) {
      stand.push_back({2 * r + 1, 30});
    }
    EXPECT_EQ(facts.stand, stand);
    EXPECT_TRUE(facts.sitOuts.empty());
  }
  // The published moves, walked: pair 16 stays N/S at table 1; N/S pairs up a table, the N/S
  // pair of table 8 to its E/W seat, E/W pairs down a table, the E/W pair of table 1 to N/S at
  // table 2.
  const Section& s = fixture.Of();
  for (int r = 1; r < 15; ++r) {
    std::map<int, std::pair<int, Seat>> next;
    for (int t = 1; t <= 8; ++t) {
      next[s.At(r + 1, t).northSouth] = {t, NS};
      next[s.At(r + 1, t).eastWest] = {t, EW};
    }
    for (int t = 1; t <= 8; ++t) {
      SCOPED_TRACE("after round " + std::to_string(r) + " at table " + std::to_string(t));
      const std::pair<int, Seat> northSouth = t == 1   ? std::pair{1, NS}
                                              : t == 8 ? std::pair{8, EW}
                                                       : std::pair{t + 1, NS};
      const std::pair<int, Seat> eastWest = t == 1 ? std::pair{2, NS} : std::pair{t - 1, EW};
      EXPECT_EQ(next[s.At(r, t).northSouth], northSouth);
      EXPECT_EQ(next[s.At(r, t).eastWest], eastWest);
    }
    EXPECT_EQ(s.At(r, 1).northSouth, 16);
  }
}

TEST(MovementFixtures, AThreeQuarterHowellWithThreeSetsOnTheStandEveryRound) {
  const Fixture fixture("three_quarter_howell_4_tables.csv");
  const SectionFindings& f = fixture.Findings();
  // Tables 1 to 4 play sets 1-5, 3-7, 5-7 and 1-2, and 2-6 of the seven.
  ExpectShape(f, {"A",
                  false,
                  8,
                  4,
                  5,
                  28,
                  {"1-4 (2)", "5-16 (3)", "17-20 (4)", "21-24 (3)", "25-28 (2)"},
                  0,
                  12});
  EXPECT_EQ(f.playedFewer, (Boards{{1, 16}, {21, 28}}));
  EXPECT_TRUE(f.repeated.empty());
  // Five rounds of seven: each pair misses two of the seven others.
  std::vector<std::pair<int, int>> never;
  for (const Meeting& m : f.never) {
    never.emplace_back(m.first.number, m.second.number);
  }
  EXPECT_EQ(never, (std::vector<std::pair<int, int>>{
                       {1, 4}, {1, 6}, {2, 3}, {2, 5}, {3, 4}, {5, 7}, {6, 8}, {7, 8}}));
  const std::vector<Boards> stands{{{13, 16}, {21, 28}},
                                   {{1, 4}, {17, 20}, {25, 28}},
                                   {{1, 8}, {21, 24}},
                                   {{5, 12}, {25, 28}},
                                   {{1, 4}, {9, 16}}};
  ASSERT_EQ(f.roundFacts.size(), 5u);
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(f.roundFacts[r - 1].stand, stands[r - 1]) << "round " << r;
    EXPECT_TRUE(f.roundFacts[r - 1].shared.empty());
    EXPECT_TRUE(f.roundFacts[r - 1].sitOuts.empty());
  }
  // Boards rest on the centre table between rounds: table 1's set 1 goes there after round 1,
  // table 4's set 2 goes to table 1.
  const std::vector<TableMoves> moves = MovesAfter(fixture.Of(), 1);
  EXPECT_EQ(moves[0].boards, (std::vector<BoardsMove>{{BoardsMove::Kind::Stand, {{1, 4}}, {}}}));
  EXPECT_EQ(moves[3].boards,
            (std::vector<BoardsMove>{{BoardsMove::Kind::ToTables, {{5, 8}}, {1}}}));
}

TEST(MovementFixtures, ThreeTablesWithTwoBoardRangesAtATable) {
  const Fixture fixture("two_board_ranges_3_tables.csv");
  const SectionFindings& f = fixture.Findings();
  // 26 boards: boards 6, 9, 18 and 21 are out of the 30.
  ExpectShape(f, {"A",
                  false,
                  6,
                  3,
                  5,
                  26,
                  {"1-5 (3)", "7-8 (3)", "10-17 (3)", "19-20 (3)", "22-30 (3)"},
                  5,
                  16});
  EXPECT_TRUE(f.repeated.empty());
  EXPECT_TRUE(f.never.empty());
  EXPECT_EQ(fixture.Of().At(1, 2).boards, (Boards{{7, 8}, {10, 12}}));
  EXPECT_EQ(fixture.Of().At(1, 3).boards, (Boards{{19, 20}, {22, 24}}));
  ASSERT_EQ(f.roundFacts.size(), 5u);
  // The last round: the three tables share boards 25-30, and everything else rests.
  const RoundFacts& last = f.roundFacts.back();
  EXPECT_EQ(last.shared, (std::vector<SharedBoards>{{{{25, 30}}, {1, 2, 3}}}));
  EXPECT_EQ(last.stand, (Boards{{1, 5}, {7, 8}, {10, 17}, {19, 20}, {22, 24}}));
  EXPECT_EQ(f.roundFacts[0].stand, (Boards{{13, 17}, {25, 30}}));
}

TEST(MovementFixtures, AnArrowSwitchedMitchellHasOneWinner) {
  const Fixture fixture("arrow_switched_mitchell_7_tables.csv");
  const SectionFindings& f = fixture.Findings();
  ExpectShape(f, {"A", false, 14, 7, 7, 28, {"1-28 (7)"}, 0, 20});
  EXPECT_TRUE(f.repeated.empty());
  EXPECT_TRUE(f.roundFacts.empty());
  // Pairs of one line never meet: 21 among 1 to 7, who stay at their tables whichever seats the
  // switch gives them, and 21 among 8 to 14, who move. A Mitchell's shape: summed up, not listed.
  EXPECT_EQ(f.neverCount, 42);
  EXPECT_TRUE(f.mitchellShape);
  EXPECT_EQ(f.stayingPairs, 7);
  EXPECT_EQ(f.movingPairs, 7);
  EXPECT_TRUE(f.never.empty());
  EXPECT_EQ(WordFindings(f).never.Text(),
            "Pairs of one line never meet, as in a Mitchell: 21 meetings among the 7 pairs that "
            "stay at their tables and 21 among the 7 that move.");
  // A pair of each line is compared on the boards one of them plays switched, but not the two who
  // play them together: the seven meetings of the switched round are never compared.
  const Section& played = fixture.Of();
  std::vector<Comparison> apart;
  for (int t = 1; t <= 7; ++t) {
    const TablePlay& play = played.At(7, t);
    apart.push_back({{std::min(play.northSouth, play.eastWest), NS},
                     {std::max(play.northSouth, play.eastWest), NS},
                     0});
  }
  std::sort(apart.begin(), apart.end(), [](const Comparison& a, const Comparison& b) {
    return std::pair{a.first, a.second} < std::pair{b.first, b.second};
  });
  EXPECT_EQ(f.neverComparedCount, 7);
  EXPECT_EQ(f.neverCompared, apart);
  // In the last round the E/W pairs hold the N/S cards.
  const Section& s = fixture.Of();
  EXPECT_EQ(s.At(7, 1), (TablePlay{9, 1, {{25, 28}}}));
  EXPECT_EQ(s.At(6, 1), (TablePlay{1, 10, {{21, 24}}}));
  // A pair is compared with another of its own line on the 20 boards of the five sets both play
  // N/S in rounds 1 to 6.
  for (const Comparison& c : ComparisonsOf(s)) {
    if (c.first.number <= 7 && c.second.number <= 7) {
      EXPECT_EQ(c.boards, 20) << c.first.number << " and " << c.second.number;
    }
  }
}

TEST(MovementFixtures, ATwoSectionGameIsTwoMitchells) {
  const Fixture fixture("two_sections.csv");
  ASSERT_EQ(fixture.Read().sections.size(), 2u);
  ExpectShape(fixture.Findings(0), {"A", true, 18, 9, 9, 27, {"1-27 (9)"}, 27, 27});
  ExpectShape(fixture.Findings(1), {"B", true, 20, 10, 9, 30, {"1-30 (9)"}, 24, 24});
  EXPECT_EQ(fixture.Findings(0).northSouthPairs, 9);
  EXPECT_EQ(fixture.Findings(1).northSouthPairs, 10);
  EXPECT_TRUE(fixture.Findings(0).never.empty());
  // In section B each E/W pair skips table e + 5 after round 5, and so never meets its N/S pair.
  std::vector<Meeting> never;
  for (int ns = 1; ns <= 10; ++ns) {
    never.push_back({{ns, NS}, {(ns + 4) % 10 + 1, EW}, {}});
  }
  EXPECT_EQ(fixture.Findings(1).never, never);
  // The published sections are those our Mitchell makes, which says its two winners where the
  // file does not: the check infers them, from the E/W pairs' first move up a table, pair 1 N/S
  // at table 1 and E/W at table 2 in round 2.
  for (std::size_t s = 0; s < 2; ++s) {
    EXPECT_FALSE(fixture.Of(s).winners.has_value());
    EXPECT_TRUE(fixture.Findings(s).winnersInferred);
    EXPECT_EQ(fixture.Findings(s).numberedApart, (NumberedApart{1, 2, 1, 2}));
  }
  Section a = MakeMitchellMovement(9, 9, 3, EvenTables::Skip, "A").sections.front();
  Section b = MakeMitchellMovement(10, 9, 3, EvenTables::Skip, "B").sections.front();
  EXPECT_EQ(a.winners, 2);
  a.winners.reset();
  b.winners.reset();
  EXPECT_EQ(fixture.Of(0), a);
  EXPECT_EQ(fixture.Of(1), b);
}

}  // namespace
}  // namespace ostrana
