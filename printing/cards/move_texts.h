// The words for where pairs and boards go, as the table cards and the master sheet say them: in a
// round's row, once on a seat side, or once in a card's centre; in the language of the thread
// (movements/texts.h).
#pragma once

#include <string>
#include <vector>

#include "movements/movement.h"

namespace ostrana {

// Where the pair seated `seat` at `table` goes next, in a round's row: "Stay", "Stay, sit E/W"
// (the same table, the other way round), "5 E/W", "Sit out", "Sit out at 1 E/W"; "" for no move.
std::string PairMoveInRow(const PairMove& move, int table, Seat seat);

// The same told once, on the seat sides of its direction, as a Howell card tells it: "Remain
// Stationary", "Go Next to Table 5 E/W", "Remain Here and Sit E/W", "Sit Out Next at Table 1
// E/W". Short enough to keep clear of the arrows on the East and West sides.
std::string PairMoveOnSide(const PairMove& move, int table, Seat seat);

// "Go Next to Table 5": to the table, seated as its schedule says, where that changes; and "Go
// Next to Table 5 E/W", to the seat too.
std::string GoNextToTable(int table);
std::string GoNextToTable(int table, Seat seat);

// Where `table`'s boards go next, in a round's row: "7", "Stand", "1 and 8" (shared there),
// "Boards stay" (never the table's own number), or for boards that go more than one way, each way
// with its boards ("5-6 to 7", "17-18 to the stand", "1-2 stay"), one part each.
std::vector<std::string> BoardsMoveInRow(const std::vector<BoardsMove>& moves, int table);

// The same on the master sheet, under the boards, as short as a chart's cell needs: "to 7", "to
// stand", "to 1 and 8", "stay"; each way with its boards ("5-6 to 7") when they go more than one
// way.
std::vector<std::string> BoardsMoveOnSheet(const std::vector<BoardsMove>& moves, int table);

// The same told once in a card's centre when it is the same after every round: "After each round
// the boards go to Table 7.", "The boards stay at this table."
std::string BoardsMoveOnce(const BoardsMove& move, int table);

// A round's boards shared with other tables: "Shared with table 6", or with the boards named when
// only some of them are: "5-6 shared with tables 5 and 6"; and told once, "Every round the boards
// are shared with Table 6."
std::string SharedInRow(const Boards& boards, bool allOfThem, const std::vector<int>& tables);
std::string SharedOnce(const std::vector<int>& tables);

// A round's boards that come from the stand: "From the stand", or "5-6 from the stand"; and told
// once, "From round 2 on, the boards come from the stand."
std::string FromStandInRow(const Boards& boards, bool allOfThem);
std::string FromStandOnce();

// The boards at `table` where no two pairs play in a round, and where they go next (`next`, none
// after the last round): "Boards 9-12 are not played: pass them to Table 2.", "...: they stay
// here.", "...: put them on the stand.", or "Boards 9-12 are not played." alone.
std::string RestingInRow(const Boards& boards, const std::vector<BoardsMove>& next, int table);
// The boards at a table where no two pairs play that other tables play in the round: "Boards 1-3
// are played at Table 1.".
std::string PlayedAtInRow(const Boards& boards, const std::vector<int>& tables);

// What a table where no two pairs play in `round` says of its boards, as its table card and the
// guide card of a pair waiting there say it: those that other tables play ("Boards 1-3 are played
// at Table 1."), then those that rest there and where they go next (RestingInRow). None where two
// pairs play or the table holds no boards. `shared` is SharedBoardsOf(section, round), `next` the
// table's boards' moves after the round.
std::vector<std::string> IdleBoardsInRow(const Section& section, int round, int table,
                                         const std::vector<SharedBoards>& shared,
                                         const std::vector<BoardsMove>& next);

// A round after which the pairs of a line move one table further than after the others:
// "Skip: E/W pairs skip a table".
std::string SkipInRow(Seat line);

}  // namespace ostrana
