// The players' names of a game's pairs, read from a CSV file as scoring programs write their
// entry lists: a header, then a row per pair with its number and its players.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "movements/movement.h"
#include "movements/movement_file.h"

namespace ostrana {

// The names of the pairs, section by section in the movement's order: "Kowalski / Nowak".
struct PairNames {
  std::vector<std::map<PairId, std::string>> sections;

  bool Empty() const;
  // The names of the pair of section `section`, or "" where the file gives none.
  std::string Of(std::size_t section, const PairId& pair) const;
};

// A names file read against the movement its pairs play, or the problems that refuse it (then no
// names), told as a movement file's are.
struct NamesRead {
  PairNames names;
  std::vector<FileProblem> problems;
};

// Reads the bytes of a names file: UTF-8, or Latin-1 where they are not UTF-8. Its columns, in any
// order and case: `pair` (or `PairNumber`), and `names` (or `Name`) or `player1` and `player2`
// (set "player1 / player2"); `section` where the movement has more than one, and `line` (NS or
// EW) for a pair of a two-winner section. Each pair is one the movement seats, named once.
NamesRead ReadPairNames(std::string_view bytes, const Movement& movement);

}  // namespace ostrana
