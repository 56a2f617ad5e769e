// The header's column names, ours and scoring programs', read first; then each row's cells by
// column, as numbers within the movement's bounds, board ranges and a section name.
#include "movement_file_columns.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "board_set.h"
#include "movements/movement_tables.h"
#include "movements/texts.h"

namespace ostrana::movement_file {

namespace {

// ---------------------------------------------------------------------------------------------
// The header.

// The name we write for each column, by Column.
constexpr std::array<const char*, kColumns> kOurNames{
    "section",    "round",  "table", "ns_pair", "ew_pair", "first_board",
    "last_board", "boards", "relay", "switch",  "winners"};

struct Alias {
  const char* name;  // in lower case
  Column column;
};

// Our names and the names scoring programs write, compared in lower case.
constexpr std::array<Alias, 23> kAliases{{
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
    {"relay", Column::Relay},          {"switch", Column::Switch},
    {"winners", Column::Winners},
}};

std::size_t IndexOf(Column column) {
  return static_cast<std::size_t>(column);
}

}  // namespace

bool ReadHeader(const Record& header, Columns& columns, Problems& problems) {
  std::array<int, kColumns>& at = columns.at;
  std::vector<std::string>& names = columns.names;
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
      problems.Add(header.line,
                   Say(Text::FileColumnTwice,
                       {kOurNames[column], Quoted(names[column]), Quoted(header.cells[c].text)}));
      ok = false;
      continue;
    }
    at[column] = static_cast<int>(c);
    names[column] = header.cells[c].text;
  }
  for (Column required : {Column::Round, Column::Table, Column::NorthSouth, Column::EastWest}) {
    if (!columns.Has(required)) {
      problems.Add(header.line, Say(Text::FileNoColumn, {kOurNames[IndexOf(required)]}));
      ok = false;
    }
  }
  const bool first = columns.Has(Column::FirstBoard);
  const bool last = columns.Has(Column::LastBoard);
  if (!columns.Has(Column::Boards) && first != last) {
    problems.Add(header.line,
                 Say(first ? Text::FileFirstBoardButNoLast : Text::FileLastBoardButNoFirst));
    ok = false;
  } else if (!columns.Has(Column::Boards) && !first) {
    problems.Add(header.line, Say(Text::FileNoBoardsColumns));
    ok = false;
  }
  return ok;
}

namespace {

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

// What a bound is, when a value passes it.
struct Bound {
  int most;
  Text past;  // "the most tables a section can have"
};

constexpr Bound kRoundBound{kMaxSectionRounds, Text::FileMostRounds};
constexpr Bound kTableBound{kMaxSectionTables, Text::FileMostTables};
constexpr Bound kPairBound{kMaxPairNumber, Text::FileHighestPair};
constexpr Bound kBoardBound{kMaxBoardNumber, Text::FileHighestBoard};

// ---------------------------------------------------------------------------------------------
// The rows.

class RowReader {
 public:
  RowReader(const Record& record, const Columns& columns, Problems& problems)
      : record_(record), columns_(columns), problems_(problems) {}

  std::optional<Row> Read() {
    Row row;
    row.line = record_.line;
    row.section = SectionName();
    row.round = Required(Column::Round, kRoundBound);
    row.table = Required(Column::Table, kTableBound);
    row.play.northSouth = PairOf(Column::NorthSouth);
    row.play.eastWest = PairOf(Column::EastWest);
    row.play.boards = BoardsOf();
    row.play.switched = Switched();
    row.winners = Winners();
    if (!ok_) {
      return std::nullopt;
    }
    return row;
  }

 private:
  bool Has(Column column) const { return columns_.Has(column); }
  const std::string& Name(Column column) const { return columns_.names[IndexOf(column)]; }
  const Cell& CellOf(Column column) const {
    static const Cell kEmpty;
    const auto at = static_cast<std::size_t>(columns_.at[IndexOf(column)]);
    return at < record_.cells.size() ? record_.cells[at] : kEmpty;
  }
  void Refuse(std::string text) {
    problems_.Add(record_.line, std::move(text));
    ok_ = false;
  }

