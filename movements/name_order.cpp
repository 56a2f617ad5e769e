// The order of names by a rule that knows no language: Latin letters read without their
// diacritics and their case, then the code points.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <utility>

#include "movements/texts.h"

namespace ostrana {

namespace {

// The code points of UTF-8 text; a byte that begins no whole character stands for itself.
std::u32string CodePoints(std::string_view text) {
  std::u32string points;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t more = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    char32_t point = byte & (0x7F >> more);
    bool whole = more > 0 && i + more < text.size();
    for (std::size_t k = 1; whole && k <= more; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      whole = (next & 0xC0) == 0x80;
      point = (point << 6) | (next & 0x3F);
    }
    if (whole) {
      points += point;
      i += more + 1;
    } else {
      points += byte;
      ++i;
    }
  }
  return points;
}

// The base letters, in lower case, of U+00C0 to U+024F: one or two letters each; '\0' where the
// code point is no letter (× and ÷) and stands for itself.
constexpr std::string_view kBase[] = {
    // U+00C0
    "a",
    "a",
    "a",
    "a",
    "a",
    "a",
    "ae",
    "c",
    "e",
    "e",
    "e",
    "e",
    "i",
    "i",
    "i",
    "i",
    // U+00D0
    "d",
    "n",
    "o",
    "o",
    "o",
    "o",
    "o",
    "",
    "o",
    "u",
    "u",
    "u",
    "u",
    "y",
    "th",
    "ss",
    // U+00E0
    "a",
    "a",
    "a",
    "a",
    "a",
    "a",
    "ae",
    "c",
    "e",
    "e",
    "e",
    "e",
    "i",
    "i",
    "i",
    "i",
    // U+00F0
    "d",
    "n",
    "o",
    "o",
    "o",
    "o",
    "o",
    "",
    "o",
    "u",
    "u",
    "u",
    "u",
    "y",
    "th",
    "y",
    // U+0100
    "a",
    "a",
    "a",
    "a",
    "a",
    "a",
    "c",
    "c",
    "c",
    "c",
    "c",
    "c",
    "c",
    "c",
    "d",
    "d",
    // U+0110
    "d",
    "d",
    "e",
    "e",
    "e",
    "e",
    "e",
    "e",
    "e",
    "e",
    "e",
    "e",
    "g",
    "g",
    "g",
    "g",
    // U+0120
    "g",
    "g",
    "g",
    "g",
    "h",
    "h",
    "h",
    "h",
    "i",
    "i",
    "i",
    "i",
    "i",
    "i",
    "i",
    "i",
    // U+0130
    "i",
    "i",
    "ij",
    "ij",
    "j",
    "j",
    "k",
    "k",
    "k",
    "l",
    "l",
    "l",
    "l",
    "l",
    "l",
    "l",
    // U+0140
    "l",
    "l",
    "l",
    "n",
    "n",
    "n",
    "n",
    "n",
    "n",
    "n",
    "n",
    "n",
    "o",
    "o",
    "o",
    "o",
    // U+0150
    "o",
    "o",
    "oe",
    "oe",
    "r",
    "r",
    "r",
    "r",
    "r",
    "r",
    "s",
    "s",
    "s",
    "s",
    "s",
    "s",
    // U+0160
    "s",
    "s",
    "t",
    "t",
    "t",
    "t",
    "t",
    "t",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    // U+0170
    "u",
    "u",
    "u",
    "u",
    "w",
    "w",
    "y",
    "y",
    "y",
    "z",
    "z",
    "z",
    "z",
    "z",
    "z",
    "s",
    // U+0180
    "b",
    "b",
    "b",
    "b",
    "",
    "",
    "o",
    "c",
    "c",
    "d",
    "d",
    "d",
    "d",
    "d",
    "e",
    "e",
    // U+0190
    "e",
    "f",
    "f",
    "g",
    "g",
    "hv",
    "i",
    "i",
    "k",
    "k",
    "l",
    "l",
    "m",
    "n",
    "n",
    "o",
    // U+01A0
    "o",
    "o",
    "oi",
    "oi",
    "p",
    "p",
    "r",
    "s",
    "s",
    "",
    "",
    "t",
    "t",
    "t",
    "t",
    "u",
    // U+01B0
    "u",
    "",
    "v",
    "y",
    "y",
    "z",
    "z",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "p",
    // U+01C0
    "",
    "",
    "",
    "",
    "dz",
    "dz",
    "dz",
    "lj",
    "lj",
    "lj",
    "nj",
    "nj",
    "nj",
    "a",
    "a",
    "i",
    // U+01D0
    "i",
    "o",
    "o",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    "u",
    "e",
    "a",
    "a",
    // U+01E0
    "a",
    "a",
    "ae",
    "ae",
    "g",
    "g",
    "g",
    "g",
    "k",
    "k",
    "o",
    "o",
    "o",
    "o",
    "",
    "",
    // U+01F0
    "j",
    "dz",
    "dz",
    "dz",
    "g",
    "g",
    "hv",
    "",
    "n",
    "n",
    "a",
    "a",
    "ae",
    "ae",
    "o",
    "o",
    // U+0200
    "a",
    "a",
    "a",
    "a",
    "e",
    "e",
    "e",
    "e",
    "i",
    "i",
    "i",
    "i",
    "o",
    "o",
    "o",
    "o",
    // U+0210
    "r",
    "r",
    "r",
    "r",
    "u",
    "u",
    "u",
    "u",
    "s",
    "s",
    "t",
    "t",
    "",
    "",
    "h",
    "h",
    // U+0220
    "n",
    "d",
    "",
    "",
    "z",
    "z",
    "a",
    "a",
    "e",
    "e",
    "o",
    "o",
    "o",
    "o",
    "o",
    "o",
    // U+0230
    "o",
    "o",
    "y",
    "y",
    "l",
    "n",
    "t",
    "j",
    "db",
    "qp",
    "a",
    "c",
    "c",
    "l",
    "t",
    "s",
    // U+0240
    "z",
    "",
    "",
    "b",
    "u",
    "v",
    "e",
    "e",
    "j",
    "j",
    "q",
    "q",
    "r",
    "r",
    "y",
    "y",
};
static_assert(std::size(kBase) == 0x250 - 0xC0);

// The text as the rule reads it.
std::u32string Folded(const std::u32string& points) {
  std::u32string folded;
  for (const char32_t point : points) {
    if (point >= U'A' && point <= U'Z') {
      folded += point - U'A' + U'a';
    } else if (point >= 0xC0 && point < 0x250 && !kBase[point - 0xC0].empty()) {
      for (const char letter : kBase[point - 0xC0]) {
        folded += static_cast<char32_t>(letter);
      }
    } else {
      folded += point;
    }
  }
  return folded;
}

}  // namespace

std::vector<std::size_t> FoldedOrder(const std::vector<std::string>& texts) {
  std::vector<std::pair<std::u32string, std::u32string>> keys;  // folded, then as written
  keys.reserve(texts.size());
  for (const std::string& text : texts) {
    std::u32string points = CodePoints(text);
    keys.emplace_back(Folded(points), std::move(points));
  }
  std::vector<std::size_t> order(texts.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  return order;
}

std::vector<std::size_t> Language::Sorted(const std::vector<std::string>& texts) const {
  return FoldedOrder(texts);
}

}  // namespace ostrana
