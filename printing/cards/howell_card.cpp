#include "howell_card.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "move_texts.h"
#include "movement_card.h"
#include "movements/howell_movement.h"
#include "movements/movement_tables.h"
#include "movements/texts.h"

namespace ostrana {

namespace {

// The seat of `pair` at the table in the round, if it sits there.
std::optional<Seat> SeatOf(const TablePlay& play, int pair) {
  if (play.northSouth == pair) {
    return Seat::NorthSouth;
  }
  if (play.eastWest == pair) {
    return Seat::EastWest;
  }
  return std::nullopt;
}

[[noreturn]] void NotToldOnce(int table) {
  throw std::invalid_argument(Say(Text::CardNotToldOnce, {std::to_string(table)}));
}

}  // namespace

HowellCards::HowellCards(const Section& section, int roundsShown)
    : whole_(section), roundsShown_(roundsShown) {
  tablesTitle_ =
      Say(Text::TitleHowellTables, {HowellTablesLabel(static_cast<int>(PairsOf(section).size()))});
  // The full Howell numbers its pairs 1 to 2T: the absent pair of a half table is 2T.
  const int absent = 2 * section.tables;
  for (TablePlay& play : whole_.plays) {
    if ((play.northSouth == 0) != (play.eastWest == 0)) {
      (play.northSouth == 0 ? play.northSouth : play.eastWest) = absent;
    }
  }
  const auto tables = static_cast<std::size_t>(whole_.tables);
  for (int r = 1; r <= whole_.rounds; ++r) {
    std::vector<bool> shared(tables + 1, false);
    for (const SharedBoards& group : SharedBoardsOf(whole_, r)) {
      for (const int t : group.tables) {
        shared[static_cast<std::size_t>(t)] = true;
      }
    }
    sharedAt_.push_back(std::move(shared));
  }

  std::vector<std::vector<TableMoves>> moves;  // after rounds 1 to the last but one
  for (int r = 1; r < whole_.rounds; ++r) {
    moves.push_back(MovesAfter(whole_, r));
  }
  for (int t = 1; t <= whole_.tables; ++t) {
    // The pair that sits at the table in every round, if one does, on the sides of the
    // direction it sits in the first round.
    int stationary = 0;
    for (const int pair : {whole_.At(1, t).northSouth, whole_.At(1, t).eastWest}) {
      bool everyRound = pair != 0;
      for (int r = 2; r <= whole_.rounds && everyRound; ++r) {
        everyRound = SeatOf(whole_.At(r, t), pair).has_value();
      }
      if (everyRound) {
        stationary = pair;
      }
    }
    std::array<std::string, 2> sides;
    for (const Seat direction : {Seat::NorthSouth, Seat::EastWest}) {
      std::string& side = sides[direction == Seat::NorthSouth ? 0 : 1];
      if (stationary != 0 && SeatOf(whole_.At(1, t), stationary) == direction) {
        bool switches = false;
        for (int r = 2; r <= whole_.rounds; ++r) {
          switches = switches || SeatOf(whole_.At(r, t), stationary) != direction;
        }
        side = Say(switches ? Text::CardStaySwitchingSeats : Text::CardRemainStationary);
        continue;
      }
      // The moving pair of this direction's sides: beside a stationary pair, whichever seat it
      // takes; else the pair seated in the direction.
      std::optional<int> to;
      std::optional<Seat> toSeat;
      bool seatChanges = false;
      for (std::size_t r = 0; r < moves.size(); ++r) {
        const TablePlay& play = whole_.At(static_cast<int>(r) + 1, t);
        Seat seat = direction;
        if (stationary != 0) {
          seat = SeatOf(play, stationary) == Seat::NorthSouth ? Seat::EastWest : Seat::NorthSouth;
        }
        const TableMoves& table = moves[r][static_cast<std::size_t>(t - 1)];
        const PairMove& move = seat == Seat::NorthSouth ? table.northSouth : table.eastWest;
        if (move.kind == PairMove::Kind::None) {
          continue;
        }
        if (move.table == 0 || (to && *to != move.table)) {
          NotToldOnce(t);
        }
        to = move.table;
        seatChanges = seatChanges || (toSeat && *toSeat != move.seat);
        toSeat = move.seat;
      }
      if (!to) {
        NotToldOnce(t);
      }
      side = seatChanges ? GoNextToTable(*to) : GoNextToTable(*to, *toSeat);
    }
    sides_.push_back(sides);
  }
}

HowellCard HowellCards::CardOf(int table) const {
  HowellCard card;
  card.tablesTitle = tablesTitle_;
  card.sides = sides_.at(static_cast<std::size_t>(table - 1));
  card.rows.push_back({ColumnHeading(CardColumn::Round), ColumnHeading(CardColumn::NorthSouth),
                       ColumnHeading(CardColumn::EastWest),
                       ColumnHeading(CardColumn::BoardsPlayed)});
  for (int r = 1; r <= roundsShown_; ++r) {
    HowellCardRow row;
    row[0] = std::to_string(r);
    if (r <= whole_.rounds) {
      const TablePlay& play = whole_.At(r, table);
      row[1] = std::to_string(play.northSouth);
      row[2] = std::to_string(play.eastWest);
      row[3] = BoardsText(play.boards);
      if (sharedAt_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(table)]) {
        row[3] = Say(Text::CardRelayBoards, {row[3]});
      }
    }
    card.rows.push_back(row);
  }
  return card;
}

}  // namespace ostrana
