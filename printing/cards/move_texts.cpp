#include "move_texts.h"

#include <algorithm>

#include "movements/words.h"

namespace ostrana {

namespace {

std::string Place(int table, Seat seat) {
  return std::to_string(table) + " " + SeatText(seat);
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

// "7", "the stand", "1 and 8": where one way of the boards leads.
std::string Destination(const BoardsMove& move) {
  return move.kind == BoardsMove::Kind::Stand ? "the stand" : NumbersListed(move.tables);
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
  switch (move.kind) {
    case PairMove::Kind::None:
      return {};
    case PairMove::Kind::ToTable:
      if (TurnsRound(move, table, seat)) {
        return "Stay, sit " + SeatText(move.seat);
      }
      return Stays(move, table, seat) ? "Stay" : Place(move.table, move.seat);
    case PairMove::Kind::SitsOut:
      if (move.table == 0) {
        return "Sit out";
      }
      return Stays(move, table, seat) ? "Stay, sit out"
                                      : "Sit out at " + Place(move.table, move.seat);
  }
  return {};
}

std::string GoNextToTable(int table) {
  return "Go Next to Table " + std::to_string(table);
}

std::string PairMoveOnSide(const PairMove& move, int table, Seat seat) {
  switch (move.kind) {
    case PairMove::Kind::None:
      return {};
    case PairMove::Kind::ToTable:
      if (TurnsRound(move, table, seat)) {
        return "Remain Here and Sit " + SeatText(move.seat);
      }
      return Stays(move, table, seat) ? kRemainStationary
                                      : GoNextToTable(move.table) + " " + SeatText(move.seat);
    case PairMove::Kind::SitsOut:
      if (move.table == 0) {
        return "Sit Out the Next Round";
      }
      return Stays(move, table, seat) ? "Remain Here and Sit Out"
                                      : "Sit Out Next at Table " + Place(move.table, move.seat);
  }
  return {};
}

std::vector<std::string> BoardsMoveInRow(const std::vector<BoardsMove>& moves, int table) {
  if (moves.size() == 1) {
    if (BoardsStay(moves[0], table)) {
      return {"Boards stay"};
    }
    return {moves[0].kind == BoardsMove::Kind::Stand ? "Stand" : NumbersListed(moves[0].tables)};
  }
  std::vector<std::string> parts;
  for (const BoardsMove& move : moves) {
    parts.push_back(BoardsText(move.boards) +
                    (BoardsStay(move, table) ? " stay" : " to " + Destination(move)));
  }
  return parts;
}

std::vector<std::string> BoardsMoveOnSheet(const std::vector<BoardsMove>& moves, int table) {
  std::vector<std::string> parts;
  for (const BoardsMove& move : moves) {
    const std::string to = BoardsStay(move, table) ? "stay"
                           : move.kind == BoardsMove::Kind::Stand
                               ? "to stand"
                               : "to " + NumbersListed(move.tables);
    parts.push_back(moves.size() == 1 ? to : BoardsText(move.boards) + " " + to);
  }
  return parts;
}

std::string BoardsMoveOnce(const BoardsMove& move, int table) {
  if (BoardsStay(move, table)) {
    return "The boards stay at this table.";
  }
  if (move.kind == BoardsMove::Kind::Stand) {
    return "After each round the boards go to the stand.";
  }
  if (move.tables.size() == 1) {
    return "After each round the boards go to Table " + std::to_string(move.tables[0]) + ".";
  }
  return "After each round the boards go to Tables " + NumbersListed(move.tables) +
         ", which share them.";
}

std::string SharedInRow(const Boards& boards, bool allOfThem, const std::vector<int>& tables) {
  const std::string with = (tables.size() == 1 ? "table " : "tables ") + NumbersListed(tables);
  return allOfThem ? "Shared with " + with : BoardsText(boards) + " shared with " + with;
}

std::string SharedOnce(const std::vector<int>& tables) {
  return std::string("Every round the boards are shared with ") +
         (tables.size() == 1 ? "Table " : "Tables ") + NumbersListed(tables) + ".";
}

std::string RestingInRow(const Boards& boards, const std::vector<BoardsMove>& next, int table) {
  const bool one = BoardCount(boards) == 1;
  const std::string resting = one ? "Board " + BoardsText(boards) + " is not played"
                                  : "Boards " + BoardsText(boards) + " are not played";
  const std::string them = one ? "it" : "them";
  if (next.empty()) {
    return resting + ".";
  }
  if (next.size() == 1) {
    if (BoardsStay(next[0], table)) {
      return resting + ": " + (one ? "it stays" : "they stay") + " here.";
    }
    if (next[0].kind == BoardsMove::Kind::Stand) {
      return resting + ": put " + them + " on the stand.";
    }
    return resting + ": pass " + them + " to " +
           (next[0].tables.size() == 1 ? "Table " : "Tables ") + NumbersListed(next[0].tables) +
           ".";
  }
  std::string ways;
  for (const std::string& part : BoardsMoveInRow(next, table)) {
    ways += (ways.empty() ? "" : "; ") + part;
  }
  return resting + ": " + ways + ".";
}

std::string PlayedAtInRow(const Boards& boards, const std::vector<int>& tables) {
  return (BoardCount(boards) == 1 ? "Board " + BoardsText(boards) + " is played at "
                                  : "Boards " + BoardsText(boards) + " are played at ") +
         (tables.size() == 1 ? "Table " : "Tables ") + NumbersListed(tables) + ".";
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
  return allOfThem ? "From the stand" : BoardsText(boards) + " from the stand";
}

std::string SkipInRow(Seat line) {
  return "Skip: " + SeatText(line) + " pairs skip a table";
}

}  // namespace ostrana
