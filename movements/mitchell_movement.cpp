#include "movements/mitchell_movement.h"

#include "movements/movement_tables.h"

namespace ostrana {

namespace {

// 1 to n for any whole number, counting round in a cycle of n.
int Cycle(int value, int n) {
  return ((value - 1) % n + n) % n + 1;
}

// Share-and-relay: the places the board sets travel through, in the order the E/W pairs meet
// them. Tables 1 to T/2 are places 0 to T/2 - 1, the relay stand between tables T/2 and T/2 + 1
// is place T/2, tables T/2 + 1 to T - 1 are places T/2 + 1 to T - 1, and table T shares place 0
// with table 1. Round 1 puts set p + 1 at place p: sets 1 to T/2 on tables 1 to T/2, the next on
// the stand, the rest on the tables that follow, and table T shares set 1 with table 1.
int RelayPlace(int table, int tables) {
  if (table == tables) {
    return 0;
  }
  return table <= tables / 2 ? table - 1 : table;
}

}  // namespace

std::string MitchellSetTitle(int tables) {
  return Say(Text::LibraryMitchellSetTitle, {std::to_string(tables)});
}

int MitchellRounds(int tables, EvenTables even) {
  CheckRange(Text::LibraryMitchellTables, tables, kMinMitchellMovementTables,
             kMaxMitchellMovementTables);
  return MitchellRuleRounds(tables, even);
}

int MitchellRuleRounds(int tables, EvenTables even) {
  if (tables % 2 == 1) {
    return tables;
  }
  return even == EvenTables::Skip ? tables - 1 : tables;
}

Movement MakeMitchellMovement(int tables, int rounds, int boardsPerRound, EvenTables even,
                              const std::string& section) {
  CheckRange(Text::LibraryMitchellTables, tables, kMinMitchellMovementTables,
             kMaxMitchellMovementTables);
  return MakeMitchellByRule(tables, rounds, boardsPerRound, even, section);
}

Movement MakeMitchellByRule(int tables, int rounds, int boardsPerRound, EvenTables even,
                            const std::string& section) {
  const int most = MitchellRuleRounds(tables, even);
  CheckRange(Text::LibraryRounds, rounds, 1, most);
  CheckRange(Text::LibraryBoardsPerRound, boardsPerRound, kMinBoardsPerRound, kMaxBoardsPerRound);

  const bool relay = tables % 2 == 0 && even == EvenTables::Relay;
  const bool skip = tables % 2 == 0 && even == EvenTables::Skip;
  Section s = Section::Empty(section.empty() ? "A" : section, tables, rounds);
  s.winners = 2;
  for (int r = 1; r <= rounds; ++r) {
    // The E/W pairs move up one table a round, and once more after round T/2 with a skip.
    const int moved = r - 1 + (skip && r > tables / 2 ? 1 : 0);
    for (int t = 1; t <= tables; ++t) {
      TablePlay& play = s.At(r, t);
      play.northSouth = t;
      play.eastWest = Cycle(t - moved, tables);
      // The boards move down one table (or place) a round.
      const int set = relay ? RelayPlace(t, tables) + r : Cycle(t + r - 1, tables);
      const int first = (Cycle(set, tables) - 1) * boardsPerRound + 1;
      play.boards = {{first, first + boardsPerRound - 1}};
    }
  }
  Movement movement;
  movement.sections.push_back(std::move(s));
  return movement;
}

}  // namespace ostrana
