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

// The tables' element types are part of their meaning: unsigned configuration fields, signed
// codes, 32-bit table counts.
static_assert(std::is_same_v<decltype(HowellConfig::Rounds), std::uint8_t>);
static_assert(std::is_same_v<decltype(HowellConfig::MaxRounds), std::uint8_t>);
static_assert(sizeof(HowellConfig) == 5);
static_assert(std::is_same_v<decltype(NextTableMoves)::value_type, std::int8_t>);
static_assert(NextTableMoves.size() == 11 * 8 * 2);
static_assert(std::is_same_v<decltype(MitchellTableCounts)::value_type, std::int32_t>);
static_assert(std::is_same_v<decltype(NextTableMove(0, 1, 0)), std::int8_t>);

TEST(HowellConfigs, FieldsInOrderForEveryConfiguration) {
  struct Case {
    int index;
    int rounds, boardsPerRound, halfTable, cards, maxRounds;
  };
  const Case cases[] = {
      {0, 3, 8, 0, 2, 3},  {1, 5, 6, 1, 3, 5},   {2, 5, 5, 0, 3, 5},    {3, 7, 4, 1, 4, 7},
      {4, 7, 4, 0, 4, 7},  {5, 9, 3, 1, 5, 9},   {6, 9, 3, 0, 5, 9},    {7, 9, 3, 1, 6, 11},
      {8, 9, 3, 0, 6, 11}, {9, 13, 2, 1, 7, 13}, {10, 13, 2, 0, 7, 13},
  };
  for (const Case& c : cases) {
    const HowellConfig& config = HowellConfigAt(c.index);
    EXPECT_EQ(&config, &HowellConfigs[c.index]);
    EXPECT_EQ(config.Rounds, c.rounds) << c.index;
    EXPECT_EQ(config.BoardsPerRound, c.boardsPerRound) << c.index;
    EXPECT_EQ(config.HalfTable, c.halfTable) << c.index;
    EXPECT_EQ(config.Cards, c.cards) << c.index;
    EXPECT_EQ(HowellCardCount(c.index), c.cards) << c.index;
    EXPECT_EQ(config.MaxRounds, c.maxRounds) << c.index;
  }
}

TEST(HowellConfigs, HalfTableConfigurationsPrintTheCardsOfTheFullOneAfterThem) {
  for (int i = 0; i < kHowellConfigCount; ++i) {
    const bool half = i % 2 == 1;
    EXPECT_EQ(HowellConfigs[i].HalfTable, half ? 1 : 0) << i;
    if (half) {
      EXPECT_EQ(HowellConfigs[i].Cards, HowellConfigs[i + 1].Cards) << i;
      EXPECT_EQ(HowellConfigs[i].Rounds, HowellConfigs[i + 1].Rounds) << i;
      EXPECT_EQ(HowellConfigs[i].MaxRounds, HowellConfigs[i + 1].MaxRounds) << i;
    }
    EXPECT_GE(HowellConfigs[i].MaxRounds, HowellConfigs[i].Rounds) << i;
    EXPECT_LE(HowellConfigs[i].Cards, kMoveTables) << i;
  }
}

TEST(HowellTableLabels, LabelsWithTheLatin1HalfSign) {
  struct Case {
    int index;
    const char* label;
  };
  const Case cases[] = {{0, "2"}, {1, "2\xBD"}, {4, "4"}, {7, "5\xBD"}, {9, "6\xBD"}, {10, "7"}};
  for (const Case& c : cases) {
    EXPECT_STREQ(HowellTableLabels[c.index], c.label);
    EXPECT_EQ(HowellTableLabelAt(c.index), c.label);
  }
  // "½" is one byte, 0xBD, not a multi-byte sequence.
  for (int i = 1; i < kHowellConfigCount; i += 2) {
    const std::string label = HowellTableLabelAt(i);
    ASSERT_EQ(label.size(), 2u) << i;
    EXPECT_EQ(static_cast<unsigned char>(label[1]), 0xBDu) << i;
    EXPECT_EQ(label[0], '0' + 2 + i / 2) << i;
  }
}

TEST(MitchellTableCounts, ItemsFillSixColumnsThreeAtATime) {
  // Item i sits in column i / 3 and row i % 3 of the radio group; on screen the counts read 2 to
  // 7 across the first row, 8 to 13 across the second, 14 to 18 across the third.
  for (int i = 0; i < kMitchellConfigCount; ++i) {
    EXPECT_EQ(MitchellTableCountAt(i), 2 + i / 3 + 6 * (i % 3)) << i;
    EXPECT_EQ(MitchellCardCount(i), 2 + i / 3 + 6 * (i % 3)) << i;
  }
  EXPECT_EQ(MitchellTableCountAt(1), 8);
  EXPECT_EQ(MitchellTableCountAt(3), 3);
  EXPECT_EQ(MitchellTableCountAt(14), 18);
}

