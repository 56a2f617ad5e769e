#include "movements/movement_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>

#include "board_set.h"
#include "movements/movement_tables.h"
#include "section_index.h"

namespace ostrana {

namespace {

// ---------------------------------------------------------------------------------------------
// The columns.

enum class Column {
  Section,
  Round,
  Table,
  NorthSouth,
  EastWest,
  FirstBoard,
  LastBoard,
  Boards,
  Relay
};
constexpr int kColumns = 9;

// The name we write for each column, by Column.
constexpr std::array<const char*, kColumns> kOurNames{"section",    "round",   "table",
                                                      "ns_pair",    "ew_pair", "first_board",
                                                      "last_board", "boards",  "relay"};

struct Alias {
  const char* name;  // in lower case
  Column column;
};

// Our names and the names scoring programs write, compared in lower case.
constexpr std::array<Alias, 21> kAliases{{
    {"section", Column::Section},      {"round", Column::Round},
    {"roundnumber", Column::Round},    {"table", Column::Table},
    {"tablenumber", Column::Table},    {"ns_pair", Column::NorthSouth},
    {"nspair", Column::NorthSouth},    {"pairns", Column::NorthSouth},
    {"ew_pair", Column::EastWest},     {"ewpair", Column::EastWest},
    {"pairew", Column::EastWest},      {"first_board", Column::FirstBoard},
    {"lowboard", Column::FirstBoard},  {"lowboardnumber", Column::FirstBoard},
    {"low_board", Column::FirstBoard}, {"last_board", Column::LastBoard},
    {"highboard", Column::LastBoard},  {"highboardnumber", Column::LastBoard},
    {"high_board", Column::LastBoard}, {"boards", Column::Boards},
    {"relay", Column::Relay},
}};

std::size_t IndexOf(Column column) {
  return static_cast<std::size_t>(column);
}

// ---------------------------------------------------------------------------------------------
// Text: the file becomes UTF-8, and cells are read as RFC 4180 has them.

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

// The code points of UTF-8 text that IsUtf8 accepted.
std::u32string CodePoints(std::string_view text) {
  std::u32string points;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
    std::uint32_t code = length == 1 ? c : c & (0x7F >> length);
    for (int k = 1; k < length && i + k < text.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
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

std::string Latin1ToUtf8(std::string_view text) {
  std::string utf8;
  for (char c : text) {
    AppendUtf8(utf8, static_cast<unsigned char>(c));
  }
  return utf8;
}

// A byte that no text file holds: a control character other than tab, line feed and carriage
// return.
bool IsControl(unsigned char c) {
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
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
  int line = 0;
  std::vector<Cell> cells;

  bool Blank() const {
    return std::all_of(cells.begin(), cells.end(), [](const Cell& c) { return c.text.empty(); });
  }
};

// Splits the text into records: cells separated by commas, records by CR LF, LF or CR, a quoted
// cell running over them with "" for a quote. Returns the line of a quoted cell never closed, or
// 0.
int SplitRecords(std::string_view text, std::vector<Record>& records) {
  int line = 1;
  std::size_t i = 0;
  auto atLineEnd = [&] { return i < text.size() && (text[i] == '\n' || text[i] == '\r'); };
  auto passLineEnd = [&] {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
    }
    ++i;
    ++line;
  };
  records.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t width = 8;  // cells a record holds: as many as the one before
  while (i < text.size()) {
    Record record;
    record.line = line;
    record.cells.reserve(width);
    while (true) {
      Cell cell;
      std::size_t start = i;
      while (i < text.size() && IsBlank(text[i])) {
        ++i;
      }
      if (i < text.size() && text[i] == '"') {
        const int opened = line;
        cell.quoted = true;
        ++i;
        while (true) {
          if (i >= text.size()) {
            return opened;
          }
          if (text[i] == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
              cell.text += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          if (text[i] == '\n' ||
              (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            ++line;
          }
          cell.text += text[i];
          ++i;
        }
        // Anything after the closing quote belongs to the cell, blanks around it aside.
        start = i;
        while (i < text.size() && text[i] != ',' && !atLineEnd()) {
          ++i;
        }
        cell.text += Trimmed(text.substr(start, i - start));
      } else {
        while (i < text.size() && text[i] != ',' && !atLineEnd()) {
          ++i;
        }
        cell.text = Trimmed(text.substr(start, i - start));
      }
      record.cells.push_back(std::move(cell));
      if (i < text.size() && text[i] == ',') {
        ++i;
        continue;
      }
      break;
    }
    if (atLineEnd()) {
      passLineEnd();
    }
    width = std::max(width, record.cells.size());
    records.push_back(std::move(record));
  }
  return 0;
}

// A cell as a problem quotes it: on one line, cut after 40 characters.
std::string Quoted(const std::string& text) {
  constexpr std::size_t kMost = 40;
  std::string shown;
  std::size_t characters = 0;
  for (const char32_t c : CodePoints(text)) {
    if (++characters > kMost) {
      shown += "...";
      break;
    }
    AppendUtf8(shown, c < 0x20 ? U' ' : c);
  }
  return "\"" + shown + "\"";
}

// ---------------------------------------------------------------------------------------------
// Cells as numbers.

enum class Reading { Empty, NotNumber, Number };

// A whole number: an optional sign and decimal digits. Values far past every bound are kept at
// a large value with their sign, so that they are reported as past it.
Reading ReadNumber(std::string_view text, long long& value) {
  if (text.empty()) {
    return Reading::Empty;
  }
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) {
    return Reading::NotNumber;
  }
  constexpr long long kFar = 1'000'000'000;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') {
      return Reading::NotNumber;
    }
    value = std::min(kFar, value * 10 + (c - '0'));
  }
  if (negative) {
    value = -value;
  }
  return Reading::Number;
}

class Problems {
 public:
  void Add(int line, std::string text) { list_.push_back({line, std::move(text)}); }
  bool Any() const { return !list_.empty(); }

