// What a movement's table card carries, worked out from the movement before anything is drawn:
// the table's rounds, where its pairs and boards go next, and what is told once.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "movements/movement.h"

namespace ostrana {

// The columns of a card's grid: the four of every card, then those of the moves that are not the
// same after every round.
enum class CardColumn {
  Round,
  NorthSouth,
  EastWest,
  BoardsPlayed,
  NorthSouthNext,
  EastWestNext,
  BoardsNext,
};

// "Round", "N/S", "E/W", "Boards"; the three moves stand under NextRoundHeading(), "Next", where
// the pairs and the boards go for the next round.
std::string ColumnHeading(CardColumn column);
std::string NextRoundHeading();
bool IsMoveColumn(CardColumn column);
// One cell: its parts. The boards played, range by range, share a line where the column has
// room; every other part has a line of its own.
using CardCell = std::vector<std::string>;

struct CardRow {
  std::vector<CardCell> cells;     // one per column
  std::vector<std::string> notes;  // what else the round has to say, under its cells

  friend bool operator==(const CardRow&, const CardRow&) = default;
};

struct MovementCard {
  int table = 0;
  std::string title;
  std::string section;               // "Section B"; empty when the movement does not name it
  std::string corner;                // the corners' number: "5", or "B5" in a game of sections
  std::array<std::string, 2> sides;  // what the N/S seat sides and the E/W seat sides say
  std::vector<std::string> notes;    // told once in the centre, each a sentence
  std::vector<CardColumn> columns;
  std::vector<CardRow> rows;  // a row per round

  friend bool operator==(const MovementCard&, const MovementCard&) = default;
};

// "Section B" when the movement's pages name their sections (it has more than one, or its one
// section is not A), else "".
std::string SectionWords(const Movement& movement, const Section& section);

// What the corners of a table's card give: its number, after the section's name in a game of
// more than one section, so that two tables of one number in one room are told apart ("B5").
std::string CornerText(const Movement& movement, const Section& section, int table);

// The cards of one section, from its moves worked out once for all its tables.
class SectionCards {
 public:
  // `section` is one of `movement`'s; both outlive the cards.
  SectionCards(const Movement& movement, const Section& section, std::string title);
  MovementCard CardOf(int table) const;

 private:
  const TableMoves& MovesOf(int round, int table) const;
  // Tells on the card's seat sides each direction's move that is the same after every round;
  // gives whether each one's move changes, to be given round by round.
  std::vector<bool> TellPairMoves(int table, MovementCard& card) const;
  // Tells once in the card's centre where the boards go when that is the same after every
  // round; gives whether it changes.
  bool TellBoardsMove(int table, MovementCard& card) const;

  const Movement* movement_;
  const Section* section_;
  std::string title_;
  std::string sectionWords_;
  std::vector<std::vector<TableMoves>> moves_;  // after each round, by table
  std::vector<std::vector<SharedBoards>> shared_;
  std::vector<Boards> stand_;
  std::vector<std::array<bool, 2>> skips_;  // after each round, by line: a skip
};

}  // namespace ostrana
