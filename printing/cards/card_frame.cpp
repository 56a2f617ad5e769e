// What every card carries whichever movement it belongs to: the corners and the arrows.
#include <algorithm>
#include <array>
#include <string>

#include "movements/texts.h"
#include "printing/card_job.h"
#include "printing/lengths.h"

namespace ostrana {

namespace {

// Where the left and the right corners' texts are centred, as parts of the page's width (double
// precision values); the arrow stands kArrowOffset of the width left of that, kArrowWidth wide.
constexpr double kLeftColumn = 0.1;
constexpr double kRightColumn = 0.9;
constexpr Extended kArrowOffset = 0.03_ext;
constexpr Extended kArrowWidth = 0.06_ext;

// The room of a corner's texts across the page: twice from the page's edge to its column's centre.
int CornerRoom(const CardJob& job) {
  return 2 * RoundLength(Extended::FromDouble(kLeftColumn) * job.PageWidth);
}

// Selects the corner word's type for `side` and gives the word's width: made smaller where a
// long word would run past the page's edge from its column's centre.
int SelectWordFont(const CardJob& job, const std::string& word, Side side) {
  const FontSlot& font = job.TableWordFont;
  return SelectFittingCardFont(*job.Canvas, font.face, font.height, side, font.weight, word,
                               CornerRoom(job));
}

// Selects the corner number's type for `side` and gives the number's width: the table number's
// type, made smaller where a long number ("B10") would run past the page's edge from its column's
// centre.
int SelectNumberFont(const CardJob& job, const std::string& table, Side side) {
  Canvas& canvas = *job.Canvas;
  const FontSlot& font = job.TableNumberFont;
  SelectCardFont(canvas, font.face, font.height, side, font.weight);
  const int nw = canvas.TextWidth(table);
  const int room = CornerRoom(job);
  if (nw <= room || nw <= 0) {
    return nw;
  }
  const int height = static_cast<int>(static_cast<long long>(font.height) * room / nw);
  SelectCardFont(canvas, font.face, height, side, font.weight);
  return canvas.TextWidth(table);
}

}  // namespace

void DrawTableCorner(const CardJob& job, int corner, const std::string& table) {
  Canvas& canvas = *job.Canvas;
  const Extended w = job.PageWidth;
  const Extended h = job.PageHeight;
  const bool right = (corner & 1) != 0;
  const bool upper = (corner & 2) != 0;
  const double f = right ? kRightColumn : kLeftColumn;
  const Side side = upper ? Side::North : Side::South;
  const int xc = RoundLength(Extended::FromDouble(f) * w);

  const std::string word = Say(Text::CardTable);
  const int tw = SelectWordFont(job, word, side);
  const int th = canvas.TextHeight(word);
  if (upper) {
    const int y = RoundLength(Extended::FromDouble(0.2) * h);
    canvas.TextOut(xc + Half(tw), y, word);
    DrawArrow(job, RoundLength((Extended::FromDouble(f) - kArrowOffset) * w),
              RoundLength(0.35_ext * h));
  } else {
    canvas.TextOut(xc - Half(tw), RoundLength(Extended::FromDouble(0.8) * h), word);
  }

  const int nw = SelectNumberFont(job, table, side);
  if (upper) {
    canvas.TextOut(xc + Half(nw), RoundLength(Extended::FromDouble(0.2) * h) - th, table);
  } else {
    canvas.TextOut(xc - Half(nw), RoundLength(Extended::FromDouble(0.8) * h) + th, table);
  }
}

void DrawArrow(const CardJob& job, int x, int y) {
  Canvas& canvas = *job.Canvas;
  const int l = RoundLength(kArrowWidth * job.PageWidth);  // the arrow's full width
  const int m = RoundLength(0.1_ext * job.PageHeight);     // the barbs' height above the base
  const int shaftLeft = x + RoundLength(0.33_ext * l);
  const int shaftRight = x + RoundLength(0.67_ext * l);
  const int neck = y - m - RoundLength(0.04_ext * m);  // where the shaft meets the head
  const std::array<Point, 7> points{{
      {shaftLeft, y},
      {shaftRight, y},
      {shaftRight, neck},
      {x + l, y - m},
      {x + RoundLength(0.5_ext * l), y - m - RoundLength(0.33_ext * m)},
      {x, y - m},
      {shaftLeft, neck},
  }};
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.SetBrushColor(Color::Black);
  canvas.SetPenWidth(6);
  canvas.Polygon(points);
  canvas.SetBrushStyle(BrushStyle::Clear);
}

CornerReach CornersReach(const CardJob& job, const std::string& table) {
  // The same words, fonts and places as DrawTableCorner and DrawArrow: the lower corners'
  // texts, turned for South, run right from their reference point, the upper ones left.
  const Extended w = job.PageWidth;
  const int tw = SelectWordFont(job, Say(Text::CardTable), Side::South);
  const int nw = SelectNumberFont(job, table, Side::South);
  const int arrowWidth = RoundLength(kArrowWidth * job.PageWidth);
  CornerReach reach;
  for (const double f : {kLeftColumn, kRightColumn}) {
    const int xc = RoundLength(Extended::FromDouble(f) * w);
    const int arrowLeft = RoundLength((Extended::FromDouble(f) - kArrowOffset) * w);
    // Each text's extent across the page, in the lower corner and in the upper one.
    const int left =
        std::min({xc - Half(tw), xc + Half(tw) - tw, xc - Half(nw), xc + Half(nw) - nw, arrowLeft});
    const int right = std::max({xc - Half(tw) + tw, xc + Half(tw), xc - Half(nw) + nw,
                                xc + Half(nw), arrowLeft + arrowWidth});
    if (f < 0.5) {
      reach.fromLeft = right;
    } else {
      reach.fromRight = job.PageWidth - left;
    }
  }
  return reach;
}

}  // namespace ostrana