  std::vector<FileProblem> Take() {
    std::stable_sort(list_.begin(), list_.end(),
                     [](const FileProblem& a, const FileProblem& b) { return a.line < b.line; });
    if (list_.size() > static_cast<std::size_t>(kMaxFileProblems)) {
      list_.resize(static_cast<std::size_t>(kMaxFileProblems));
    }
    return std::move(list_);
  }

 private:
  std::vector<FileProblem> list_;
};

// What a bound is, when a value passes it.
struct Bound {
  int most;
  const char* past;  // "the most tables a section can have"
};

constexpr Bound kRoundBound{kMaxSectionRounds, "the most rounds a section can have"};
constexpr Bound kTableBound{kMaxSectionTables, "the most tables a section can have"};
constexpr Bound kPairBound{kMaxPairNumber, "the highest pair number"};
constexpr Bound kBoardBound{kMaxBoardNumber, "the highest board number"};

// ---------------------------------------------------------------------------------------------
// The rows.

struct Row {
  int line = 0;
  std::string section;  // Latin-1
  int round = 0;
  int table = 0;
  TablePlay play;
};

class RowReader {
 public:
  RowReader(const std::array<int, kColumns>& at, const std::vector<std::string>& names,
            Problems& problems)
      : at_(at), names_(names), problems_(problems) {}

  // The row, or nothing when a cell is wrong (each wrong cell told).
  std::optional<Row> Read(const Record& record) {
    record_ = &record;
    ok_ = true;
    Row row;
    row.line = record.line;
    row.section = SectionName();
    row.round = Required(Column::Round, kRoundBound);
    row.table = Required(Column::Table, kTableBound);
    row.play.northSouth = PairOf(Column::NorthSouth);
    row.play.eastWest = PairOf(Column::EastWest);
    row.play.boards = BoardsOf();
    if (!ok_) {
      return std::nullopt;
    }
    return row;
  }

 private:
  bool Has(Column column) const { return at_[IndexOf(column)] >= 0; }
  const std::string& Name(Column column) const { return names_[IndexOf(column)]; }
  const Cell& CellOf(Column column) const {
    static const Cell kEmpty;
    const auto at = static_cast<std::size_t>(at_[IndexOf(column)]);
    return at < record_->cells.size() ? record_->cells[at] : kEmpty;
  }
  void Refuse(std::string text) {
    problems_.Add(record_->line, std::move(text));
    ok_ = false;
  }

