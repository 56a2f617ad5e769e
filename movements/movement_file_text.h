// The movement file's bytes as text: a byte-order mark dropped, UTF-8 kept as it is and any other
// bytes read as Latin-1, as older scoring programs write them; and the UTF-8 the reader works in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "movements/movement_file.h"

namespace ostrana::movement_file {

// Whether the bytes are well-formed UTF-8: no overlong form, no surrogate, nothing past U+10FFFF.
bool IsUtf8(std::string_view text);

// The code points of UTF-8 text that IsUtf8 accepts.
std::u32string CodePoints(std::string_view utf8);

void AppendUtf8(std::string& text, char32_t c);

std::string Latin1ToUtf8(std::string_view latin1);

// The file's text in UTF-8, or the problem that refuses it: a control character other than tab,
// line feed and carriage return, which no text file holds, told on its line.
struct DecodedText {
  std::string utf8;
  std::optional<FileProblem> problem;
};
DecodedText DecodeText(std::string_view bytes);

}  // namespace ostrana::movement_file
