#include "movements/movement_changes.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "movements/texts.h"
#include "movements/words.h"

namespace ostrana {

namespace {

[[noreturn]] void Refuse(const std::string& text) {
  throw ChangeRefused(text);
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return upper;
}

// A whole number of one to four digits at the front of `text`, taken off it; none when it does
// not start with a digit or runs longer.
std::optional<int> TakeNumber(std::string_view& text) {
  std::size_t digits = 0;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])) != 0) {
    ++digits;
  }
  if (digits == 0 || digits > 4) {
    return std::nullopt;
  }
  int number = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    number = number * 10 + (text[i] - '0');
  }
  text.remove_prefix(digits);
  return number;
}

// "B:" at the front of an item, taken off it: the section's name in capitals; empty for none.
std::string TakeSection(std::string_view& text) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) {
    return {};
  }
  std::string name = Upper(text.substr(0, colon));
  text.remove_prefix(colon + 1);
  return name;
}

// "NS" or "EW" at the end of an item, in any case, taken off it.
std::optional<Seat> TakeLine(std::string_view& text) {
  if (text.size() < 2) {
    return std::nullopt;
  }
  const std::string end = Upper(text.substr(text.size() - 2));
  if (end != "NS" && end != "EW") {
    return std::nullopt;
  }
  text.remove_suffix(2);
  return end == "NS" ? Seat::NorthSouth : Seat::EastWest;
}

std::string LineWord(Seat line) {
  return line == Seat::NorthSouth ? "NS" : "EW";
}

// "1 to 8" for a run without gaps, else the numbers listed.
std::string NumbersText(const std::vector<int>& numbers) {
  if (numbers.size() > 2 &&
      numbers.back() - numbers.front() + 1 == static_cast<int>(numbers.size())) {
    return Say(Text::ChangesNumbersRun,
               {std::to_string(numbers.front()), std::to_string(numbers.back())});
  }
  return NumbersListed(numbers);
}

// "1 alone", "1 and 2", "1 to 8".
std::string UpTo(int last) {
  return last == 1   ? Say(Text::ChangesOneAlone)
         : last == 2 ? Listed({"1", "2"})
                     : Say(Text::ChangesNumbersRun, {"1", std::to_string(last)});
}

std::vector<std::string> SectionNames(const Movement& movement) {
  std::vector<std::string> names;
  for (const Section& section : movement.sections) {
    names.push_back(section.name);
  }
  return names;
}

// "the movement", or "section B" in a movement of several sections.
std::string WhereText(const Movement& movement, const Section& section) {
  return movement.sections.size() > 1 ? Say(Text::ChangesSectionNamed, {section.name})
                                      : Say(Text::ChangesTheMovement);
}

// The numbers of the section's pairs on `line` (any line when none).
std::vector<int> PairNumbers(const Section& section, std::optional<Seat> line) {
  std::set<int> numbers;
  for (const PairId& pair : PairsOf(section)) {
    if (!line || pair.line == *line) {
      numbers.insert(pair.number);
    }
  }
  return {numbers.begin(), numbers.end()};
}

bool HasNumber(const std::vector<int>& numbers, int number) {
  return std::binary_search(numbers.begin(), numbers.end(), number);
}

// The pair's name as written back to the director: "7", "7NS".
std::string NameOf(int number, std::optional<Seat> line) {
  return std::to_string(number) + (line ? LineWord(*line) : "");
}

// "pair 7 is not in section B, whose pairs are 1 to 6": `pairs` the pairs it has, if any.
std::string PairNotIn(const std::string& name, const std::string& where,
                      const std::vector<int>& pairs) {
  return pairs.empty() ? Say(Text::ChangesPairNotIn, {name, where})
                       : Say(Text::ChangesPairNotInWhosePairs, {name, where, NumbersText(pairs)});
}

// The section named, or the sections that `has` holds; refused unless exactly one.
template <typename Has>
std::size_t SectionOf(const Movement& movement, const std::string& named, const std::string& what,
                      const std::string& asWritten, Has has) {
  if (movement.sections.empty()) {
    Refuse(Say(Text::ChangesNoSections));
  }
  if (!named.empty()) {
    for (std::size_t s = 0; s < movement.sections.size(); ++s) {
      if (movement.sections[s].name == named) {
        return s;
      }
    }
    Refuse(Say(Text::ChangesSectionNotIn, {named, Listed(SectionNames(movement))}));
  }
  if (movement.sections.size() == 1) {
    return 0;
  }
  std::vector<std::size_t> holding;
  std::vector<std::string> names;
  for (std::size_t s = 0; s < movement.sections.size(); ++s) {
    if (has(movement.sections[s])) {
      holding.push_back(s);
      names.push_back(movement.sections[s].name);
    }
  }
  if (holding.empty()) {
    Refuse(Say(Text::ChangesInNoSection, {what}));
  }
  if (holding.size() > 1) {
    Refuse(Say(Text::ChangesInSections, {what, Listed(names), names.front() + ":" + asWritten}));
  }
  return holding.front();
}

