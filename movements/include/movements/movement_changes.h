// The evening as it is played: a movement changed from a round on (a pair that comes late, one
// that leaves, the missing pair of a half table that turns up), and the cards chosen to print
// again. Both front ends pass the director's words as typed ("7@6-", "3,5-7"); they are read here.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "movements/movement.h"

namespace ostrana {

// A change or a choice that cannot be made; what() is the one line that says why, in plain words
// that start in lower case and end without a full stop.
class ChangeRefused : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// A pair as the director names it: "7"; in a two-winner section with its line, "7NS" or "3EW";
// in a movement of several sections with its section first, "B:7NS".
struct NamedPair {
  std::string section;  // empty: the one section that has the pair
  int number = 0;
  std::optional<Seat> line;  // given for a pair of a two-winner section

  friend bool operator==(const NamedPair&, const NamedPair&) = default;
};

// A pair that is not there in some rounds, or is there where the movement had no pair.
struct PairChange {
  enum class Kind {
    // Missing in those rounds: its seat is 0, its opponents sit out at that table, and the
    // boards there rest and move on as the movement moves them.
    Absent,
    // There in those rounds: it takes the place where a pair waits with no opponent (the half
    // table's sit-out, or the seat it left).
    Present,
  };
  Kind kind = Kind::Absent;
  NamedPair pair;
  int first = 1;
  std::optional<int> last;  // none: to the section's last round
  std::string written;      // as the director gave it, "7@6-", for the refusals

  friend bool operator==(const PairChange&, const PairChange&) = default;
};

// Reads PAIR@ROUNDS: "7@1" (round 1), "7@6-" (round 6 to the last), "7@1-2", "7NS@2", "B:3EW@1-".
// Throws ChangeRefused for anything else.
PairChange ReadPairChange(std::string_view text, PairChange::Kind kind);

// The movement with every change made: each absence first, in the order given, then each
// presence. Throws ChangeRefused for a section, pair or round the movement does not have, a
// round with no place for a present pair, or a pair that would be at two tables in a round or
// against itself.
Movement ChangedMovement(const Movement& movement, const std::vector<PairChange>& changes);

// Some cards of a section: the table cards of `tables` and the guide cards of `pairs`.
struct ChosenCards {
  std::vector<int> tables;    // ascending
  std::vector<PairId> pairs;  // ascending

  bool IsEmpty() const { return tables.empty() && pairs.empty(); }
  friend bool operator==(const ChosenCards&, const ChosenCards&) = default;
};

// The cards chosen by the lists of tables and of pairs ("3,5-7"; "7NS,2-4EW"; each item may name
// its section first, "B:4", and must where more than one section has it): one entry per section
// of the movement, in its order. An empty list chooses none of its kind. Throws
// ChangeRefused for a list that cannot be read or names what no section has.
std::vector<ChosenCards> ChooseCards(const Movement& movement, std::string_view tables,
                                     std::string_view pairs);

// The pair as the director names it: "7", "7NS", with "B:" before it when `sectionName` is given.
std::string DirectorPairName(const PairId& pair, bool twoWinner, const std::string& sectionName);

}  // namespace ostrana
