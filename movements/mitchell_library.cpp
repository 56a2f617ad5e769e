// The library's Mitchells: the Mitchell's rule to 30 tables, its half tables, the arrow-switch
// and the hesitation Mitchell.
#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "movements/library.h"
#include "movements/movement_check.h"
#include "movements/movement_tables.h"
#include "movements/texts.h"

namespace ostrana {

namespace {

void CheckForm(const MitchellForm& form) {
  if (form.kind == MitchellKind::Hesitation) {
    CheckRange(Text::LibraryHesitationMitchellTables, form.tables, kMinMitchellMovementTables,
               kMaxLibraryMitchellTables - 1);
    if (form.tables % 2 == 0) {
      throw std::out_of_range(Say(Text::LibraryHesitationOddTables, {std::to_string(form.tables)}));
    }
    if (form.missing == MissingPair::EastWest) {
      throw std::out_of_range(Say(Text::LibraryHesitationLacksNorthSouth));
    }
  } else {
    CheckRange(Text::LibraryMitchellTables, form.tables, kMinMitchellMovementTables,
               kMaxLibraryMitchellTables);
  }
  if (form.missing != MissingPair::None) {
    CheckRange(Text::LibraryHalfTableMitchellTables, form.tables, kMinMitchellMovementTables + 1,
               kMaxLibraryMitchellTables);
  }
  CheckRange(Text::LibraryBoardsPerRound, form.boardsPerRound, kMinBoardsPerRound,
             kMaxBoardsPerRound);
}

int RoundsOf(const MitchellForm& form) {
  return form.rounds == 0 ? LibraryMitchellRounds(form) : form.rounds;
}

// The hesitation Mitchell as MakeLibraryMitchell tells it, before any switch.
Section HesitationSection(const MitchellForm& form, int rounds) {
  const int tables = form.tables;
  const int places = tables + 1;       // the tables and the relay stand
  const int relay = (tables - 1) / 2;  // the stand's place: tables 1 to `relay` come before it
  auto placeOf = [&](int table) { return table <= relay ? table - 1 : table; };
  // The moving pairs' positions: 0 to T - 1 E/W at tables 1 to T, T N/S at table T. Round 1 has
  // pair T + 1 + p at position p and pair T at position T.
  auto movingAt = [&](int position, int round) {
    const int start = ((position - (round - 1)) % places + places) % places;
    return start == tables ? tables : tables + 1 + start;
  };
  Section section = Section::Empty(form.section, tables, rounds);
  section.winners = 1;
  for (int r = 1; r <= rounds; ++r) {
    for (int t = 1; t <= tables; ++t) {
      TablePlay& play = section.At(r, t);
      play.northSouth = t < tables ? t : movingAt(tables, r);
      if (t == 1 && form.missing == MissingPair::NorthSouth) {
        play.northSouth = 0;
      }
      play.eastWest = movingAt(t - 1, r);
      // The boards move down one place a round: place q holds set q + r in round r (from 1).
      const int set = (placeOf(t) + r - 1) % places + 1;
      const int first = (set - 1) * form.boardsPerRound + 1;
      play.boards = {{first, first + form.boardsPerRound - 1}};
    }
  }
  return section;
}

// The plain Mitchell of the form: two-winner, its half table's pair taken out.
Section PlainSection(const MitchellForm& form, int rounds) {
  Movement plain =
      MakeMitchellByRule(form.tables, rounds, form.boardsPerRound, form.even, form.section);
  Section section = std::move(plain.sections.front());
  for (TablePlay& play : section.plays) {
    if (form.missing == MissingPair::NorthSouth && play.northSouth == form.tables) {
      play.northSouth = 0;
    }
    if (form.missing == MissingPair::EastWest && play.eastWest == form.tables) {
      play.eastWest = 0;
    }
  }
  return section;
}

// A plain Mitchell made one-winner: E/W pair e becomes pair n + e, n the N/S pairs.
void NumberOnFromNorthSouth(const MitchellForm& form, Section& section) {
  section.winners = 1;
  const int northSouthPairs =
      form.missing == MissingPair::NorthSouth ? form.tables - 1 : form.tables;
  for (TablePlay& play : section.plays) {
    if (play.eastWest > 0) {
      play.eastWest += northSouthPairs;
    }
  }
}

// The section before any switch, one-winner when it is to be switched.
Section UnswitchedSection(const MitchellForm& form, int rounds) {
  if (form.kind == MitchellKind::Hesitation) {
    return HesitationSection(form, rounds);
  }
  Section section = PlainSection(form, rounds);
  if (form.arrowSwitch.kind != ArrowSwitch::Kind::None) {
    NumberOnFromNorthSouth(form, section);
  }
  return section;
}

void Switch(const MitchellForm& form, const std::vector<int>& rounds, Section& section) {
  for (int r : rounds) {
    CheckRange(Text::LibraryArrowSwitchRound, r, 1, section.rounds);
    for (int t = 1; t <= section.tables; ++t) {
      TablePlay& play = section.At(r, t);
      const bool hesitationTable = form.kind == MitchellKind::Hesitation && t == form.tables;
      play.switched = !hesitationTable && play.northSouth > 0 && play.eastWest > 0;
    }
  }
}

// The comparison counts of every two pairs as rounds are switched one at a time: each board's
// plays (pair, round, direction) paired off, boards played alike taken together.
class SwitchSearch {
 public:
  // `fixedTable`: a table never switched (0 for none).
  SwitchSearch(const Section& section, int fixedTable) : rounds_(section.rounds) {
    const std::vector<PairId> pairs = PairsOf(section);
    pairs_ = static_cast<int>(pairs.size());
    std::map<int, int> indexOf;
    for (int i = 0; i < pairs_; ++i) {
      indexOf[pairs[static_cast<std::size_t>(i)].number] = i;
    }
    // By board: its plays, as (pair, round or 0 where it is never switched, N/S).
    using Play = std::tuple<int, int, bool>;
    std::map<int, std::vector<Play>> playsOf;
    for (int r = 1; r <= rounds_; ++r) {
      for (int t = 1; t <= section.tables; ++t) {
        const TablePlay& play = section.At(r, t);
        if (play.northSouth <= 0 || play.eastWest <= 0) {
          continue;
        }
        const int at = t == fixedTable ? 0 : r;
        for (const BoardRange& range : play.boards) {
          for (int board = range.first; board <= range.last; ++board) {
            playsOf[board].emplace_back(indexOf[play.northSouth], at, true);
            playsOf[board].emplace_back(indexOf[play.eastWest], at, false);
          }
        }
      }
    }
    std::map<std::vector<Play>, int> alike;  // the boards with the same plays: how many
    for (auto& [board, plays] : playsOf) {
      std::sort(plays.begin(), plays.end());
      ++alike[plays];
    }
    counts_.assign(static_cast<std::size_t>(pairs_ * pairs_), 0);
    byRound_.assign(static_cast<std::size_t>(rounds_) + 1, {});
    for (const auto& [plays, boards] : alike) {
      for (std::size_t i = 0; i < plays.size(); ++i) {
        for (std::size_t j = i + 1; j < plays.size(); ++j) {
          const auto [a, ra, na] = plays[i];
          const auto [b, rb, nb] = plays[j];
          if (a == b) {
            continue;
          }
          const int pp = std::min(a, b) * pairs_ + std::max(a, b);
          const auto e = static_cast<int>(entries_.size());
          entries_.push_back({pp, boards, na == nb});
          if (entries_.back().same) {
            counts_[static_cast<std::size_t>(pp)] += boards;
          }
          if (ra != rb) {  // switching a round both play in changes nothing between them
            for (int r : {ra, rb}) {
              if (r > 0) {
                byRound_[static_cast<std::size_t>(r)].push_back(e);
              }
            }
          }
        }
      }
    }
  }

