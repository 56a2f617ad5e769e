#include "movements/movement.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "board_set.h"
#include "movements/movement_tables.h"
#include "movements/texts.h"
#include "section_index.h"

namespace ostrana {

namespace {

void CheckRound(const Section& section, int round) {
  CheckRange(Text::LibraryRound, round, 1, section.rounds);
}

}  // namespace

std::string RangeText(const BoardRange& range) {
  return range.first == range.last ? std::to_string(range.first)
                                   : std::to_string(range.first) + "-" + std::to_string(range.last);
}

std::string BoardsText(const Boards& boards) {
  std::string text;
  for (const BoardRange& range : boards) {
    if (!text.empty()) {
      text += ", ";
    }
    text += RangeText(range);
  }
  return text;
}

int BoardCount(const Boards& boards) {
  int count = 0;
  for (const BoardRange& range : boards) {
    count += range.last - range.first + 1;
  }
  return count;
}

Boards CommonBoards(const Boards& boards, const Boards& among) {
  BoardSet held;
  held.Add(among);
  Boards common;
  for (const BoardRange& range : boards) {
    for (int board = range.first; board <= range.last; ++board) {
      if (held.Contains(board)) {
        Append(common, board);
      }
    }
  }
  return common;
}

std::string SeatText(Seat seat) {
  return Say(seat == Seat::NorthSouth ? Text::LibraryNorthSouth : Text::LibraryEastWest);
}

Section Section::Empty(std::string name, int tables, int rounds) {
  Section section;
  section.name = std::move(name);
  section.tables = std::max(tables, 0);
  section.rounds = std::max(rounds, 0);
  section.plays.resize(static_cast<std::size_t>(section.tables) * section.rounds);
  return section;
}

void Section::ThrowOutside(int round, int table) const {
  CheckRange(Text::LibraryRound, round, 1, rounds);
  CheckRange(Text::LibraryTable, table, 1, tables);
  throw std::out_of_range(
      Say(Text::LibraryPlayMissing, {std::to_string(round), std::to_string(table)}));
}

std::optional<NumberedApart> InferredNumberingApart(const Section& section) {
  std::vector<int> northSouthAt;  // by pair number: the table of the N/S pair in this round
  std::optional<NumberedApart> firstAgainstItself;
  bool anyPlay = false;
  bool everyPlayOneNumber = true;
  for (int r = 1; r <= section.rounds; ++r) {
    int highest = 0;
    for (int t = 1; t <= section.tables; ++t) {
      highest = std::max(highest, section.At(r, t).northSouth);
    }
    northSouthAt.assign(static_cast<std::size_t>(highest) + 1, 0);
    for (int t = 1; t <= section.tables; ++t) {
      const TablePlay& play = section.At(r, t);
      if (play.northSouth > 0) {
        northSouthAt[static_cast<std::size_t>(play.northSouth)] = t;
      }
    }
    std::optional<NumberedApart> apart;  // the lowest number in both lines, at two tables
    for (int t = 1; t <= section.tables; ++t) {
      const TablePlay& play = section.At(r, t);
      if (play.eastWest > 0 && play.eastWest <= highest) {
        const int at = northSouthAt[static_cast<std::size_t>(play.eastWest)];
        if (at != 0 && at != t && (!apart || play.eastWest < apart->pair)) {
          apart = NumberedApart{play.eastWest, r, at, t};
        }
      }
      if (play.northSouth > 0 && play.eastWest > 0) {
        anyPlay = true;
        everyPlayOneNumber = everyPlayOneNumber && play.northSouth == play.eastWest;
        if (everyPlayOneNumber && !firstAgainstItself) {
          firstAgainstItself = NumberedApart{play.northSouth, r, t, t};
        }
      }
    }
    if (apart) {
      return apart;
    }
  }
  // A Mitchell's first round alone seats N/S pair t against E/W pair t at every table: in a
  // one-winner reading every pair would play itself.
  if (anyPlay && everyPlayOneNumber) {
    return firstAgainstItself;
  }
  return std::nullopt;
}

bool IsTwoWinner(const Section& section) {
  if (section.winners) {
    return *section.winners == 2;
  }
  return InferredNumberingApart(section).has_value();
}

std::string PairName(const PairId& pair, bool twoWinner) {
  return twoWinner
             ? Say(Text::LibraryPairOfALine, {std::to_string(pair.number), SeatText(pair.line)})
             : std::to_string(pair.number);
}

std::vector<PairId> PairsOf(const Section& section) {
  const PairKeys keys = KeysOf(section);
  std::vector<bool> seen(static_cast<std::size_t>(keys.Size()), false);
  for (const TablePlay& play : section.plays) {
    for (const auto& [number, seat] :
         {std::pair{play.northSouth, Seat::NorthSouth}, std::pair{play.eastWest, Seat::EastWest}}) {
      if (number > 0) {
        seen[static_cast<std::size_t>(keys.Key(number, seat))] = true;
      }
    }
  }
  std::vector<PairId> pairs;
  for (int number = 1; number <= keys.highest; ++number) {
    if (seen[static_cast<std::size_t>(keys.Key(number, Seat::NorthSouth))]) {
      pairs.push_back(keys.Id(number, Seat::NorthSouth));
    }
  }
  if (keys.twoWinner) {
    for (int number = 1; number <= keys.highest; ++number) {
      if (seen[static_cast<std::size_t>(keys.Key(number, Seat::EastWest))]) {
        pairs.push_back(keys.Id(number, Seat::EastWest));
      }
    }
  }
  return pairs;
}

std::vector<Route> RoutesOf(const Section& section) {
  const PairKeys keys = KeysOf(section);
  std::vector<Route> routes;
  std::vector<int> routeOf(static_cast<std::size_t>(keys.Size()), -1);
  for (const PairId& pair : PairsOf(section)) {
    routeOf[static_cast<std::size_t>(keys.Key(pair.number, pair.line))] =
        static_cast<int>(routes.size());
    Route route;
    route.pair = pair;
    for (int r = 1; r <= section.rounds; ++r) {
      RouteStep step;
      step.round = r;
      step.kind = RouteStep::Kind::SitsOut;  // until a table seats it
      route.rounds.push_back(std::move(step));
    }
    routes.push_back(std::move(route));
  }

  std::vector<int> holders(static_cast<std::size_t>(HighestBoard(section)) + 1, 0);
  for (int r = 1; r <= section.rounds; ++r) {
    if (!AnyoneSeated(section, r)) {
      for (Route& route : routes) {
        route.rounds[r - 1].kind = RouteStep::Kind::NoPlay;
      }
      continue;
    }
    const std::vector<bool> sharing = SharingTables(section, r, holders);
    for (int t = 1; t <= section.tables; ++t) {
      const TablePlay& play = section.At(r, t);
      for (const auto& [number, seat, against] :
           {std::tuple{play.northSouth, Seat::NorthSouth, play.eastWest},
            std::tuple{play.eastWest, Seat::EastWest, play.northSouth}}) {
        if (number <= 0) {
          continue;
        }
        RouteStep& step = routes[static_cast<std::size_t>(
                                     routeOf[static_cast<std::size_t>(keys.Key(number, seat))])]
                              .rounds[r - 1];
        step.table = t;
        step.seat = seat;
        if (against > 0) {
          const Seat other = seat == Seat::NorthSouth ? Seat::EastWest : Seat::NorthSouth;
          step.kind = RouteStep::Kind::Plays;
          step.opponent = keys.Id(against, other);
          step.boards = play.boards;
          step.shared = sharing[static_cast<std::size_t>(t)];
        }
      }
    }
  }
  return routes;
}

std::vector<SharedBoards> SharedBoardsOf(const Section& section, int round) {
  CheckRound(section, round);
  int highestBoard = 0;
  for (int t = 1; t <= section.tables; ++t) {
    for (const BoardRange& range : section.At(round, t).boards) {
      highestBoard = std::max(highestBoard, range.last);
    }
  }
  const BoardHolders holders(section, round, highestBoard);
  // The boards of each group of tables, in the order of their lowest board; groups are few.
  std::vector<SharedBoards> shared;
  for (int board = 0; board <= highestBoard; ++board) {
    const std::span<const int> tables = holders.Of(board);
    if (tables.size() < 2) {
      continue;
    }
    const auto group = std::find_if(shared.begin(), shared.end(), [&](const SharedBoards& s) {
      return std::equal(tables.begin(), tables.end(), s.tables.begin(), s.tables.end());
    });
    if (group == shared.end()) {
      shared.push_back({{{board, board}}, std::vector<int>(tables.begin(), tables.end())});
    } else {
      Append(group->boards, board);
    }
  }
  return shared;
}

Boards StandBoardsOf(const Section& section, int round) {
  CheckRound(section, round);
  // One mark a board, 1 in play, 2 at a table this round: a pass over every play of the section
  // with nothing but stores in it.
  std::vector<unsigned char> mark;
  auto markAll = [&mark](const Boards& boards, unsigned char value) {
    for (const BoardRange& range : boards) {
      const int first = std::max(range.first, 0);
      if (range.last < first) {
        continue;
      }
      if (static_cast<std::size_t>(range.last) >= mark.size()) {
        mark.resize(static_cast<std::size_t>(range.last) + 1, 0);
      }
      std::fill(mark.begin() + first, mark.begin() + range.last + 1, value);
    }
  };
  for (const TablePlay& play : section.plays) {
    markAll(play.boards, 1);
  }
  for (int t = 1; t <= section.tables; ++t) {
    markAll(section.At(round, t).boards, 2);
  }
  Boards resting;
  for (std::size_t board = 0; board < mark.size(); ++board) {
    if (mark[board] == 1) {
      Append(resting, static_cast<int>(board));
    }
  }
  return resting;
}

std::vector<TableMoves> MovesAfter(const Section& section, int round) {
  CheckRound(section, round);
  std::vector<TableMoves> moves(static_cast<std::size_t>(section.tables));
  int lastSeated = 0;
  for (int r = section.rounds; r > round && lastSeated == 0; --r) {
    if (AnyoneSeated(section, r)) {
      lastSeated = r;
    }
  }
  if (lastSeated == 0) {
    return moves;  // nothing is played after this round
  }
  const int next = round + 1;

  // Where each pair sits in the next round. Only the pairs and boards of the two rounds are
  // looked up, so the keys and the boards need room for theirs alone.
  int highestPair = 0;
  int highestBoard = 0;
  for (const int r : {round, next}) {
    for (int t = 1; t <= section.tables; ++t) {
      const TablePlay& play = section.At(r, t);
      highestPair = std::max({highestPair, play.northSouth, play.eastWest});
      for (const BoardRange& range : play.boards) {
        highestBoard = std::max(highestBoard, range.last);
      }
    }
  }
  const PairKeys keys{IsTwoWinner(section), highestPair};
  struct Place {
    int table = 0;
    Seat seat = Seat::NorthSouth;
    bool plays = false;
  };
  std::vector<Place> placeOf(static_cast<std::size_t>(keys.Size()));
  for (int t = 1; t <= section.tables; ++t) {
    const TablePlay& play = section.At(next, t);
    const bool plays = play.northSouth > 0 && play.eastWest > 0;
    if (play.northSouth > 0) {
      placeOf[static_cast<std::size_t>(keys.Key(play.northSouth, Seat::NorthSouth))] = {
          t, Seat::NorthSouth, plays};
    }
    if (play.eastWest > 0) {
      placeOf[static_cast<std::size_t>(keys.Key(play.eastWest, Seat::EastWest))] = {
          t, Seat::EastWest, plays};
    }
  }
  auto moveOf = [&](int number, Seat seat) {
    PairMove move;
    if (number <= 0) {
      return move;
    }
    // A one-winner section's pair has one key whichever way it sits next.
    const Place* place = &placeOf[static_cast<std::size_t>(keys.Key(number, seat))];
    move.kind =
        place->table != 0 && place->plays ? PairMove::Kind::ToTable : PairMove::Kind::SitsOut;
    move.table = place->table;
    move.seat = place->seat;
    return move;
  };

  const BoardHolders holders(section, next, highestBoard);
  for (int t = 1; t <= section.tables; ++t) {
    const TablePlay& play = section.At(round, t);
    TableMoves& table = moves[static_cast<std::size_t>(t - 1)];
    table.northSouth = moveOf(play.northSouth, Seat::NorthSouth);
    table.eastWest = moveOf(play.eastWest, Seat::EastWest);
    for (const BoardRange& range : play.boards) {
      for (int board = std::max(range.first, 0); board <= range.last; ++board) {
        const std::span<const int> to = holders.Of(board);
        const BoardsMove::Kind kind =
            to.empty() ? BoardsMove::Kind::Stand : BoardsMove::Kind::ToTables;
        if (!table.boards.empty() && table.boards.back().kind == kind &&
            std::equal(to.begin(), to.end(), table.boards.back().tables.begin(),
                       table.boards.back().tables.end())) {
          Append(table.boards.back().boards, board);
        } else {
          table.boards.push_back({kind, {{board, board}}, std::vector<int>(to.begin(), to.end())});
        }
      }
    }
  }
  return moves;
}

std::vector<int> EmptyTablesOf(const Section& section) {
  std::vector<int> empty;
  for (int t = 1; t <= section.tables; ++t) {
    bool seated = false;
    for (int r = 1; r <= section.rounds && !seated; ++r) {
      const TablePlay& play = section.At(r, t);
      seated = play.northSouth != 0 || play.eastWest != 0;
    }
    if (!seated) {
      empty.push_back(t);
    }
  }
  return empty;
}

Movement FirstRounds(const Movement& movement, int rounds) {
  Movement first;
  for (const Section& section : movement.sections) {
    Section cut = Section::Empty(section.name, section.tables, rounds);
    const int kept = std::clamp(rounds, 0, section.rounds);
    std::copy_n(section.plays.begin(), static_cast<std::size_t>(kept) * section.tables,
                cut.plays.begin());
    cut.winners = section.winners;
    first.sections.push_back(std::move(cut));
  }
  return first;
}

}  // namespace ostrana
