#include "movements/howell_schedules.h"

#include <stdexcept>

namespace ostrana {

int RotateNumber(int, int, int) { throw std::logic_error("not built yet"); }
std::string RotateNumberText(int, int, int) { throw std::logic_error("not built yet"); }
std::string BoardRangeText(int, int) { throw std::logic_error("not built yet"); }
std::string& ScheduleGrid::Cell(int row, int column) { return texts.at(row * 4 + column); }
const std::string& ScheduleGrid::Cell(int row, int column) const {
  return texts.at(row * 4 + column);
}
int ScheduleLength(int) { throw std::logic_error("not built yet"); }
bool FillScheduleGrid(int, int, int, int, ScheduleGrid&) { throw std::logic_error("not built yet"); }

}  // namespace ostrana
