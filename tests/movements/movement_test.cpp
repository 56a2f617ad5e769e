// The movement as data and what is derived from it: pair numbering, routes, the boards two tables
// share, the boards on the stand and where everything goes next, on a small section made by hand
// whose every fact is read off its layout (sample_section.h).
#include "movements/movement.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sample_section.h"

namespace ostrana {
namespace {

using testing::SampleSection;

constexpr Seat NS = Seat::NorthSouth;
constexpr Seat EW = Seat::EastWest;

PairId P(int number, Seat line = NS) {
  return {number, line};
}

TEST(BoardsText, RangesAndSingleBoardsInTheirOrder) {
  const struct {
    Boards boards;
    const char* text;
  } cases[] = {
      {{}, ""},
      {{{5, 5}}, "5"},
      {{{1, 3}}, "1-3"},
      {{{17, 18}, {5, 6}}, "17-18, 5-6"},
      {{{7, 8}, {1, 1}, {30, 32}}, "7-8, 1, 30-32"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BoardsText(c.boards), c.text);
  }
  EXPECT_EQ(RangeText({5, 5}), "5");
  EXPECT_EQ(RangeText({17, 18}), "17-18");
  EXPECT_EQ(SeatText(NS), "N/S");
  EXPECT_EQ(SeatText(EW), "E/W");
}

TEST(CommonBoards, TheBoardsBothHoldInTheOrderOfTheFirst) {
  const struct {
    Boards boards;
    Boards among;
    Boards common;
  } cases[] = {
      {{{7, 10}, {1, 3}}, {{2, 8}}, {{7, 8}, {2, 3}}},
      {{{1, 2}, {3, 4}}, {{1, 4}}, {{1, 4}}},  // ranges that follow on run together
      {{{1, 6}}, {{2, 2}, {5, 5}}, {{2, 2}, {5, 5}}},
      {{{1, 6}}, {}, {}},
      {{}, {{1, 6}}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CommonBoards(c.boards, c.among), c.common) << BoardsText(c.boards);
  }
}

TEST(Section, PlaysAreFoundByRoundAndTableWithinTheSection) {
  Section s = Section::Empty("B", 4, 2);
  EXPECT_EQ(s.name, "B");
  EXPECT_EQ(s.plays.size(), 8u);
  s.At(2, 3).northSouth = 7;
  EXPECT_EQ(s.plays[1 * 4 + 2].northSouth, 7);
  EXPECT_TRUE(s.At(1, 1).IsEmpty());
  for (const auto& [round, table] :
       {std::pair{0, 1}, std::pair{3, 1}, std::pair{1, 0}, std::pair{1, 5}}) {
    EXPECT_THROW(s.At(round, table), std::out_of_range) << round << ", " << table;
  }
}

// A section of the given plays, round by round, `tables` to a round.
Section SectionOf(int tables, const std::vector<TablePlay>& plays) {
  Section s = Section::Empty("A", tables, static_cast<int>(plays.size()) / tables);
  s.plays = plays;
  return s;
}

TEST(PairNumbering, TwoWinnerWhenOneNumberSitsInBothLinesAtTwoTablesOfARound) {
  const struct {
    const char* what;
    Section section;
    bool twoWinner;
  } cases[] = {
      {"a Howell-like section", SampleSection(), false},
      {"a Mitchell's second round",
       SectionOf(2, {{1, 1, {{1, 2}}}, {2, 2, {{3, 4}}}, {1, 2, {{3, 4}}}, {2, 1, {{1, 2}}}}),
       true},
      {"a Mitchell's first round alone",
       SectionOf(3, {{1, 1, {{1, 1}}}, {2, 2, {{2, 2}}}, {3, 3, {{3, 3}}}}), true},
      {"one pair against itself among others", SectionOf(2, {{1, 2, {{1, 1}}}, {3, 3, {{2, 2}}}}),
       false},
      {"one number in both lines, but in two rounds",
       SectionOf(2, {{1, 2, {{1, 1}}}, {3, 4, {{2, 2}}}, {2, 4, {{3, 3}}}, {1, 3, {{4, 4}}}}),
       false},
      {"no pairs", Section::Empty("A", 3, 2), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsTwoWinner(c.section), c.twoWinner) << c.what;
  }
}

TEST(PairNumbering, PairsAreNamedWithTheirLineOnlyInATwoWinnerSection) {
  EXPECT_EQ(PairName(P(3), false), "3");
  EXPECT_EQ(PairName(P(3), true), "3 N/S");
  EXPECT_EQ(PairName(P(12, EW), true), "12 E/W");
  EXPECT_EQ(PairsOf(SampleSection()), (std::vector<PairId>{P(1), P(2), P(3), P(4), P(5)}));
  // Two tables of a two-winner section: the N/S pairs first, then the E/W pairs.
  const Section mitchell =
      SectionOf(2, {{1, 1, {{1, 2}}}, {2, 2, {{3, 4}}}, {1, 2, {{3, 4}}}, {2, 1, {{1, 2}}}});
  EXPECT_EQ(PairsOf(mitchell), (std::vector<PairId>{P(1), P(2), P(1, EW), P(2, EW)}));
  EXPECT_TRUE(P(9) < P(1, EW));
}

RouteStep Plays(int round, int table, Seat seat, PairId opponent, Boards boards,
                bool shared = false) {
  return {round, RouteStep::Kind::Plays, table, seat, opponent, std::move(boards), shared};
}
RouteStep SitsOut(int round, int table = 0, Seat seat = NS) {
  return {round, RouteStep::Kind::SitsOut, table, seat, {}, {}, false};
}

TEST(Routes, EveryPairRoundByRoundAsTheLayoutSeatsIt) {
  const std::vector<Route> routes = RoutesOf(SampleSection());
  ASSERT_EQ(routes.size(), 5u);
  const std::vector<std::vector<RouteStep>> expected{
      {Plays(1, 1, NS, P(2), {{1, 2}}), Plays(2, 1, EW, P(5), {{5, 6}}, true),
       Plays(3, 2, NS, P(3), {{9, 10}})},
      {Plays(1, 1, EW, P(1), {{1, 2}}), Plays(2, 2, NS, P(3), {{5, 6}}, true), SitsOut(3, 3, EW)},
      {Plays(1, 2, NS, P(4), {{3, 4}}), Plays(2, 2, EW, P(2), {{5, 6}}, true),
       Plays(3, 2, EW, P(1), {{9, 10}})},
      {Plays(1, 2, EW, P(3), {{3, 4}}), SitsOut(2), Plays(3, 1, NS, P(5), {{7, 8}, {1, 1}})},
      {SitsOut(1, 3, NS), Plays(2, 1, NS, P(1), {{5, 6}}, true),
       Plays(3, 1, EW, P(4), {{7, 8}, {1, 1}})},
  };
  for (std::size_t i = 0; i < routes.size(); ++i) {
    EXPECT_EQ(routes[i].pair, P(static_cast<int>(i) + 1));
    EXPECT_EQ(routes[i].rounds, expected[i]) << "pair " << i + 1;
  }
}

TEST(Routes, ARoundThatSeatsNobodyIsNoPlayForEveryPair) {
  Section s = Section::Empty("A", 2, 3);
  s.At(1, 1) = {1, 2, {{1, 2}}};
  s.At(1, 2) = {3, 4, {{3, 4}}};
  s.At(3, 1) = {1, 3, {{5, 6}}};
  s.At(3, 2) = {2, 4, {{7, 8}}};
  s.At(2, 1).boards = {{9, 10}};  // boards at a table, but nobody seated anywhere
  for (const Route& route : RoutesOf(s)) {
    EXPECT_EQ(route.rounds[1].kind, RouteStep::Kind::NoPlay) << route.pair.number;
    EXPECT_EQ(route.rounds[1].round, 2);
  }
}

TEST(SharedAndStandBoards, RoundByRound) {
  const Section s = SampleSection();
  const struct {
    int round;
    std::vector<SharedBoards> shared;
    Boards stand;
  } cases[] = {
      // Boards 1-10 are in play; a sit-out table still holds its boards.
      {1, {}, {{7, 10}}},
      {2, {{{{5, 6}}, {1, 2}}}, {{1, 4}, {7, 10}}},
      {3, {}, {{2, 2}, {5, 6}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("round " + std::to_string(c.round));
    EXPECT_EQ(SharedBoardsOf(s, c.round), c.shared);
    EXPECT_EQ(StandBoardsOf(s, c.round), c.stand);
  }
}

TEST(SharedAndStandBoards, BoardsSharedByDifferentTablesAreGroupedByThoseTables) {
  Section s = Section::Empty("A", 4, 1);
  s.At(1, 1) = {1, 2, {{1, 4}}};
  s.At(1, 2) = {3, 4, {{3, 6}}};
  s.At(1, 3) = {5, 6, {{5, 6}, {1, 1}}};
  s.At(1, 4) = {7, 8, {{9, 9}}};
  EXPECT_EQ(SharedBoardsOf(s, 1), (std::vector<SharedBoards>{
                                      {{{1, 1}}, {1, 3}}, {{{3, 4}}, {1, 2}}, {{{5, 6}}, {2, 3}}}));
  EXPECT_TRUE(StandBoardsOf(s, 1).empty());
}

BoardsMove To(Boards boards, std::vector<int> tables) {
  return {BoardsMove::Kind::ToTables, std::move(boards), std::move(tables)};
}
BoardsMove Stand(Boards boards) {
  return {BoardsMove::Kind::Stand, std::move(boards), {}};
}
PairMove ToTable(int table, Seat seat) {
  return {PairMove::Kind::ToTable, table, seat};
}
PairMove SitsOutAt(int table, Seat seat = NS) {
  return {PairMove::Kind::SitsOut, table, seat};
}
const PairMove kNone{};

TEST(MovesAfter, WherePairsAndBoardsGoRoundByRoundAndNothingAfterTheLast) {
  const Section s = SampleSection();
  const struct {
    int round;
    std::vector<TableMoves> moves;
  } cases[] = {
      {1,
       {{ToTable(1, EW), ToTable(2, NS), {Stand({{1, 2}})}},
        {ToTable(2, EW), SitsOutAt(0), {Stand({{3, 4}})}},
        {ToTable(1, NS), kNone, {To({{5, 6}}, {1, 2})}}}},
      {2,
       {{ToTable(1, EW), ToTable(2, NS), {Stand({{5, 6}})}},
        {SitsOutAt(3, EW), ToTable(2, EW), {Stand({{5, 6}})}},
        {kNone, kNone, {}}}},
      {3, {{kNone, kNone, {}}, {kNone, kNone, {}}, {kNone, kNone, {}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("after round " + std::to_string(c.round));
    EXPECT_EQ(MovesAfter(s, c.round), c.moves);
  }
}

TEST(MovesAfter, BoardsOfOneTableSplitWhereTheyGoApartInTheTablesOrder) {
  Section s = Section::Empty("A", 3, 2);
  s.At(1, 1) = {1, 2, {{7, 8}, {1, 3}}};
  s.At(2, 1) = {1, 3, {{2, 2}}};
  s.At(2, 2) = {2, 4, {{7, 8}, {3, 3}}};
  s.At(2, 3) = {5, 6, {{8, 8}, {3, 3}}};
  EXPECT_EQ(MovesAfter(s, 1).front().boards,
            (std::vector<BoardsMove>{To({{7, 7}}, {2}), To({{8, 8}}, {2, 3}), Stand({{1, 1}}),
                                     To({{2, 2}}, {1}), To({{3, 3}}, {2, 3})}));
}

TEST(MovesAfter, RoundsThatSeatNobodyAtTheEndAreNoNextRound) {
  Section s = Section::Empty("A", 1, 3);
  s.At(1, 1) = {1, 2, {{1, 1}}};
  EXPECT_EQ(MovesAfter(s, 1), (std::vector<TableMoves>{{kNone, kNone, {}}}));
}

TEST(Derived, RoundsOutsideTheSectionAreRefused) {
  const Section s = SampleSection();
  for (int round : {0, 4}) {
    EXPECT_THROW(MovesAfter(s, round), std::out_of_range);
    EXPECT_THROW(SharedBoardsOf(s, round), std::out_of_range);
    EXPECT_THROW(StandBoardsOf(s, round), std::out_of_range);
  }
}

}  // namespace
}  // namespace ostrana
