// Type set in points on a page measured in device units, thin rules, paragraphs wrapped to a
// width, and a part of the page read from one of its sides: what the master sheet, the guide
// cards and the centre of a movement's table card share.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "printing/canvas.h"
#include "printing/card_job.h"

namespace ostrana {

// Sizes of type and space, in thousandths of a point: whole numbers, so that they turn into
// device units exactly and alike on every platform.
using Millipoints = int;
constexpr Millipoints kPoint = 1000;

// `percent` per cent of a size; exact for the sizes and percentages used.
constexpr Millipoints Percent(Millipoints size, int percent) {
  return size * percent / 100;
}

inline constexpr int kRegularWeight = 400;
inline constexpr int kBoldWeight = 700;

// The face of the guides and the movements' cards: the sans face of the table cards.
inline constexpr const char* kPlainFace = kSansFace;

// A page: the canvas, the printable area (W x H) and the resolution.
struct PointPage {
  Canvas* canvas = nullptr;
  int width = 0;
  int height = 0;
  int dotsPerInch = 0;

  // A size in the nearest whole number of device units, halves rounded up.
  int Units(Millipoints size) const;
  // Makes the current font `face` with an em of `size`, turned for `side` (upright for South),
  // and the brush clear.
  void SelectType(Millipoints size, int weight, const std::string& face = kPlainFace,
                  Side side = Side::South) const;
  // A horizontal or vertical rule from (x1, y1) to (x2, y2), `thickness` thick.
  void Rule(int x1, int y1, int x2, int y2, Millipoints thickness) const;
};

// Words that are never broken across lines: a paragraph is a list of them, set one blank apart.
using Paragraph = std::vector<std::string>;

// The words of a text, split at blanks.
Paragraph WordsOf(const std::string& text);

// Breaks the paragraph into lines no wider than `width` in the current font; a word wider than
// that is broken at its own blanks, and one without any stands on a line of its own.
std::vector<std::string> WrapParagraph(Canvas& canvas, const Paragraph& words, int width);

// Breaks `text` into lines no wider than `width` in the current font: at blanks, and inside a
// word only where the word alone is wider. At most `most` lines; the last one cut short with
// "..." when the text goes on.
std::vector<std::string> FitLines(Canvas& canvas, const std::string& text, int width, int most);

// The widths of texts in the canvas's current font, each text measured once: for a layout that
// weighs the same texts many times over. Good for one font only.
class TextWidths {
 public:
  explicit TextWidths(Canvas& canvas) : canvas_(&canvas) {}
  int operator()(const std::string& text);

 private:
  Canvas* canvas_;
  std::unordered_map<std::string, int> widths_;
};

// Board ranges (or other short parts) set on lines no wider than `width` in the current font, ", "
// between two on a line; a range wider than that stands on a line of its own. With `widths`, each
// line tried is measured once for a layout that packs the same ranges again and again.
std::vector<std::string> PackRanges(TextWidths& widths, const std::vector<std::string>& ranges,
                                    int width);
std::vector<std::string> PackRanges(Canvas& canvas, const std::vector<std::string>& ranges,
                                    int width);

// A part of the page as the reader at one of its sides sees it: u across and v down from the
// reader's top-left corner of the part. South reads the page upright; North reads it turned half
// round, as a card's centre is read from the North seat; East reads it turned a quarter, as a
// landscape sheet is read with the page turned clockwise.
struct ReadingFrame {
  const PointPage* page = nullptr;
  Side side = Side::South;
  int left = 0;  // the part, in the page's units
  int top = 0;
  int right = 0;
  int bottom = 0;

  // The whole page, read from `side`.
  static ReadingFrame Whole(const PointPage& page, Side side);

  int Width() const;   // across, as read
  int Height() const;  // down, as read

  // The page's type turned for this reader.
  void SelectType(Millipoints size, int weight, const std::string& face = kPlainFace) const;
  // Draws the text with its top-left corner, as read, at (u, v).
  void Text(int u, int v, const std::string& text) const;
  // A rule from (u1, v1) to (u2, v2), across or down as read: on the page it stays axis-aligned.
  void Rule(int u1, int v1, int u2, int v2, Millipoints thickness) const;
  // The point of the page at (u, v) as read.
  Point PageAt(int u, int v) const;
};

}  // namespace ostrana
