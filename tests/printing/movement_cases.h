// The cases of the layout tests of a movement's pages: a table of movements, each printed on every
// paper, the movements the table cards and the guides have in common, and the two-section game
// both print.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "movements/howell_movement.h"
#include "page_boxes.h"
#include "sample_movements.h"

namespace ostrana::testing {

// A game of two sections: a 5-table Mitchell with a skip as A, a 4-table Howell as B.
inline Movement TwoSections() {
  Movement game = MitchellOf(5, EvenMitchell::Skip, {}, "A");
  Movement howell = MakeHowellMovement(8, 7, 4);  // 4 tables
  howell.sections[0].name = "B";
  game.sections.push_back(howell.sections[0]);
  return game;
}

struct MovementCase {
  const char* name;
  std::function<Movement()> make;
  std::string title = "Club Pairs";
};

// The movements every page of a movement is laid out for, followed by `more`.
inline std::vector<MovementCase> MovementCases(std::vector<MovementCase> more) {
  std::vector<MovementCase> cases{
      {"FifteenTableHowell", [] { return FifteenTableHowell(); }},
      // Movement files as the program reads them: the 15-table Howell, and published movements.
      {"FileFifteenTableHowell", [] { return FixtureMovement("howell_15_tables.csv"); }},
      {"FileThreeQuarterHowell4",
       [] { return FixtureMovement("three_quarter_howell_4_tables.csv"); }},
      {"FileTwoBoardRanges", [] { return FixtureMovement("two_board_ranges_3_tables.csv"); }},
      {"FileTwoSections", [] { return FixtureMovement("two_sections.csv"); }},
      {"SkipMitchell8", [] { return MitchellOf(8, EvenMitchell::Skip); }},
      {"RelayMitchell8", [] { return MitchellOf(8, EvenMitchell::Relay); }},
      // The 6-table Howell's nine rounds of nine sets: three sets on the stand each round.
      {"ThreeQuarterHowell6", [] { return MakeHowellMovement(12, 9, 3); }},
      {"TwoSections", TwoSections},
      {"Bounds", MovementAtTheBounds},
  };
  cases.insert(cases.end(), more.begin(), more.end());
  return cases;
}

// One movement of a table of cases on one paper.
struct LayoutCase {
  const MovementCase* movement;
  Paper paper;
};

inline void PrintTo(const LayoutCase& c, std::ostream* out) {
  *out << c.movement->name << " on " << c.paper.name;
}

// Every movement of `movements` on every paper.
inline std::vector<LayoutCase> LayoutCases(const std::vector<MovementCase>& movements) {
  std::vector<LayoutCase> cases;
  for (const MovementCase& movement : movements) {
    for (const Paper& paper : kPapers) {
      cases.push_back({&movement, paper});
    }
  }
  return cases;
}

// A case's name in the test's name: "SkipMitchell8_A4Pdf".
inline std::string LayoutCaseName(const ::testing::TestParamInfo<LayoutCase>& info) {
  return std::string(info.param.movement->name) + "_" + info.param.paper.name;
}

}  // namespace ostrana::testing
