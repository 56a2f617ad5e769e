#include "movements/movement_tables.h"

#include <stdexcept>

namespace ostrana {

void CheckRange(const char* what, int value, int first, int last) {
  if (value < first || value > last) {
    throw std::out_of_range(std::string(what) + " " + std::to_string(value) + " is outside " +
                            std::to_string(first) + " to " + std::to_string(last));
  }
}

const HowellConfig& HowellConfigAt(int howellIndex) {
  CheckRange("Howell index", howellIndex, 0, kHowellConfigCount - 1);
  return HowellConfigs[howellIndex];
}

std::string HowellTableLabelAt(int howellIndex) {
  CheckRange("Howell index", howellIndex, 0, kHowellConfigCount - 1);
  return HowellTableLabels[howellIndex];
}

std::int32_t MitchellTableCountAt(int mitchellIndex) {
  CheckRange("Mitchell index", mitchellIndex, 0, kMitchellConfigCount - 1);
  return MitchellTableCounts[mitchellIndex];
}

std::int8_t NextTableMove(int howellIndex, int table, int direction) {
  CheckRange("Howell index", howellIndex, 0, kHowellConfigCount - 1);
  CheckRange("Table", table, 1, kMoveTables);
  CheckRange("Pair direction", direction, 0, 1);
  return NextTableMoves[howellIndex * kMoveTables * 2 + (table - 1) * 2 + direction];
}

std::string SeatNameAt(int side) {
  CheckRange("Side", side, 0, 3);
  return SeatNames[side];
}

int HowellCardCount(int howellIndex) {
  return HowellConfigAt(howellIndex).Cards;
}

int MitchellCardCount(int mitchellIndex) {
  return MitchellTableCountAt(mitchellIndex);
}

}  // namespace ostrana
