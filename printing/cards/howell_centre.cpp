// The centre of a Howell card, read from the North seat: the title, "Howell Movement", the credit
// line and the table's schedule in a ruled box.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "howell_card.h"
#include "movements/texts.h"
#include "ostrana/program.h"
#include "printing/card_job.h"
#include "printing/lengths.h"

namespace ostrana {
namespace {

// Sets the grid's width for the English heads; measured, never drawn. A language whose heads or
// cells need more widens it.
constexpr const char* kHeaderReference = "Round      Boards   N/S    E/W";

// Where the columns' centres stand, in parts of the grid's width left of the first column's (the
// page read from North): Round, N/S, E/W, Boards.
constexpr std::array<double, kHowellCardColumns> kColumnOffsets{0.0, 0.25, 0.45, 0.8};

// A text turned for North, centred across the page, its top as read at y.
void DrawCentredAcross(const CardJob& job, const std::string& text, int y) {
  const int w = job.Canvas->TextWidth(text);
  job.Canvas->TextOut(Half(job.PageWidth - w) + w, y, text);
}

// The grid's width in the current font: the reference's, or wider where its columns' widest
// texts (`widths`, by column) would reach each other or the box (whose rule is `rule` wide). The
// first column's centre is 0.48 of (W + width) across, the box 1.25 of the width, centred.
int GridWidth(Canvas& canvas, const std::array<int, kHowellCardColumns>& widths, int pageWidth,
              int rule) {
  const double w = pageWidth;
  double needed = canvas.TextWidth(kHeaderReference);
  // The first column clear of the box's edge: 0.02 W + 0.145 width from its centre.
  needed = std::max(needed, (widths[0] / 2.0 + rule - 0.02 * w) / 0.145);
  // The last column: 0.305 width - 0.02 W from its centre.
  needed = std::max(needed, (widths[3] / 2.0 + rule + 0.02 * w) / 0.305);
  // Two neighbours kept a unit or two apart, each one's place rounded.
  for (std::size_t c = 0; c + 1 < widths.size(); ++c) {
    needed = std::max(needed, ((widths[c] + widths[c + 1]) / 2.0 + 2) /
                                  (kColumnOffsets[c + 1] - kColumnOffsets[c]));
  }
  return static_cast<int>(std::ceil(needed));
}

}  // namespace

void DrawHowellCentre(const CardJob& job, const HowellCard& card) {
  Canvas& canvas = *job.Canvas;
  const Extended w = job.PageWidth;
  const Extended h = job.PageHeight;
  const int rounds = static_cast<int>(card.rows.size()) - 1;
  const FontSlot& title = job.TitleFont;
  const FontSlot& grid = job.GridFont;
  // Across, the centre's texts keep between the East and West seat names.
  const int across = job.PageWidth - 2 * SeatNameDistance(job);

  // The title and "Howell Movement" right under it, in one type, made smaller where the wider
  // would reach the seat names; the second's height also places the credit line.
  const std::string movement = Say(Text::TitleHowellMovement);
  SelectCardFont(canvas, title.face, title.height, Side::North, title.weight);
  const std::string& wider = canvas.TextWidth(card.tablesTitle) >= canvas.TextWidth(movement)
                                 ? card.tablesTitle
                                 : movement;
  if (canvas.TextWidth(wider) > across) {
    SelectFittingCardFont(canvas, title.face, title.height, Side::North, title.weight, wider,
                          across);
  }
  DrawCentredAcross(job, card.tablesTitle, RoundLength(0.75_ext * h));
  const int w2 = canvas.TextWidth(movement);
  const int h2 = canvas.TextHeight(movement);
  canvas.TextOut(Half(job.PageWidth - w2) + w2, RoundLength(0.75_ext * h - h2), movement);

  const std::string credit = Say(Text::CardCredit, {kProgramVersion});
  SelectFittingCardFont(canvas, title.face, RoundLength(0.4_ext * title.height), Side::North, 100,
                        credit, across);
  DrawCentredAcross(job, credit, RoundLength(0.75_ext * h - 2.5_ext * h2));

  // The grid's type, made smaller where the grid it needs would be wider than the room across
  // (or than the English grid, where that is wider).
  constexpr int kRule = 6;
  auto widest = [&card, &canvas] {
    std::array<int, kHowellCardColumns> widths{};
    for (const HowellCardRow& row : card.rows) {
      for (std::size_t c = 0; c < row.size(); ++c) {
        widths[c] = std::max(widths[c], canvas.TextWidth(row[c]));
      }
    }
    return widths;
  };
  SelectCardFont(canvas, grid.face, grid.height, Side::North, grid.weight);
  const int room = std::max(across, RoundLength(1.25_ext * canvas.TextWidth(kHeaderReference)));
  int headerWidth = GridWidth(canvas, widest(), job.PageWidth, kRule);
  for (int height = grid.height; RoundLength(1.25_ext * headerWidth) > room && height > 1;) {
    height = std::min(height - 1, static_cast<int>(static_cast<long long>(height) * room /
                                                   RoundLength(1.25_ext * headerWidth)));
    SelectCardFont(canvas, grid.face, height, Side::North, grid.weight);
    headerWidth = GridWidth(canvas, widest(), job.PageWidth, kRule);
  }

  std::vector<int> rowY(card.rows.size());
  rowY[0] = RoundLength(0.6_ext * h);
  const int gridMargin = RoundLength((w - 1.25_ext * headerWidth) * 0.5_ext);
  std::array<int, kHowellCardColumns> columnX{};
  columnX[0] = RoundLength(0.48_ext * (w + headerWidth));
  columnX[1] = columnX[0] - RoundLength(0.25_ext * headerWidth);
  columnX[2] = columnX[0] - RoundLength(0.45_ext * headerWidth);
  columnX[3] = columnX[0] - RoundLength(0.8_ext * headerWidth);
  const int rowHeight = RoundLength(1.25_ext * canvas.TextHeight("Boards"));
  for (int r = 1; r <= rounds; ++r) {
    rowY[static_cast<std::size_t>(r)] = rowY[0] - r * rowHeight;
  }

  canvas.SetPenWidth(kRule);
  canvas.Rectangle(gridMargin, RoundLength(0.61_ext * h), job.PageWidth - gridMargin,
                   RoundLength(0.6_ext * h - Extended(rounds + 1) * rowHeight * 1.05_ext));

  for (std::size_t r = 0; r < card.rows.size(); ++r) {
    for (std::size_t c = 0; c < columnX.size(); ++c) {
      const std::string& text = card.rows[r][c];
      const int cw = canvas.TextWidth(text);
      canvas.TextOut(columnX[c] + Half(cw), rowY[r], text);
    }
  }
}

}  // namespace ostrana