// The line a named pair is on in its section: refused when a two-winner section's pair has none,
// or a one-winner section's pair has one.
Seat LineOf(const Section& section, const NamedPair& pair) {
  if (IsTwoWinner(section)) {
    if (!pair.line) {
      Refuse(Say(Text::ChangesNameItsLine,
                 {std::to_string(pair.number), NameOf(pair.number, Seat::NorthSouth),
                  NameOf(pair.number, Seat::EastWest)}));
    }
    return *pair.line;
  }
  if (pair.line) {
    Refuse(Say(Text::ChangesNamesALine,
               {NameOf(pair.number, pair.line), section.name, std::to_string(pair.number)}));
  }
  return Seat::NorthSouth;
}

// Whether the seat holds the pair: in a two-winner section the seat of its line alone.
bool Holds(const TablePlay& play, int number, Seat line, bool twoWinner, Seat seat) {
  const int seated = seat == Seat::NorthSouth ? play.northSouth : play.eastWest;
  return seated == number && (!twoWinner || seat == line);
}

int& SeatOf(TablePlay& play, Seat seat) {
  return seat == Seat::NorthSouth ? play.northSouth : play.eastWest;
}

constexpr Seat kSeats[] = {Seat::NorthSouth, Seat::EastWest};

struct Place {
  int table = 0;
  Seat seat = Seat::NorthSouth;
};

// Where the pair sits in the round, if anywhere.
std::optional<Place> SeatedAt(const Section& section, int round, int number, Seat line,
                              bool twoWinner) {
  for (int t = 1; t <= section.tables; ++t) {
    for (const Seat seat : kSeats) {
      if (Holds(section.At(round, t), number, line, twoWinner, seat)) {
        return Place{t, seat};
      }
    }
  }
  return std::nullopt;
}

void MakeAbsent(const Movement& movement, Section& section, const PairChange& change, Seat line,
                int first, int last) {
  const bool twoWinner = IsTwoWinner(section);
  const int number = change.pair.number;
  if (!HasNumber(PairNumbers(section, twoWinner ? std::optional(line) : std::nullopt), number)) {
    const std::vector<int> pairs =
        PairNumbers(section, twoWinner ? std::optional(line) : std::nullopt);
    Refuse(Say(Text::ChangesWritten,
               {change.written,
                PairNotIn(NameOf(number, change.pair.line), WhereText(movement, section), pairs)}));
  }
  for (int r = first; r <= last; ++r) {
    for (int t = 1; t <= section.tables; ++t) {
      TablePlay& play = section.At(r, t);
      for (const Seat seat : kSeats) {
        if (Holds(play, number, line, twoWinner, seat)) {
          SeatOf(play, seat) = 0;
        }
      }
    }
  }
}

