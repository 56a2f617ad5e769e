// The largest type that fits, searched from a ceiling down to a floor, and rows packed into blocks
// of a height. The measure here is a fake block that fits at and below a size of its own, and
// keeps every size it was asked about.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <vector>

#include "fitting.h"

namespace ostrana {
namespace {

struct FakeBlock {
  Millipoints fitsUpTo = 0;  // the largest size at which it fits
  std::vector<Millipoints> asked;

  bool operator()(Millipoints size) {
    asked.push_back(size);
    return size <= fitsUpTo;
  }
};

struct LargestCase {
  const char* what;
  TypeSizes sizes;
  Millipoints fitsUpTo;
  std::optional<Millipoints> expected;
  std::vector<Millipoints> asked;  // every size measured, in order
};

TEST(LargestFittingTest, StepsDownFromTheCeilingToTheFirstSizeThatFits) {
  const std::vector<LargestCase> cases = {
      {"fits at the ceiling", {12000, 6000, 500}, 20000, 12000, {12000}},
      {"fits between",
       {12000, 6000, 500},
       9300,
       9000,
       {12000, 11500, 11000, 10500, 10000, 9500, 9000}},
      {"fits exactly at the floor", {8000, 6000, 500}, 6000, 6000, {8000, 7500, 7000, 6500, 6000}},
      {"never fits: refused after the floor",
       {8000, 6000, 500},
       5999,
       std::nullopt,
       {8000, 7500, 7000, 6500, 6000}},
      {"a larger step skips the sizes between",
       {16000, 4000, 2000},
       9300,
       8000,
       {16000, 14000, 12000, 10000, 8000}},
      {"a floor off the steps is never tried",
       {12000, 6200, 1000},
       6500,
       std::nullopt,
       {12000, 11000, 10000, 9000, 8000, 7000}},
      {"ceiling and floor the same size", {11000, 11000, 500}, 11000, 11000, {11000}},
      {"a ceiling below the floor holds no size", {5000, 6000, 500}, 20000, std::nullopt, {}},
  };
  for (const LargestCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeBlock block{c.fitsUpTo, {}};
    EXPECT_EQ(LargestFitting(c.sizes, std::ref(block)), c.expected);
    EXPECT_EQ(block.asked, c.asked);
  }
}

TEST(LargestFittingTest, AsksNoSizeAfterTheFirstThatFits) {
  // A block that fits at 10 and at 7 points but not between, as one whose blocks of rows come
  // out differently at each size may: the search keeps the larger and never measures past it.
  std::vector<Millipoints> asked;
  const auto fits = [&](Millipoints size) {
    asked.push_back(size);
    return size == 10000 || size == 7000;
  };
  EXPECT_EQ(LargestFitting({12000, 6000, 1000}, fits), 10000);
  EXPECT_EQ(asked, (std::vector<Millipoints>{12000, 11000, 10000}));
}

TEST(LargestFittingTest, RefusesAStepThatDoesNotGoDown) {
  for (const Millipoints step : {0, -500}) {
    SCOPED_TRACE(step);
    int asked = 0;
    const auto fits = [&](Millipoints) { return ++asked > 0; };
    EXPECT_THROW(LargestFitting({12000, 6000, step}, fits), std::invalid_argument);
    EXPECT_THROW(TypeSizes({12000, 6000, step}).ForEach([&](Millipoints) { ++asked; }),
                 std::invalid_argument);
    EXPECT_EQ(asked, 0);
  }
}

TEST(TypeSizesTest, VisitsEverySizeFromTheCeilingToTheFloor) {
  std::vector<Millipoints> visited;
  TypeSizes{12000, 10000, 500}.ForEach([&](Millipoints size) { visited.push_back(size); });
  EXPECT_EQ(visited, (std::vector<Millipoints>{12000, 11500, 11000, 10500, 10000}));
  visited.clear();
  TypeSizes{9000, 9500, 500}.ForEach([&](Millipoints size) { visited.push_back(size); });
  EXPECT_TRUE(visited.empty());
}

struct PackCase {
  const char* what;
  std::vector<int> heights;
  int capacity;
  std::optional<std::vector<std::size_t>> expected;  // the first row of each block
};

TEST(PackRowsTest, FillsEachBlockBeforeTheNext) {
  using Starts = std::vector<std::size_t>;
  const std::vector<PackCase> cases = {
      {"all in one block", {3, 3, 3}, 9, Starts{0}},
      {"a block filled exactly", {2, 2, 2, 2}, 4, Starts{0, 2}},
      {"a row that does not fit its block opens the next", {3, 3, 3}, 8, Starts{0, 2}},
      {"a short row after a tall one stays with it", {5, 1, 5, 1}, 6, Starts{0, 2}},
      {"a row a block", {4, 4, 4}, 5, Starts{0, 1, 2}},
      {"a row exactly as high as the block", {7}, 7, Starts{0}},
      {"a row higher than the block", {2, 8, 2}, 7, std::nullopt},
      {"no rows: one empty block", {}, 5, Starts{0}},
      {"no rows and no room", {}, -1, Starts{0}},
      {"no room", {1}, 0, std::nullopt},
  };
  for (const PackCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PackRows(c.heights, c.capacity), c.expected);
  }
}

}  // namespace
}  // namespace ostrana