  void Flip(int round) {
    for (int e : byRound_[static_cast<std::size_t>(round)]) {
      Entry& entry = entries_[static_cast<std::size_t>(e)];
      entry.same = !entry.same;
      counts_[static_cast<std::size_t>(entry.pp)] += entry.same ? entry.boards : -entry.boards;
    }
  }

  // Most less fewest, and the sum of the squares as a finer measure for the descent.
  std::pair<int, long long> Spread() const {
    int fewest = 0;
    int most = 0;
    long long squares = 0;
    bool any = false;
    for (int a = 0; a < pairs_; ++a) {
      for (int b = a + 1; b < pairs_; ++b) {
        const int c = counts_[static_cast<std::size_t>(a * pairs_ + b)];
        fewest = any ? std::min(fewest, c) : c;
        most = any ? std::max(most, c) : c;
        squares += static_cast<long long>(c) * c;
        any = true;
      }
    }
    return {most - fewest, squares};
  }

 private:
  struct Entry {
    int pp;
    int boards;
    bool same;
  };
  int rounds_;
  int pairs_ = 0;
  std::vector<int> counts_;
  std::vector<Entry> entries_;
  std::vector<std::vector<int>> byRound_;
};

// Rounds as a mask, bit r for round r.
std::vector<int> RoundsOfMask(std::uint64_t mask) {
  std::vector<int> rounds;
  for (int r = 1; r < 64; ++r) {
    if ((mask >> r & 1U) != 0) {
      rounds.push_back(r);
    }
  }
  return rounds;
}

// Whether switching `mask` (spread `spread`) is to be preferred to `best`.
bool Better(int spread, std::uint64_t mask, int bestSpread, std::uint64_t best) {
  if (spread != bestSpread) {
    return spread < bestSpread;
  }
  const int count = __builtin_popcountll(mask);
  const int bestCount = __builtin_popcountll(best);
  if (count != bestCount) {
    return count < bestCount;
  }
  return mask > best;  // the highest round that differs is switched in `mask`
}

}  // namespace

int LibraryMitchellRounds(const MitchellForm& form) {
  CheckForm(form);
  if (form.kind == MitchellKind::Hesitation) {
    return form.tables + 1;
  }
  return MitchellRuleRounds(form.tables, form.even);
}

ArrowSwitch PublishedHesitationSwitch(const MitchellForm& form) {
  return {ArrowSwitch::Kind::Rounds, {RoundsOf(form)}};
}

std::vector<int> AutoSwitchRounds(const MitchellForm& form) {
  CheckForm(form);
  MitchellForm oneWinner = form;
  oneWinner.arrowSwitch = {ArrowSwitch::Kind::Rounds, {}};
  const int rounds = RoundsOf(form);
  CheckRange(Text::LibraryRounds, rounds, 1, LibraryMitchellRounds(form));
  const Section section = UnswitchedSection(oneWinner, rounds);
  SwitchSearch search(section, form.kind == MitchellKind::Hesitation ? form.tables : 0);
  const std::uint64_t everyRound = ((std::uint64_t{1} << rounds) - 1) << 1;
  // Switching every round changes no comparison, so a set of rounds and its complement compare
  // alike; not where a table is never switched.
  const bool complementsAlike = form.kind != MitchellKind::Hesitation;

  if (rounds <= kExhaustiveSwitchRounds) {
    // Every subset of the rounds in Gray-code order; where complements compare alike, every
    // subset of rounds 1 to R - 1 and with it its complement.
    std::uint64_t mask = 0;
    int bestSpread = search.Spread().first;
    std::uint64_t best = 0;
    auto consider = [&](std::uint64_t candidate, int spread) {
      if (Better(spread, candidate, bestSpread, best)) {
        bestSpread = spread;
        best = candidate;
      }
    };
    if (complementsAlike) {
      consider(everyRound, bestSpread);
    }
    const std::uint64_t steps = std::uint64_t{1} << (complementsAlike ? rounds - 1 : rounds);
    for (std::uint64_t i = 1; i < steps; ++i) {
      const int r = __builtin_ctzll(i) + 1;  // the round Gray's code flips
      search.Flip(r);
      mask ^= std::uint64_t{1} << r;
      const int spread = search.Spread().first;
      consider(mask, spread);
      if (complementsAlike) {
        consider(everyRound & ~mask, spread);
      }
    }
    return RoundsOfMask(best);
  }

  // The last k rounds for every k, then one round more or less while the spread (or, as finely,
  // the sum of the squares of the counts) narrows.
  std::uint64_t mask = 0;
  std::uint64_t best = 0;
  std::pair<int, long long> bestSpread = search.Spread();
  for (int k = 1; k < rounds; ++k) {
    const int r = rounds - k + 1;
    search.Flip(r);
    mask |= std::uint64_t{1} << r;
    const auto spread = search.Spread();
    if (spread < bestSpread) {
      bestSpread = spread;
      best = mask;
    }
  }
  for (int r = 1; r <= rounds; ++r) {  // back to `best`
    if (((mask ^ best) >> r & 1U) != 0) {
      search.Flip(r);
    }
  }
  mask = best;
  for (bool better = true; better;) {
    better = false;
    for (int r = rounds; r >= 1; --r) {
      search.Flip(r);
      const auto spread = search.Spread();
      if (spread < bestSpread) {
        bestSpread = spread;
        mask ^= std::uint64_t{1} << r;
        better = true;
      } else {
        search.Flip(r);
      }
    }
  }
  // Of a set and its complement, which compare alike, the fewer rounds.
  const std::uint64_t complement = everyRound & ~mask;
  return RoundsOfMask(
      complementsAlike && Better(bestSpread.first, complement, bestSpread.first, mask) ? complement
                                                                                       : mask);
}

Movement MakeLibraryMitchell(const MitchellForm& form) {
  CheckForm(form);
  const int rounds = RoundsOf(form);
  CheckRange(Text::LibraryRounds, rounds, 1, LibraryMitchellRounds(form));
  Section section = UnswitchedSection(form, rounds);
  switch (form.arrowSwitch.kind) {
    case ArrowSwitch::Kind::None:
      break;
    case ArrowSwitch::Kind::Rounds:
      Switch(form, form.arrowSwitch.rounds, section);
      break;
    case ArrowSwitch::Kind::Auto:
      Switch(form, AutoSwitchRounds(form), section);
      break;
  }
  Movement movement;
  movement.sections.push_back(std::move(section));
  return movement;
}

std::vector<int> SwitchedRounds(const Section& section) {
  std::vector<int> rounds;
  for (int r = 1; r <= section.rounds; ++r) {
    for (int t = 1; t <= section.tables; ++t) {
      if (section.At(r, t).switched) {
        rounds.push_back(r);
        break;
      }
    }
  }
  return rounds;
}

int ComparisonSpread(const Section& section) {
  const SectionFindings findings = CheckSection(section);
  return findings.mostCompared - findings.fewestCompared;
}

}  // namespace ostrana
