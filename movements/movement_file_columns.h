// The movement file's columns and cells: the header's names, ours and those scoring programs
// write, found in any order and case; and each row's cells read as numbers, board ranges and a
// section name, within the movement's bounds.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "movement_file_csv.h"
#include "movement_file_problems.h"
#include "movements/movement.h"

namespace ostrana::movement_file {

enum class Column {
  Section,
  Round,
  Table,
  NorthSouth,
  EastWest,
  FirstBoard,
  LastBoard,
  Boards,
  Relay,
  Switch,
  Winners
};
inline constexpr int kColumns = 11;

// Where the header has each column, and the name it gives it there.
struct Columns {
  std::array<int, kColumns> at{};  // by Column: the cell of the column, -1 where there is none
  std::vector<std::string> names;  // by Column: as the header writes it

  bool Has(Column column) const { return at[static_cast<std::size_t>(column)] >= 0; }
};

// The columns of the header; false when it misses one the rows need or names one twice (told).
bool ReadHeader(const Record& header, Columns& columns, Problems& problems);

// One row of the file, its cells read.
struct Row {
  int line = 0;
  std::string section;  // UTF-8, in capitals
  int round = 0;
  int table = 0;
  TablePlay play;
  std::optional<int> winners;  // the `winners` cell: 1 or 2; nothing where it is empty
};

// The row of the record, or nothing when a cell is wrong (each wrong cell told).
std::optional<Row> ReadRow(const Record& record, const Columns& columns, Problems& problems);

}  // namespace ostrana::movement_file
