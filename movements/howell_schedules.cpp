#include "movements/howell_schedules.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "movements/movement_tables.h"

namespace ostrana {
namespace {

// A pair column of one table: a fixed (stationary) pair number, or the start of a pair number
// that rotates by one per round. A rotation start of 1 is the round number itself.
struct SeatRule {
  bool fixed;
  int value;
};
constexpr SeatRule Fixed(int pair) {
  return {true, pair};
}
constexpr SeatRule Rotating(int start) {
  return {false, start};
}

constexpr int kMaxExplicitRounds = 5;

// The boards of one table: the set rotates from `start` (a start of 1 is the round number), or,
// with start 0, the set of each round is listed (the 3-table schedule shares sets by relay).
struct BoardRule {
  int start;
  std::array<int, kMaxExplicitRounds> sets;
};
constexpr BoardRule RotatingSets(int start) {
  return {start, {}};
}
constexpr BoardRule SetsByRound(std::array<int, kMaxExplicitRounds> sets) {
  return {0, sets};
}

// Bit r set: round r is in the mask.
constexpr std::uint32_t Rounds(std::initializer_list<int> rounds) {
  std::uint32_t mask = 0;
  for (int r : rounds) {
    mask |= 1u << r;
  }
  return mask;
}
constexpr bool InRounds(std::uint32_t mask, int round) {
  return ((mask >> round) & 1u) != 0;
}

struct TableRule {
  SeatRule northSouth;
  SeatRule eastWest;
  BoardRule boards;
  // Rounds in which the stationary (fixed) pair sits East/West and the visitor North/South.
  std::uint32_t switchedRounds = 0;
};

constexpr int kMaxScheduleTables = 7;

struct Schedule {
  int length;  // rounds filled, the rotation cycle and the number of board sets
  int tables;
  std::array<TableRule, kMaxScheduleTables> rules;
};

// clang-format off
constexpr std::array<Schedule, 6> kSchedules{{
    // 2 tables: both tables play the same set every round.
    {3, 2, {{
        {Fixed(4),     Rotating(1),  RotatingSets(1)},
        {Rotating(3),  Rotating(2),  RotatingSets(1)},
    }}},
    // 3 tables: sets shared between tables; every table plays set 5 in round 5.
    {5, 3, {{
        {Fixed(6),     Rotating(1),  SetsByRound({1, 2, 3, 4, 5})},
        {Rotating(4),  Rotating(3),  SetsByRound({2, 3, 2, 3, 5})},
        {Rotating(2),  Rotating(5),  SetsByRound({4, 4, 1, 1, 5})},
    }}},
    // 4 tables.
    {7, 4, {{
        {Fixed(8),     Rotating(1),  RotatingSets(1)},
        {Rotating(3),  Rotating(6),  RotatingSets(4)},
        {Rotating(2),  Rotating(7),  RotatingSets(6)},
        {Rotating(5),  Rotating(4),  RotatingSets(7)},
    }}},
    // 5 tables.
    {9, 5, {{
        {Rotating(7),  Rotating(3),  RotatingSets(1)},
        {Rotating(5),  Rotating(2),  RotatingSets(2)},
        {Fixed(10),    Rotating(1),  RotatingSets(3)},
        {Rotating(9),  Rotating(8),  RotatingSets(4)},
        {Rotating(4),  Rotating(6),  RotatingSets(5)},
    }}},
    // 6 tables: the stationary pairs of tables 2 and 3 change direction in some rounds.
    {9, 6, {{
        {Fixed(12),    Rotating(1),  RotatingSets(1)},
        {Fixed(11),    Rotating(4),  RotatingSets(2), Rounds({4, 5, 8, 9})},
        {Fixed(10),    Rotating(8),  RotatingSets(3), Rounds({3, 4, 7, 8, 9})},
        {Rotating(2),  Rotating(7),  RotatingSets(4)},
        {Rotating(9),  Rotating(6),  RotatingSets(5)},
        {Rotating(5),  Rotating(3),  RotatingSets(6)},
    }}},
    // 7 tables.
    {13, 7, {{
        {Rotating(5),  Rotating(12), RotatingSets(1)},
        {Rotating(2),  Rotating(4),  RotatingSets(2)},
        {Rotating(9),  Rotating(10), RotatingSets(3)},
        {Fixed(14),    Rotating(1),  RotatingSets(4)},
        {Rotating(8),  Rotating(13), RotatingSets(5)},
        {Rotating(7),  Rotating(11), RotatingSets(6)},
        {Rotating(6),  Rotating(3),  RotatingSets(7)},
    }}},
}};

// clang-format on

// The schedule of a Howell of `pairs` pairs: an odd number plays the schedule of the next even one.
const Schedule& ScheduleOf(int pairs) {
  HowellConfigOf(pairs);
  const Schedule& schedule = kSchedules[static_cast<std::size_t>((pairs - 3) / 2)];
  return schedule;
}

// Each Howell prints one card per table of its schedule.
constexpr bool TablesMatchSchedules() {
  for (int pairs = kMinHowellPairs; pairs <= kMaxHowellPairs; ++pairs) {
    if (kSchedules[static_cast<std::size_t>((pairs - 3) / 2)].tables != HowellTables(pairs)) {
      return false;
    }
  }
  return true;
}
static_assert(TablesMatchSchedules());

int PairOf(const SeatRule& seat, int cycle, int round) {
  return seat.fixed ? seat.value : RotateNumber(seat.value, cycle, round);
}

int BoardSet(const BoardRule& boards, int cycle, int round) {
  return boards.start != 0 ? RotateNumber(boards.start, cycle, round) : boards.sets.at(round - 1);
}

}  // namespace

int RotateNumber(int start, int cycle, int round) {
  // Formed in 64 bits so that no input overflows; the schedules' values are all small.
  std::int64_t number = std::int64_t{start} + round - 1;
  if (number > cycle) {
    number -= cycle;
  }
  return static_cast<int>(number);
}

int ScheduleLength(int pairs) {
  return ScheduleOf(pairs).length;
}

ScheduledPlay SchedulePlay(int pairs, int table, int round) {
  const Schedule& schedule = ScheduleOf(pairs);
  CheckRange(Text::LibraryTable, table, 1, schedule.tables);
  CheckRange(Text::LibraryRound, round, 1, schedule.length);
  const TableRule& rule = schedule.rules[static_cast<std::size_t>(table - 1)];
  const int k = schedule.length;
  ScheduledPlay play;
  play.northSouth = PairOf(rule.northSouth, k, round);
  play.eastWest = PairOf(rule.eastWest, k, round);
  if (InRounds(rule.switchedRounds, round)) {
    std::swap(play.northSouth, play.eastWest);
  }
  play.boardSet = BoardSet(rule.boards, k, round);
  return play;
}

}  // namespace ostrana
