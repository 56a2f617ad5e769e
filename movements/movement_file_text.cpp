// UTF-8 checked, decoded and encoded by hand, and the file's bytes turned into its text.
#include "movement_file_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#include "movements/texts.h"

namespace ostrana::movement_file {

namespace {

// A byte that no text file holds: a control character other than tab, line feed and carriage
// return.
bool IsControl(unsigned char c) {
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F;
}

// The characters of Windows-1250 from 0x80 (Unicode's mapping, WindowsBestFit's cp1250); 0 where
// it has none.
constexpr std::array<char16_t, 128> kWindows1250 = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  //
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  //
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  //
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  //
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  //
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  //
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  //
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  //
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  //
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  //
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  //
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  //
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  //
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  //
};

// A letter in Windows-1250 and Latin-1 alike: an ASCII letter, or a byte from 0xC0 (but the
// multiplication and division signs).
bool IsLetterInBoth(unsigned char c) {
  return std::isalpha(c) != 0 || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// A byte that Windows-1250 reads as a letter and Latin-1 as a control (0x80 to 0x9F) or a sign
// (0xA0 to 0xBF).
bool IsWindows1250Letter(unsigned char c) {
  switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8D:
    case 0x8E:
    case 0x8F:
    case 0x9A:
    case 0x9C:
    case 0x9D:
    case 0x9E:
    case 0x9F:
    case 0xA3:
    case 0xA5:
    case 0xAA:
    case 0xAF:
    case 0xB3:
    case 0xB9:
    case 0xBA:
    case 0xBC:
    case 0xBE:
    case 0xBF:
      return true;
    default:
      return false;
  }
}

// The line of the byte at `at`: lines end at LF, CR LF or CR alone.
int LineOf(std::string_view bytes, std::size_t at) {
  int line = 1;
  for (std::size_t i = 0; i < at; ++i) {
    line += bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == at || bytes[i + 1] != '\n')) ? 1 : 0;
  }
  return line;
}

std::string Hex(unsigned char value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  return std::string("0x") + kHex[value >> 4] + kHex[value & 0xF];
}

// The first byte that is not UTF-8: where the longest well-formed beginning ends.
std::size_t FirstNotUtf8(std::string_view bytes) {
  std::size_t good = 0;
  while (good < bytes.size()) {
    std::size_t next = good + 1;
    while (next < bytes.size() && (static_cast<unsigned char>(bytes[next]) & 0xC0) == 0x80) {
      ++next;
    }
    if (!IsUtf8(bytes.substr(good, next - good))) {
      return good;
    }
    good = next;
  }
  return good;
}

}  // namespace

char32_t Windows1250Character(unsigned char byte) {
  return byte < 0x80 ? byte : kWindows1250[byte - 0x80];
}

TextEncoding GuessedEncoding(std::string_view bytes) {
  bool letters = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x80 && Windows1250Character(c) == 0) {
      return TextEncoding::Latin1;
    }
    if (letters || !IsWindows1250Letter(c)) {
      continue;
    }
    const bool before = i > 0 && (IsLetterInBoth(static_cast<unsigned char>(bytes[i - 1])) ||
                                  IsWindows1250Letter(static_cast<unsigned char>(bytes[i - 1])));
    const bool after =
        i + 1 < bytes.size() && (IsLetterInBoth(static_cast<unsigned char>(bytes[i + 1])) ||
                                 IsWindows1250Letter(static_cast<unsigned char>(bytes[i + 1])));
    const bool capital = c == 0xA3 || c == 0xA5 || c == 0xAF || c == 0xBC;
    // A cell of its own: nothing but the cell's end after it ("Ż", a section's letter).
    const bool ends = i + 1 == bytes.size() || bytes[i + 1] == ',' || bytes[i + 1] == '"' ||
                      bytes[i + 1] == '\r' || bytes[i + 1] == '\n';
    letters = c < 0xA0 || (before && after) || (capital && !before && (after || ends));
  }
  return letters ? TextEncoding::Windows1250 : TextEncoding::Latin1;
}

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

DecodedText DecodeText(std::string_view bytes, std::optional<TextEncoding> chosen) {
  DecodedText decoded;
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    bytes.remove_prefix(3);
  }
  const auto control = std::find_if(
      bytes.begin(), bytes.end(), [](char c) { return IsControl(static_cast<unsigned char>(c)); });
  if (control != bytes.end()) {
    const auto at = static_cast<std::size_t>(control - bytes.begin());
    decoded.problem = FileProblem{LineOf(bytes, at),
                                  std::string("the file is not text: this line holds the byte ") +
                                      Hex(static_cast<unsigned char>(*control))};
    return decoded;
  }
  decoded.encoding.ascii = std::all_of(bytes.begin(), bytes.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  decoded.encoding.guessed = !chosen;
  decoded.encoding.encoding = chosen          ? *chosen
                              : IsUtf8(bytes) ? TextEncoding::Utf8
                                              : GuessedEncoding(bytes);
  switch (decoded.encoding.encoding) {
    case TextEncoding::Utf8:
      if (const std::size_t bad = FirstNotUtf8(bytes); bad < bytes.size()) {
        decoded.problem = FileProblem{
            LineOf(bytes, bad),
            Say(Text::FileNotInEncoding,
                {EncodingName(TextEncoding::Utf8), Hex(static_cast<unsigned char>(bytes[bad]))})};
        return decoded;
      }
      decoded.utf8 = std::string(bytes);
      break;
    case TextEncoding::Windows1250:
      for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        const char32_t character = Windows1250Character(c);
        if (character == 0) {
          decoded.problem = FileProblem{
              LineOf(bytes, i),
              Say(Text::FileNotInEncoding, {EncodingName(TextEncoding::Windows1250), Hex(c)})};
          return decoded;
        }
        AppendUtf8(decoded.utf8, character);
      }
      break;
    case TextEncoding::Latin1:
      decoded.utf8 = Latin1ToUtf8(bytes);
      break;
  }
  return decoded;
}

}  // namespace ostrana::movement_file

namespace ostrana {

const char* EncodingOption(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8:
      return "utf-8";
    case TextEncoding::Windows1250:
      return "windows-1250";
    case TextEncoding::Latin1:
      break;
  }
  return "latin-1";
}

const char* EncodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8:
      return "UTF-8";
    case TextEncoding::Windows1250:
      return "Windows-1250";
    case TextEncoding::Latin1:
      break;
  }
  return "Latin-1";
}

std::optional<TextEncoding> EncodingOfOption(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const TextEncoding e :
       {TextEncoding::Utf8, TextEncoding::Windows1250, TextEncoding::Latin1}) {
    if (lower == EncodingOption(e)) {
      return e;
    }
  }
  return std::nullopt;
}

std::optional<std::string> EncodingLine(const FileEncoding& encoding) {
  if (encoding.ascii) {
    return std::nullopt;
  }
  return Say(encoding.guessed ? Text::ReadAsGuessed : Text::ReadAsChosen,
             {EncodingName(encoding.encoding)});
}

}  // namespace ostrana
