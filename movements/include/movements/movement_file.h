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

// A movement read from a file, or the problems that refuse it (then no movement).
struct MovementRead {
  std::optional<Movement> movement;
  std::vector<FileProblem> problems;  // at most kMaxFileProblems, in the order of their lines
};

// Reads and checks the bytes of a movement file: UTF-8, or Latin-1 where they are not UTF-8.
MovementRead ReadMovementFile(std::string_view bytes);

// The movement as our movement file: LF line ends, rows by section, round and table, section
// names in UTF-8; a `winners` column on every row where some section says its winners (empty on
// the rows of a section that does not).
std::string MovementFileText(const Movement& movement);

}  // namespace ostrana
