// The two-winner Mitchell movement for 3 to 18 tables: N/S pair t stays at table t, the E/W pairs
// move up one table each round and the boards down one. Its section says its two winners.
#pragma once

#include <string>

#include "movements/movement.h"
#include "movements/movement_tables.h"

namespace ostrana {

// With an even number of tables the plain movement would bring E/W pairs back to boards they
// have played: they skip one table once, halfway (one round fewer than tables), or two tables
// share one set of boards and one set rests on a stand each round (as many rounds as tables).
enum class EvenTables { Skip, Relay };

// A Mitchell movement needs three tables at the least (two have none); at the most, the Mitchell
// cards' own most.
inline constexpr int kMinMitchellMovementTables = 3;
inline constexpr int kMaxMitchellMovementTables = kMaxMitchellTables;
inline constexpr int kDefaultMitchellBoardsPerRound = 3;

// Whether the movement of `tables` tables has an even-table form to choose: Skip or Relay.
constexpr bool HasEvenTableForm(int tables) {
  return tables % 2 == 0 && tables >= kMinMitchellMovementTables;
}

// The name of the movement of `tables` tables, which heads its guides: "9 Table Mitchell
// Movement".
std::string MitchellSetTitle(int tables);

// The rounds of the whole movement.
int MitchellRounds(int tables, EvenTables even);

// The movement, cut to `rounds` (1 to MitchellRounds) with `boardsPerRound` boards a round (1 to
// 10), in one section named `section`. std::out_of_range for a value outside its bounds.
Movement MakeMitchellMovement(int tables, int rounds, int boardsPerRound, EvenTables even,
                              const std::string& section = "A");

// The same rule for any number of tables from 3 on (the library's Mitchell goes to 30), unchecked
// but for rounds and boards per round.
int MitchellRuleRounds(int tables, EvenTables even);
Movement MakeMitchellByRule(int tables, int rounds, int boardsPerRound, EvenTables even,
                            const std::string& section);

}  // namespace ostrana
