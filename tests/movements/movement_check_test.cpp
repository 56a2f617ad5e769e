// The check of a movement: every finding of the small section made by hand (sample_section.h), read
// off its layout, the findings of a two-winner Mitchell worked out by hand, and both as the
// command line prints them.
#include "movements/movement_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "movements/library.h"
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
  EXPECT_EQ(ComparisonsOf(SampleSection()), expected);
  EXPECT_EQ(f.comparedPairs, 10);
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
  EXPECT_EQ(f.comparedPairs, 6);
  EXPECT_EQ(ComparisonsOf(MakeMitchellMovement(3, 3, 2, EvenTables::Skip).sections.front()),
            (std::vector<Comparison>{{P(1), P(2), 6},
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
            "One winner, inferred: no pair number sits N/S at one table and E/W at another in the "
            "same round.\n"
            "No two pairs meet more than once.\n"
            "Meetings that never happen (4): 1 v 4, 2 v 4, 2 v 5, 3 v 5.\n"
            "Times each board is played: 1 (2), 2-4 (1), 5-6 (2), 7-10 (1).\n"
            "Boards played more times than the rest: 1, 5-6.\n"
            "Round 1: boards 7-10 on the stand; pair 5 sits out.\n"
            "Round 2: boards 5-6 shared by tables 1 and 2; boards 1-4, 7-10 on the stand; pair 4 "
            "sits out.\n"
            "Round 3: boards 2, 5-6 on the stand; pair 2 sits out.\n"
            "Two pairs are compared on 0 to 3 boards.\n"
            "Pairs that are never compared and cannot be ranked against each other (7): 1 and 2, "
            "1 and 5, 2 and 3, 2 and 4, 3 and 4, 3 and 5, 4 and 5.\n"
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
            "One winner, inferred: no pair number sits N/S at one table and E/W at another in the "
            "same round.\n"
            "Pairs that meet more than once: 1 v 2 (rounds 1 and 3), 3 v 4 (rounds 1 and 3).\n"
            "Meetings that never happen (4): 1 v 3, 1 v 4, 2 v 3, 2 v 4.\n"
            "Every board is played twice.\n"
            "Round 2: nobody plays.\n"
            "Two pairs are compared on 0 to 2 boards.\n"
            "Pairs that are never compared and cannot be ranked against each other (4): 1 and 2, "
            "1 and 4, 2 and 3, 3 and 4.\n");
}

TEST(FindingsText, LongListsNameTheFirstTwentyAndCountTheRest) {
  // 15 tables of one round, pair 2t - 1 v 2t on board t; then pair 4 v 1 alone on board 16, pair
  // 1 E/W now, so that no pair keeps to one line. Of the 435 meetings of 30 pairs, 16 happen.
  Section s = Section::Empty("A", 15, 2);
  for (int t = 1; t <= 15; ++t) {
    s.At(1, t) = {2 * t - 1, 2 * t, {{t, t}}};
  }
  s.At(2, 1) = {4, 1, {{16, 16}}};
  const SectionFindings f = CheckMovement(MovementOf(s)).front();
  EXPECT_EQ(f.neverCount, 419);
  ASSERT_EQ(f.never.size(), 20u);
  EXPECT_EQ(f.never.front(), (Meeting{P(1), P(3), {}}));
  EXPECT_EQ(f.never.back(), (Meeting{P(1), P(23), {}}));
  EXPECT_EQ(FindingsText({f}),
            "Section A: 30 pairs, one winner; 15 tables, 2 rounds, 16 boards.\n"
            "One winner, inferred: no pair number sits N/S at one table and E/W at another in the "
            "same round.\n"
            "No two pairs meet more than once.\n"
            "Meetings that never happen (419): 1 v 3, 1 v 5, 1 v 6, 1 v 7, 1 v 8, 1 v 9, 1 v 10, "
            "1 v 11, 1 v 12, 1 v 13, 1 v 14, 1 v 15, 1 v 16, 1 v 17, 1 v 18, 1 v 19, 1 v 20, "
            "1 v 21, 1 v 22, 1 v 23 and 399 more.\n"
            "Every board is played once.\n"
            "Round 1: board 16 on the stand.\n"
            "Round 2: boards 1-15 on the stand; pairs 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, "
            "16, 17, 18, 19, 20, 21, 22 and 8 more sit out.\n"
            "Every two pairs are compared on 0 boards.\n"
            "Pairs that are never compared and cannot be ranked against each other (435): 1 and 2, "
            "1 and 3, 1 and 4, 1 and 5, 1 and 6, 1 and 7, 1 and 8, 1 and 9, 1 and 10, 1 and 11, "
            "1 and 12, 1 and 13, 1 and 14, 1 and 15, 1 and 16, 1 and 17, 1 and 18, 1 and 19, "
            "1 and 20, 1 and 21 and 415 more.\n");
  const FindingsWords words = WordFindings(f);
  EXPECT_EQ(words.opponents.Text(),
            "Opponents met by each pair: 1 (2), 2 (1), 3 (1), 4 (2), 5 (1), 6 (1), 7 (1), 8 (1), "
            "9 (1), 10 (1), 11 (1), 12 (1), 13 (1), 14 (1), 15 (1), 16 (1), 17 (1), 18 (1), "
            "19 (1), 20 (1) and 10 more.");
  EXPECT_EQ(words.opponents.more, 10);
  // The 28 pairs that sit out round 2, each named with its round.
  ASSERT_FALSE(words.roundsInSum.empty());
  const Sentence& sitting = words.roundsInSum.back();
  EXPECT_EQ(sitting.lead, "Pairs that sit out:");
  EXPECT_EQ(sitting.items.size(), 20u);
  EXPECT_EQ(sitting.items.front(), "2 (round 2)");
  EXPECT_EQ(sitting.more, 8);
}

TEST(FindingsText, BoardsAPairPlaysAgainAreSaidOnlyWhenThereAreAny) {
  // Round 2 gives pairs 3 and 4 board 3 again, and boards 5-6 to pairs 1 and 2.
  Section s = Section::Empty("A", 2, 2);
  s.At(1, 1) = {1, 2, {{1, 2}}};
  s.At(1, 2) = {3, 4, {{3, 4}}};
  s.At(2, 1) = {1, 2, {{5, 6}}};
  s.At(2, 2) = {4, 3, {{2, 3}}};
  // Only 1 and 4 (board 2 N/S), 2 and 3 (board 2 E/W) and 3 and 4 (board 3 N/S and E/W) sat the
  // same way on a board.
  EXPECT_EQ(FindingsText(CheckMovement(MovementOf(s))),
            "Section A: 4 pairs, one winner; 2 tables, 2 rounds, 6 boards.\n"
            "One winner, inferred: no pair number sits N/S at one table and E/W at another in the "
            "same round.\n"
            "Pairs that meet more than once: 1 v 2 (rounds 1 and 2), 3 v 4 (rounds 1 and 2).\n"
            "Meetings that never happen (4): 1 v 3, 1 v 4, 2 v 3, 2 v 4.\n"
            "Times each board is played: 1 (1), 2-3 (2), 4-6 (1).\n"
            "Boards played more times than the rest: 2-3.\n"
            "Pairs that play a board more than once: 3 (board 3), 4 (board 3).\n"
            "Round 1: boards 5-6 on the stand.\n"
            "Round 2: boards 1, 4 on the stand.\n"
            "Two pairs are compared on 0 to 2 boards.\n"
            "Pairs that are never compared and cannot be ranked against each other (3): 1 and 2, "
            "1 and 3, 2 and 4.\n");
}

// The proof of the master sheet: the same sentences, the rounds in sum.
TEST(WordFindings, TheProofSaysEachPairsOpponentsAndWhetherABoardIsPlayedAgain) {
  // Pairs 1 and 2 meet in both rounds, and so do pairs 3 and 4, who play boards 3-4 again.
  Section again = Section::Empty("A", 2, 2);
  again.At(1, 1) = {1, 2, {{1, 2}}};
  again.At(1, 2) = {3, 4, {{3, 4}}};
  again.At(2, 1) = {1, 2, {{5, 6}}};
  again.At(2, 2) = {4, 3, {{2, 4}}};
  // Two pairs, or a pair of each line, with one opponent each.
  Section two = Section::Empty("A", 1, 1);
  two.At(1, 1) = {1, 2, {{1, 2}}};
  Section twoLines = Section::Empty("A", 1, 1);
  twoLines.At(1, 1) = {1, 1, {{1, 2}}};
  Section apart = Section::Empty("A", 2, 1);
  apart.At(1, 1) = {1, 0, {{1, 2}}};
  apart.At(1, 2) = {0, 2, {{3, 4}}};
  const struct {
    const char* what;
    Movement movement;
    std::string opponents;
    std::string playedAgain;
  } cases[] = {
      {"the sample section", MovementOf(SampleSection()),
       "Opponents met by each pair: 1 (3), 2 (2), 3 (3), 4 (2), 5 (2).",
       "No pair plays a board more than once."},
      {"a two-winner Mitchell", MakeMitchellMovement(3, 3, 2, EvenTables::Skip),
       "Every pair meets all 3 pairs of the other line.", "No pair plays a board more than once."},
      {"a 4-table Mitchell cut to 3 rounds", MakeMitchellMovement(4, 3, 2, EvenTables::Skip),
       "Every pair meets 3 of the 4 pairs of the other line.",
       "No pair plays a board more than once."},
      {"two pairs meeting twice, each side playing boards again", MovementOf(again),
       "Every pair meets 1 of the 3 others.",
       "Pairs that play a board more than once: 3 (boards 3-4), 4 (boards 3-4)."},
      {"no pairs", MovementOf(Section::Empty("A", 2, 2)), "No pair plays.",
       "No pair plays a board more than once."},
      {"two pairs that meet", MovementOf(two), "Every pair meets the other.",
       "No pair plays a board more than once."},
      {"a pair of each line", MovementOf(twoLines), "Every pair meets the pair of the other line.",
       "No pair plays a board more than once."},
      {"two pairs that never meet", MovementOf(apart), "No pair meets the other.",
       "No pair plays a board more than once."},
  };
  for (const auto& c : cases) {
    const FindingsWords words = WordFindings(CheckMovement(c.movement).front());
    EXPECT_EQ(words.opponents.Text(), c.opponents) << c.what;
    EXPECT_EQ(words.playedAgain.Text(), c.playedAgain) << c.what;
  }
}

TEST(WordFindings, TheProofSumsUpTheRoundsAKindOfFactAtATime) {
  // Round 2 seats nobody; a board rests on the stand in each of the rounds that seat anybody;
  // pairs 2 and 4, then 3 and 4, sit out rounds 3 and 4.
  Section gaps = Section::Empty("A", 2, 4);
  gaps.At(1, 1) = {1, 2, {{1, 1}}};
  gaps.At(1, 2) = {3, 4, {{2, 2}}};
  gaps.At(3, 1) = {1, 3, {{3, 3}}};
  gaps.At(4, 1) = {2, 1, {{2, 2}}};
  // Tables 1 and 2 share a set each round; all four boards are at tables.
  Section relay = Section::Empty("A", 3, 2);
  relay.At(1, 1) = {1, 2, {{1, 2}}};
  relay.At(1, 2) = {3, 4, {{1, 2}}};
  relay.At(1, 3) = {5, 6, {{3, 4}}};
  relay.At(2, 1) = {1, 4, {{3, 4}}};
  relay.At(2, 2) = {3, 2, {{3, 4}}};
  relay.At(2, 3) = {5, 6, {{1, 2}}};
  // A two-winner section in which pair 2 N/S waits alone at table 2 and pair 1 E/W is nowhere.
  Section lines = Section::Empty("A", 2, 2);
  lines.At(1, 1) = {1, 1, {{1, 1}}};
  lines.At(1, 2) = {2, 2, {{2, 2}}};
  lines.At(2, 1) = {1, 2, {{2, 2}}};
  lines.At(2, 2) = {2, 0, {{1, 1}}};
  Section noPlay = Section::Empty("A", 2, 3);
  noPlay.At(1, 1) = {1, 2, {{1, 1}}};
  noPlay.At(1, 2) = {3, 4, {{2, 2}}};
  noPlay.At(3, 1) = {1, 2, {{2, 2}}};
  noPlay.At(3, 2) = {3, 4, {{1, 1}}};
  const struct {
    const char* what;
    Section section;
    std::vector<std::string> rounds;  // as the check lists them
    std::vector<std::string> inSum;   // as the proof sums them up
  } cases[] = {
      {"the sample section",
       SampleSection(),
       {"Round 1: boards 7-10 on the stand; pair 5 sits out.",
        "Round 2: boards 5-6 shared by tables 1 and 2; boards 1-4, 7-10 on the stand; pair 4 sits "
        "out.",
        "Round 3: boards 2, 5-6 on the stand; pair 2 sits out."},
       {"Boards shared: 5-6 by tables 1 and 2 in round 2.",
        "Boards rest on the stand in every round.",
        "Pairs that sit out: 2 (round 3), 4 (round 2), 5 (round 1)."}},
      {"a round that seats nobody",
       gaps,
       {"Round 1: board 3 on the stand.", "Round 2: nobody plays.",
        "Round 3: boards 1-2 on the stand; pairs 2 and 4 sit out.",
        "Round 4: boards 1, 3 on the stand; pairs 3 and 4 sit out."},
       {"Nobody plays in round 2.", "Boards rest on the stand in every round played.",
        "Pairs that sit out: 2 (round 3), 3 (round 4), 4 (rounds 3 and 4)."}},
      {"the same two tables sharing each round",
       relay,
       {"Round 1: boards 1-2 shared by tables 1 and 2.",
        "Round 2: boards 3-4 shared by tables 1 and 2."},
       {"Tables 1 and 2 share their boards in every round."}},
      {"a two-winner section's sit-outs",
       lines,
       {"Round 2: pairs 2 N/S and 1 E/W sit out."},
       {"Pairs that sit out: 2 N/S (round 2), 1 E/W (round 2)."}},
      {"nothing but a round nobody plays",
       noPlay,
       {"Round 2: nobody plays."},
       {"Nobody plays in round 2."}},
      {"a two-winner Mitchell",
       MakeMitchellMovement(3, 3, 2, EvenTables::Skip).sections.front(),
       {},
       {}},
  };
  auto texts = [](const std::vector<Sentence>& sentences) {
    std::vector<std::string> all;
    for (const Sentence& s : sentences) {
      all.push_back(s.Text());
    }
    return all;
  };
  for (const auto& c : cases) {
    const FindingsWords words = WordFindings(CheckSection(c.section));
    EXPECT_EQ(texts(words.rounds), c.rounds) << c.what;
    EXPECT_EQ(texts(words.roundsInSum), c.inSum) << c.what;
  }
}

// How the check knows the winners: said by the movement, or inferred and said so.
TEST(WordFindings, TheWinnersAreInferredOnlyWhereTheMovementDoesNotSayThem) {
  // Pair 2 sits N/S at table 1 and E/W at table 2 in round 2, after a first round of its own.
  Section apart = Section::Empty("A", 2, 2);
  apart.At(1, 1) = {1, 3, {{1, 1}}};
  apart.At(1, 2) = {2, 4, {{2, 2}}};
  apart.At(2, 1) = {2, 3, {{2, 2}}};
  apart.At(2, 2) = {4, 2, {{1, 1}}};
  Section apartSaidOne = apart;
  apartSaidOne.winners = 1;
  // Every table seats one number against itself.
  Section itself = Section::Empty("A", 2, 1);
  itself.At(1, 1) = {1, 1, {{1, 1}}};
  itself.At(1, 2) = {2, 2, {{2, 2}}};
  Section saidTwo = SampleSection();
  saidTwo.winners = 2;
  const struct {
    const char* what;
    Section section;
    bool twoWinner;
    std::string winners;  // the sentence; "" for none
  } cases[] = {
      {"numbered apart, said nowhere", apart, true,
       "Two winners, inferred: N/S and E/W are numbered apart (pair 2 is N/S at table 1 and E/W "
       "at table 2 in round 2)."},
      {"one number against itself at every table", itself, true,
       "Two winners, inferred: N/S and E/W are numbered apart (pair 1 plays pair 1 at table 1 in "
       "round 1)."},
      {"one winner, said nowhere", SampleSection(), false,
       "One winner, inferred: no pair number sits N/S at one table and E/W at another in the "
       "same round."},
      {"one winner said, whatever the numbering shows", apartSaidOne, false, ""},
      {"two winners said, whatever the numbering shows", saidTwo, true, ""},
      {"a library Mitchell says its two winners",
       MakeMitchellMovement(3, 3, 2, EvenTables::Skip).sections.front(), true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SectionFindings f = CheckSection(c.section);
    EXPECT_EQ(f.twoWinner, c.twoWinner);
    EXPECT_EQ(WordFindings(f).winners.Text(), c.winners);
    const std::string text = FindingsText({f});
    const std::size_t second = text.find('\n') + 1;
    EXPECT_EQ(text.substr(second, c.winners.size() + 1) == c.winners + "\n", !c.winners.empty())
        << text;
  }
  // Said, a number is two pairs, one of each line: each of the sample's five sits both ways.
  EXPECT_EQ(CheckSection(saidTwo).pairs, 2 * 5);
  EXPECT_EQ(CheckSection(saidTwo).northSouthPairs, 5);
}

// Pairs never on a board in the same direction cannot be ranked against each other: a one-winner
// check names them, the first twenty and the rest counted; a two-winner one ranks each line on
// its own.
TEST(WordFindings, TheOneWinnerCheckNamesThePairsNeverCompared) {
  // 11 tables of one round, pair 2t - 1 v 2t on board t: no two of the 22 pairs sat the same way
  // on a board, 231 comparisons that never happen.
  Section single = Section::Empty("A", 11, 1);
  for (int t = 1; t <= 11; ++t) {
    single.At(1, t) = {2 * t - 1, 2 * t, {{t, t}}};
  }
  single.winners = 1;
  const SectionFindings f = CheckSection(single);
  EXPECT_EQ(f.neverComparedCount, 231);
  ASSERT_EQ(f.neverCompared.size(), 20u);
  EXPECT_EQ(f.neverCompared.back(), (Comparison{P(1), P(21), 0}));
  EXPECT_EQ(WordFindings(f).neverCompared.Text(),
            "Pairs that are never compared and cannot be ranked against each other (231): 1 and 2, "
            "1 and 3, 1 and 4, 1 and 5, 1 and 6, 1 and 7, 1 and 8, 1 and 9, 1 and 10, 1 and 11, "
            "1 and 12, 1 and 13, 1 and 14, 1 and 15, 1 and 16, 1 and 17, 1 and 18, 1 and 19, "
            "1 and 20, 1 and 21 and 211 more.");
  // N/S pairs 1 and 2 sit at tables of their own, on boards of their own: two winners, and so
  // nothing to name, though they are compared on no board.
  Section lines = Section::Empty("A", 2, 1);
  lines.At(1, 1) = {1, 1, {{1, 1}}};
  lines.At(1, 2) = {2, 2, {{2, 2}}};
  const SectionFindings two = CheckSection(lines);
  ASSERT_TRUE(two.twoWinner);
  EXPECT_EQ(two.fewestCompared, 0);
  EXPECT_EQ(two.neverComparedCount, 0);
  EXPECT_EQ(WordFindings(two).neverCompared.Text(), "");
  EXPECT_EQ(FindingsText({two}).find("never compared"), std::string::npos);
  // Every two pairs of a complete Howell are compared.
  EXPECT_EQ(CheckSection(MakeLibraryHowell(16, 15, 2).sections.front()).neverComparedCount, 0);
}

// In a one-winner Mitchell the pairs that stay never meet each other, nor those that move: one
// sentence sums them up, and only the other meetings that never happen are listed.
TEST(WordFindings, AOneWinnerMitchellSumsUpTheMeetingsOfOneLine) {
  // 4 tables with a skip after round 2, its E/W pairs 5 to 8, arrow-switched in round 3: N/S
  // pair t meets E/W pairs t, t - 1 and t + 1 (skipping t + 2), so 1 never meets 7, 2 never 8,
  // 3 never 5 and 4 never 6.
  MitchellForm form;
  form.tables = 4;
  form.boardsPerRound = 2;
  form.arrowSwitch = {ArrowSwitch::Kind::Rounds, {3}};
  const SectionFindings f = CheckSection(MakeLibraryMitchell(form).sections.front());
  ASSERT_FALSE(f.twoWinner);
  EXPECT_FALSE(f.winnersInferred);
  EXPECT_TRUE(f.mitchellShape);
  EXPECT_EQ(f.neverCount, 6 + 6 + 4);
  EXPECT_EQ(
      WordFindings(f).never.Text(),
      "Pairs of one line never meet, as in a Mitchell: 6 meetings among the 4 pairs that stay "
      "at their tables and 6 among the 4 that move; other meetings that never happen (4): "
      "1 v 7, 2 v 8, 3 v 5, 4 v 6.");
  // A Howell's pairs change tables and lines: every meeting that never happens is listed.
  const SectionFindings howell = CheckSection(MakeLibraryHowell(12, 9, 3).sections.front());
  EXPECT_FALSE(howell.mitchellShape);
  EXPECT_EQ(static_cast<int>(WordFindings(howell).never.items.size()), howell.neverCount);
  // A two-winner Mitchell compares within a line and meets across: nothing to sum up.
  const SectionFindings two =
      CheckSection(MakeMitchellMovement(4, 3, 2, EvenTables::Skip).sections.front());
  EXPECT_FALSE(two.mitchellShape);
  EXPECT_EQ(WordFindings(two).never.Text().rfind("Meetings that never happen (4): ", 0), 0u);
}

// The boards played fewer times are named while they are fewer than half the boards; from half
// on, those played more.
TEST(WordFindings, TheFewerOfTheBoardsPlayedMoreOrFewerTimesAreNamed) {
  // Pairs 1 and 2 play boards 1-4 in round 1; pairs 3 and 4 some of them in round 2.
  auto played = [](const Boards& again) {
    Section s = Section::Empty("A", 1, 2);
    s.At(1, 1) = {1, 2, {{1, 4}}};
    s.At(2, 1) = {3, 4, again};
    return WordFindings(CheckSection(s)).plays;
  };
  const struct {
    const char* what;
    Boards again;
    std::string runs;
    std::string named;
  } cases[] = {
      {"one of four played fewer",
       {{1, 3}},
       "Times each board is played: 1-3 (2), 4 (1).",
       "Board 4 is played fewer times than the rest."},
      {"two of four played fewer, half",
       {{1, 2}},
       "Times each board is played: 1-2 (2), 3-4 (1).",
       "Boards played more times than the rest: 1-2."},
      {"three of four played fewer",
       {{1, 1}},
       "Times each board is played: 1 (2), 2-4 (1).",
       "Board 1 is played more times than the rest."},
      {"boards apart played more",
       {{1, 1}, {3, 3}},
       "Times each board is played: 1 (2), 2 (1), 3 (2), 4 (1).",
       "Boards played more times than the rest: 1, 3."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Sentence> plays = played(c.again);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].Text(), c.runs);
    EXPECT_EQ(plays[1].Text(), c.named);
  }
  EXPECT_EQ(played({{1, 4}}), (std::vector<Sentence>{{"Every board is played twice."}}));
}

TEST(BoardPlaysRuns, BoardsOneAfterAnotherPlayedAsOftenRunTogether) {
  EXPECT_EQ(BoardPlaysRuns({{1, 3}, {2, 3}, {3, 2}, {5, 2}, {6, 2}, {7, 0}}),
            (std::vector<std::string>{"1-2 (3)", "3 (2)", "5-6 (2)", "7 (0)"}));
  EXPECT_TRUE(BoardPlaysRuns({}).empty());
}

}  // namespace
}  // namespace ostrana
