#include "movements/movement_tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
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

TEST(HowellTablesLabel, LabelsWithTheHalfSignInUtf8) {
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

// Section letters as capitals, by Unicode's case mapping (UnicodeData.txt's simple uppercase):
// the small letters of Latin, Greek and Cyrillic; 0 where the capital is not one character or is
// another letter's too; every other character as it is.
TEST(SectionLetterCapital, SmallLettersOfEachScriptAsTheirCapitals) {
  const struct {
    char32_t small;
    char32_t capital;
  } cases[] = {
      {U'a', U'A'},
      {U'z', U'Z'},
      {U'é', U'É'},
      {U'þ', U'Þ'},
      {U'ÿ', U'Ÿ'},
      {U'ą', U'Ą'},
      {U'ć', U'Ć'},
      {U'ę', U'Ę'},
      {U'ł', U'Ł'},
      {U'ń', U'Ń'},
      {U'ś', U'Ś'},
      {U'ź', U'Ź'},
      {U'ż', U'Ż'},
      {U'č', U'Č'},
      {U'ď', U'Ď'},
      {U'ě', U'Ě'},
      {U'ň', U'Ň'},
      {U'ř', U'Ř'},
      {U'š', U'Š'},
      {U'ť', U'Ť'},
      {U'ů', U'Ů'},
      {U'ž', U'Ž'},
      {U'ő', U'Ő'},
      {U'ĺ', U'Ĺ'},
      {U'ľ', U'Ľ'},
      {U'α', U'Α'},
      {U'ω', U'Ω'},
      {U'σ', U'Σ'},
      {U'ς', U'Σ'},
      {U'ά', U'Ά'},
      {U'έ', U'Έ'},
      {U'ή', U'Ή'},
      {U'ί', U'Ί'},
      {U'ό', U'Ό'},
      {U'ύ', U'Ύ'},
      {U'ώ', U'Ώ'},
      {U'ϊ', U'Ϊ'},
      {U'а', U'А'},
      {U'я', U'Я'},
      {U'ж', U'Ж'},
      {U'ё', U'Ё'},
      {U'ђ', U'Ђ'},
      {U'џ', U'Џ'},
      // Capitals, digits, signs and caseless scripts as they are.
      {U'Ł', U'Ł'},
      {U'Ж', U'Ж'},
      {U'Ω', U'Ω'},
      {U'7', U'7'},
      {U'½', U'½'},
      {U'÷', U'÷'},
      {U'ĸ', U'ĸ'},
      {U'中', U'中'},
      {U'ก', U'ก'},
      // No capital of its own: "SS", mu, I, S, "ʼN", and the Greek with dialytika and tonos.
      {U'ß', 0},
      {U'µ', 0},
      {U'ı', 0},
      {U'ſ', 0},
      {U'ŉ', 0},
      {U'ΐ', 0},
      {U'ΰ', 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SectionLetterCapital(c.small), c.capital) << static_cast<std::uint32_t>(c.small);
  }
}

TEST(PrintableCharacter, AnyCharacterButControlsAndMarksThatBreakTheLine) {
  for (const char32_t c : {U' ', U'~', U'\u00A0', U'Ł', U'Ж', U'ก', U'\u20AC', U'\U0001F0A1'}) {
    EXPECT_TRUE(IsPrintableCharacter(c)) << static_cast<std::uint32_t>(c);
  }
  for (const char32_t c : {U'\t', U'\n', char32_t{0x7F}, char32_t{0x85}, char32_t{0x9F},
                           char32_t{0xD800}, char32_t{0xFFFE}, char32_t{0xFDD0}, U'\u2028',
                           U'\u202E', U'\u2067', U'\u200F', U'\uFEFF', char32_t{0x110000}}) {
    EXPECT_FALSE(IsPrintableCharacter(c)) << static_cast<std::uint32_t>(c);
  }
}

// The characters a reader counts: a combining mark is part of the letter before it.
TEST(VisibleLength, CombiningMarksAreNotCounted) {
  const struct {
    std::string utf8;
    int length;
  } cases[] = {
      {"", 0},         {"ABC", 3},
      {"ŁÓD", 3},      {"L\u0301o\u0308", 2},  // combining acute and diaeresis
      {"Ж\u0306", 1},                          // a Cyrillic breve
      {"กิ", 1},                                // Thai ko kai with sara i
      {"\xC5", 1},                             // a sequence cut short is a character of its own
      {"\xE2\x82", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(VisibleLengthOfUtf8(c.utf8), c.length);
  }
  EXPECT_EQ(VisibleLength(U"A\u0300B\u20D7"), 2);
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
