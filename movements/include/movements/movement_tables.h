// The fixed tables and bounds of the movements the program makes. Texts are 8-bit Latin-1: "\xBD"
// is "½".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "movements/texts.h"

namespace ostrana {

// The Howell movements of the schedules: 2 to 7 tables, each also with a half table, that is 4
// to 14 pairs. A Howell is named by its number of pairs: an odd number plays the Howell of the
// next even number with the highest pair absent.
inline constexpr int kMinHowellPairs = 4;
inline constexpr int kMaxHowellPairs = 14;

// What a Howell of some number of pairs offers when it is chosen.
struct HowellConfig {
  std::uint8_t Rounds;          // rounds offered
  std::uint8_t BoardsPerRound;  // boards per round offered
  std::uint8_t MaxRounds;       // the most rounds that may be played
};

// Checked: throws std::out_of_range for pairs outside kMinHowellPairs to kMaxHowellPairs.
const HowellConfig& HowellConfigOf(int pairs);

// The tables of a Howell of `pairs` pairs, one table card each: (pairs + 1) / 2.
constexpr int HowellTables(int pairs) {
  return (pairs + 1) / 2;
}
// Whether one pair is absent: an odd number of pairs.
constexpr bool IsHalfTable(int pairs) {
  return pairs % 2 == 1;
}
// "2", "2\xBD", ... "7": the tables, a half table as "½". Checked as HowellConfigOf.
std::string HowellTablesLabel(int pairs);

// The boards per round that a set may be played with, in any movement.
inline constexpr int kMinBoardsPerRound = 1;
inline constexpr int kMaxBoardsPerRound = 10;

// The rounds to play run from this to the configuration's MaxRounds.
inline constexpr int kMinRoundsToPlay = 1;

// The fewest and the most tables of the Mitchell cards.
inline constexpr int kMinMitchellTables = 2;
inline constexpr int kMaxMitchellTables = 18;

// The section letters of a Mitchell card: at most this many characters.
inline constexpr int kMaxSectionLength = 3;

// Whether the cards can print the character: the ASCII graphics and blank, and the upper half of
// Latin-1 from the no-break space.
constexpr bool IsPrintableLatin1(char32_t c) {
  return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF);
}

// The capital a section letter is printed as: a to z and the Latin-1 small letters as their
// capitals, any other printable character as it is; 0 for the three small letters whose capital
// is not one Latin-1 character ('\xDF' sharp s, '\xFF' y with diaeresis, '\xB5' micro sign), which
// section letters cannot hold: mapped to another letter they could name another section.
constexpr char32_t SectionLetterCapital(char32_t c) {
  if (c == 0xDF || c == 0xFF || c == 0xB5) {
    return 0;
  }
  if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
    return c - 0x20;
  }
  return c;
}

// A blank: the space or the no-break space. Section letters may not be blanks alone: they would
// name a section that prints as none.
constexpr bool IsLatin1Blank(char32_t c) {
  return c == U' ' || c == 0xA0;
}

// Seat names, indexed by Side.
inline constexpr std::array<const char*, 4> SeatNames{"SOUTH", "EAST", "NORTH", "WEST"};

// Throws std::out_of_range("<what> <value> is outside <first> to <last>") unless
// first <= value <= last, said in this thread's language.
void CheckRange(Text what, int value, int first, int last);

// The same for a `what` in English alone, for the front ends' own bounds.
void CheckRange(const char* what, int value, int first, int last);

// Checked: std::out_of_range for a side outside 0 to 3.
std::string SeatNameAt(int side);

}  // namespace ostrana
