// A game's movement as data: its sections, and in each section, for every round and table, the
// pair seated North/South, the pair seated East/West and the boards played there. Everything else
// (each pair's route, the boards two tables share, the boards resting on a stand, where pairs and
// boards go for the next round) is derived from that on demand and never stored, so it cannot
// disagree with it.
#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ostrana {

// The bounds of a movement; each is named when a movement passes it.
inline constexpr int kMaxSectionTables = 60;
inline constexpr int kMaxSectionRounds = 60;
inline constexpr int kMaxSections = 26;
inline constexpr int kMaxBoardNumber = 999;
inline constexpr int kMaxPairNumber = 999;

// Boards first to last, both included; first <= last.
struct BoardRange {
  int first = 0;
  int last = 0;

  bool Contains(int board) const { return board >= first && board <= last; }
  friend bool operator==(const BoardRange&, const BoardRange&) = default;
};

// The boards at one table in one round, in the order given. No board appears twice.
using Boards = std::vector<BoardRange>;

// "5-6" as "first-last", or "7" alone for a single board.
std::string RangeText(const BoardRange& range);

// "5-6, 17-18": each range as RangeText; "" for none.
std::string BoardsText(const Boards& boards);

// How many boards the ranges hold.
int BoardCount(const Boards& boards);

// The boards of `boards` that `among` holds too, in the order of `boards`, in ranges.
Boards CommonBoards(const Boards& boards, const Boards& among);

// The two lines a pair can sit in.
enum class Seat { NorthSouth, EastWest };

// "N/S" or "E/W".
std::string SeatText(Seat seat);

// What one table plays in one round. A pair number of 0 is no pair.
struct TablePlay {
  int northSouth = 0;
  int eastWest = 0;
  Boards boards;          // empty: no boards
  bool switched = false;  // an arrow-switch: the pair seated N/S plays the E/W hands, and so
                          // is compared with the E/W line on these boards

  bool IsEmpty() const { return northSouth == 0 && eastWest == 0 && boards.empty(); }
  friend bool operator==(const TablePlay&, const TablePlay&) = default;
};

// One section: rounds 1 to `rounds`, tables 1 to `tables`.
struct Section {
  std::string name = "A";  // one to three printable characters (UTF-8), in capitals
  int tables = 0;
  int rounds = 0;
  std::vector<TablePlay>
      plays;  // rounds x tables, round by round: (round - 1) * tables + table - 1
  // One winner or two, where the movement says so (a library movement, a file's `winners`
  // column); nothing where it does not, and IsTwoWinner infers it from the numbering.
  std::optional<int> winners;

  // A section of empty tables.
  static Section Empty(std::string name, int tables, int rounds);

  // Checked: std::out_of_range for a round or table outside the section.
  TablePlay& At(int round, int table) { return plays[Index(round, table)]; }
  const TablePlay& At(int round, int table) const { return plays[Index(round, table)]; }

  friend bool operator==(const Section&, const Section&) = default;

 private:
  std::size_t Index(int round, int table) const {
    const std::size_t at = static_cast<std::size_t>(round - 1) * tables + (table - 1);
    if (round < 1 || round > rounds || table < 1 || table > tables || at >= plays.size()) {
      ThrowOutside(round, table);
    }
    return at;
  }
  [[noreturn]] void ThrowOutside(int round, int table) const;
};

// A whole game: one or more sections, each with names of its own.
struct Movement {
  std::vector<Section> sections;

  friend bool operator==(const Movement&, const Movement&) = default;
};

// Pair numbering. A section is one-winner when each number is one pair whichever way it sits. It
// is two-winner when the N/S and the E/W pairs are numbered apart. The section's `winners` says
// which where it is given; otherwise InferredNumberingApart decides.
bool IsTwoWinner(const Section& section);

// Where the numbering shows N/S and E/W numbered apart, what shows it: a number that sits N/S at
// one table and E/W at another in the same round (in the first round that has one, the lowest
// such number), or, where every table seats one number against itself (a Mitchell's first round
// alone), which no one-winner section can do, the first of those.
struct NumberedApart {
  int pair = 0;
  int round = 0;
  int northSouthTable = 0;
  int eastWestTable = 0;  // the same table where every table seats one number against itself

  friend bool operator==(const NumberedApart&, const NumberedApart&) = default;
};

