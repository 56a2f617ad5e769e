// The fixed tables and bounds of the movements the program makes. Texts are UTF-8 ("½" is two
// bytes).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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
// "2", "2½", ... "7": the tables, a half table as "½". Checked as HowellConfigOf.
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

// Whether a text may hold the character: any Unicode character but the controls, the
// surrogates, the non-characters and the marks that break a line or turn the text around on a
// page or a terminal. Whether an installed font draws it is for the printing side to tell.
constexpr bool IsPrintableCharacter(char32_t c) {
  return c >= 0x20 && c <= 0x10FFFF && !(c >= 0x7F && c <= 0x9F) && !(c >= 0xD800 && c <= 0xDFFF) &&
         !(c >= 0xFDD0 && c <= 0xFDEF) && (c & 0xFFFE) != 0xFFFE && c != 0x2028 && c != 0x2029 &&
         !(c >= 0x202A && c <= 0x202E) && !(c >= 0x2066 && c <= 0x2069) && c != 0x200E &&
         c != 0x200F && c != 0xFEFF;
}

// A combining mark, drawn on the character before it: the reader does not count it as a
// character of its own. The blocks of combining marks, and the Thai and Devanagari vowel signs
// and marks above and below.
constexpr bool IsCombiningMark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) ||
         (c >= 0x0591 && c <= 0x05BD) || (c >= 0x0900 && c <= 0x0903) ||
         (c >= 0x093A && c <= 0x094F && c != 0x093D) || c == 0x0E31 ||
         (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) ||
         (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0xFE20 && c <= 0xFE2F);
}

// The characters of the text as its reader counts them: the code points that are not combining
// marks ("Ł" written as L and a combining stroke is one).
constexpr int VisibleLength(std::u32string_view text) {
  int count = 0;
  for (const char32_t c : text) {
    count += IsCombiningMark(c) ? 0 : 1;
  }
  return count;
}

// The same of UTF-8 text (each byte of a broken sequence a character of its own).
constexpr int VisibleLengthOfUtf8(std::string_view utf8) {
  int count = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    std::size_t k = 1;
    for (; k < length && i + k < utf8.size() &&
           (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
         ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    count += k == length && IsCombiningMark(c) ? 0 : 1;
    i += k;
  }
  return count;
}

// The capital a section letter is printed as: the small letters of Latin (ASCII, Latin-1 and
// Latin Extended-A), Greek and Cyrillic as their capitals, any other character as it is; 0 for
// the small letters whose capital is not one character or is another letter's too (sharp s,
// the micro sign, dotless i, long s, 'n preceded by apostrophe, the Greek iota and upsilon with
// dialytika and tonos), which section letters cannot hold: mapped to another letter they could
// name another section.
constexpr char32_t SectionLetterCapital(char32_t c) {
  if (c == 0xDF || c == 0xB5 || c == 0x131 || c == 0x17F || c == 0x149 || c == 0x390 ||
      c == 0x3B0) {
    return 0;
  }
  if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
    return c - 0x20;
  }
  if (c == 0xFF) {
    return 0x178;
  }
  // Latin Extended-A: capital and small alternate, from U+0100 to U+0137 and from U+014A to
  // U+0177 with the capital even, from U+0139 to U+0148 and from U+0179 to U+017E with it odd.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
    return c & ~char32_t{1};
  }
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
    return c % 2 == 0 ? c - 1 : c;
  }
  // Greek: the small letters, final sigma as sigma, and those with tonos.
  if (c == 0x3C2) {
    return 0x3A3;
  }
  if ((c >= 0x3B1 && c <= 0x3C1) || (c >= 0x3C3 && c <= 0x3CB)) {
    return c - 0x20;
  }
  if (c == 0x3AC) {
    return 0x386;
  }
  if (c >= 0x3AD && c <= 0x3AF) {
    return c - 0x25;
  }
  if (c == 0x3CC) {
    return 0x38C;
  }
  if (c == 0x3CD || c == 0x3CE) {
    return c - 0x3F;
  }
  // Cyrillic: U+0430 to U+044F, and U+0450 to U+045F.
  if (c >= 0x430 && c <= 0x44F) {
    return c - 0x20;
  }
  if (c >= 0x450 && c <= 0x45F) {
    return c - 0x50;
  }
  return c;
}

// A blank: any space character. Section letters may not be blanks alone: they would name a
// section that prints as none.
constexpr bool IsBlankCharacter(char32_t c) {
  return c == U' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F ||
         c == 0x205F || c == 0x3000;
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
