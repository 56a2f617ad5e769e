// A Howell game as data: who plays whom, where and on which boards in every round, each pair's
// route through the game, the proof that the movement is sound, and the movement file for
// scoring programs. Everything is read from the same schedules that fill the table cards.
#pragma once

#include <string>
#include <vector>

namespace ostrana {

// The title lines of a Howell set: "7 Table" and "Howell Movement"; together, as the set's
// name, "7 Table Howell Movement". Latin-1, as every text ("6\xBD Table").
std::string HowellTablesTitle(int howellIndex);
inline constexpr const char* kHowellMovementTitle = "Howell Movement";
std::string HowellSetTitle(int howellIndex);

// What one table plays in one round.
struct TableRound {
  int table = 0;
  int northSouth = 0;  // 0: the absent pair of a half-table game
  int eastWest = 0;
  int boardSet = 0;
  int firstBoard = 0;
  int lastBoard = 0;
  bool relay = false;
  std::string boards;  // exactly the Boards cell of the table card, "3-4" or "5 Relay"

  friend bool operator==(const TableRound&, const TableRound&) = default;
};

struct MovementRound {
  int round = 0;
  std::vector<TableRound> tables;  // tables 1 to the configuration's cards, in order
  int sitsOut = 0;                 // the pair seated against the absent pair; 0 in a full game

  friend bool operator==(const MovementRound&, const MovementRound&) = default;
};

struct HowellMovement {
  int howellIndex = 0;
  int roundsToPlay = 0;
  int boardsPerRound = 0;
  int tables = 0;          // tables of the schedule, one table card each
  int pairs = 0;           // pairs of the schedule, numbered 1 to pairs
  int absentPair = 0;      // the highest pair in a half-table game, else 0
  int scheduleRounds = 0;  // rounds the schedule fills
  // Rounds 1 to the smaller of roundsToPlay and scheduleRounds; a round beyond the schedule
  // plays nothing.
  std::vector<MovementRound> rounds;

  bool IsPresent(int pair) const { return pair >= 1 && pair <= pairs && pair != absentPair; }
};

// The movement of a configuration for the settings of its table cards. Throws
// std::out_of_range for a Howell index outside 0 to 10, rounds outside 0 to 16 (as the cards)
// or boards per round outside 1 to 10.
HowellMovement MakeHowellMovement(int howellIndex, int roundsToPlay, int boardsPerRound);

enum class Seat { NorthSouth, EastWest };

// One round of a pair's route.
struct RouteRound {
  enum class Kind {
    Plays,           // at `table`, seated `seat`, against `opponent`, on `boards`
    SitsOut,         // seated against the absent pair
    BeyondSchedule,  // a round to play that the schedule does not fill
  };
  int round = 0;
  Kind kind = Kind::Plays;
  int table = 0;
  Seat seat = Seat::NorthSouth;
  int opponent = 0;
  std::string boards;  // the table card's Boards cell

  friend bool operator==(const RouteRound&, const RouteRound&) = default;
};

struct PairRoute {
  int pair = 0;
  std::vector<RouteRound> rounds;  // rounds 1 to roundsToPlay
};

// The route of every present pair, in ascending pair order.
std::vector<PairRoute> PairRoutes(const HowellMovement& movement);

// Two pairs, the lower number first.
struct Meeting {
  int first = 0;
  int second = 0;
  friend bool operator==(const Meeting&, const Meeting&) = default;
  friend auto operator<=>(const Meeting&, const Meeting&) = default;
};

struct OpponentCount {
  int pair = 0;
  int opponents = 0;  // distinct pairs met
  friend bool operator==(const OpponentCount&, const OpponentCount&) = default;
};

struct BoardSetPlays {
  int set = 0;
  std::string boards;           // the set's boards, "5-8"
  int plays = 0;                // table rounds at which two present pairs play the set
  std::vector<int> pairsTwice;  // pairs that play the set more than once, ascending
  friend bool operator==(const BoardSetPlays&, const BoardSetPlays&) = default;
};

// What the movement proves, worked out from its rounds.
struct MovementProof {
  std::vector<OpponentCount> opponents;  // every present pair, ascending
  std::vector<Meeting> metTwice;         // pairs that meet more than once, ascending
  std::vector<Meeting> neverMeet;        // present pairs that never meet, ascending
  std::vector<BoardSetPlays> boardSets;  // sets 1 to the schedule's rounds
};

MovementProof ProveMovement(const HowellMovement& movement);

// The movement file: CSV with a header line and LF line ends, one row per round and table,
// rounds ascending and tables ascending within a round; the absent pair is written as 0 and
// relay as 1 or 0.
std::string MovementFileText(const HowellMovement& movement);

}  // namespace ostrana
