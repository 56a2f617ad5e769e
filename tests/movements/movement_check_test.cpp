// The check of a movement: every finding of the small section made by hand (sample_section.h), read
// off its layout, the findings of a two-winner Mitchell worked out by hand, and both as the
// command line prints them.
#include "movements/movement_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "movements/mitchell_movement.h"
#include "sample_section.h"

namespace ostrana {
namespace {

using testing::MovementOf;
using testing::SampleSection;

constexpr Seat NS = Seat::NorthSouth;
constexpr Seat EW = Seat::EastWest;

PairId P(int number, Seat line = NS) {
  return {number, line};
}

TEST(MovementCheck, TheSampleSectionFactByFact) {
  const std::vector<SectionFindings> all = CheckMovement(MovementOf(SampleSection()));
  ASSERT_EQ(all.size(), 1u);
  const SectionFindings& f = all.front();
  EXPECT_EQ(f.section, "A");
  EXPECT_FALSE(f.twoWinner);
  EXPECT_EQ(f.pairs, 5);
  EXPECT_EQ(f.tables, 3);
  EXPECT_EQ(f.rounds, 3);
  EXPECT_EQ(f.boards, 10);
  // 1 v 2 and 3 v 4, then 5 v 1 and 2 v 3, then 4 v 5 and 1 v 3: six of the ten meetings, each
  // pair in two or three of them.
  EXPECT_EQ(f.opponents,
            (std::vector<OpponentsMet>{
                {P(1), 3, 4}, {P(2), 2, 4}, {P(3), 3, 4}, {P(4), 2, 4}, {P(5), 2, 4}}));
  EXPECT_TRUE(f.repeated.empty());
  EXPECT_EQ(f.never, (std::vector<Meeting>{
                         {P(1), P(4), {}}, {P(2), P(4), {}}, {P(2), P(5), {}}, {P(3), P(5), {}}}));
  // Boards at a table where one pair sits out are not played there.
  EXPECT_EQ(f.plays,
            (std::vector<BoardPlays>{
                {1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 1}, {8, 1}, {9, 1}, {10, 1}}));
  EXPECT_EQ(f.playedFewer, (Boards{{2, 4}, {7, 10}}));
  EXPECT_TRUE(f.playedAgain.empty());
  EXPECT_EQ(f.roundFacts,
            (std::vector<RoundFacts>{{1, false, {}, {{7, 10}}, {P(5)}},
                                     {2, false, {{{{5, 6}}, {1, 2}}}, {{1, 4}, {7, 10}}, {P(4)}},
                                     {3, false, {}, {{2, 2}, {5, 6}}, {P(2)}}}));
  // Only 1 and 3 (boards 5-6 E/W), 1 and 4 (board 1 N/S) and 2 and 5 (5-6 N/S, 1 E/W) sat the
  // same way on a board.
  std::vector<Comparison> expected;
  for (int a = 1; a <= 5; ++a) {
    for (int b = a + 1; b <= 5; ++b) {
      const int boards = a == 1 && b == 3 ? 2 : a == 1 && b == 4 ? 1 : a == 2 && b == 5 ? 3 : 0;
      expected.push_back({P(a), P(b), boards});
    }
  }
  EXPECT_EQ(f.comparisons, expected);
  EXPECT_EQ(f.fewestCompared, 0);
  EXPECT_EQ(f.mostCompared, 3);
}

TEST(MovementCheck, MeetingsAgainAndBoardsPlayedAgainAreFactsNotFaults) {
  // Two tables whose pairs meet again in round 2, on boards new to them; then on board 3, which
  // pairs 3 and 4 played in round 1.
  Section s = Section::Empty("A", 2, 2);
  s.At(1, 1) = {1, 2, {{1, 2}}};
  s.At(1, 2) = {3, 4, {{3, 4}}};
  s.At(2, 1) = {1, 2, {{5, 6}}};
  s.At(2, 2) = {4, 3, {{2, 2}, {7, 7}}};
  const SectionFindings f = CheckMovement(MovementOf(s)).front();
  EXPECT_EQ(f.repeated, (std::vector<Meeting>{{P(1), P(2), {1, 2}}, {P(3), P(4), {1, 2}}}));
  EXPECT_EQ(f.playedAgain, (std::vector<BoardsPlayedAgain>{}));
  s.At(2, 2).boards = {{2, 3}};
  const SectionFindings again = CheckMovement(MovementOf(s)).front();
  EXPECT_EQ(again.playedAgain,
            (std::vector<BoardsPlayedAgain>{{P(3), {{3, 3}}}, {P(4), {{3, 3}}}}));
}

TEST(MovementCheck, ATwoWinnerMitchellComparesOnlyPairsOfALine) {
  // 3 tables, 2 boards a round: each N/S pair meets each E/W pair once and plays all six boards.
  const SectionFindings f = CheckMovement(MakeMitchellMovement(3, 3, 2, EvenTables::Skip)).front();
  EXPECT_TRUE(f.twoWinner);
  EXPECT_EQ(f.pairs, 6);
  EXPECT_EQ(f.northSouthPairs, 3);
  EXPECT_TRUE(f.never.empty());
  EXPECT_EQ(f.opponents, (std::vector<OpponentsMet>{{P(1), 3, 3},
                                                    {P(2), 3, 3},
                                                    {P(3), 3, 3},
                                                    {P(1, EW), 3, 3},
                                                    {P(2, EW), 3, 3},
                                                    {P(3, EW), 3, 3}}));
  EXPECT_TRUE(f.repeated.empty());
  EXPECT_TRUE(f.roundFacts.empty());
  EXPECT_EQ(f.comparisons, (std::vector<Comparison>{{P(1), P(2), 6},
                                                    {P(1), P(3), 6},
                                                    {P(2), P(3), 6},
                                                    {P(1, EW), P(2, EW), 6},
                                                    {P(1, EW), P(3, EW), 6},
                                                    {P(2, EW), P(3, EW), 6}}));
}

TEST(FindingsText, AsTheCommandLinePrintsThem) {
  Movement both = MovementOf(SampleSection());
  Movement mitchell = MakeMitchellMovement(3, 3, 2, EvenTables::Skip, "B");
  both.sections.push_back(mitchell.sections.front());
  EXPECT_EQ(FindingsText(CheckMovement(both)),
            "Section A: 5 pairs, one winner; 3 tables, 3 rounds, 10 boards.\n"
            "No two pairs meet more than once.\n"
            "Meetings that never happen (4): 1 v 4, 2 v 4, 2 v 5, 3 v 5.\n"
            "Times each board is played: 1 (2), 2-4 (1), 5-6 (2), 7-10 (1).\n"
            "Boards played fewer times than the rest: 2-4, 7-10.\n"
            "Round 1: boards 7-10 on the stand; pair 5 sits out.\n"
            "Round 2: boards 5-6 shared by tables 1 and 2; boards 1-4, 7-10 on the stand; pair 4 "
            "sits out.\n"
            "Round 3: boards 2, 5-6 on the stand; pair 2 sits out.\n"
            "Two pairs are compared on 0 to 3 boards.\n"
            "\n"
            "Section B: 3 N/S and 3 E/W pairs, two winners; 3 tables, 3 rounds, 6 boards.\n"
            "No two pairs meet more than once.\n"
            "Every N/S pair meets every E/W pair.\n"
            "Every board is played 3 times.\n"
            "Every two pairs of a line are compared on 6 boards.\n");
}

TEST(FindingsText, RepeatsNoPlayRoundsAndOneBoardAreWordedAsSuch) {
  Section s = Section::Empty("A", 2, 3);
  s.At(1, 1) = {1, 2, {{1, 1}}};
  s.At(1, 2) = {3, 4, {{2, 2}}};
  s.At(3, 1) = {1, 2, {{2, 2}}};
  s.At(3, 2) = {3, 4, {{1, 1}}};
  EXPECT_EQ(FindingsText(CheckMovement(MovementOf(s))),
            "Section A: 4 pairs, one winner; 2 tables, 3 rounds, 2 boards.\n"
            "Pairs that meet more than once: 1 v 2 (rounds 1 and 3), 3 v 4 (rounds 1 and 3).\n"
            "Meetings that never happen (4): 1 v 3, 1 v 4, 2 v 3, 2 v 4.\n"
            "Every board is played twice.\n"
            "Round 2: nobody plays.\n"
            "Two pairs are compared on 0 to 2 boards.\n");
}

TEST(BoardPlaysRuns, BoardsOneAfterAnotherPlayedAsOftenRunTogether) {
  EXPECT_EQ(BoardPlaysRuns({{1, 3}, {2, 3}, {3, 2}, {5, 2}, {6, 2}, {7, 0}}),
            (std::vector<std::string>{"1-2 (3)", "3 (2)", "5-6 (2)", "7 (0)"}));
  EXPECT_TRUE(BoardPlaysRuns({}).empty());
}

}  // namespace
}  // namespace ostrana
