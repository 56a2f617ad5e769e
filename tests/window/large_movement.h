// A movement file at the bounds' size, for the window's tests of long drawings: 60 tables, 60
// rounds, 120 pairs, made at test time.
#pragma once

#include <QByteArray>

namespace ostrana::testing {

// The North-South pairs 1 to 60 stay at their tables, the East-West pairs 61 to 120 move up a
// table each round, and table t plays board (t - 1 + 2 (r - 1)) mod 120 + 1 in round r: no two
// tables of a round share a board, and no pair plays a board twice. Its guides run to more than a
// hundred pages.
inline QByteArray SixtyBySixty() {
  QByteArray text = "round,table,ns_pair,ew_pair,first_board,last_board,relay\n";
  for (int round = 1; round <= 60; ++round) {
    for (int table = 1; table <= 60; ++table) {
      const int east = 60 + (table - 1 + round - 1) % 60 + 1;
      const int board = (table - 1 + 2 * (round - 1)) % 120 + 1;
      text += QByteArray::number(round) + ',' + QByteArray::number(table) + ',' +
              QByteArray::number(table) + ',' + QByteArray::number(east) + ',' +
              QByteArray::number(board) + ',' + QByteArray::number(board) + ",0\n";
    }
  }
  return text;
}

}  // namespace ostrana::testing
