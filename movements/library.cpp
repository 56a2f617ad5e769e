// The library's listing, its entries made, and games of several sections.
#include <stdexcept>
#include <utility>

#include "movements/library.h"
#include "movements/movement_tables.h"
#include "movements/texts.h"

namespace ostrana {

namespace {

// The construction of each complete Howell, as the listing describes it (see howell_library.cpp).
Text CompleteHowellConstruction(int tables) {
  switch (tables) {
    case 8:
      return Text::LibraryHowellSinger;
    case 10:
    case 12:
      return Text::LibraryHowellPaley;
    case 14:
      return Text::LibraryHowellField27;
    case 13:
      return Text::LibraryHowellField25;
    case 11:
      return Text::LibraryHowellSearched;
    default:
      return Text::LibraryHowellResidues;
  }
}

// The facts of a description, one after another: "a; b; c".
std::string Described(const std::vector<std::string>& facts) {
  std::string text;
  for (const std::string& fact : facts) {
    text += (text.empty() ? "" : "; ") + fact;
  }
  return text;
}

LibraryEntry HowellEntry(int pairs) {
  LibraryEntry e;
  e.family = LibraryFamily::Howell;
  const int tables = HowellTables(pairs);
  const bool half = pairs % 2 == 1;
  e.name = Say(Text::LibraryHowellName, {TablesLabel(half ? tables - 1 : tables, half)});
  e.tables = tables;
  e.pairs = pairs;
  e.rounds = LibraryHowellRounds(pairs);
  e.boardsPerRound = LibraryHowellBoardsPerRound(pairs);
  e.winners = 1;
  std::vector<std::string> facts;
  if (pairs <= kMaxHowellPairs) {
    facts.push_back(Say(Text::LibraryClassicHowell));
  } else {
    facts.push_back(Say(Text::LibraryCompleteHowell, {std::to_string(2 * tables - 1)}));
    if (!half) {  // the balance of the full table; a half table's sit-outs change it
      facts.push_back(tables % 2 == 0
                          ? Say(Text::LibraryHowellComparedOn, {std::to_string(tables - 1)})
                          : Say(Text::LibraryHowellComparedFromTo,
                                {std::to_string(tables - 2), std::to_string(tables)}));
    }
    facts.push_back(Say(CompleteHowellConstruction(tables)));
  }
  if (half) {
    facts.push_back(Say(Text::LibraryHowellHalfTable, {std::to_string(pairs + 1)}));
  }
  e.description = Described(facts);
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
  const std::string label = TablesLabel(half ? form.tables - 1 : form.tables, half);
  const bool even = !hesitation && form.tables % 2 == 0;
  e.name = Say(hesitation                      ? Text::LibraryHesitationMitchellName
               : !even                         ? Text::LibraryMitchellName
               : form.even == EvenTables::Skip ? Text::LibraryMitchellSkipName
                                               : Text::LibraryMitchellRelayName,
               {label});
  std::vector<std::string> facts;
  const std::string tables = std::to_string(form.tables);
  if (hesitation) {
    facts.push_back(Say(Text::LibraryHesitationMitchell, {tables}));
    if (half) {
      facts.push_back(Say(Text::LibraryHesitationHalfTable));
    }
  } else {
    facts.push_back(Say(Text::LibraryMitchell));
    if (even) {
      facts.push_back(form.even == EvenTables::Skip
                          ? Say(Text::LibraryMitchellSkip, {std::to_string(form.tables / 2)})
                          : Say(Text::LibraryMitchellRelay, {tables}));
    }
    if (half) {
      facts.push_back(Say(Text::LibraryMitchellHalfTable, {tables}));
    }
    facts.push_back(Say(Text::LibraryMitchellArrowSwitch));
  }
  e.description = Described(facts);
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
  CheckRange(Text::LibrarySectionIndex, index, 0, kMaxSections - 1);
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
    throw std::invalid_argument(
        Say(Text::LibraryTooManySections,
            {std::to_string(kMaxSections), std::to_string(game.sections.size())}));
  }
  if (!names.empty() && names.size() != game.sections.size()) {
    throw std::invalid_argument(
        Say(Text::LibrarySectionNamesFor,
            {std::to_string(names.size()), std::to_string(game.sections.size())}));
  }
  for (std::size_t i = 0; i < game.sections.size(); ++i) {
    game.sections[i].name = names.empty() ? SectionLetter(static_cast<int>(i)) : names[i];
  }
  return game;
}

}  // namespace ostrana