void MakePresent(const Movement& movement, const Section& original, Section& section,
                 const PairChange& change, Seat line, int first, int last) {
  const bool twoWinner = IsTwoWinner(original);
  const int number = change.pair.number;
  const std::string name = NameOf(number, change.pair.line);
  const std::vector<int> pairs =
      PairNumbers(original, twoWinner ? std::optional(line) : std::nullopt);
  // A pair the movement does not have can only be the one its half table is missing.
  const int missing = pairs.empty() ? 1 : pairs.back() + 1;
  if (!HasNumber(pairs, number) && number != missing) {
    Refuse(Say(Text::ChangesWritten, {change.written, Say(Text::ChangesNotTheMissingPair,
                                                          {name, WhereText(movement, original),
                                                           NameOf(missing, change.pair.line)})}));
  }
  for (int r = first; r <= last; ++r) {
    const std::string round = std::to_string(r);
    // Its own seat first, where it left it; else the one place where a pair waits.
    std::vector<Place> places;
    if (const std::optional<Place> own = SeatedAt(original, r, number, line, twoWinner)) {
      if (SeatOf(section.At(r, own->table), own->seat) == 0) {
        places.push_back(*own);
      }
    }
    if (places.empty()) {
      for (int t = 1; t <= section.tables; ++t) {
        const TablePlay& play = section.At(r, t);
        for (const Seat seat : kSeats) {
          const Seat other = seat == Seat::NorthSouth ? Seat::EastWest : Seat::NorthSouth;
          const int here = seat == Seat::NorthSouth ? play.northSouth : play.eastWest;
          const int opposite = other == Seat::NorthSouth ? play.northSouth : play.eastWest;
          if (here == 0 && opposite != 0 && (!twoWinner || seat == line)) {
            places.push_back({t, seat});
          }
        }
      }
    }
    if (places.empty()) {
      Refuse(Say(
          Text::ChangesWritten,
          {change.written, twoWinner ? Say(Text::ChangesNoSeatFree, {name, round, SeatText(line)})
                                     : Say(Text::ChangesNoPairSitsOut, {name, round})}));
    }
    if (places.size() > 1) {
      std::vector<int> tables;
      for (const Place& place : places) {
        tables.push_back(place.table);
      }
      Refuse(Say(Text::ChangesWritten,
                 {change.written,
                  Say(Text::ChangesPlacesAtTables, {name, NumbersListed(tables), round})}));
    }
    TablePlay& play = section.At(r, places.front().table);
    const Seat other = places.front().seat == Seat::NorthSouth ? Seat::EastWest : Seat::NorthSouth;
    if (!twoWinner && SeatOf(play, other) == number) {
      Refuse(Say(Text::ChangesWritten,
                 {change.written, Say(Text::ChangesAgainstItself,
                                      {name, std::to_string(places.front().table), round})}));
    }
    if (const std::optional<Place> seated = SeatedAt(section, r, number, line, twoWinner)) {
      Refuse(Say(Text::ChangesWritten,
                 {change.written,
                  Say(Text::ChangesAlreadyAt, {name, std::to_string(seated->table), round})}));
    }
    SeatOf(play, places.front().seat) = number;
  }
}

}  // namespace

PairChange ReadPairChange(std::string_view text, PairChange::Kind kind) {
  PairChange change;
  change.kind = kind;
  change.written = std::string(text);
  const auto unreadable = [&]() { Refuse(Say(Text::ChangesNotAPairAndRounds, {change.written})); };
  const std::size_t at = text.find('@');
  if (at == std::string_view::npos) {
    unreadable();
  }
  std::string_view pair = text.substr(0, at);
  std::string_view rounds = text.substr(at + 1);
  change.pair.section = TakeSection(pair);
  change.pair.line = TakeLine(pair);
  const std::optional<int> number = TakeNumber(pair);
  if (!number || !pair.empty() || *number < 1) {
    unreadable();
  }
  change.pair.number = *number;
  const std::optional<int> first = TakeNumber(rounds);
  if (!first) {
    unreadable();
  }
  change.first = *first;
  change.last = first;
  if (!rounds.empty()) {
    if (rounds.front() != '-') {
      unreadable();
    }
    rounds.remove_prefix(1);
    change.last = std::nullopt;
    if (!rounds.empty()) {
      change.last = TakeNumber(rounds);
      if (!change.last || !rounds.empty()) {
        unreadable();
      }
    }
  }
  if (change.first < 1) {
    Refuse(Say(Text::ChangesRoundsStartAtOne, {change.written}));
  }
  if (change.last && *change.last < change.first) {
    Refuse(Say(Text::ChangesRoundsBackwards, {change.written}));
  }
  return change;
}

Movement ChangedMovement(const Movement& movement, const std::vector<PairChange>& changes) {
  Movement changed = movement;
  for (const PairChange::Kind kind : {PairChange::Kind::Absent, PairChange::Kind::Present}) {
    for (const PairChange& change : changes) {
      if (change.kind != kind) {
        continue;
      }
      const std::string what =
          Say(Text::ChangesPairNamed, {NameOf(change.pair.number, change.pair.line)});
      std::size_t s = 0;
      Seat line = Seat::NorthSouth;
      // A present pair that no section has is the missing pair of a half table: which section
      // it joins must be named where there are several.
      if (kind == PairChange::Kind::Present && change.pair.section.empty() &&
          movement.sections.size() > 1 &&
          std::none_of(
              movement.sections.begin(), movement.sections.end(), [&](const Section& section) {
                return HasNumber(PairNumbers(section, change.pair.line), change.pair.number);
              })) {
        Refuse(Say(
            Text::ChangesWritten,
            {change.written, Say(Text::ChangesNameTheSectionItJoins,
                                 {what, movement.sections.front().name + ":" + change.written})}));
      }
      try {
        s = SectionOf(
            movement, change.pair.section, what, change.written, [&](const Section& section) {
              return HasNumber(PairNumbers(section, change.pair.line), change.pair.number);
            });
        line = LineOf(movement.sections[s], change.pair);
      } catch (const ChangeRefused& refused) {
        Refuse(Say(Text::ChangesWritten, {change.written, refused.what()}));
      }
      const Section& original = movement.sections[s];
      Section& section = changed.sections[s];
      const int last = change.last.value_or(original.rounds);
      for (const int round : {change.first, last}) {
        if (round > original.rounds) {
          Refuse(Say(Text::ChangesWritten,
                     {change.written, Say(Text::ChangesRoundNotIn,
                                          {std::to_string(round), WhereText(movement, original),
                                           UpTo(original.rounds)})}));
        }
      }
      if (kind == PairChange::Kind::Absent) {
        MakeAbsent(movement, section, change, line, change.first, last);
      } else {
        MakePresent(movement, original, section, change, line, change.first, last);
      }
    }
  }
  return changed;
}

