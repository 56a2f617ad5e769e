// The movement file's bytes as text: a byte-order mark dropped, UTF-8 kept as it is and any other
// bytes read as Windows-1250 or Latin-1, as older scoring programs write them; and the UTF-8 the
// reader works in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "movements/movement_file.h"
#include "movements/utf8.h"

namespace ostrana::movement_file {

// Whether the bytes are well-formed UTF-8: no overlong form, no surrogate, nothing past U+10FFFF.
bool IsUtf8(std::string_view text);

void AppendUtf8(std::string& text, char32_t c);

std::string Latin1ToUtf8(std::string_view latin1);

// The character of a Windows-1250 byte; 0 for the five bytes it leaves undefined (0x81, 0x83,
// 0x88, 0x90, 0x98).
char32_t Windows1250Character(unsigned char byte);

// The encoding guessed for bytes that are not UTF-8: Windows-1250 when some byte that it reads as
// a letter, and Latin-1 as a control or a sign, stands in a word, and no byte is one that it
// leaves undefined; else Latin-1. In a word: one of its letters in 0x80 to 0x9F (Š Ś Ť Ž Ź š ś ť
// ž ź, controls in Latin-1) anywhere; one in 0xA0 to 0xBF (Ł Ą Ş Ż ł ą ş Ľ ľ ż, signs in
// Latin-1: £ ¥ ª ¯ ³ ¹ º ¼ ¾ ¿) between two letters, or for the capitals Ł Ą Ż Ľ at the start of
// a word before a letter or alone in a cell ("Ż", a section's letter). A letter is an ASCII letter
// or a byte from 0xC0, a letter in both, or one of these.
TextEncoding GuessedEncoding(std::string_view bytes);

// The file's text in UTF-8 and how it was read, or the problem that refuses it: a control
// character other than tab, line feed and carriage return, which no text file holds, or a byte
// that the chosen encoding does not have, told on its line.
struct DecodedText {
  std::string utf8;
  std::optional<FileProblem> problem;
  FileEncoding encoding;
};
DecodedText DecodeText(std::string_view bytes, std::optional<TextEncoding> chosen);

}  // namespace ostrana::movement_file
