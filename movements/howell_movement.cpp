#include "movements/howell_movement.h"

#include <algorithm>
#include <utility>

#include "movements/howell_schedules.h"
#include "movements/movement_tables.h"
#include "movements/texts.h"

namespace ostrana {

std::string HowellTablesTitle(int pairs) {
  return Say(Text::LibraryTablesTitle, {HowellTablesLabel(pairs)});
}

std::string HowellSetTitle(int pairs) {
  return Say(Text::LibraryHowellSetTitle, {HowellTablesLabel(pairs)});
}

Movement MakeHowellMovement(int pairs, int rounds, int boardsPerRound) {
  HowellConfigOf(pairs);
  CheckRange(Text::LibraryRoundsToPlay, rounds, 0, kMaxHowellRounds);
  CheckRange(Text::LibraryBoardsPerRound, boardsPerRound, kMinBoardsPerRound, kMaxBoardsPerRound);

  const int tables = HowellTables(pairs);
  const int absentPair = IsHalfTable(pairs) ? pairs + 1 : 0;
  Section section = Section::Empty("A", tables, rounds);
  section.winners = 1;
  const int scheduled = std::min(rounds, ScheduleLength(pairs));
  for (int r = 1; r <= scheduled; ++r) {
    for (int table = 1; table <= tables; ++table) {
      const ScheduledPlay play = SchedulePlay(pairs, table, r);
      TablePlay& t = section.At(r, table);
      t.northSouth = play.northSouth == absentPair ? 0 : play.northSouth;
      t.eastWest = play.eastWest == absentPair ? 0 : play.eastWest;
      const int first = (play.boardSet - 1) * boardsPerRound + 1;
      t.boards = {{first, first + boardsPerRound - 1}};
    }
  }
  Movement movement;
  movement.sections.push_back(std::move(section));
  return movement;
}

}  // namespace ostrana
