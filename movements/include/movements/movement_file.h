// The movement file: CSV (RFC 4180) with a header line, one row per round and table of each
// section, as scoring programs read and write it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "movements/movement.h"

namespace ostrana {

// A file larger than this is refused before it is read.
inline constexpr std::size_t kMaxMovementFileBytes = std::size_t{1} << 20;
// A refused file is told in at most this many problems.
inline constexpr int kMaxFileProblems = 20;

// What is wrong with a file, on its line: line 1 is the header; 0 is the file as a whole.
struct FileProblem {
  int line = 0;
  std::string
      text;  // plain words in UTF-8, quoting the file's own cells; no file name, no full stop

  friend bool operator==(const FileProblem&, const FileProblem&) = default;
};

// The encodings a movement file is read in: UTF-8, and the two that older scoring programs write.
enum class TextEncoding { Utf8, Windows1250, Latin1 };

// The encoding's name as the user gives it on the command line ("utf-8", "windows-1250",
// "latin-1"), and as a message names it ("UTF-8", "Windows-1250", "Latin-1").
const char* EncodingOption(TextEncoding encoding);
const char* EncodingName(TextEncoding encoding);
// The encoding the user named by its option, in any case; none for any other name.
std::optional<TextEncoding> EncodingOfOption(std::string_view name);

// How the file's bytes were read as text.
struct FileEncoding {
  TextEncoding encoding = TextEncoding::Utf8;
  bool guessed = true;  // the reader guessed it; else the user chose it
  bool ascii = true;    // every byte is ASCII, which reads alike in every encoding
};

// A movement read from a file, or the problems that refuse it (then no movement).
struct MovementRead {
  std::optional<Movement> movement;
  std::vector<FileProblem> problems;  // at most kMaxFileProblems, in the order of their lines
  FileEncoding encoding;              // how its text was read
};

// Reads and checks the bytes of a movement file, in `encoding` when it is given; else guessed:
// UTF-8 where the bytes are UTF-8, else Windows-1250 where they hold its letters in words, else
// Latin-1 (movement_file_text.h says how).
MovementRead ReadMovementFile(std::string_view bytes,
                              std::optional<TextEncoding> encoding = std::nullopt);

// The line of `ostrana movement FILE --check` that says how the file was read: "Read as
// Windows-1250, guessed." or "Read as Latin-1, as chosen."; none for a file of ASCII alone.
std::optional<std::string> EncodingLine(const FileEncoding& encoding);

// The movement as our movement file: LF line ends, rows by section, round and table, section
// names in UTF-8; a `winners` column on every row where some section says its winners (empty on
// the rows of a section that does not).
std::string MovementFileText(const Movement& movement);

}  // namespace ostrana