// The bounds that both front ends offer and the cards take.
TEST(MovementBounds, TablesBoardsRoundsAndSectionLetters) {
  EXPECT_EQ(kMinMitchellTables, 2);
  EXPECT_EQ(kMaxMitchellTables, 18);
  EXPECT_EQ(kMinBoardsPerRound, 1);
  EXPECT_EQ(kMaxBoardsPerRound, 10);
  EXPECT_EQ(kMinRoundsToPlay, 1);
  EXPECT_EQ(kMaxSectionLength, 3);
  // Every configuration's own numbers lie within the bounds.
  for (const HowellConfig& config : HowellConfigs) {
    EXPECT_GE(config.BoardsPerRound, kMinBoardsPerRound);
    EXPECT_LE(config.BoardsPerRound, kMaxBoardsPerRound);
    EXPECT_GE(config.Rounds, kMinRoundsToPlay);
  }
}

TEST(NextTableMoves, CodesAtTheirFlatPositions) {
  struct Case {
    int howellIndex, table, direction, code;
  };
  const Case cases[] = {
      {0, 1, 0, 0}, {0, 1, 1, 2},  {0, 2, 1, -1},  {2, 3, 0, -1},  {4, 4, 0, -4},
      {5, 3, 0, 0}, {6, 5, 1, 2},  {7, 5, 0, 103}, {8, 6, 0, 102}, {8, 2, 1, -6},
      {9, 4, 0, 0}, {10, 7, 1, 2}, {10, 2, 1, -7}, {10, 8, 1, 0},
  };
  for (const Case& c : cases) {
    const int flat = c.howellIndex * 16 + (c.table - 1) * 2 + c.direction;
    EXPECT_EQ(NextTableMoves[flat], c.code)
        << c.howellIndex << ", " << c.table << ", " << c.direction;
    EXPECT_EQ(NextTableMove(c.howellIndex, c.table, c.direction), c.code);
  }
}

TEST(NextTableMoves, EveryCodeLeadsToATableOfItsConfiguration) {
  for (int i = 0; i < kHowellConfigCount; ++i) {
    const int cards = HowellConfigs[i].Cards;
    for (int table = 1; table <= kMoveTables; ++table) {
      for (int direction = 0; direction < 2; ++direction) {
        const int code = NextTableMove(i, table, direction);
        if (table > cards) {
          EXPECT_EQ(code, 0) << i << ", table " << table << ": no such table";
          continue;
        }
        const int target = code > 100 ? code - 100 : code < 0 ? -code : code;
        EXPECT_LE(target, cards) << i << ", table " << table;
        EXPECT_LE(code, 127);
        if (i % 2 == 1) {
          EXPECT_EQ(code, NextTableMove(i + 1, table, direction)) << i << ", table " << table;
        }
      }
    }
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
      {"Howell index -1 is outside 0 to 10", [] { HowellConfigAt(-1); }},
      {"Howell index 11 is outside 0 to 10", [] { HowellConfigAt(11); }},
      {"Howell index 11 is outside 0 to 10", [] { HowellTableLabelAt(11); }},
      {"Howell index -1 is outside 0 to 10", [] { HowellTableLabelAt(-1); }},
      {"Mitchell index 17 is outside 0 to 16", [] { MitchellTableCountAt(17); }},
      {"Mitchell index -1 is outside 0 to 16", [] { MitchellTableCountAt(-1); }},
      {"Howell index 11 is outside 0 to 10", [] { NextTableMove(11, 1, 0); }},
      {"Table 0 is outside 1 to 8", [] { NextTableMove(0, 0, 0); }},
      {"Table 9 is outside 1 to 8", [] { NextTableMove(10, 9, 1); }},
      {"Pair direction 2 is outside 0 to 1", [] { NextTableMove(0, 1, 2); }},
      {"Pair direction -1 is outside 0 to 1", [] { NextTableMove(0, 1, -1); }},
      {"Side 4 is outside 0 to 3", [] { SeatNameAt(4); }},
      {"Side -1 is outside 0 to 3", [] { SeatNameAt(-1); }},
      {"Howell index 11 is outside 0 to 10", [] { HowellCardCount(11); }},
      {"Mitchell index -1 is outside 0 to 16", [] { MitchellCardCount(-1); }},
      {"Howell index -2147483648", [] { HowellConfigAt(INT_MIN); }},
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
  EXPECT_NO_THROW(HowellConfigAt(0));
  EXPECT_NO_THROW(HowellConfigAt(10));
  EXPECT_NO_THROW(MitchellTableCountAt(16));
  EXPECT_NO_THROW(NextTableMove(10, 8, 1));
  EXPECT_NO_THROW(SeatNameAt(3));
}

}  // namespace
}  // namespace ostrana
