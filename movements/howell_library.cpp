// The complete Howells for 8 to 15 tables, each a cyclic construction over a group G of order
// n = 2T - 1:
//
//   pair 2T is stationary at table 1; pairs 1 to n are the elements of G. In round r (an element
//   of G) table 1 seats 2T against r on set r + c0, and table k + 1 seats r + a_k against r - a_k
//   on set r + c_k, where a_1 ... a_{T-1} take one element of every pair {x, -x} of G.
//
// The starter c0, c_1 ... c_{T-1} (distinct) is such that {c0} and every c_k - a_k, c_k + a_k are
// all of G; then every two pairs meet once (their difference is some +-2a_k) and every pair plays
// every set once. A pair x sits in set s the direction v(s - x) of one +-1 sequence v over G (+1
// for N/S), so that two pairs x, y are compared on (n + sum_s v(s) v(s + y - x)) / 2 sets, and pair
// 2T always on T - 1. Taking v from a set D of G (+1 on D), every two pairs are compared on T - 1
// sets when D is a difference set with lambda = (n - 3) / 4, which exists for even T: the quadratic
// residues and 0 when n is a prime 3 mod 4 (Paley), the Singer set for n = 15, and for n = 27,
// where no cyclic group of that order has one, the squares of the field GF(27). For odd T no
// movement can compare every two pairs equally (4 would divide 2T); the counts T - 2, T - 1 and T
// (a spread of 2) are the best, and follow from a D whose v has the autocorrelations 1 and -3
// alone: the quadratic residues and 0 for a prime n 1 mod 4, the squares of GF(25), and for
// n = 21 a set found by search. At table k + 1 the pair r + a_k sits N/S when v(c_k - a_k) = +1,
// which seats the two pairs of a table opposite ways only when D splits c_k - a_k and c_k + a_k:
// each starter below was found so, by a seeded depth-first search over the c_k in a shuffled order
// (scripts/howell_starters.cpp), and is kept here as data.
#include <stdexcept>
#include <utility>
#include <vector>

#include "movements/howell_movement.h"
#include "movements/library.h"
#include "movements/movement_tables.h"

namespace ostrana {

namespace {

// The group Z_base^digits: an element is its digits in base `base`, lowest first, as a number.
struct Group {
  int base;
  int digits;

