// What a movement file's rows may not do together: more than 26 sections, a section's rows that
// disagree on its winners, a round and table given twice, a table or a round named only by rows
// with nothing in them, a pair at two tables or against itself, two pairs without boards, a pair
// playing a board again.
#pragma once

#include <string>
#include <vector>

#include "movement_file_columns.h"
#include "movement_file_problems.h"
#include "movements/movement.h"

namespace ostrana::movement_file {

// The rows, in the order of their lines, as a movement: a section for each section name, in the
// order of the names. Whatever the rows may not do is told; the movement is the file's only when
// nothing is. `sectionColumn` says whether the file names its sections, and so its problems;
// `winnersColumn` is the header's name for the winners column, which the rows of a section that
// give it must agree on.
Movement MovementOfRows(std::vector<Row> rows, bool sectionColumn, const std::string& winnersColumn,
                        Problems& problems);

}  // namespace ostrana::movement_file
