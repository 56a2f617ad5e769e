// The centre of a Mitchell card, read from the North seat: the section letters, the fewer the
// larger, with "Section" above them.
#include "printing/card_job.h"
#include "printing/lengths.h"

namespace ostrana {

void DrawMitchellCentre(const CardJob& job, const std::string& section) {
  Canvas& canvas = *job.Canvas;
  const int w = job.PageWidth;
  const int h = job.PageHeight;
  const int n = static_cast<int>(section.size());

  const FontSlot& letters = job.SectionLetterFont;
  SelectCardFont(canvas, letters.face, RoundLength((0.4_ext - 0.06_ext * n) * h), Side::North,
                 letters.weight);
  const int lw = canvas.TextWidth(section);
  const int lh = canvas.TextHeight(section);
  // (H + h) halved, rounded down.
  const int y = (h + lh) >> 1;
  canvas.TextOut(Half(w - lw) + lw, y, section);

  const FontSlot& word = job.SectionWordFont;
  SelectCardFont(canvas, word.face, word.height, Side::North, word.weight);
  const int ww = canvas.TextWidth("Section");
  const int wh = canvas.TextHeight("Section");
  canvas.TextOut(Half(w - ww) + ww, y + wh, "Section");
}

}  // namespace ostrana
