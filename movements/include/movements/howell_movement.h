// A Howell game as a movement: who plays whom, where and on which boards in every round, read
// from the schedules.
#pragma once

#include <string>

#include "movements/movement.h"
#include "movements/movement_tables.h"

namespace ostrana {

// The title lines of a Howell of `pairs` pairs: "7 Table" and "Howell Movement"; together, as the
// set's name, "7 Table Howell Movement" (the two functions in this thread's language). UTF-8, as
// every text ("6½ Table"). Checked as HowellConfigOf.
std::string HowellTablesTitle(int pairs);
inline constexpr const char* kHowellMovementTitle = "Howell Movement";
std::string HowellSetTitle(int pairs);

// The movement of a Howell of `pairs` pairs: one section "A", which says its one winner, with a
// table for each card and `rounds` rounds. Board set s is boards (s - 1) * boardsPerRound + 1 to s
// * boardsPerRound. The absent highest pair of a half-table game is 0, so the pair seated against
// it sits out; a round beyond the schedule (5½ and 6 tables may play 11 rounds, their schedule
// fills 9) seats no one. Throws std::out_of_range for pairs outside kMinHowellPairs to
// kMaxHowellPairs, rounds outside 0 to kMaxHowellRounds or boards per round outside
// kMinBoardsPerRound to kMaxBoardsPerRound.
Movement MakeHowellMovement(int pairs, int rounds, int boardsPerRound);

// The most rounds a Howell movement is made with.
inline constexpr int kMaxHowellRounds = 16;

// The boards a Howell set of `pairs` pairs is played with: a round's boards for each round, less
// one round where a pair is absent, since the set of the round it sits out goes unused. Any two
// 32-bit values multiply without overflow (a value being typed may be anywhere in that range).
constexpr long long HowellBoardsPlayed(int pairs, long long rounds, long long boardsPerRound) {
  return (rounds - (IsHalfTable(pairs) ? 1 : 0)) * boardsPerRound;
}

}  // namespace ostrana
