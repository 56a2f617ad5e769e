// What a Howell card carries, worked out from the Howell's movement before anything is drawn: the
// table's schedule, a row a round, and what the seat sides of each direction say of where its pair
// goes next.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "movements/movement.h"

namespace ostrana {

// The schedule's columns: Round, N/S, E/W, Boards.
inline constexpr int kHowellCardColumns = 4;
using HowellCardRow = std::array<std::string, kHowellCardColumns>;

struct HowellCard {
  std::string tablesTitle;           // "2½ Table" (UTF-8)
  std::vector<HowellCardRow> rows;   // the headings, then one row a round shown
  std::array<std::string, 2> sides;  // what the N/S seat sides and the E/W seat sides say
};

// The Howell cards of a section that holds the whole Howell: T tables, pairs 1 to 2T, or 1 to
// 2T - 1 with pair 2T absent (0: the pair against it sits out), every round of the schedule. Each
// card shows rounds 1 to `roundsShown`: a round past the section's last has its number alone. The
// absent pair keeps its number on the schedule, as the full Howell seats it, and a pair's move,
// being the same after every round, is told once on its seat sides: where it goes, or that it
// stays (and switches seats, where its table's schedule turns it round). Throws
// std::invalid_argument for a section whose moves cannot be told once so.
class HowellCards {
 public:
  HowellCards(const Section& section, int roundsShown);
  HowellCard CardOf(int table) const;

 private:
  Section whole_;  // the section with the absent pair seated under its number
  int roundsShown_ = 0;
  std::string tablesTitle_;
  std::vector<std::array<std::string, 2>> sides_;  // by table
  std::vector<std::vector<bool>> sharedAt_;        // by round, then table: boards shared
};

}  // namespace ostrana
