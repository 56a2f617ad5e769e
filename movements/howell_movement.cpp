#include "movements/howell_movement.h"

#include <algorithm>
#include <map>

#include "movements/howell_schedules.h"
#include "movements/movement_tables.h"

namespace ostrana {

std::string HowellTablesTitle(int howellIndex) {
  return HowellTableLabelAt(howellIndex) + " Table";
}

std::string HowellSetTitle(int howellIndex) {
  return HowellTablesTitle(howellIndex) + " " + kHowellMovementTitle;
}

HowellMovement MakeHowellMovement(int howellIndex, int roundsToPlay, int boardsPerRound) {
  const HowellConfig& config = HowellConfigAt(howellIndex);
  CheckRange("Rounds to play", roundsToPlay, 0, kScheduleRows - 1);
  CheckRange("Boards per round", boardsPerRound, kMinBoardsPerRound, kMaxBoardsPerRound);

  HowellMovement movement;
  movement.howellIndex = howellIndex;
  movement.roundsToPlay = roundsToPlay;
  movement.boardsPerRound = boardsPerRound;
  movement.tables = config.Cards;
  movement.pairs = 2 * config.Cards;
  movement.absentPair = config.HalfTable != 0 ? movement.pairs : 0;
  movement.scheduleRounds = ScheduleLength(howellIndex);

  const int rounds = std::min(roundsToPlay, movement.scheduleRounds);
  for (int r = 1; r <= rounds; ++r) {
    MovementRound round;
    round.round = r;
    for (int table = 1; table <= movement.tables; ++table) {
      const ScheduledPlay play = SchedulePlay(howellIndex, table, r);
      TableRound t;
      t.table = table;
      t.northSouth = play.northSouth == movement.absentPair ? 0 : play.northSouth;
      t.eastWest = play.eastWest == movement.absentPair ? 0 : play.eastWest;
      t.boardSet = play.boardSet;
      t.firstBoard = (play.boardSet - 1) * boardsPerRound + 1;
      t.lastBoard = t.firstBoard + boardsPerRound - 1;
      t.relay = play.relay;
      t.boards = BoardsCellText(play.boardSet, boardsPerRound, play.relay);
      if (t.northSouth == 0) {
        round.sitsOut = t.eastWest;
      } else if (t.eastWest == 0) {
        round.sitsOut = t.northSouth;
      }
      round.tables.push_back(std::move(t));
    }
    movement.rounds.push_back(std::move(round));
  }
  return movement;
}

std::vector<PairRoute> PairRoutes(const HowellMovement& movement) {
  std::vector<PairRoute> routes;
  for (int pair = 1; pair <= movement.pairs; ++pair) {
    if (!movement.IsPresent(pair)) {
      continue;
    }
    PairRoute route;
    route.pair = pair;
    for (int r = 1; r <= movement.roundsToPlay; ++r) {
      RouteRound step;
      step.round = r;
      step.kind = RouteRound::Kind::BeyondSchedule;
      if (r <= static_cast<int>(movement.rounds.size())) {
        for (const TableRound& t : movement.rounds[r - 1].tables) {
          if (t.northSouth != pair && t.eastWest != pair) {
            continue;
          }
          const Seat seat = t.northSouth == pair ? Seat::NorthSouth : Seat::EastWest;
          const int opponent = seat == Seat::NorthSouth ? t.eastWest : t.northSouth;
          if (opponent == 0) {
            step.kind = RouteRound::Kind::SitsOut;
          } else {
            step.kind = RouteRound::Kind::Plays;
            step.table = t.table;
            step.seat = seat;
            step.opponent = opponent;
            step.boards = t.boards;
          }
          break;
        }
      }
      route.rounds.push_back(std::move(step));
    }
    routes.push_back(std::move(route));
  }
  return routes;
}

MovementProof ProveMovement(const HowellMovement& movement) {
  std::map<Meeting, int> meetings;
  std::map<int, std::map<int, int>> playsOfSet;  // set -> pair -> times played
  std::map<int, int> tablePlaysOfSet;
  for (const MovementRound& round : movement.rounds) {
    for (const TableRound& t : round.tables) {
      if (!movement.IsPresent(t.northSouth) || !movement.IsPresent(t.eastWest)) {
        continue;  // nobody plays at the absent pair's table
      }
      ++meetings[{std::min(t.northSouth, t.eastWest), std::max(t.northSouth, t.eastWest)}];
      ++tablePlaysOfSet[t.boardSet];
      ++playsOfSet[t.boardSet][t.northSouth];
      ++playsOfSet[t.boardSet][t.eastWest];
    }
  }

  MovementProof proof;
  for (int a = 1; a <= movement.pairs; ++a) {
    if (!movement.IsPresent(a)) {
      continue;
    }
    OpponentCount count{a, 0};
    for (int b = 1; b <= movement.pairs; ++b) {
      if (b == a || !movement.IsPresent(b)) {
        continue;
      }
      const Meeting m{std::min(a, b), std::max(a, b)};
      const auto it = meetings.find(m);
      if (it != meetings.end()) {
        ++count.opponents;
      } else if (a < b) {
        proof.neverMeet.push_back(m);
      }
    }
    proof.opponents.push_back(count);
  }
  for (const auto& [meeting, times] : meetings) {
    if (times > 1) {
      proof.metTwice.push_back(meeting);
    }
  }
  for (int set = 1; set <= movement.scheduleRounds; ++set) {
    BoardSetPlays plays;
    plays.set = set;
    plays.boards = BoardRangeText(set, movement.boardsPerRound);
    plays.plays = tablePlaysOfSet[set];
    for (const auto& [pair, times] : playsOfSet[set]) {
      if (times > 1) {
        plays.pairsTwice.push_back(pair);
      }
    }
    proof.boardSets.push_back(std::move(plays));
  }
  return proof;
}

std::string MovementFileText(const HowellMovement& movement) {
  std::string text = "round,table,ns_pair,ew_pair,first_board,last_board,relay\n";
  for (const MovementRound& round : movement.rounds) {
    for (const TableRound& t : round.tables) {
      for (int value : {round.round, t.table, t.northSouth, t.eastWest, t.firstBoard}) {
        text += std::to_string(value);
        text += ',';
      }
      text += std::to_string(t.lastBoard);
      text += t.relay ? ",1\n" : ",0\n";
    }
  }
  return text;
}

}  // namespace ostrana
