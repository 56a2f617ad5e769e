// Movements built here from the constructions directors' references publish, for the tests of the
// pages printed from a movement: the complete 15-table Howell, Mitchells with a skip and with a
// share-and-relay for any number of tables, a game of two sections, and one at the movement's
// bounds. Each is built from its own rule, not by the program.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "movements/movement.h"
#include "movements/movement_file.h"

namespace ostrana::testing {

// The complete Howell for 15 tables: 30 pairs, 29 rounds, 29 sets of `boardsPerSet` boards, 15 in
// play each round and 14 resting on relay stands. The published construction: 29 places in a
// circle, pair 30 seated for good at the first; after each round every other pair moves to the
// place the pair numbered one below it has left (pair 1 to that of pair 29), and the boards move
// down one place, so a place without a table is a relay stand. The first round, place by place
// (R a relay), N/S pair first; the tables are the places that have pairs, numbered in order:
inline constexpr const char* kFifteenTableHowellStart =
    "30-1 27-4 29-2 21-10 28-3 17-14 19-12 22-9 18-13 26-5 R R R R 25-6 23-8 R R R R 24-7 "
    "R R R R 16-15 20-11 R R";

inline Movement FifteenTableHowell(int boardsPerSet = 2) {
  constexpr int kPlaces = 29;
  struct Place {
    int northSouth = 0;
    int eastWest = 0;
  };
  std::vector<Place> places;
  std::string text = kFifteenTableHowellStart;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string word = text.substr(start, end - start);
    Place place;
    if (word != "R") {
      const std::size_t dash = word.find('-');
      place = {std::stoi(word.substr(0, dash)), std::stoi(word.substr(dash + 1))};
    }
    places.push_back(place);
    start = end + 1;
  }
  auto moved = [](int pair, int round) {
    return pair == 30 ? 30 : (pair - 1 + round - 1) % kPlaces + 1;
  };
  Section s = Section::Empty("A", 15, kPlaces);
  for (int r = 1; r <= kPlaces; ++r) {
    int table = 0;
    for (int p = 0; p < kPlaces; ++p) {
      const Place& place = places[static_cast<std::size_t>(p)];
      if (place.northSouth == 0) {
        continue;
      }
      // Place p + 1 holds set p + 1 in round 1; a set moves down one place a round.
      const int set = (p + r - 1) % kPlaces + 1;
      s.At(r, ++table) = {moved(place.northSouth, r),
                          moved(place.eastWest, r),
                          {{(set - 1) * boardsPerSet + 1, set * boardsPerSet}}};
    }
  }
  Movement movement;
  movement.sections.push_back(std::move(s));
  return movement;
}

// How a Mitchell with an even number of tables keeps the E/W pairs off the boards they have
// played: a skip of one table after half the rounds, or share-and-relay (tables 1 and T share one
// set, and one set rests on a stand between tables T/2 and T/2 + 1).
enum class EvenMitchell { Skip, Relay };

// What a Mitchell's pairs and boards are numbered from.
struct MitchellNumbers {
  int firstPair = 1;   // N/S pair t and E/W pair t are firstPair + t - 1
  int firstBoard = 1;  // set s is boards firstBoard + (s - 1) * boardsPerSet onwards
  int boardsPerSet = 3;
  // Extra boards played with set 1, a second range at its tables: {0, 0} for none.
  BoardRange alsoWithSetOne{0, 0};
};

// The two-winner Mitchell for `tables` tables as directors' references lay it out: N/S pair t
// stays at table t, the E/W pairs move up one table a round and the boards down one; odd tables
// play as many rounds as tables. Even tables skip (one round fewer: E/W move up two tables once,
// after round T/2) or share and relay (as many rounds as tables: the boards pass down through the
// tables to table 1, whose set table T shares, then to table T - 1 and on down to table T/2 + 1,
// which puts them on the stand, from which table T/2 takes them).
inline Movement MitchellOf(int tables, EvenMitchell even, const MitchellNumbers& numbers = {},
                           const std::string& section = "A") {
  const bool relay = tables % 2 == 0 && even == EvenMitchell::Relay;
  const bool skip = tables % 2 == 0 && even == EvenMitchell::Skip;
  const int rounds = skip ? tables - 1 : tables;
  auto cycle = [tables](int n) { return ((n - 1) % tables + tables) % tables + 1; };
  // Share-and-relay: the places the boards travel through, in order, 0 the stand: table T - 1
  // down to table T/2 + 1, the stand, table T/2 down to table 1 (whose set table T shares), and
  // round again. Round 1 puts set t on table t up to T/2, the next on the stand and the rest on
  // the tables after it, table T sharing set 1.
  std::vector<int> path;
  for (int t = tables - 1; t > tables / 2; --t) {
    path.push_back(t);
  }
  path.push_back(0);
  for (int t = tables / 2; t >= 1; --t) {
    path.push_back(t);
  }
  auto firstSet = [tables](int place) {
    return place == 0 ? tables / 2 + 1 : place <= tables / 2 ? place : place + 1;
  };
  auto setAt = [&](int table, int round) {
    if (!relay) {
      return cycle(table + round - 1);  // table t starts with set t and takes the next one up
    }
    const int place = table == tables ? 1 : table;
    const auto at = std::find(path.begin(), path.end(), place) - path.begin();
    const auto from = ((at - (round - 1)) % tables + tables) % tables;
    return firstSet(path[static_cast<std::size_t>(from)]);
  };
  Section s = Section::Empty(section, tables, rounds);
  for (int r = 1; r <= rounds; ++r) {
    const int moved = r - 1 + (skip && r > tables / 2 ? 1 : 0);
    for (int t = 1; t <= tables; ++t) {
      const int set = setAt(t, r);
      const int first = numbers.firstBoard + (set - 1) * numbers.boardsPerSet;
      Boards boards{{first, first + numbers.boardsPerSet - 1}};
      if (set == 1 && numbers.alsoWithSetOne.first != 0) {
        boards.push_back(numbers.alsoWithSetOne);
      }
      s.At(r, t) = {numbers.firstPair + t - 1, numbers.firstPair + cycle(t - moved) - 1, boards};
    }
  }
  Movement movement;
  movement.sections.push_back(std::move(s));
  return movement;
}

// A movement file's text as the reader reads it; std::runtime_error when it is refused.
inline Movement MovementOfText(const std::string& text) {
  MovementRead read = ReadMovementFile(text);
  if (!read.movement) {
    throw std::runtime_error("the movement file is refused: " + read.problems.front().text);
  }
  return std::move(*read.movement);
}

// A movement file of tests/fixtures/movements (its folder given by OSTRANA_MOVEMENT_FIXTURES), as
// the reader reads it; std::runtime_error when it cannot be read or is refused.
inline Movement FixtureMovement(const std::string& name) {
  const char* folder = std::getenv("OSTRANA_MOVEMENT_FIXTURES");
  std::ifstream file(std::string(folder != nullptr ? folder : "") + "/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  if (!file) {
    throw std::runtime_error("the fixture " + name + " cannot be read");
  }
  return MovementOfText(bytes.str());
}

// The movement at the bounds a file may reach: 60 tables and 60 rounds of a share-and-relay
// Mitchell, pairs numbered 940 to 999 in each line, sets of two boards numbered up to 999, and
// set 1 played with a second range of boards.
inline Movement MovementAtTheBounds() {
  return MitchellOf(60, EvenMitchell::Relay, {940, 880, 2, {100, 101}});
}

}  // namespace ostrana::testing
