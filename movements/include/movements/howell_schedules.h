// The Howell round schedules: for a Howell and a table, the pairs and the board set of every round.
#pragma once

namespace ostrana {

// start + round - 1, less cycle once if that exceeds cycle.
int RotateNumber(int start, int cycle, int round);

// What one table plays in one round of its schedule: the pairs seated North/South and East/West,
// and the board set. The movement, and everything derived from it, reads the schedules through
// this one function.
struct ScheduledPlay {
  int northSouth = 0;
  int eastWest = 0;
  int boardSet = 0;

  friend bool operator==(const ScheduledPlay&, const ScheduledPlay&) = default;
};

// The rounds that the schedule of a Howell of `pairs` pairs fills (its rotation cycle and its
// number of board sets). Throws std::out_of_range for pairs outside kMinHowellPairs to
// kMaxHowellPairs.
int ScheduleLength(int pairs);

// Round `round` (1 to ScheduleLength) at `table` (1 to HowellTables(pairs)); an odd number of
// pairs plays the schedule of the next even one. Throws std::out_of_range for pairs, table or
// round outside those ranges.
ScheduledPlay SchedulePlay(int pairs, int table, int round);

}  // namespace ostrana
