// The words a movement is told in: counts, times and lists, at the edges of their forms.
#include "movements/words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrana {
namespace {

TEST(Words, CountsTimesAndListsTakeTheFormOfTheirNumber) {
  EXPECT_EQ(Counted(Text::FindingsBoardsCount, 0), "0 boards");
  EXPECT_EQ(Counted(Text::FindingsBoardsCount, 1), "1 board");
  EXPECT_EQ(Counted(Text::FindingsRoundsCount, 29), "29 rounds");

  EXPECT_EQ(Times(1), "once");
  EXPECT_EQ(Times(2), "twice");
  EXPECT_EQ(Times(3), "3 times");
  EXPECT_EQ(Times(15), "15 times");

  EXPECT_EQ(Thousands(0), "0");
  EXPECT_EQ(Thousands(999), "999");
  EXPECT_EQ(Thousands(1000), "1,000");
  EXPECT_EQ(Thousands(494890), "494,890");
  EXPECT_EQ(Thousands(12345678), "12,345,678");

  const struct {
    std::vector<int> numbers;
    const char* words;
  } lists[] = {
      {{}, ""},
      {{7}, "7"},
      {{1, 8}, "1 and 8"},
      {{1, 2, 8}, "1, 2 and 8"},
      {{10, 11, 12, 13}, "10, 11, 12 and 13"},
  };
  for (const auto& c : lists) {
    EXPECT_EQ(NumbersListed(c.numbers), c.words);
  }
  EXPECT_EQ(Listed({"pair 3 N/S", "pair 5 E/W"}), "pair 3 N/S and pair 5 E/W");
}

}  // namespace
}  // namespace ostrana
