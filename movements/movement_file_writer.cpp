// The movement as our movement file (MovementFileText): the columns the movement needs, its rows
// by section, round and table.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "movement_file_csv.h"
#include "movement_file_text.h"
#include "movements/movement_file.h"
#include "section_index.h"

namespace ostrana {

namespace {

// The `boards` cell: "5-6;17-18".
std::string ListText(const Boards& boards) {
  std::string text;
  for (const BoardRange& range : boards) {
    if (!text.empty()) {
      text += ';';
    }
    text += RangeText(range);
  }
  return text;
}

}  // namespace

std::string MovementFileText(const Movement& movement) {
  bool sectionColumn = false;
  bool boardsColumn = false;
  bool switchColumn = false;
  bool winnersColumn = false;  // only where the movement says how many winners it has
  for (const Section& section : movement.sections) {
    sectionColumn = sectionColumn || section.name != "A";
    winnersColumn = winnersColumn || section.winners.has_value();
    for (const TablePlay& play : section.plays) {
      boardsColumn = boardsColumn || play.boards.size() > 1;
      switchColumn = switchColumn || play.switched;
    }
  }
  std::string text = sectionColumn ? "section," : "";
  text += "round,table,ns_pair,ew_pair,first_board,last_board,";
  text += boardsColumn ? "boards,relay" : "relay";
  text += switchColumn ? ",switch" : "";
  text += winnersColumn ? ",winners\n" : "\n";
  for (const Section& section : movement.sections) {
    const std::string name = movement_file::CsvCell(section.name);
    const std::string winners = section.winners ? std::to_string(*section.winners) : "";
    std::vector<int> holders(static_cast<std::size_t>(HighestBoard(section)) + 1, 0);
    for (int r = 1; r <= section.rounds; ++r) {
      const std::vector<bool> sharing = SharingTables(section, r, holders);
      for (int t = 1; t <= section.tables; ++t) {
        const TablePlay& play = section.At(r, t);
        if (play.IsEmpty()) {
          continue;
        }
        if (sectionColumn) {
          text += name + ',';
        }
        for (int value : {r, t, play.northSouth, play.eastWest}) {
          text += std::to_string(value) + ',';
        }
        if (!play.boards.empty()) {
          int low = std::numeric_limits<int>::max();
          int high = std::numeric_limits<int>::min();
          for (const BoardRange& range : play.boards) {
            low = std::min(low, range.first);
            high = std::max(high, range.last);
          }
          text += std::to_string(low) + ',' + std::to_string(high) + ',';
        } else {
          text += ",,";
        }
        if (boardsColumn) {
          text += ListText(play.boards) + ',';
        }
        text += sharing[static_cast<std::size_t>(t)] ? "1" : "0";
        if (switchColumn) {
          text += play.switched ? ",1" : ",0";
        }
        if (winnersColumn) {
          text += ',' + winners;
        }
        text += '\n';
      }
    }
  }
  return text;
}

}  // namespace ostrana
