// The fixed tables that describe the supported movements. Texts are 8-bit Latin-1: "\xBD" is "½".
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace ostrana {

// One Howell configuration, as offered in the window and printed on the cards.
struct HowellConfig {
  std::uint8_t Rounds;          // rounds offered when the configuration is chosen
  std::uint8_t BoardsPerRound;  // boards per round offered when it is chosen
  std::uint8_t HalfTable;       // 1 with a half table (an odd number of pairs)
  std::uint8_t Cards;           // table cards printed, tables 1 to Cards
  std::uint8_t MaxRounds;       // upper bound of the rounds spin edit
};

inline constexpr int kHowellConfigCount = 11;
inline constexpr int kMitchellConfigCount = 17;
inline constexpr int kMoveTables = 8;  // tables per configuration in NextTableMoves

// Indexed by HowellIndex, in the order of the Howell table-count items.
inline constexpr std::array<HowellConfig, kHowellConfigCount> HowellConfigs{{
    {3, 8, 0, 2, 3},
    {5, 6, 1, 3, 5},
    {5, 5, 0, 3, 5},
    {7, 4, 1, 4, 7},
    {7, 4, 0, 4, 7},
    {9, 3, 1, 5, 9},
    {9, 3, 0, 5, 9},
    {9, 3, 1, 6, 11},
    {9, 3, 0, 6, 11},
    {13, 2, 1, 7, 13},
    {13, 2, 0, 7, 13},
}};

// The boards per round that a Howell set may be played with, in any configuration.
inline constexpr int kMinBoardsPerRound = 1;
inline constexpr int kMaxBoardsPerRound = 10;

// The rounds to play run from this to the configuration's MaxRounds.
inline constexpr int kMinRoundsToPlay = 1;

// The names of the Howell configurations, on the cards and in the window.
inline constexpr std::array<const char*, kHowellConfigCount> HowellTableLabels{
    "2", "2\xBD", "3", "3\xBD", "4", "4\xBD", "5", "5\xBD", "6", "6\xBD", "7"};

// Indexed by MitchellIndex, in the order of the Mitchell table-count items.
inline constexpr std::array<std::int32_t, kMitchellConfigCount> MitchellTableCounts{
    2, 8, 14, 3, 9, 15, 4, 10, 16, 5, 11, 17, 6, 12, 18, 7, 13};

// The fewest and the most tables of a Mitchell movement, from the table counts: 2 and 18.
inline constexpr int kMinMitchellTables = *std::ranges::min_element(MitchellTableCounts);
inline constexpr int kMaxMitchellTables = *std::ranges::max_element(MitchellTableCounts);

// The section letters of a Mitchell card: at most this many characters.
inline constexpr int kMaxSectionLength = 3;

// Whether the cards can print the character: the ASCII graphics and blank, and the upper half of
// Latin-1 from the no-break space.
constexpr bool IsPrintableLatin1(char32_t c) {
  return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF);
}

// The settings the window opens with: the Howell configuration of this index ("2" tables) with
// the rounds and boards it offers, and the Mitchell table count of this index (3 tables) for
// section "A".
inline constexpr int kStartHowellIndex = 0;
inline constexpr int kStartMitchellIndex = 3;
inline constexpr const char* kStartSectionText = "A";

// Where each pair goes after the round, at HowellIndex * 16 + (table - 1) * 2 + direction
// (direction 0 for the North/South pair, 1 for East/West). 0: stays; 1 to 100: to that table,
// North/South; 101 to 127: to table code - 100, seated as that table's schedule says;
// negative: to table -code, East/West.
inline constexpr std::array<std::int8_t, kHowellConfigCount * kMoveTables * 2> NextTableMoves{
    // clang-format off
    0, 2,   -2, -1,  0, 0,    0, 0,    0, 0,     0, 0,     0, 0,  0, 0,
    0, -3,  -2, 3,   -1, 2,   0, 0,    0, 0,     0, 0,     0, 0,  0, 0,
    0, -3,  -2, 3,   -1, 2,   0, 0,    0, 0,     0, 0,     0, 0,  0, 0,
    0, -3,  3, 4,    -1, -2,  -4, 2,   0, 0,     0, 0,     0, 0,  0, 0,
    0, -3,  3, 4,    -1, -2,  -4, 2,   0, 0,     0, 0,     0, 0,  0, 0,
    -5, -2, 5, -3,   0, 4,    -4, 1,   -1, 2,    0, 0,     0, 0,  0, 0,
    -5, -2, 5, -3,   0, 4,    -4, 1,   -1, 2,    0, 0,     0, 0,  0, 0,
    0, 5,   0, -6,   0, -4,   -1, -5,  103, 6,   102, 4,   0, 0,  0, 0,
    0, 5,   0, -6,   0, -4,   -1, -5,  103, 6,   102, 4,   0, 0,  0, 0,
    -2, -6, -4, -7,  5, 3,    0, -5,   6, -1,    7, -3,    1, 2,  0, 0,
    -2, -6, -4, -7,  5, 3,    0, -5,   6, -1,    7, -3,    1, 2,  0, 0,
    // clang-format on
};

// Seat names, indexed by Side.
inline constexpr std::array<const char*, 4> SeatNames{"SOUTH", "EAST", "NORTH", "WEST"};

// Throws std::out_of_range("<what> <value> is outside <first> to <last>") unless
// first <= value <= last.
void CheckRange(const char* what, int value, int first, int last);

// Checked look-ups for values that arrive from outside the tables. Each throws
// std::out_of_range with a message that names the bad value and the allowed range.
const HowellConfig& HowellConfigAt(int howellIndex);
std::string HowellTableLabelAt(int howellIndex);
std::int32_t MitchellTableCountAt(int mitchellIndex);
std::int8_t NextTableMove(int howellIndex, int table, int direction);  // table counts from 1
std::string SeatNameAt(int side);

// The cards of a whole set, one per table, tables 1 to this number: the Howell configuration's
// Cards, or the Mitchell table count. Checked as the look-ups above.
int HowellCardCount(int howellIndex);
int MitchellCardCount(int mitchellIndex);

}  // namespace ostrana
