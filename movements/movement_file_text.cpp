// UTF-8 checked, decoded and encoded by hand, and the file's bytes turned into its text.
#include "movement_file_text.h"

#include <algorithm>
#include <cstdint>

namespace ostrana::movement_file {

namespace {

// A byte that no text file holds: a control character other than tab, line feed and carriage
// return.
bool IsControl(unsigned char c) {
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F;
}

}  // namespace

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {  // ASCII, the most of any movement file
      ++i;
      continue;
    }
    int length = 0;
    std::uint32_t least = 0;
    if ((c & 0xE0) == 0xC0) {
      length = 2;
      least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      length = 3;
      least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      length = 4;
      least = 0x10000;
    } else {
      return false;
    }
    if (i + length > text.size()) {
      return false;
    }
    std::uint32_t code = c & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        return false;
      }
      code = (code << 6) | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

std::u32string CodePoints(std::string_view utf8) {
  std::u32string points;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const int length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
    std::uint32_t code = length == 1 ? c : c & (0x7F >> length);
    for (int k = 1; k < length && i + k < utf8.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    points.push_back(static_cast<char32_t>(code));
    i += static_cast<std::size_t>(length);
  }
  return points;
}

void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string utf8;
  for (char c : latin1) {
    AppendUtf8(utf8, static_cast<unsigned char>(c));
  }
  return utf8;
}

DecodedText DecodeText(std::string_view bytes) {
  DecodedText decoded;
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    bytes.remove_prefix(3);
  }
  const auto control = std::find_if(
      bytes.begin(), bytes.end(), [](char c) { return IsControl(static_cast<unsigned char>(c)); });
  if (control != bytes.end()) {
    // Its line: the line ends before it, LF, CR LF or CR alone.
    int line = 1;
    for (auto c = bytes.begin(); c != control; ++c) {
      line += *c == '\n' || (*c == '\r' && (c + 1 == control || c[1] != '\n')) ? 1 : 0;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto value = static_cast<unsigned char>(*control);
    decoded.problem =
        FileProblem{line, std::string("the file is not text: this line holds the byte 0x") +
                              kHex[value >> 4] + kHex[value & 0xF]};
    return decoded;
  }
  // Text that is not UTF-8 is taken as Latin-1, as older scoring programs write it.
  decoded.utf8 = IsUtf8(bytes) ? std::string(bytes) : Latin1ToUtf8(bytes);
  return decoded;
}

}  // namespace ostrana::movement_file
