// The names file: its bytes as text and CSV as the movement file reads them, its header's columns,
// and each row's pair found in the movement.
#include "movements/pair_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

#include "movement_file_csv.h"
#include "movement_file_problems.h"
#include "movement_file_text.h"
#include "movements/texts.h"

namespace ostrana {

using namespace movement_file;

bool PairNames::Empty() const {
  return std::all_of(sections.begin(), sections.end(), [](const auto& s) { return s.empty(); });
}

std::string PairNames::Of(std::size_t section, const PairId& pair) const {
  if (section >= sections.size()) {
    return {};
  }
  const auto found = sections[section].find(pair);
  return found == sections[section].end() ? std::string() : found->second;
}

namespace {

enum Column { kPair, kNames, kPlayer1, kPlayer2, kSection, kLine, kColumns };

// The header's names of each column, in lower case, blanks left out.
constexpr std::array<std::array<const char*, 2>, kColumns> kNamesOf{{
    {"pair", "pairnumber"},
    {"names", "name"},
    {"player1", "player1"},
    {"player2", "player2"},
    {"section", "section"},
    {"line", "line"},
}};

std::string Folded(std::string_view text) {
  std::string folded;
  for (const char c : text) {
    if (c != ' ' && c != '_') {
      folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return folded;
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return upper;
}

std::optional<int> Number(const std::string& text) {
  if (text.empty() || text.size() > 3 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return std::stoi(text);
}

std::string Listed(const std::vector<std::string>& items) {
  std::string listed;
  for (std::size_t i = 0; i < items.size(); ++i) {
    listed += (i == 0 ? "" : i + 1 == items.size() ? " " + Say(Text::And) + " " : ", ") + items[i];
  }
  return listed;
}

bool HasControl(const std::string& text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

}  // namespace

NamesRead ReadPairNames(std::string_view bytes, const Movement& movement) {
  NamesRead read;
  Problems problems;
  auto refused = [&](int line, Text text, std::initializer_list<std::string_view> args = {}) {
    problems.Add(line, Say(text, args));
    read.problems = problems.Take();
    return read;
  };
  // UTF-8, or the encoding guessed as a movement file's is.
  FileRecords file = ReadRecords(bytes, std::nullopt,
                                 {Text::NamesTooLarge, Text::NamesOpenQuote, Text::NamesEmpty});
  if (file.problem) {
    problems.Add(file.problem->line, std::move(file.problem->text));
    read.problems = problems.Take();
    return read;
  }
  const std::vector<Record>& records = file.records;
  std::array<int, kColumns> at{};
  at.fill(-1);
  const Record& header = records.front();
  for (std::size_t c = 0; c < header.cells.size(); ++c) {
    const std::string name = Folded(header.cells[c].text);
    for (int k = 0; k < kColumns; ++k) {
      const auto& names = kNamesOf[static_cast<std::size_t>(k)];
      if (at[static_cast<std::size_t>(k)] < 0 && (name == names[0] || name == names[1])) {
        at[static_cast<std::size_t>(k)] = static_cast<int>(c);
      }
    }
  }
  if (at[kPair] < 0) {
    return refused(header.line, Text::NamesNoPairColumn);
  }
  if (at[kNames] < 0 && at[kPlayer1] < 0 && at[kPlayer2] < 0) {
    return refused(header.line, Text::NamesNoNamesColumn);
  }
  if (records.size() == 1) {
    return refused(header.line, Text::NamesNoRows);
  }

  std::vector<std::string> sectionNames;
  for (const Section& section : movement.sections) {
    sectionNames.push_back(section.name);
  }
  read.names.sections.resize(movement.sections.size());
  std::vector<std::map<PairId, int>> namedOn(movement.sections.size());
  for (std::size_t r = 1; r < records.size(); ++r) {
    const Record& record = records[r];
    auto cell = [&](Column column) {
      const int c = at[static_cast<std::size_t>(column)];
      return c >= 0 && static_cast<std::size_t>(c) < record.cells.size()
                 ? record.cells[static_cast<std::size_t>(c)].text
                 : std::string();
    };
    const std::string pairCell = cell(kPair);
    const std::optional<int> number = Number(pairCell);
    if (!number || *number < 1) {
      problems.Add(record.line, Say(Text::NamesBadPair, {Quoted(pairCell)}));
      continue;
    }
    const std::string numberText = std::to_string(*number);
    std::size_t s = 0;
    const std::string sectionCell = Upper(cell(kSection));
    if (!sectionCell.empty()) {
      const auto found = std::find(sectionNames.begin(), sectionNames.end(), sectionCell);
      if (found == sectionNames.end()) {
        problems.Add(record.line, Say(Text::NamesBadSection, {Quoted(cell(kSection))}));
        continue;
      }
      s = static_cast<std::size_t>(found - sectionNames.begin());
    } else if (movement.sections.size() > 1) {
      problems.Add(record.line, Say(Text::NamesNeedsSection, {numberText, Listed(sectionNames)}));
      continue;
    }
    const Section& section = movement.sections[s];
    const bool twoWinner = IsTwoWinner(section);
    PairId pair{*number, Seat::NorthSouth};
    const std::string lineCell = Upper(cell(kLine));
    if (!lineCell.empty() && lineCell != "NS" && lineCell != "EW" && lineCell != "N/S" &&
        lineCell != "E/W") {
      problems.Add(record.line, Say(Text::NamesBadLine, {Quoted(cell(kLine))}));
      continue;
    }
    if (twoWinner) {
      if (lineCell.empty()) {
        problems.Add(record.line,
                     Say(Text::NamesNeedsLine, {numberText, "Section " + section.name}));
        continue;
      }
      pair.line = lineCell.front() == 'E' ? Seat::EastWest : Seat::NorthSouth;
    }
    const std::vector<PairId> pairs = PairsOf(section);
    if (!std::binary_search(pairs.begin(), pairs.end(), pair)) {
      problems.Add(record.line, Say(Text::NamesNotInMovement, {PairName(pair, twoWinner)}));
      continue;
    }
    std::string names = cell(kNames);
    if (names.empty()) {
      const std::string first = cell(kPlayer1);
      const std::string second = cell(kPlayer2);
      names = first.empty() || second.empty() ? first + second : first + " / " + second;
    }
    if (names.empty() || HasControl(names)) {
      problems.Add(record.line, Say(Text::NamesNone, {PairName(pair, twoWinner)}));
      continue;
    }
    if (const auto named = namedOn[s].find(pair); named != namedOn[s].end()) {
      problems.Add(record.line, Say(Text::NamesTwice,
                                    {PairName(pair, twoWinner), std::to_string(named->second)}));
      continue;
    }
    namedOn[s][pair] = record.line;
    read.names.sections[s][pair] = std::move(names);
  }
  if (problems.Any()) {
    read.names = {};
    read.problems = problems.Take();
  }
  return read;
}

}  // namespace ostrana