  // A number within 1 and the bound, or -1 (told) for one that is not.
  int Checked(const std::string& name, std::string_view text, const Bound& bound, bool zeroIsNone) {
    long long value = 0;
    switch (ReadNumber(text, value)) {
      case Reading::Empty:
        Refuse(name + " is empty");
        return -1;
      case Reading::NotNumber:
        Refuse(name + " " + Quoted(std::string(text)) + " is not a whole number");
        return -1;
      case Reading::Number:
        break;
    }
    // The number as the file writes it (its digits alone are ASCII), cut as Quoted cuts.
    const std::string written =
        text.size() > 40 ? std::string(text.substr(0, 40)) + "..." : std::string(text);
    if (value < 1) {
      Refuse(name + " " + written + " is below 1" +
             (zeroIsNone ? " (0 or an empty cell is no pair)" : ""));
      return -1;
    }
    if (value > bound.most) {
      Refuse(name + " " + written + " is past " + std::to_string(bound.most) + ", " + bound.past);
      return -1;
    }
    return static_cast<int>(value);
  }

  int Required(Column column, const Bound& bound) {
    return Checked(Name(column), CellOf(column).text, bound, false);
  }

  int PairOf(Column column) {
    const std::string& text = CellOf(column).text;
    long long value = 0;
    if (text.empty() || (ReadNumber(text, value) == Reading::Number && value == 0)) {
      return 0;  // no pair
    }
    return std::max(0, Checked(Name(column), text, kPairBound, true));
  }

  std::string SectionName() {
    if (!Has(Column::Section)) {
      return "A";
    }
    const std::string& text = CellOf(Column::Section).text;
    if (text.empty()) {
      return "A";
    }
    const std::u32string points = CodePoints(text);
    if (points.size() > static_cast<std::size_t>(kMaxSectionLength)) {
      Refuse(Name(Column::Section) + " " + Quoted(text) + " has more than " +
             std::to_string(kMaxSectionLength) + " characters");
      return {};
    }
    std::string latin1;
    for (const char32_t c : points) {
      if (!IsPrintableLatin1(c)) {
        std::string bad;
        AppendUtf8(bad, c);
        Refuse(Name(Column::Section) + " " + Quoted(text) +
               " has a character that cannot be printed: " + Quoted(bad));
        return {};
      }
      // Capitals, as the cards print the section: a-z and the Latin-1 small letters but the
      // sharp s and y with diaeresis, whose capitals are not Latin-1.
      char32_t capital = c;
      if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        capital = c - 0x20;
      }
      latin1 += static_cast<char>(capital);
    }
    return latin1;
  }

  // The boards of the `boards` cell, or of first and last board.
  Boards BoardsOf() {
    if (Has(Column::Boards) && !CellOf(Column::Boards).text.empty()) {
      return ListedBoards(CellOf(Column::Boards).text);
    }
    if (!Has(Column::FirstBoard) || !Has(Column::LastBoard)) {
      return {};  // an empty boards cell, and no other columns: no boards
    }
    const std::string& first = CellOf(Column::FirstBoard).text;
    const std::string& last = CellOf(Column::LastBoard).text;
    long long value = 0;
    auto none = [&](const std::string& text) {
      return text.empty() || (ReadNumber(text, value) == Reading::Number && value == 0);
    };
    if (none(first) && none(last)) {
      return {};
    }
    const int low = Checked(Name(Column::FirstBoard), first, kBoardBound, false);
    const int high = Checked(Name(Column::LastBoard), last, kBoardBound, false);
    if (low < 0 || high < 0) {
      return {};
    }
    if (low > high) {
      Refuse(Name(Column::FirstBoard) + " " + std::to_string(low) + " is above " +
             Name(Column::LastBoard) + " " + std::to_string(high));
      return {};
    }
    return {{low, high}};
  }

  Boards ListedBoards(const std::string& text) {
    Boards boards;
    BoardSet listed;
    const std::string notAList =
        Name(Column::Boards) + " " + Quoted(text) + " is not a list of boards such as 5-6;17-18";
    std::string_view rest = text;
    while (true) {
      const std::size_t end = std::min(rest.find(';'), rest.size());
      const std::string_view piece = Trimmed(rest.substr(0, end));
      const std::size_t dash = piece.find('-', 1);  // a leading '-' is a sign
      const std::string_view low = Trimmed(piece.substr(0, dash));
      const std::string_view high =
          dash == std::string_view::npos ? low : Trimmed(piece.substr(dash + 1));
      long long first = 0;
      long long last = 0;
      if (ReadNumber(low, first) != Reading::Number || ReadNumber(high, last) != Reading::Number) {
        Refuse(notAList);
        return {};
      }
      const int a = Checked("board", low, kBoardBound, false);
      const int b = a < 0 ? -1 : Checked("board", high, kBoardBound, false);
      if (a < 0 || b < 0) {
        return {};
      }
      if (a > b) {
        Refuse("first board " + std::to_string(a) + " is above last board " + std::to_string(b) +
               " in " + Name(Column::Boards) + " " + Quoted(text));
        return {};
      }
      if (const int twice = listed.FirstIn({a, b}); twice != 0) {
        Refuse("board " + std::to_string(twice) + " is listed twice in " + Name(Column::Boards) +
               " " + Quoted(text));
        return {};
      }
      listed.Add(BoardRange{a, b});
      boards.push_back({a, b});
      if (end == rest.size()) {
        return boards;
      }
      rest.remove_prefix(end + 1);
    }
  }