  int Order() const {
    int n = 1;
    for (int i = 0; i < digits; ++i) {
      n *= base;
    }
    return n;
  }
  int Add(int x, int y, int sign = 1) const {
    int sum = 0;
    for (int i = 0, place = 1; i < digits; ++i, place *= base) {
      sum += (((x % base + sign * (y % base)) % base + base) % base) * place;
      x /= base;
      y /= base;
    }
    return sum;
  }
  int Sub(int x, int y) const { return Add(x, y, -1); }
};

// Where the directions come from.
enum class Directions {
  Squares,  // the squares of the field (Z_p, or GF(p^m) by `modulus`) and 0
  Listed,   // the elements of `listed`
};

struct Construction {
  Group group;
  Directions directions;
  // GF(p^m): x^m = the sum of modulus[i] x^i, the field's polynomial (irreducible over Z_p).
  std::vector<int> modulus;
  std::vector<int> listed;
  int c0;
  std::vector<int> c;  // c_1 ... c_{T-1}
};

// By tables, 8 to 15.
const Construction& ConstructionOf(int tables) {
  static const std::vector<Construction> kConstructions{
      // 8 tables, Z_15: the Singer difference set (15, 7, 3) of the points of PG(3, 2).
      {{15, 1}, Directions::Listed, {}, {0, 1, 2, 4, 5, 8, 10}, 12, {4, 8, 14, 11, 9, 7, 1}},
      // 9 tables, Z_17: the quadratic residues mod 17 and 0.
      {{17, 1}, Directions::Squares, {}, {}, 15, {7, 1, 4, 6, 16, 11, 2, 5}},
      // 10 tables, Z_19: the Paley difference set, the quadratic residues mod 19 (and 0).
      {{19, 1}, Directions::Squares, {}, {}, 7, {3, 15, 0, 10, 4, 6, 8, 16, 1}},
      // 11 tables, Z_21: a set with autocorrelations 1 and -3, the first in the order of its
      // elements' bits (0x56CF) of those found by trying all 2^21 sets that has a starter.
      {{21, 1},
       Directions::Listed,
       {},
       {0, 1, 2, 3, 6, 7, 9, 10, 12, 14},
       11,
       {6, 14, 7, 2, 18, 3, 8, 16, 5, 10}},
      // 12 tables, Z_23: the Paley difference set mod 23 (and 0).
      {{23, 1}, Directions::Squares, {}, {}, 0, {11, 5, 16, 13, 9, 14, 8, 3, 7, 12, 17}},
      // 13 tables, GF(25) = Z_5[x] / (x^2 + x + 2): the squares and 0.
      {{5, 2}, Directions::Squares, {3, 4}, {}, 9, {24, 12, 6, 11, 20, 22, 3, 23, 17, 8, 4, 13}},
      // 14 tables, GF(27) = Z_3[x] / (x^3 + 2x + 1): the Paley difference set of the squares.
      {{3, 3},
       Directions::Squares,
       {2, 1, 0},
       {},
       20,
       {15, 1, 14, 23, 21, 12, 0, 11, 13, 24, 3, 17, 19}},
      // 15 tables, Z_29: the quadratic residues mod 29 and 0.
      {{29, 1},
       Directions::Squares,
       {},
       {},
       16,
       {28, 20, 17, 19, 6, 2, 14, 5, 26, 9, 13, 22, 25, 18}},
  };
  return kConstructions.at(static_cast<std::size_t>(tables - 8));
}

// x * y in the field of the construction (Z_p when it has one digit).
int Multiply(const Construction& c, int x, int y) {
  const int p = c.group.base;
  const int m = c.group.digits;
  std::vector<int> product(static_cast<std::size_t>(2 * m - 1), 0);
  std::vector<int> a(static_cast<std::size_t>(m));
  std::vector<int> b(static_cast<std::size_t>(m));
  for (int i = 0; i < m; ++i, x /= p, y /= p) {
    a[static_cast<std::size_t>(i)] = x % p;
    b[static_cast<std::size_t>(i)] = y % p;
  }
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < m; ++j) {
      auto& at = product[static_cast<std::size_t>(i + j)];
      at = (at + a[static_cast<std::size_t>(i)] * b[static_cast<std::size_t>(j)]) % p;
    }
  }
  for (int k = 2 * m - 2; k >= m; --k) {  // x^k = x^(k - m) * the sum of modulus[i] x^i
    const int high = product[static_cast<std::size_t>(k)];
    product[static_cast<std::size_t>(k)] = 0;
    for (int i = 0; i < m; ++i) {
      auto& at = product[static_cast<std::size_t>(k - m + i)];
      at = (at + high * c.modulus.at(static_cast<std::size_t>(i))) % p;
    }
  }
  int value = 0;
  for (int i = m - 1; i >= 0; --i) {
    value = value * p + product[static_cast<std::size_t>(i)];
  }
  return value;
}

// The direction of each element: true for N/S (+1).
std::vector<bool> DirectionsOf(const Construction& c) {
  const int n = c.group.Order();
  std::vector<bool> north(static_cast<std::size_t>(n), false);
  if (c.directions == Directions::Listed) {
    for (int x : c.listed) {
      north[static_cast<std::size_t>(x)] = true;
    }
    return north;
  }
  north[0] = true;
  for (int x = 1; x < n; ++x) {
    north[static_cast<std::size_t>(Multiply(c, x, x))] = true;
  }
  return north;
}

// a_1 ... a_{T-1}: the lowest element of each pair {x, -x}.
std::vector<int> TableDifferences(const Group& g) {
  const int n = g.Order();
  std::vector<bool> taken(static_cast<std::size_t>(n), false);
  std::vector<int> a;
  for (int x = 1; x < n; ++x) {
    if (!taken[static_cast<std::size_t>(g.Sub(0, x))]) {
      taken[static_cast<std::size_t>(x)] = true;
      a.push_back(x);
    }
  }
  return a;
}

