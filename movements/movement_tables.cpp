#include "movements/movement_tables.h"

#include <stdexcept>

namespace ostrana {

namespace {

// By pairs, from kMinHowellPairs.
constexpr std::array<HowellConfig, kMaxHowellPairs - kMinHowellPairs + 1> kHowellConfigs{{
    {3, 8, 3},
    {5, 6, 5},
    {5, 5, 5},
    {7, 4, 7},
    {7, 4, 7},
    {9, 3, 9},
    {9, 3, 9},
    {9, 3, 11},
    {9, 3, 11},
    {13, 2, 13},
    {13, 2, 13},
}};

}  // namespace

void CheckRange(const char* what, int value, int first, int last) {
  if (value < first || value > last) {
    throw std::out_of_range(
        Say(Text::LibraryOutside,
            {what, std::to_string(value), std::to_string(first), std::to_string(last)}));
  }
}

void CheckRange(Text what, int value, int first, int last) {
  if (value < first || value > last) {
    CheckRange(Say(what).c_str(), value, first, last);
  }
}

const HowellConfig& HowellConfigOf(int pairs) {
  CheckRange(Text::LibraryHowellPairs, pairs, kMinHowellPairs, kMaxHowellPairs);
  return kHowellConfigs[static_cast<std::size_t>(pairs - kMinHowellPairs)];
}

std::string HowellTablesLabel(int pairs) {
  HowellConfigOf(pairs);
  return IsHalfTable(pairs) ? std::to_string(pairs / 2) + "½" : std::to_string(pairs / 2);
}

std::string SeatNameAt(int side) {
  CheckRange(Text::LibrarySide, side, 0, 3);
  return SeatNames[static_cast<std::size_t>(side)];
}

}  // namespace ostrana