  const std::array<int, kColumns>& at_;
  const std::vector<std::string>& names_;
  Problems& problems_;
  const Record* record_ = nullptr;
  bool ok_ = true;
};

// The header: where each column is and the name it has there; what is missing is told.
bool ReadHeader(const Record& header, std::array<int, kColumns>& at,
                std::vector<std::string>& names, Problems& problems) {
  at.fill(-1);
  names.assign(kColumns, {});
  bool ok = true;
  for (std::size_t c = 0; c < header.cells.size(); ++c) {
    std::string lower = header.cells[c].text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char ch) {
      return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
    });
    const auto alias = std::find_if(kAliases.begin(), kAliases.end(),
                                    [&](const Alias& a) { return lower == a.name; });
    if (alias == kAliases.end()) {
      continue;  // a column we do not read
    }
    const std::size_t column = IndexOf(alias->column);
    if (at[column] >= 0) {
      problems.Add(header.line, "the header names the " + std::string(kOurNames[column]) +
                                    " column twice: " + Quoted(names[column]) + " and " +
                                    Quoted(header.cells[c].text));
      ok = false;
      continue;
    }
    at[column] = static_cast<int>(c);
    names[column] = header.cells[c].text;
  }
  for (Column required : {Column::Round, Column::Table, Column::NorthSouth, Column::EastWest}) {
    if (at[IndexOf(required)] < 0) {
      problems.Add(header.line,
                   "the header has no " + std::string(kOurNames[IndexOf(required)]) + " column");
      ok = false;
    }
  }
  const bool first = at[IndexOf(Column::FirstBoard)] >= 0;
  const bool last = at[IndexOf(Column::LastBoard)] >= 0;
  if (at[IndexOf(Column::Boards)] < 0 && first != last) {
    problems.Add(header.line, std::string("the header has a ") +
                                  (first ? "first_board column but no last_board column"
                                         : "last_board column but no first_board column"));
    ok = false;
  } else if (at[IndexOf(Column::Boards)] < 0 && !first) {
    problems.Add(header.line,
                 "the header has no boards column, nor first_board and last_board columns");
    ok = false;
  }
  return ok;
}

// ---------------------------------------------------------------------------------------------
// The rows as a movement, and what only the whole of a section shows.

struct SectionRows {
  std::string name;
  std::vector<Row> rows;  // in the order of their lines
};

std::string PairText(const PairId& pair, bool twoWinner) {
  return "pair " + PairName(pair, twoWinner);
}

// The section of the rows, with the clashes between two rows told; `placed` says which rows it
// holds.
Section Assemble(const SectionRows& rows, bool sectionColumn, Problems& problems,
                 std::vector<bool>& placed) {
  int tables = 0;
  int rounds = 0;
  for (const Row& row : rows.rows) {
    tables = std::max(tables, row.table);
    rounds = std::max(rounds, row.round);
  }
  Section section = Section::Empty(rows.name, tables, rounds);
  std::vector<int> lineOf(section.plays.size(), 0);
  placed.assign(rows.rows.size(), false);
  for (std::size_t i = 0; i < rows.rows.size(); ++i) {
    const Row& row = rows.rows[i];
    const std::size_t at = static_cast<std::size_t>(row.round - 1) * tables + (row.table - 1);
    if (lineOf[at] != 0) {
      problems.Add(row.line,
                   (sectionColumn ? "section " + Latin1ToUtf8(rows.name) + ", " : std::string()) +
                       "round " + std::to_string(row.round) + ", table " +
                       std::to_string(row.table) + " is given twice (also on line " +
                       std::to_string(lineOf[at]) + ")");
      continue;
    }
    lineOf[at] = row.line;
    section.plays[at] = row.play;
    placed[i] = true;
  }
  return section;
}

