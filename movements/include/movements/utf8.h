// UTF-8, as every text of the program is held: where its characters begin and end, and their
// code points. A byte that begins no whole character stands for a character of its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ostrana {

// Whether the byte continues a character rather than beginning one.
constexpr bool ContinuesCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Where the character that starts at `at` ends: text is cut between characters, never in one.
constexpr std::size_t CharacterEnd(std::string_view text, std::size_t at) {
  do {
    ++at;
  } while (at < text.size() && ContinuesCharacter(text[at]));
  return at;
}

// The code points of the text.
std::u32string CodePoints(std::string_view text);

}  // namespace ostrana