Movement MakeCompleteHowell(int pairs, int rounds, int boardsPerRound) {
  const int tables = HowellTables(pairs);
  const Construction& c = ConstructionOf(tables);
  const Group& g = c.group;
  const std::vector<bool> north = DirectionsOf(c);
  const std::vector<int> a = TableDifferences(g);
  const int stationary = 2 * tables;
  const int absent = IsHalfTable(pairs) ? stationary : 0;
  auto pairOf = [&](int element) { return element + 1 == absent ? 0 : element + 1; };
  // Sets are numbered so that table 1 plays set r in round r.
  auto setOf = [&](int round, int offset) { return g.Add(round, g.Sub(offset, c.c0)) + 1; };
  auto boardsOf = [&](int set) {
    const int first = (set - 1) * boardsPerRound + 1;
    return Boards{{first, first + boardsPerRound - 1}};
  };

  Section section = Section::Empty("A", tables, rounds);
  section.winners = 1;
  for (int round = 1; round <= rounds; ++round) {
    const int r = round - 1;  // the element of the round
    TablePlay& first = section.At(round, 1);
    const int moving = pairOf(r);
    const int fixed = stationary == absent ? 0 : stationary;
    const bool movingNorth = north[static_cast<std::size_t>(c.c0)];
    first.northSouth = movingNorth ? moving : fixed;
    first.eastWest = movingNorth ? fixed : moving;
    first.boards = boardsOf(setOf(r, c.c0));
    for (std::size_t k = 0; k < a.size(); ++k) {
      TablePlay& play = section.At(round, static_cast<int>(k) + 2);
      const int up = pairOf(g.Add(r, a[k]));
      const int down = pairOf(g.Sub(r, a[k]));
      const bool upNorth = north[static_cast<std::size_t>(g.Sub(c.c[k], a[k]))];
      play.northSouth = upNorth ? up : down;
      play.eastWest = upNorth ? down : up;
      play.boards = boardsOf(setOf(r, c.c[k]));
    }
  }
  Movement movement;
  movement.sections.push_back(std::move(section));
  return movement;
}

}  // namespace

int LibraryHowellRounds(int pairs) {
  CheckRange(Text::LibraryHowellPairs, pairs, kMinLibraryHowellPairs, kMaxLibraryHowellPairs);
  return pairs <= kMaxHowellPairs ? HowellConfigOf(pairs).Rounds : 2 * HowellTables(pairs) - 1;
}

int LibraryHowellMaxRounds(int pairs) {
  CheckRange(Text::LibraryHowellPairs, pairs, kMinLibraryHowellPairs, kMaxLibraryHowellPairs);
  return pairs <= kMaxHowellPairs ? HowellConfigOf(pairs).MaxRounds : 2 * HowellTables(pairs) - 1;
}

int LibraryHowellBoardsPerRound(int pairs) {
  CheckRange(Text::LibraryHowellPairs, pairs, kMinLibraryHowellPairs, kMaxLibraryHowellPairs);
  return pairs <= kMaxHowellPairs ? HowellConfigOf(pairs).BoardsPerRound
                                  : kCompleteHowellBoardsPerRound;
}

Movement MakeLibraryHowell(int pairs, int rounds, int boardsPerRound) {
  CheckRange(Text::LibraryRounds, rounds, kMinRoundsToPlay, LibraryHowellMaxRounds(pairs));
  CheckRange(Text::LibraryBoardsPerRound, boardsPerRound, kMinBoardsPerRound, kMaxBoardsPerRound);
  if (pairs <= kMaxHowellPairs) {
    return MakeHowellMovement(pairs, rounds, boardsPerRound);
  }
  return MakeCompleteHowell(pairs, rounds, boardsPerRound);
}

}  // namespace ostrana
