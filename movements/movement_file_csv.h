// The movement file's CSV as RFC 4180 has it: cells separated by commas, records by CR LF, LF or
// CR, a quoted cell running over them with "" for a quote; and a cell written so that it reads
// back as it was.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "movements/movement_file.h"
#include "movements/texts.h"

namespace ostrana::movement_file {

inline bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The text without the blanks around it.
inline std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

struct Cell {
  std::string text;  // UTF-8; an unquoted cell without its blanks around it
  bool quoted = false;
};

struct Record {
  int line = 0;  // where the record starts; line 1 is the first
  std::vector<Cell> cells;

  bool Blank() const {
    return std::all_of(cells.begin(), cells.end(), [](const Cell& c) { return c.text.empty(); });
  }
};

// Splits the text into records, appended to `records`: a line that ends the text makes no record
// of its own, and a blank line is a record of one empty cell. What follows a quoted cell's closing
// quote, up to its comma or line end, belongs to the cell, blanks around it aside. Returns the line
// of a quoted cell that is never closed, or 0.
int SplitRecords(std::string_view text, std::vector<Record>& records);

// A CSV file's records, blank records dropped, and how its text was read; or the refusal of the
// first step that fails: more bytes than kMaxMovementFileBytes (`tooLarge`), bytes the encoding
// lacks, a quoted cell never closed (`openQuote`), no records (`empty`).
struct FileRecords {
  std::vector<Record> records;
  FileEncoding encoding;
  std::optional<FileProblem> problem;
};
struct RecordRefusals {
  Text tooLarge;
  Text openQuote;
  Text empty;
};
FileRecords ReadRecords(std::string_view bytes, std::optional<TextEncoding> encoding,
                        const RecordRefusals& refusals);

// The cell as the file writes it: quoted where a reader would read it otherwise (a comma, a quote,
// a line end, or blanks at either end), its quotes doubled.
std::string CsvCell(const std::string& utf8);

}  // namespace ostrana::movement_file
