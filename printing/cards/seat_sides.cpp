// The four seat names, each facing its player, and on Howell and movement cards where each pair
// goes next.
#include <algorithm>

#include "movements/texts.h"
#include "printing/card_job.h"
#include "printing/lengths.h"

namespace ostrana {

namespace {

constexpr Text kSeatNames[] = {Text::CardSouth, Text::CardEast, Text::CardNorth, Text::CardWest};

// The widest English a seat side says.
const char* const kLongestInstruction = SourceOf(Text::CardStaySwitchingSeats).english;

// How long a text along the side's edge may be, centred on it, and stay clear of the corners.
// The East and West texts run between the arrows' bases and the lower corners' words, the nearer
// of which is the arrow. The North and South ones run between the corners' columns: the corners'
// texts are fitted within a fifth of the width, so that is room enough, and so is the room of
// `english`, the widest English text the side may say, in the current font; else (a translation
// longer than both) between what the corners hold, measured.
// `measuredCorners` says whether it measured the corners, which selects their fonts.
int RoomAlong(const CardJob& job, Side side, int width, const std::string& corner,
              const char* english, bool& measuredCorners) {
  const Extended h = job.PageHeight;
  if (side == Side::East || side == Side::West) {
    return job.PageHeight - 2 * RoundLength(0.35_ext * h);
  }
  const int columns = std::max(job.PageWidth - 2 * RoundLength(0.2_ext * job.PageWidth),
                               job.Canvas->TextWidth(english));
  if (width <= columns) {
    return columns;
  }
  const CornerReach reach = CornersReach(job, corner);
  measuredCorners = true;
  const int clearance = RoundLength(0.01_ext * job.PageWidth);
  return job.PageWidth - 2 * (std::max(reach.fromLeft, reach.fromRight) + clearance);
}

// Selects the font of `slot` for the side, fitted to the room along it, and gives the width of
// `text` in it.
int SelectSideFont(const CardJob& job, const FontSlot& slot, Side side, const std::string& text,
                   const std::string& corner, const char* english) {
  Canvas& canvas = *job.Canvas;
  SelectCardFont(canvas, slot.face, slot.height, side, slot.weight);
  const int width = canvas.TextWidth(text);
  bool measuredCorners = false;
  const int room = RoomAlong(job, side, width, corner, english, measuredCorners);
  if (width <= room) {
    if (measuredCorners) {  // which selected the corners' fonts: the slot's is wanted again
      SelectCardFont(canvas, slot.face, slot.height, side, slot.weight);
    }
    return width;
  }
  return SelectFittingCardFont(canvas, slot.face, slot.height, side, slot.weight, text, room);
}

}  // namespace

int SeatNameDistance(const CardJob& job) {
  return RoundLength(0.15_ext * job.PageHeight);
}

void DrawSeatSide(const CardJob& job, Side side, const std::string* instruction,
                  const std::string& corner) {
  Canvas& canvas = *job.Canvas;
  const int w = job.PageWidth;
  const int h = job.PageHeight;
  const Text seatName = kSeatNames[SideNumber(side)];
  const std::string name = Say(seatName);

  // A Mitchell card's sides say nothing: its empty instruction is not measured.
  const std::string text = instruction != nullptr ? *instruction : std::string();
  int iw = 0;
  if (instruction != nullptr) {
    iw = SelectSideFont(job, job.InstructionFont, side, text, corner, kLongestInstruction);
  }
  const int nw = SelectSideFont(job, job.SeatFont, side, name, corner, SourceOf(seatName).english);

  // m: from each edge to the name's top as read; dv, dh: how much nearer its edge the
  // instruction's top lies. All four edges take m from the page height.
  const int m = SeatNameDistance(job);
  const int dv = RoundLength(0.1_ext * h);
  const int dh = RoundLength(0.12_ext * w);
  Point at;
  Point instructionAt;
  switch (side) {
    case Side::South:
      at = {Half(w - nw), h - m};
      instructionAt = {Half(w - iw), h - m + dv};
      break;
    case Side::East:
      at = {w - m, Half(h - nw) + nw};
      instructionAt = {w - m + dh, Half(h - iw) + iw};
      break;
    case Side::North:
      at = {Half(w - nw) + nw, m};
      instructionAt = {Half(w - iw) + iw, m - dv};
      break;
    case Side::West:
      at = {m, Half(h - nw)};
      instructionAt = {m - dh, Half(h - iw)};
      break;
  }
  canvas.TextOut(at.x, at.y, name);

  if (instruction != nullptr) {
    SelectSideFont(job, job.InstructionFont, side, text, corner, kLongestInstruction);
  } else {
    SelectCardFont(canvas, job.InstructionFont.face, job.InstructionFont.height, side,
                   job.InstructionFont.weight);
  }
  canvas.TextOut(instructionAt.x, instructionAt.y, text);
}

}  // namespace ostrana
