// The largest type that lets a block fit its room, stepped down from a ceiling to a floor, and
// rows packed in order into blocks of a height: what the movement card's centre, the guide cards,
// the master sheet and the starting places sheet are laid out with.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "point_page.h"

namespace ostrana {

// The sizes of type a block is tried in: from `largest` down to `smallest`, `step` apart. The
// floor itself is tried where the steps reach it; a ceiling below the floor holds no size.
struct TypeSizes {
  Millipoints largest = 0;
  Millipoints smallest = 0;
  Millipoints step = 0;

  // Calls `visit` with each size, the largest first.
  void ForEach(const std::function<void(Millipoints)>& visit) const;
};

// The largest of `sizes` at which `fits` says the block fits, or none when it fits at none. `fits`
// is asked of the sizes in turn, largest first, and of none after the first that fits: what it
// laid out at that size is the last it laid out.
std::optional<Millipoints> LargestFitting(const TypeSizes& sizes,
                                          const std::function<bool(Millipoints)>& fits);

// Rows of these heights packed in order into blocks at most `capacity` high, each block filled
// before the next begins: the first row of each block, {0} for no rows. None when a row alone is
// higher than `capacity`.
std::optional<std::vector<std::size_t>> PackRows(const std::vector<int>& heights, int capacity);

}  // namespace ostrana
