// The centre of a Howell card, read from the North seat: the title, "Howell Movement", the credit
// line and the table's schedule in a ruled box.
#include <array>
#include <string>
#include <vector>

#include "howell_card.h"
#include "movements/howell_movement.h"
#include "ostrana/program.h"
#include "printing/card_job.h"
#include "printing/lengths.h"

namespace ostrana {
namespace {

// Sets the grid's width; measured, never drawn.
constexpr const char* kHeaderReference = "Round      Boards   N/S    E/W";
const std::string kCreditText = std::string("Printed using Ostrana Rev ") + kProgramVersion;

// A text turned for North, centred across the page, its top as read at y.
void DrawCentredAcross(const CardJob& job, const std::string& text, int y) {
  const int w = job.Canvas->TextWidth(text);
  job.Canvas->TextOut(Half(job.PageWidth - w) + w, y, text);
}

}  // namespace

void DrawHowellCentre(const CardJob& job, const HowellCard& card) {
  Canvas& canvas = *job.Canvas;
  const Extended w = job.PageWidth;
  const Extended h = job.PageHeight;
  const int rounds = static_cast<int>(card.rows.size()) - 1;
  const FontSlot& title = job.TitleFont;
  const FontSlot& grid = job.GridFont;

  SelectCardFont(canvas, title.face, title.height, Side::North, title.weight);
  DrawCentredAcross(job, card.tablesTitle, RoundLength(0.75_ext * h));
  // "Howell Movement" sits right under the title; its height also places the credit line.
  const std::string movement = kHowellMovementTitle;
  const int w2 = canvas.TextWidth(movement);
  const int h2 = canvas.TextHeight(movement);
  canvas.TextOut(Half(job.PageWidth - w2) + w2, RoundLength(0.75_ext * h - h2), movement);

  SelectCardFont(canvas, title.face, RoundLength(0.4_ext * title.height), Side::North, 100);
  DrawCentredAcross(job, kCreditText, RoundLength(0.75_ext * h - 2.5_ext * h2));

  SelectCardFont(canvas, grid.face, grid.height, Side::North, grid.weight);
  std::vector<int> rowY(card.rows.size());
  rowY[0] = RoundLength(0.6_ext * h);
  const int headerWidth = canvas.TextWidth(kHeaderReference);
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

  canvas.SetPenWidth(6);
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
