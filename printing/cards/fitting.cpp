#include "fitting.h"

#include <stdexcept>

namespace ostrana {

void TypeSizes::ForEach(const std::function<void(Millipoints)>& visit) const {
  if (step <= 0) {
    throw std::invalid_argument("the sizes of type must step down by a positive amount");
  }
  for (Millipoints size = largest; size >= smallest; size -= step) {
    visit(size);
  }
}

std::optional<Millipoints> LargestFitting(const TypeSizes& sizes,
                                          const std::function<bool(Millipoints)>& fits) {
  if (sizes.step <= 0) {
    throw std::invalid_argument("the sizes of type must step down by a positive amount");
  }
  for (Millipoints size = sizes.largest; size >= sizes.smallest; size -= sizes.step) {
    if (fits(size)) {
      return size;
    }
  }
  return std::nullopt;
}

std::optional<std::vector<std::size_t>> PackRows(const std::vector<int>& heights, int capacity) {
  std::vector<std::size_t> starts{0};
  int used = 0;
  for (std::size_t r = 0; r < heights.size(); ++r) {
    if (heights[r] > capacity) {
      return std::nullopt;
    }
    if (used + heights[r] > capacity) {
      starts.push_back(r);
      used = 0;
    }
    used += heights[r];
  }
  return starts;
}

}  // namespace ostrana