namespace {

// One item of a list: "B:3-5EW" as its section, its numbers and its line.
struct ListItem {
  std::string written;
  std::string section;
  int first = 0;
  int last = 0;
  std::optional<Seat> line;
};

std::vector<ListItem> ReadList(std::string_view text, bool pairs) {
  std::vector<ListItem> items;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    ListItem read;
    read.written = std::string(item);
    const auto unreadable = [&]() {
      Refuse(Say(pairs ? Text::ChangesNotPairs : Text::ChangesNotTables, {read.written}));
    };
    read.section = TakeSection(item);
    if (pairs) {
      read.line = TakeLine(item);
    }
    const std::optional<int> first = TakeNumber(item);
    if (!first || *first < 1) {
      unreadable();
    }
    read.first = *first;
    read.last = *first;
    if (!item.empty()) {
      if (item.front() != '-') {
        unreadable();
      }
      item.remove_prefix(1);
      const std::optional<int> last = TakeNumber(item);
      if (!last || !item.empty() || *last < read.first) {
        unreadable();
      }
      read.last = *last;
    }
    items.push_back(std::move(read));
  }
  return items;
}

template <typename T>
void Sorted(std::vector<T>& values) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
}

}  // namespace

std::vector<ChosenCards> ChooseCards(const Movement& movement, std::string_view tables,
                                     std::string_view pairs) {
  std::vector<ChosenCards> chosen(movement.sections.size());
  for (const ListItem& item : ReadList(tables, false)) {
    const std::string what = item.first == item.last
                                 ? Say(Text::ChangesTableNamed, {std::to_string(item.first)})
                                 : Say(Text::ChangesTablesNamed, {item.written});
    const std::size_t s =
        SectionOf(movement, item.section, what, item.written,
                  [&](const Section& section) { return section.tables >= item.last; });
    const Section& section = movement.sections[s];
    if (item.last > section.tables) {
      Refuse(Say(Text::ChangesTableNotIn,
                 {std::to_string(item.last), WhereText(movement, section), UpTo(section.tables)}));
    }
    for (int t = item.first; t <= item.last; ++t) {
      chosen[s].tables.push_back(t);
    }
  }
  for (const ListItem& item : ReadList(pairs, true)) {
    const std::string what = Say(Text::ChangesPairNamed, {NameOf(item.first, item.line)});
    const std::size_t s =
        SectionOf(movement, item.section, what, item.written, [&](const Section& section) {
          return HasNumber(PairNumbers(section, item.line), item.first);
        });
    const Section& section = movement.sections[s];
    const Seat line = LineOf(section, NamedPair{item.section, item.first, item.line});
    const bool twoWinner = IsTwoWinner(section);
    const std::vector<int> numbers =
        PairNumbers(section, twoWinner ? std::optional(line) : std::nullopt);
    for (int n = item.first; n <= item.last; ++n) {
      if (!HasNumber(numbers, n)) {
        Refuse(PairNotIn(NameOf(n, item.line), WhereText(movement, section), numbers));
      }
      chosen[s].pairs.push_back(PairId{n, line});
    }
  }
  for (ChosenCards& cards : chosen) {
    Sorted(cards.tables);
    Sorted(cards.pairs);
  }
  return chosen;
}

std::string DirectorPairName(const PairId& pair, bool twoWinner, const std::string& sectionName) {
  return (sectionName.empty() ? std::string() : sectionName + ":") +
         NameOf(pair.number, twoWinner ? std::optional(pair.line) : std::nullopt);
}

}  // namespace ostrana
