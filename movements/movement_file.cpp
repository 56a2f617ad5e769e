// Reading a movement file (ReadMovementFile), step by step: its bytes as text
// (movement_file_text.cpp), the text as CSV records (movement_file_csv.cpp), the header's columns
// and each row's cells (movement_file_columns.cpp), and the rows as a movement within its rules
// (movement_file_rules.cpp). The writer is movement_file_writer.cpp.
#include "movements/movement_file.h"

#include <algorithm>
#include <utility>

#include "movement_file_columns.h"
#include "movement_file_csv.h"
#include "movement_file_problems.h"
#include "movement_file_rules.h"
#include "movement_file_text.h"

namespace ostrana {

using namespace movement_file;

MovementRead ReadMovementFile(std::string_view bytes, std::optional<TextEncoding> encoding) {
  MovementRead read;
  Problems problems;
  FileRecords file = ReadRecords(bytes, encoding,
                                 {Text::FileTooLarge, Text::FileQuoteNeverClosed, Text::FileEmpty});
  read.encoding = file.encoding;
  if (file.problem) {
    problems.Add(file.problem->line, std::move(file.problem->text));
    read.problems = problems.Take();
    return read;
  }
  const std::vector<Record>& records = file.records;

  Columns columns;
  if (!ReadHeader(records.front(), columns, problems)) {
    read.problems = problems.Take();
    return read;
  }
  if (records.size() == 1) {
    problems.Add(records.front().line, Say(Text::FileHeaderButNoRows));
    read.problems = problems.Take();
    return read;
  }

  std::vector<Row> rows;
  rows.reserve(records.size() - 1);
  for (std::size_t r = 1; r < records.size(); ++r) {
    if (std::optional<Row> row = ReadRow(records[r], columns, problems)) {
      rows.push_back(std::move(*row));
    }
  }
  Movement movement =
      MovementOfRows(std::move(rows), columns.Has(Column::Section),
                     columns.names[static_cast<std::size_t>(Column::Winners)], problems);
  if (problems.Any()) {
    read.problems = problems.Take();
    return read;
  }
  read.movement = std::move(movement);
  return read;
}

}  // namespace ostrana
