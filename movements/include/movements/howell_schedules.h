// The Howell round schedules: for a configuration and table, the pairs and boards of every round.
#pragma once

#include <array>
#include <string>

namespace ostrana {

// start + round - 1, less cycle once if that exceeds cycle.
int RotateNumber(int start, int cycle, int round);
std::string RotateNumberText(int start, int cycle, int round);

// The boards of board set `set`: "first-last", or "first" alone when boardsPerRound <= 1, first
// being (set - 1) * boardsPerRound + 1 (so a boardsPerRound of 0 or less is not refused: 0 names
// board 1 for every set). Formed without overflow for any input.
std::string BoardRangeText(int set, int boardsPerRound);

// The Boards cell of a table card: BoardRangeText of the set, followed by " Relay" on a relay
// round.
std::string BoardsCellText(int set, int boardsPerRound, bool relay);

// What one table plays in one round of its schedule: the pairs seated North/South and East/West,
// the board set, and whether the round is a relay. The table cards, the movement and everything
// derived from it read the schedules through this one function.
struct ScheduledPlay {
  int northSouth = 0;
  int eastWest = 0;
  int boardSet = 0;
  bool relay = false;

  friend bool operator==(const ScheduledPlay&, const ScheduledPlay&) = default;
};

inline constexpr int kScheduleRows = 17;  // the header row and up to 16 rounds
inline constexpr int kScheduleColumns = 4;

// Columns: 0 Round, 1 N/S, 2 E/W, 3 Boards. Row 0 is the header; row r is round r.
struct ScheduleGrid {
  std::array<std::string, kScheduleRows * kScheduleColumns> texts;

  // Checked: throws std::out_of_range for a cell outside the grid.
  std::string& Cell(int row, int column);
  const std::string& Cell(int row, int column) const;
};

// Rounds the schedule of a configuration fills (its rotation cycle and number of board sets).
// Throws std::out_of_range for a Howell index outside 0 to 10.
int ScheduleLength(int howellIndex);

// Round `round` (1 to ScheduleLength) at `table` (1 to the configuration's cards). Throws
// std::out_of_range for a Howell index, table or round outside those ranges.
ScheduledPlay SchedulePlay(int howellIndex, int table, int round);

// Fills `grid` with the table's schedule: the header, the round numbers of rounds 1 to
// roundsToPlay, and the pairs and boards of every round of the schedule (also rounds beyond
// roundsToPlay, which are not drawn); every other text is emptied. boardsPerRound is used as
// BoardRangeText uses it.
// Returns the card's SwitchSeats flag: whether the table's stationary pair switches seats.
// Throws std::out_of_range for a Howell index outside 0 to 10, a table outside the
// configuration's cards, or roundsToPlay outside 0 to 16, and then leaves `grid` untouched.
bool FillScheduleGrid(int howellIndex, int table, int roundsToPlay, int boardsPerRound,
                      ScheduleGrid& grid);

}  // namespace ostrana
