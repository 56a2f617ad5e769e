// The four seat names, each facing its player, and on Howell and movement cards where each pair
// goes next.
#include "movements/movement_tables.h"
#include "printing/card_job.h"
#include "printing/lengths.h"

namespace ostrana {

int SeatNameDistance(const CardJob& job) {
  return RoundLength(0.15_ext * job.PageHeight);
}

void DrawSeatSide(const CardJob& job, Side side, const std::string* instruction) {
  Canvas& canvas = *job.Canvas;
  const int w = job.PageWidth;
  const int h = job.PageHeight;
  const std::string name = SeatNameAt(SideNumber(side));

  // A Mitchell card's sides say nothing: its empty instruction is not measured.
  const std::string text = instruction != nullptr ? *instruction : std::string();
  int iw = 0;
  if (instruction != nullptr) {
    SelectCardFont(canvas, job.InstructionFont.face, job.InstructionFont.height, side,
                   job.InstructionFont.weight);
    iw = canvas.TextWidth(text);
  }
  SelectCardFont(canvas, job.SeatFont.face, job.SeatFont.height, side, job.SeatFont.weight);
  const int nw = canvas.TextWidth(name);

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

  SelectCardFont(canvas, job.InstructionFont.face, job.InstructionFont.height, side,
                 job.InstructionFont.weight);
  canvas.TextOut(instructionAt.x, instructionAt.y, text);
}

}  // namespace ostrana
