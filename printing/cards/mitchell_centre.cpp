// The centre of a Mitchell card, read from the North seat: the section letters, the fewer the
// larger, with "Section" above them.
#include "movements/texts.h"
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

  // The word, made smaller where it would reach the East and West seat names.
  const FontSlot& word = job.SectionWordFont;
  const std::string text = Say(Text::CardSectionWord);
  const int ww = SelectFittingCardFont(canvas, word.face, word.height, Side::North, word.weight,
                                       text, w - 2 * SeatNameDistance(job));
  const int wh = canvas.TextHeight(text);
  canvas.TextOut(Half(w - ww) + ww, y + wh, text);
}

}  // namespace ostrana