  // A number within 1 and the bound, or -1 (told) for one that is not.
  int Checked(const std::string& name, std::string_view text, const Bound& bound, bool zeroIsNone) {
    long long value = 0;
    switch (ReadNumber(text, value)) {
      case Reading::Empty:
        Refuse(Say(Text::FileCellEmpty, {name}));
        return -1;
      case Reading::NotNumber:
        Refuse(Say(Text::FileNotAWholeNumber, {name, Quoted(std::string(text))}));
        return -1;
      case Reading::Number:
        break;
    }
    // The number as the file writes it (its digits alone are ASCII), cut as Quoted cuts.
    const std::string written =
        text.size() > 40 ? std::string(text.substr(0, 40)) + "..." : std::string(text);
    if (value < 1) {
      Refuse(Say(zeroIsNone ? Text::FilePairBelowOne : Text::FileBelowOne, {name, written}));
      return -1;
    }
    if (value > bound.most) {
      Refuse(Say(Text::FilePast, {name, written, std::to_string(bound.most), Say(bound.past)}));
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
    if (VisibleLength(points) > kMaxSectionLength) {
      Refuse(Say(Text::FileSectionTooLong,
                 {Name(Column::Section), Quoted(text), std::to_string(kMaxSectionLength)}));
      return {};
    }
    std::string capitals;
    for (const char32_t c : points) {
      std::string bad;
      AppendUtf8(bad, c);
      if (!IsPrintableCharacter(c)) {
        Refuse(
            Say(Text::FileSectionUnprintable, {Name(Column::Section), Quoted(text), Quoted(bad)}));
        return {};
      }
      // Capitals, as the cards print the section.
      const char32_t capital = SectionLetterCapital(c);
      if (capital == 0) {
        Refuse(Say(Text::FileSectionNoCapital, {Name(Column::Section), Quoted(text), Quoted(bad)}));
        return {};
      }
      AppendUtf8(capitals, capital);
    }
    if (std::all_of(points.begin(), points.end(), IsBlankCharacter)) {
      Refuse(Say(Text::FileSectionBlank, {Name(Column::Section), Quoted(text)}));
      return {};
    }
    return capitals;
  }

  // The `switch` cell: 1 where the N/S pair plays the E/W hands; 0, empty or no column where not.
  bool Switched() {
    if (!Has(Column::Switch)) {
      return false;
    }
    const std::string& text = CellOf(Column::Switch).text;
    if (text.empty() || text == "0") {
      return false;
    }
    if (text != "1") {
      Refuse(Say(Text::FileNotZeroOrOne, {Name(Column::Switch), Quoted(text)}));
    }
    return text == "1";
  }

  // The `winners` cell: 1 or 2; empty or no column where the row does not say.
  std::optional<int> Winners() {
    if (!Has(Column::Winners)) {
      return std::nullopt;
    }
    const std::string& text = CellOf(Column::Winners).text;
    if (text.empty()) {
      return std::nullopt;
    }
    if (text != "1" && text != "2") {
      Refuse(Say(Text::FileNotOneOrTwo, {Name(Column::Winners), Quoted(text)}));
      return std::nullopt;
    }
    return text == "1" ? 1 : 2;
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
      Refuse(Say(Text::FileFirstAboveLast, {Name(Column::FirstBoard), std::to_string(low),
                                            Name(Column::LastBoard), std::to_string(high)}));
      return {};
    }
    return {{low, high}};
  }

  Boards ListedBoards(const std::string& text) {
    Boards boards;
    BoardSet listed;
    const std::string notAList = Say(Text::FileNotABoardList, {Name(Column::Boards), Quoted(text)});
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
      const std::string board = Say(Text::FileBoard);
      const int a = Checked(board, low, kBoardBound, false);
      const int b = a < 0 ? -1 : Checked(board, high, kBoardBound, false);
      if (a < 0 || b < 0) {
        return {};
      }
      if (a > b) {
        Refuse(Say(Text::FileListedFirstAboveLast,
                   {std::to_string(a), std::to_string(b), Name(Column::Boards), Quoted(text)}));
        return {};
      }
      if (const int twice = listed.FirstIn({a, b}); twice != 0) {
        Refuse(Say(Text::FileBoardListedTwice,
                   {std::to_string(twice), Name(Column::Boards), Quoted(text)}));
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

  const Record& record_;
  const Columns& columns_;
  Problems& problems_;
  bool ok_ = true;
};

}  // namespace

std::optional<Row> ReadRow(const Record& record, const Columns& columns, Problems& problems) {
  return RowReader(record, columns, problems).Read();
}

}  // namespace ostrana::movement_file