void CheckPlays(const Section& section, const SectionRows& rows, const std::vector<bool>& placed,
                Problems& problems) {
  const PairKeys keys = KeysOf(section);
  const bool two = keys.twoWinner;

  // The rows the section holds by round, then line: a board played again is told on the later
  // round's row.
  std::vector<const Row*> byRound;
  for (std::size_t i = 0; i < rows.rows.size(); ++i) {
    if (placed[i]) {
      byRound.push_back(&rows.rows[i]);
    }
  }
  std::stable_sort(byRound.begin(), byRound.end(),
                   [](const Row* a, const Row* b) { return a->round < b->round; });

  struct Seated {
    int round = 0;
    int table = 0;
    int line = 0;
  };
  std::vector<Seated> seated(static_cast<std::size_t>(keys.Size()));
  std::vector<BoardSet> played(static_cast<std::size_t>(keys.Size()));
  std::vector<std::vector<const Row*>> playsOf(static_cast<std::size_t>(keys.Size()));

  for (const Row* row : byRound) {
    const TablePlay& play = row->play;
    const PairId ns = keys.Id(play.northSouth, Seat::NorthSouth);
    const PairId ew = keys.Id(play.eastWest, Seat::EastWest);
    if (play.northSouth > 0 && play.northSouth == play.eastWest && !two) {
      problems.Add(row->line, PairText(ns, two) + " plays against itself");
      continue;
    }
    bool clash = false;
    for (const PairId& pair : {ns, ew}) {
      if (pair.number <= 0) {
        continue;
      }
      Seated& at = seated[static_cast<std::size_t>(keys.Key(pair))];
      if (at.round == row->round) {
        problems.Add(row->line, PairText(pair, two) + " is at two tables in round " +
                                    std::to_string(row->round) + ": tables " +
                                    std::to_string(std::min(at.table, row->table)) + " and " +
                                    std::to_string(std::max(at.table, row->table)) +
                                    " (also on line " + std::to_string(at.line) + ")");
        clash = true;
        continue;
      }
      at = {row->round, row->table, row->line};
    }
    if (clash || play.northSouth <= 0 || play.eastWest <= 0) {
      continue;
    }
    if (play.boards.empty()) {
      problems.Add(row->line, "pairs " + PairName(ns, two) + " and " + PairName(ew, two) +
                                  " meet with no boards");
      continue;
    }
    for (const PairId& pair : {ns, ew}) {
      const auto key = static_cast<std::size_t>(keys.Key(pair));
      for (const BoardRange& range : play.boards) {
        if (!played[key].Overlaps(range)) {
          continue;
        }
        if (const int again = played[key].FirstIn(range); again != 0) {
          int before = 0;
          for (const Row* earlier : playsOf[key]) {
            for (const BoardRange& boards : earlier->play.boards) {
              if (before == 0 && boards.Contains(again)) {
                before = earlier->round;
              }
            }
          }
          problems.Add(row->line, PairText(pair, two) + " plays board " + std::to_string(again) +
                                      " again (it plays it in round " + std::to_string(before) +
                                      ")");
          break;
        }
      }
      played[key].Add(play.boards);
      playsOf[key].push_back(row);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Writing.

std::string CsvCell(const std::string& utf8) {
  const bool quote = utf8.find_first_of(",\"\r\n") != std::string::npos ||
                     (!utf8.empty() && (IsBlank(utf8.front()) || IsBlank(utf8.back())));
  if (!quote) {
    return utf8;
  }
  std::string cell = "\"";
  for (char c : utf8) {
    cell += c;
    if (c == '"') {
      cell += '"';
    }
  }
  return cell + "\"";
}

std::string ListText(const Boards& boards) {
  std::string text;
  for (const BoardRange& range : boards) {
    if (!text.empty()) {
      text += ';';
    }
    text += RangeText(range);
  }
  return text;
}

}  // namespace

MovementRead ReadMovementFile(std::string_view bytes) {
  MovementRead read;
  Problems problems;
  if (bytes.size() > kMaxMovementFileBytes) {
    problems.Add(0, "the file is larger than 1 MiB, the most a movement file can be");
    read.problems = problems.Take();
    return read;
  }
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
    problems.Add(line, std::string("the file is not text: this line holds the byte 0x") +
                           kHex[value >> 4] + kHex[value & 0xF]);
    read.problems = problems.Take();
    return read;
  }
  // Text that is not UTF-8 is taken as Latin-1, as older scoring programs write it.
  const std::string text = IsUtf8(bytes) ? std::string(bytes) : Latin1ToUtf8(bytes);

  std::vector<Record> records;
  if (const int open = SplitRecords(text, records); open != 0) {
    problems.Add(open, "a quoted cell starts on this line and is never closed");
    read.problems = problems.Take();
    return read;
  }
  records.erase(
      std::remove_if(records.begin(), records.end(), [](const Record& r) { return r.Blank(); }),
      records.end());
  if (records.empty()) {
    problems.Add(0, "the file is empty");
    read.problems = problems.Take();
    return read;
  }

  std::array<int, kColumns> at{};
  std::vector<std::string> names;
  if (!ReadHeader(records.front(), at, names, problems)) {
    read.problems = problems.Take();
    return read;
  }
  if (records.size() == 1) {
    problems.Add(records.front().line, "the file has a header but no rows");
    read.problems = problems.Take();
    return read;
  }

  RowReader reader(at, names, problems);
  std::vector<SectionRows> sections;
  for (std::size_t r = 1; r < records.size(); ++r) {
    std::optional<Row> row = reader.Read(records[r]);
    if (!row) {
      continue;
    }
    auto section = std::find_if(sections.begin(), sections.end(),
                                [&](const SectionRows& s) { return s.name == row->section; });
    if (section == sections.end()) {
      if (static_cast<int>(sections.size()) == kMaxSections) {
        problems.Add(row->line, "section " + Quoted(Latin1ToUtf8(row->section)) +
                                    " is one more than 26, the most sections a file can hold");
        continue;
      }
      sections.push_back({row->section, {}});
      section = sections.end() - 1;
    }
    section->rows.push_back(std::move(*row));
  }
  std::sort(sections.begin(), sections.end(),
            [](const SectionRows& a, const SectionRows& b) { return a.name < b.name; });

  Movement movement;
  const bool sectionColumn = at[IndexOf(Column::Section)] >= 0;
  for (const SectionRows& rows : sections) {
    std::vector<bool> placed;
    Section section = Assemble(rows, sectionColumn, problems, placed);
    CheckPlays(section, rows, placed, problems);
    movement.sections.push_back(std::move(section));
  }
  if (problems.Any()) {
    read.problems = problems.Take();
    return read;
  }
  read.movement = std::move(movement);
  return read;
}

std::string MovementFileText(const Movement& movement) {
  bool sectionColumn = false;
  bool boardsColumn = false;
  for (const Section& section : movement.sections) {
    sectionColumn = sectionColumn || section.name != "A";
    for (const TablePlay& play : section.plays) {
      boardsColumn = boardsColumn || play.boards.size() > 1;
    }
  }
  std::string text = sectionColumn ? "section," : "";
  text += "round,table,ns_pair,ew_pair,first_board,last_board,";
  text += boardsColumn ? "boards,relay\n" : "relay\n";
  for (const Section& section : movement.sections) {
    const std::string name = CsvCell(Latin1ToUtf8(section.name));
    std::vector<int> holders(static_cast<std::size_t>(HighestBoard(section)) + 1, 0);
    for (int r = 1; r <= section.rounds; ++r) {
      const std::vector<bool> sharing = SharingTables(section, r, holders);
      for (int t = 1; t <= section.tables; ++t) {
        const TablePlay& play = section.At(r, t);
        if (play.IsEmpty()) {
          continue;
        }
        if (sectionColumn) {
          text += name + ',';
        }
        for (int value : {r, t, play.northSouth, play.eastWest}) {
          text += std::to_string(value) + ',';
        }
        if (!play.boards.empty()) {
          int low = std::numeric_limits<int>::max();
          int high = std::numeric_limits<int>::min();
          for (const BoardRange& range : play.boards) {
            low = std::min(low, range.first);
            high = std::max(high, range.last);
          }
          text += std::to_string(low) + ',' + std::to_string(high) + ',';
        } else {
          text += ",,";
        }
        if (boardsColumn) {
          text += ListText(play.boards) + ',';
        }
        text += sharing[static_cast<std::size_t>(t)] ? "1\n" : "0\n";
      }
    }
  }
  return text;
}

}  // namespace ostrana
