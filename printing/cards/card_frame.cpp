// What every card carries whichever movement it belongs to: the corners and the arrows.
#include <array>

#include "printing/card_job.h"
#include "printing/lengths.h"

namespace ostrana {

void DrawTableCorner(CardJob& job, int corner) {
  Canvas& canvas = *job.Canvas;
  const long double w = job.PageWidth;
  const long double h = job.PageHeight;
  const bool right = (corner & 1) != 0;
  const bool upper = (corner & 2) != 0;
  // The column factors are double-precision values; 0.03 and 0.35 are extended.
  const double f = right ? 0.9 : 0.1;
  const int side = upper ? North : South;
  const int xc = RoundLength(static_cast<long double>(f) * w);

  SelectCardFont(canvas, job.TableWordFont.face, job.TableWordFont.height, side,
                 job.TableWordFont.weight);
  const int tw = canvas.TextWidth("Table");
  const int th = canvas.TextHeight("Table");
  if (upper) {
    const int y = RoundLength(static_cast<long double>(0.2) * h);
    canvas.TextOut(xc + Half(tw), y, "Table");
    DrawArrow(job, RoundLength((static_cast<long double>(f) - 0.03L) * w), RoundLength(0.35L * h));
  } else {
    canvas.TextOut(xc - Half(tw), RoundLength(static_cast<long double>(0.8) * h), "Table");
  }

  SelectCardFont(canvas, job.TableWordFont.face, job.TableNumberFont.height, side,
                 job.TableNumberFont.weight);
  const int nw = canvas.TextWidth(job.TableText);
  if (upper) {
    canvas.TextOut(xc + Half(nw), RoundLength(static_cast<long double>(0.2) * h) - th,
                   job.TableText);
  } else {
    canvas.TextOut(xc - Half(nw), RoundLength(static_cast<long double>(0.8) * h) + th,
                   job.TableText);
  }
}

void DrawArrow(CardJob& job, int x, int y) {
  Canvas& canvas = *job.Canvas;
  const int l = RoundLength(0.06L * job.PageWidth);  // the arrow's full width
  const int m = RoundLength(0.1L * job.PageHeight);  // the barbs' height above the base
  const int shaftLeft = x + RoundLength(0.33L * l);
  const int shaftRight = x + RoundLength(0.67L * l);
  const int neck = y - m - RoundLength(0.04L * m);  // where the shaft meets the head
  const std::array<Point, 7> points{{
      {shaftLeft, y},
      {shaftRight, y},
      {shaftRight, neck},
      {x + l, y - m},
      {x + RoundLength(0.5L * l), y - m - RoundLength(0.33L * m)},
      {x, y - m},
      {shaftLeft, neck},
  }};
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.SetBrushColor(Color::Black);
  canvas.SetPenWidth(6);
  canvas.Polygon(points);
  canvas.SetBrushStyle(BrushStyle::Clear);
}

}  // namespace ostrana
