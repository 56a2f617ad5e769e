// The library's listing, its entries made, and games of several sections.
#include <stdexcept>
#include <utility>

#include "movements/library.h"
#include "movements/movement_tables.h"

namespace ostrana {

namespace {

// The construction of each complete Howell, as the listing describes it (see howell_library.cpp).
const char* CompleteHowellConstruction(int tables) {
  switch (tables) {
    case 8:
      return "cyclic over Z15, directions from the Singer difference set";
    case 10:
    case 12:
      return "cyclic, directions from the Paley difference set";
    case 14:
      return "over the field GF(27), directions from its squares";
    case 13:
      return "over the field GF(25), directions from its squares";
    case 11:
      return "cyclic over Z21, directions from a set found by search";
    default:
      return "cyclic, directions from the quadratic residues";
  }
}

LibraryEntry HowellEntry(int pairs) {
  LibraryEntry e;
  e.family = LibraryFamily::Howell;
  const int tables = HowellTables(pairs);
  const bool half = pairs % 2 == 1;
  e.name = TablesLabel(half ? tables - 1 : tables, half) + " Table Howell";
  e.tables = tables;
  e.pairs = pairs;
  e.rounds = LibraryHowellRounds(pairs);
  e.boardsPerRound = LibraryHowellBoardsPerRound(pairs);
  e.winners = 1;
  if (pairs <= kMaxHowellPairs) {
    e.description = "The classic Howell schedule";
  } else {
    const int sets = 2 * tables - 1;
    e.description = "Complete Howell, " + std::to_string(sets) + " sets; ";
    if (!half) {  // the balance of the full table; a half table's sit-outs change it
      e.description +=
          "every two pairs compared on " +
          (tables % 2 == 0 ? std::to_string(tables - 1)
                           : std::to_string(tables - 2) + " to " + std::to_string(tables)) +
          " sets; ";
    }
    e.description += CompleteHowellConstruction(tables);
  }
  if (half) {
    e.description += "; pair " + std::to_string(pairs + 1) + " absent, its opponent sits out";
  }
  return e;
}

LibraryEntry MitchellEntry(const MitchellForm& form) {
  LibraryEntry e;
  e.form = form;
  const bool half = form.missing != MissingPair::None;
  const bool hesitation = form.kind == MitchellKind::Hesitation;
  e.family = hesitation ? LibraryFamily::HesitationMitchell : LibraryFamily::Mitchell;
  e.tables = form.tables;
  e.pairs = 2 * form.tables - (half ? 1 : 0);
  e.rounds = LibraryMitchellRounds(form);
  e.boardsPerRound = form.boardsPerRound;
  e.winners = hesitation || form.arrowSwitch.kind != ArrowSwitch::Kind::None ? 1 : 2;
  e.name = TablesLabel(half ? form.tables - 1 : form.tables, half) +
           (hesitation ? " Table Hesitation Mitchell" : " Table Mitchell");
  if (!hesitation && form.tables % 2 == 0) {
    e.name += form.even == EvenTables::Skip ? " (skip)" : " (relay)";
  }
  if (hesitation) {
    e.description = "One winner: the moving pairs play N/S at table " +
                    std::to_string(form.tables) + " for a round; arrow-switch in the last round";
    if (half) {
      e.description += "; no N/S pair 1, E/W pairs sit out there in turn";
    }
  } else {
    e.description = "N/S pairs stay, E/W pairs move up a table, boards down one";
    if (form.tables % 2 == 0) {
      e.description +=
          form.even == EvenTables::Skip
              ? "; E/W pairs skip a table after round " + std::to_string(form.tables / 2)
              : "; tables 1 and " + std::to_string(form.tables) +
                    " share boards, one set on a relay stand";
    }
    if (half) {
      e.description += "; no N/S pair " + std::to_string(form.tables) + ", its E/W pairs sit out";
    }
    e.description += "; an arrow-switch makes one winner";
  }
  return e;
}

}  // namespace

std::string TablesLabel(int tables, bool halfTable) {
  return std::to_string(tables) + (halfTable ? "½" : "");
}

std::vector<LibraryEntry> LibraryListing() {
  std::vector<LibraryEntry> entries;
  for (int pairs = kMinLibraryHowellPairs; pairs <= kMaxLibraryHowellPairs; ++pairs) {
    entries.push_back(HowellEntry(pairs));
  }
  for (const MitchellKind kind : {MitchellKind::Plain, MitchellKind::Hesitation}) {
    for (int tables = kMinMitchellMovementTables; tables <= kMaxLibraryMitchellTables; ++tables) {
      if (kind == MitchellKind::Hesitation && tables % 2 == 0) {
        continue;
      }
      for (const MissingPair missing : {MissingPair::None, MissingPair::NorthSouth}) {
        if (missing != MissingPair::None && tables == kMinMitchellMovementTables) {
          continue;
        }
        const bool twoForms = kind == MitchellKind::Plain && tables % 2 == 0;
        for (const EvenTables even : {EvenTables::Skip, EvenTables::Relay}) {
          if (even == EvenTables::Relay && !twoForms) {
            continue;
          }
          MitchellForm form;
          form.kind = kind;
          form.tables = tables;
          form.missing = missing;
          form.even = even;
          if (kind == MitchellKind::Hesitation) {
            form.arrowSwitch = PublishedHesitationSwitch(form);
          }
          entries.push_back(MitchellEntry(form));
        }
      }
    }
  }
  return entries;
}

Movement MakeLibraryEntry(const LibraryEntry& entry, int rounds, int boardsPerRound) {
  if (entry.family == LibraryFamily::Howell) {
    return MakeLibraryHowell(entry.pairs, rounds == 0 ? entry.rounds : rounds,
                             boardsPerRound == 0 ? entry.boardsPerRound : boardsPerRound);
  }
  MitchellForm form = entry.form;
  form.rounds = rounds;
  if (boardsPerRound != 0) {
    form.boardsPerRound = boardsPerRound;
  }
  if (form.kind == MitchellKind::Hesitation && form.arrowSwitch.kind == ArrowSwitch::Kind::Rounds) {
    form.arrowSwitch = PublishedHesitationSwitch(form);  // the last round of those played
  }
  return MakeLibraryMitchell(form);
}

std::string SectionLetter(int index) {
  CheckRange("Section", index, 0, kMaxSections - 1);
  return std::string(1, static_cast<char>('A' + index));
}

Movement InSections(const std::vector<Movement>& parts, const std::vector<std::string>& names) {
  Movement game;
  for (const Movement& part : parts) {
    for (const Section& section : part.sections) {
      game.sections.push_back(section);
    }
  }
  if (game.sections.size() > static_cast<std::size_t>(kMaxSections)) {
    throw std::invalid_argument("A game has at most " + std::to_string(kMaxSections) +
                                " sections, not " + std::to_string(game.sections.size()));
  }
  if (!names.empty() && names.size() != game.sections.size()) {
    throw std::invalid_argument(std::to_string(names.size()) + " section names for " +
                                std::to_string(game.sections.size()) + " sections");
  }
  for (std::size_t i = 0; i < game.sections.size(); ++i) {
    game.sections[i].name = names.empty() ? SectionLetter(static_cast<int>(i)) : names[i];
  }
  return game;
}

}  // namespace ostrana