// What shows the section's numbering two-winner, its `winners` not read; nothing for a one-winner
// numbering.
std::optional<NumberedApart> InferredNumberingApart(const Section& section);

// A pair of a section: its number and, in a two-winner section, its line. In a one-winner section
// the line is always NorthSouth, so that one pair has one name. Ordered by line, then number.
struct PairId {
  int number = 0;
  Seat line = Seat::NorthSouth;

  friend bool operator==(const PairId&, const PairId&) = default;
  friend std::strong_ordering operator<=>(const PairId& a, const PairId& b) {
    if (a.line != b.line) {
      return a.line < b.line ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    return a.number <=> b.number;
  }
};

// The pair as a section names it: "3", or in a two-winner section "3 N/S".
std::string PairName(const PairId& pair, bool twoWinner);

// Every pair that sits at some table of the section, ascending.
std::vector<PairId> PairsOf(const Section& section);

// One round of a pair's route.
struct RouteStep {
  enum class Kind {
    Plays,    // at `table`, seated `seat`, against `opponent`, on `boards`
    SitsOut,  // at no table this round, or seated where no pair plays against it
    NoPlay,   // no pair is seated at any table in this round
  };
  int round = 0;
  Kind kind = Kind::NoPlay;
  int table = 0;  // Plays: where; SitsOut: the table it waits at, 0 for none
  Seat seat = Seat::NorthSouth;
  PairId opponent;
  Boards boards;
  bool shared = false;  // the boards are shared with another table this round (a relay)

  friend bool operator==(const RouteStep&, const RouteStep&) = default;
};

struct Route {
  PairId pair;
  std::vector<RouteStep> rounds;  // rounds 1 to the section's rounds
};

// The route of every pair of PairsOf, in that order.
std::vector<Route> RoutesOf(const Section& section);

// Boards that two or more tables hold in the same round, and those tables.
struct SharedBoards {
  Boards boards;
  std::vector<int> tables;  // ascending

  friend bool operator==(const SharedBoards&, const SharedBoards&) = default;
};

// The boards held by more than one table in the round (listed at it, whether or not two pairs
// play them there), grouped by the tables that hold them, in the order of each group's lowest
// board. Checked as MovesAfter.
std::vector<SharedBoards> SharedBoardsOf(const Section& section, int round);

// The boards resting on a stand in the round: in play in the section (at some table in some
// round) but at no table in this one. Ascending, in ranges. Checked as MovesAfter.
Boards StandBoardsOf(const Section& section, int round);

// Where a pair goes for the next round.
struct PairMove {
  enum class Kind {
    None,     // no pair here, or no next round
    ToTable,  // to `table`, seated `seat`
    SitsOut,  // it sits out the next round: at `table`, seated `seat`, where no pair plays
              // against it, or at no table (`table` 0)
  };
  Kind kind = Kind::None;
  int table = 0;
  Seat seat = Seat::NorthSouth;

  friend bool operator==(const PairMove&, const PairMove&) = default;
};

// Where some of a table's boards go for the next round.
struct BoardsMove {
  enum class Kind {
    ToTables,  // to `tables` (more than one: shared there)
    Stand,     // to the stand: at no table next round
  };
  Kind kind = Kind::ToTables;
  Boards boards;            // the boards that go there
  std::vector<int> tables;  // ToTables: ascending

  friend bool operator==(const BoardsMove&, const BoardsMove&) = default;
};

// Where a table's pairs and boards go after a round. After the last round in which any pair is
// seated every move is None and the boards go nowhere.
struct TableMoves {
  PairMove northSouth;
  PairMove eastWest;
  std::vector<BoardsMove> boards;  // in the order of the table's boards

  friend bool operator==(const TableMoves&, const TableMoves&) = default;
};

// The moves after `round` of every table, tables 1 to the section's tables in order. Checked:
// std::out_of_range for a round outside the section.
std::vector<TableMoves> MovesAfter(const Section& section, int round);

// The tables of the section at which nobody sits in any round, ascending: a slip in a movement
// file (a table numbered past the others), which gets no card.
std::vector<int> EmptyTablesOf(const Section& section);

// The movement's first `rounds` rounds, every section cut to them, or made up to them with rounds
// in which no one is seated.
Movement FirstRounds(const Movement& movement, int rounds);

}  // namespace ostrana
