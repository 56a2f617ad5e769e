// The rows grouped by section; each section's rounds and tables filled from its rows, two rows
// for one place told, then its plays checked pair by pair.
#include "movement_file_rules.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "board_set.h"
#include "movements/texts.h"
#include "section_index.h"

namespace ostrana::movement_file {

namespace {

struct SectionRows {
  std::string name;
  std::vector<Row> rows;  // in the order of their lines
};

std::string PairText(const PairId& pair, bool twoWinner) {
  return Say(Text::FilePairNamed, {PairName(pair, twoWinner)});
}

// "section B, round 3, ...": the problem told of the section where the file names its sections.
std::string InSection(const SectionRows& rows, bool sectionColumn, const std::string& problem) {
  return sectionColumn ? Say(Text::FileInSection, {rows.name, problem}) : problem;
}

// A table or a round that only rows with no pairs and no boards name is told on the first of
// them: the section would count it, and a card would be printed for it, with nothing on it, and
// a file written back would hold no row for it.
void CheckNamedOnlyByEmptyRows(const SectionRows& rows, bool sectionColumn, int tables, int rounds,
                               Problems& problems) {
  struct Named {
    int firstEmptyLine = 0;  // the first row with nothing that names it
    bool holdsPlay = false;  // a row with a pair or a board names it
  };
  std::vector<Named> table(static_cast<std::size_t>(tables) + 1);
  std::vector<Named> round(static_cast<std::size_t>(rounds) + 1);
  for (const Row& row : rows.rows) {
    for (Named* named : {&table[static_cast<std::size_t>(row.table)],
                         &round[static_cast<std::size_t>(row.round)]}) {
      if (!row.play.IsEmpty()) {
        named->holdsPlay = true;
      } else if (named->firstEmptyLine == 0) {
        named->firstEmptyLine = row.line;
      }
    }
  }
  auto tell = [&](const std::vector<Named>& list, Text problem) {
    for (std::size_t n = 1; n < list.size(); ++n) {
      if (!list[n].holdsPlay && list[n].firstEmptyLine != 0) {
        problems.Add(list[n].firstEmptyLine,
                     InSection(rows, sectionColumn, Say(problem, {std::to_string(n)})));
      }
    }
  };
  tell(table, Text::FileTableWithNothing);
  tell(round, Text::FileRoundWithNothing);
}

// The section's winners as its rows give them: the first row that gives them, every other that
// does told where it gives the other number.
std::optional<int> WinnersOf(const SectionRows& rows, bool sectionColumn, const std::string& column,
                             Problems& problems) {
  std::optional<int> winners;
  int line = 0;
  for (const Row& row : rows.rows) {
    if (!row.winners) {
      continue;
    }
    if (!winners) {
      winners = row.winners;
      line = row.line;
    } else if (*row.winners != *winners) {
      problems.Add(row.line, InSection(rows, sectionColumn,
                                       Say(Text::FileWinnersDiffer,
                                           {column, std::to_string(*row.winners),
                                            std::to_string(*winners), std::to_string(line)})));
    }
  }
  return winners;
}

// The section of the rows, with the clashes between two rows told; `placed` says which rows it
// holds.
Section Assemble(const SectionRows& rows, bool sectionColumn, const std::string& winnersColumn,
                 Problems& problems, std::vector<bool>& placed) {
  int tables = 0;
  int rounds = 0;
  for (const Row& row : rows.rows) {
    tables = std::max(tables, row.table);
    rounds = std::max(rounds, row.round);
  }
  CheckNamedOnlyByEmptyRows(rows, sectionColumn, tables, rounds, problems);
  Section section = Section::Empty(rows.name, tables, rounds);
  section.winners = WinnersOf(rows, sectionColumn, winnersColumn, problems);
  std::vector<int> lineOf(section.plays.size(), 0);
  placed.assign(rows.rows.size(), false);
  for (std::size_t i = 0; i < rows.rows.size(); ++i) {
    const Row& row = rows.rows[i];
    const std::size_t at = static_cast<std::size_t>(row.round - 1) * tables + (row.table - 1);
    if (lineOf[at] != 0) {
      problems.Add(row.line, InSection(rows, sectionColumn,
                                       Say(Text::FileGivenTwice,
                                           {std::to_string(row.round), std::to_string(row.table),
                                            std::to_string(lineOf[at])})));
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
      problems.Add(row->line, Say(Text::FilePlaysAgainstItself, {PairText(ns, two)}));
      continue;
    }
    bool clash = false;
    for (const PairId& pair : {ns, ew}) {
      if (pair.number <= 0) {
        continue;
      }
      Seated& at = seated[static_cast<std::size_t>(keys.Key(pair))];
      if (at.round == row->round) {
        problems.Add(row->line,
                     Say(Text::FileAtTwoTables, {PairText(pair, two), std::to_string(row->round),
                                                 std::to_string(std::min(at.table, row->table)),
                                                 std::to_string(std::max(at.table, row->table)),
                                                 std::to_string(at.line)}));
        clash = true;
        continue;
      }
      at = {row->round, row->table, row->line};
    }
    if (clash || play.northSouth <= 0 || play.eastWest <= 0) {
      continue;
    }
    if (play.boards.empty()) {
      problems.Add(row->line,
                   Say(Text::FileMeetWithNoBoards, {PairName(ns, two), PairName(ew, two)}));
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
          problems.Add(row->line,
                       Say(Text::FileBoardAgain,
                           {PairText(pair, two), std::to_string(again), std::to_string(before)}));
          break;
        }
      }
      played[key].Add(play.boards);
      playsOf[key].push_back(row);
    }
  }
}

}  // namespace

Movement MovementOfRows(std::vector<Row> rows, bool sectionColumn, const std::string& winnersColumn,
                        Problems& problems) {
  std::vector<SectionRows> sections;
  for (Row& row : rows) {
    auto section = std::find_if(sections.begin(), sections.end(),
                                [&](const SectionRows& s) { return s.name == row.section; });
    if (section == sections.end()) {
      if (static_cast<int>(sections.size()) == kMaxSections) {
        problems.Add(row.line, Say(Text::FileTooManySections,
                                   {Quoted(row.section), std::to_string(kMaxSections)}));
        continue;
      }
      sections.push_back({row.section, {}});
      section = sections.end() - 1;
    }
    section->rows.push_back(std::move(row));
  }
  std::sort(sections.begin(), sections.end(),
            [](const SectionRows& a, const SectionRows& b) { return a.name < b.name; });

  Movement movement;
  for (const SectionRows& section : sections) {
    std::vector<bool> placed;
    Section assembled = Assemble(section, sectionColumn, winnersColumn, problems, placed);
    CheckPlays(assembled, section, placed, problems);
    movement.sections.push_back(std::move(assembled));
  }
  return movement;
}

}  // namespace ostrana::movement_file
