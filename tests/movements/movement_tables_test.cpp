#include "movements/movement_tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace ostrana {
namespace {

using ::testing::HasSubstr;

// The configuration's fields are small unsigned numbers.
static_assert(std::is_same_v<decltype(HowellConfig::Rounds), std::uint8_t>);
static_assert(std::is_same_v<decltype(HowellConfig::BoardsPerRound), std::uint8_t>);
static_assert(std::is_same_v<decltype(HowellConfig::MaxRounds), std::uint8_t>);
static_assert(sizeof(HowellConfig) == 3);

// The table counts are worked out at compile time.
static_assert(HowellTables(4) == 2 && HowellTables(5) == 3 && HowellTables(14) == 7);
static_assert(!IsHalfTable(4) && IsHalfTable(5) && IsHalfTable(13) && !IsHalfTable(14));

TEST(HowellConfigs, WhatEachHowellOffers) {
  struct Case {
    int pairs;
    int rounds, boardsPerRound, maxRounds, tables;
    bool halfTable;
  };
  const Case cases[] = {
      {4, 3, 8, 3, 2, false},   {5, 5, 6, 5, 3, true},     {6, 5, 5, 5, 3, false},
      {7, 7, 4, 7, 4, true},    {8, 7, 4, 7, 4, false},    {9, 9, 3, 9, 5, true},
      {10, 9, 3, 9, 5, false},  {11, 9, 3, 11, 6, true},   {12, 9, 3, 11, 6, false},
      {13, 13, 2, 13, 7, true}, {14, 13, 2, 13, 7, false},
  };
  for (const Case& c : cases) {
    const HowellConfig& config = HowellConfigOf(c.pairs);
    EXPECT_EQ(config.Rounds, c.rounds) << c.pairs;
    EXPECT_EQ(config.BoardsPerRound, c.boardsPerRound) << c.pairs;
    EXPECT_EQ(config.MaxRounds, c.maxRounds) << c.pairs;
    EXPECT_EQ(HowellTables(c.pairs), c.tables) << c.pairs;
    EXPECT_EQ(IsHalfTable(c.pairs), c.halfTable) << c.pairs;
  }
  EXPECT_EQ(kMinHowellPairs, 4);
  EXPECT_EQ(kMaxHowellPairs, 14);
}

TEST(HowellConfigs, AHalfTableOffersTheRoundsOfTheFullHowellAfterIt) {
  for (int pairs = kMinHowellPairs; pairs <= kMaxHowellPairs; ++pairs) {
    const HowellConfig& config = HowellConfigOf(pairs);
    if (IsHalfTable(pairs)) {
      EXPECT_EQ(HowellTables(pairs), HowellTables(pairs + 1)) << pairs;
      EXPECT_EQ(config.Rounds, HowellConfigOf(pairs + 1).Rounds) << pairs;
      EXPECT_EQ(config.MaxRounds, HowellConfigOf(pairs + 1).MaxRounds) << pairs;
    }
    EXPECT_GE(config.MaxRounds, config.Rounds) << pairs;
  }
}

TEST(HowellTablesLabel, LabelsWithTheLatin1HalfSign) {
  struct Case {
    int pairs;
    const char* label;
  };
  const Case cases[] = {{4, "2"},  {5, "2½"},  {6, "3"},  {7, "3½"},  {8, "4"}, {9, "4½"},
                        {10, "5"}, {11, "5½"}, {12, "6"}, {13, "6½"}, {14, "7"}};
  for (const Case& c : cases) {
    EXPECT_EQ(HowellTablesLabel(c.pairs), c.label) << c.pairs;
  }
  // "½" is U+00BD in UTF-8: the two bytes 0xC2 0xBD.
  for (int pairs = 5; pairs <= 13; pairs += 2) {
    const std::string label = HowellTablesLabel(pairs);
    ASSERT_EQ(label.size(), 3u) << pairs;
    EXPECT_EQ(static_cast<unsigned char>(label[1]), 0xC2u) << pairs;
    EXPECT_EQ(static_cast<unsigned char>(label[2]), 0xBDu) << pairs;
  }
}

// The bounds that both front ends offer and the cards take.
TEST(MovementBounds, TablesBoardsRoundsAndSectionLetters) {
  EXPECT_EQ(kMinMitchellTables, 2);
  EXPECT_EQ(kMaxMitchellTables, 18);
  EXPECT_EQ(kMinBoardsPerRound, 1);
  EXPECT_EQ(kMaxBoardsPerRound, 10);
  EXPECT_EQ(kMinRoundsToPlay, 1);
  EXPECT_EQ(kMaxSectionLength, 3);
  // Every Howell's own numbers lie within the bounds.
  for (int pairs = kMinHowellPairs; pairs <= kMaxHowellPairs; ++pairs) {
    const HowellConfig& config = HowellConfigOf(pairs);
    EXPECT_GE(config.BoardsPerRound, kMinBoardsPerRound) << pairs;
    EXPECT_LE(config.BoardsPerRound, kMaxBoardsPerRound) << pairs;
    EXPECT_GE(config.Rounds, kMinRoundsToPlay) << pairs;
  }
}

TEST(SeatNames, IndexedBySide) {
  const char* names[] = {"SOUTH", "EAST", "NORTH", "WEST"};
  for (int side = 0; side < 4; ++side) {
    EXPECT_STREQ(SeatNames[side], names[side]);
    EXPECT_EQ(SeatNameAt(side), names[side]);
  }
}

TEST(CheckedLookUps, RefuseValuesOutsideTheTables) {
  struct Case {
    const char* message;
    std::function<void()> lookUp;
  };
  const Case cases[] = {
      {"Howell pairs 3 is outside 4 to 14", [] { HowellConfigOf(3); }},
      {"Howell pairs 15 is outside 4 to 14", [] { HowellConfigOf(15); }},
      {"Howell pairs 15 is outside 4 to 14", [] { HowellTablesLabel(15); }},
      {"Howell pairs 3 is outside 4 to 14", [] { HowellTablesLabel(3); }},
      {"Howell pairs 0 is outside 4 to 14", [] { HowellTablesLabel(0); }},
      {"Side 4 is outside 0 to 3", [] { SeatNameAt(4); }},
      {"Side -1 is outside 0 to 3", [] { SeatNameAt(-1); }},
      {"Howell pairs -2147483648", [] { HowellConfigOf(INT_MIN); }},
      {"Howell pairs 2147483647", [] { HowellTablesLabel(INT_MAX); }},
  };
  for (const Case& c : cases) {
    try {
      c.lookUp();
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const std::out_of_range& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.message));
    }
  }
  // The ends of each range are accepted.
  EXPECT_NO_THROW(HowellConfigOf(4));
  EXPECT_NO_THROW(HowellConfigOf(14));
  EXPECT_NO_THROW(HowellTablesLabel(4));
  EXPECT_NO_THROW(HowellTablesLabel(14));
  EXPECT_NO_THROW(SeatNameAt(0));
  EXPECT_NO_THROW(SeatNameAt(3));
}

}  // namespace
}  // namespace ostrana
