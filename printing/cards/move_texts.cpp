#include "move_texts.h"

#include <algorithm>

#include "movements/texts.h"
#include "movements/words.h"

namespace ostrana {

namespace {

// The seat as the card's column heads name it: "N/S", "E/W".
std::string SeatWord(Seat seat) {
  return Say(seat == Seat::NorthSouth ? Text::CardNorthSouth : Text::CardEastWest);
}

bool Stays(const PairMove& move, int table, Seat seat) {
  return move.table == table && move.seat == seat;
}

// The pair stays at its table and turns round to the other seat.
bool TurnsRound(const PairMove& move, int table, Seat seat) {
  return move.table == table && move.seat != seat;
}

// The boards go to the table they are at: the next round plays them there again.
bool BoardsStay(const BoardsMove& move, int table) {
  return move.kind == BoardsMove::Kind::ToTables && move.tables == std::vector<int>{table};
}

bool BothPairs(const TablePlay& play) {
  return play.northSouth > 0 && play.eastWest > 0;
}

// The boards of `boards` that `among` does not hold, in the order of `boards`, in ranges.
Boards OtherBoards(const Boards& boards, const Boards& among) {
  Boards others;
  for (const BoardRange& range : boards) {
    for (int board = range.first; board <= range.last; ++board) {
      if (std::any_of(among.begin(), among.end(),
                      [board](const BoardRange& r) { return r.Contains(board); })) {
        continue;
      }
      if (!others.empty() && others.back().last == board - 1) {
        others.back().last = board;
      } else {
        others.push_back({board, board});
      }
    }
  }
  return others;
}

}  // namespace

std::string PairMoveInRow(const PairMove& move, int table, Seat seat) {
  const std::string to = std::to_string(move.table);
  switch (move.kind) {
    case PairMove::Kind::None:
      return {};
    case PairMove::Kind::ToTable:
      if (TurnsRound(move, table, seat)) {
        return Say(Text::CardStaySit, {SeatWord(move.seat)});
      }
      return Stays(move, table, seat) ? Say(Text::CardStay)
                                      : Say(Text::CardPlace, {to, SeatWord(move.seat)});
    case PairMove::Kind::SitsOut:
      if (move.table == 0) {
        return Say(Text::CardSitOut);
      }
      return Stays(move, table, seat) ? Say(Text::CardStaySitOut)
                                      : Say(Text::CardSitOutAt, {to, SeatWord(move.seat)});
  }
  return {};
}

std::string GoNextToTable(int table) {
  return Say(Text::CardGoNext, {std::to_string(table)});
}

std::string GoNextToTable(int table, Seat seat) {
  return Say(Text::CardGoNextSeat, {std::to_string(table), SeatWord(seat)});
}

std::string PairMoveOnSide(const PairMove& move, int table, Seat seat) {
  switch (move.kind) {
    case PairMove::Kind::None:
      return {};
    case PairMove::Kind::ToTable:
      if (TurnsRound(move, table, seat)) {
        return Say(Text::CardRemainSit, {SeatWord(move.seat)});
      }
      return Stays(move, table, seat) ? Say(Text::CardRemainStationary)
                                      : GoNextToTable(move.table, move.seat);
    case PairMove::Kind::SitsOut:
      if (move.table == 0) {
        return Say(Text::CardSitOutNextRound);
      }
      return Stays(move, table, seat)
                 ? Say(Text::CardRemainSitOut)
                 : Say(Text::CardSitOutNextAt, {std::to_string(move.table), SeatWord(move.seat)});
  }
  return {};
}

std::vector<std::string> BoardsMoveInRow(const std::vector<BoardsMove>& moves, int table) {
  if (moves.size() == 1) {
    if (BoardsStay(moves[0], table)) {
      return {Say(Text::CardBoardsStay)};
    }
    return {moves[0].kind == BoardsMove::Kind::Stand ? Say(Text::CardBoardsToStand)
                                                     : NumbersListed(moves[0].tables)};
  }
  std::vector<std::string> parts;
  for (const BoardsMove& move : moves) {
    const std::string boards = BoardsText(move.boards);
    parts.push_back(BoardsStay(move, table) ? Say(Text::CardPartStay, {boards})
                    : move.kind == BoardsMove::Kind::Stand
                        ? Say(Text::CardPartToStand, {boards})
                        : Say(Text::CardPartTo, {boards, NumbersListed(move.tables)}));
  }
  return parts;
}

std::vector<std::string> BoardsMoveOnSheet(const std::vector<BoardsMove>& moves, int table) {
  std::vector<std::string> parts;
  for (const BoardsMove& move : moves) {
    const bool whole = moves.size() == 1;
    const std::string boards = BoardsText(move.boards);
    if (BoardsStay(move, table)) {
      parts.push_back(whole ? Say(Text::CardSheetStay) : Say(Text::CardPartStay, {boards}));
    } else if (move.kind == BoardsMove::Kind::Stand) {
      parts.push_back(whole ? Say(Text::CardSheetToStand)
                            : Say(Text::CardSheetPartToStand, {boards}));
    } else {
      const std::string tables = NumbersListed(move.tables);
      parts.push_back(whole ? Say(Text::CardSheetTo, {tables})
                            : Say(Text::CardSheetPartTo, {boards, tables}));
    }
  }
  return parts;
}

std::string BoardsMoveOnce(const BoardsMove& move, int table) {
  if (BoardsStay(move, table)) {
    return Say(Text::CardBoardsStayOnce);
  }
  if (move.kind == BoardsMove::Kind::Stand) {
    return Say(Text::CardBoardsToStandOnce);
  }
  if (move.tables.size() == 1) {
    return Say(Text::CardBoardsToTableOnce, {std::to_string(move.tables[0])});
  }
  return Say(Text::CardBoardsToTablesOnce, {NumbersListed(move.tables)});
}

std::string SharedInRow(const Boards& boards, bool allOfThem, const std::vector<int>& tables) {
  const std::string listed = NumbersListed(tables);
  const bool one = tables.size() == 1;
  if (allOfThem) {
    return Say(one ? Text::CardSharedWithTable : Text::CardSharedWithTables, {listed});
  }
  return Say(one ? Text::CardPartSharedWithTable : Text::CardPartSharedWithTables,
             {BoardsText(boards), listed});
}

std::string SharedOnce(const std::vector<int>& tables) {
  return Say(tables.size() == 1 ? Text::CardSharedOnceTable : Text::CardSharedOnceTables,
             {NumbersListed(tables)});
}

std::string FromStandOnce() {
  return Say(Text::CardFromStandOnce);
}

std::string RestingInRow(const Boards& boards, const std::vector<BoardsMove>& next, int table) {
  const int count = BoardCount(boards);
  const std::string these = BoardsText(boards);
  if (next.empty()) {
    return SayCounted(Text::CardRestingCount, count, {these});
  }
  if (next.size() == 1) {
    if (BoardsStay(next[0], table)) {
      return SayCounted(Text::CardRestingStayCount, count, {these});
    }
    if (next[0].kind == BoardsMove::Kind::Stand) {
      return SayCounted(Text::CardRestingToStandCount, count, {these});
    }
    return SayCounted(
        next[0].tables.size() == 1 ? Text::CardRestingToTableCount : Text::CardRestingToTablesCount,
        count, {these, NumbersListed(next[0].tables)});
  }
  std::string ways;
  for (const std::string& part : BoardsMoveInRow(next, table)) {
    ways += (ways.empty() ? "" : "; ") + part;
  }
  return SayCounted(Text::CardRestingWaysCount, count, {these, ways});
}

std::string PlayedAtInRow(const Boards& boards, const std::vector<int>& tables) {
  return SayCounted(
      tables.size() == 1 ? Text::CardPlayedAtTableCount : Text::CardPlayedAtTablesCount,
      BoardCount(boards), {BoardsText(boards), NumbersListed(tables)});
}

std::vector<std::string> IdleBoardsInRow(const Section& section, int round, int table,
                                         const std::vector<SharedBoards>& shared,
                                         const std::vector<BoardsMove>& next) {
  const TablePlay& play = section.At(round, table);
  std::vector<std::string> notes;
  if (BothPairs(play) || play.boards.empty()) {
    return notes;
  }
  // Boards shared with a table where two pairs play are not idle: that table plays them.
  Boards playedThere;
  for (const SharedBoards& group : shared) {
    if (std::find(group.tables.begin(), group.tables.end(), table) == group.tables.end()) {
      continue;
    }
    std::vector<int> players;
    for (int other : group.tables) {
      if (other != table && BothPairs(section.At(round, other))) {
        players.push_back(other);
      }
    }
    const Boards here = CommonBoards(group.boards, play.boards);
    if (!players.empty() && !here.empty()) {
      notes.push_back(PlayedAtInRow(here, players));
      playedThere.insert(playedThere.end(), here.begin(), here.end());
    }
  }
  const Boards resting = OtherBoards(play.boards, playedThere);
  if (!resting.empty()) {
    notes.push_back(RestingInRow(resting, next, table));
  }
  return notes;
}

std::string FromStandInRow(const Boards& boards, bool allOfThem) {
  return allOfThem ? Say(Text::CardFromStand) : Say(Text::CardPartFromStand, {BoardsText(boards)});
}

std::string SkipInRow(Seat line) {
  return Say(Text::CardSkip, {SeatWord(line)});
}

}  // namespace ostrana
