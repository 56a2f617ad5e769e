#include "point_page.h"

#include <algorithm>
#include <cstdint>

#include "movements/utf8.h"

namespace ostrana {

int PointPage::Units(Millipoints size) const {
  // size / 1000 / 72 inches, in whole numbers: 64 bits hold any size times any resolution.
  constexpr std::int64_t kPerInch = 72 * kPoint;
  return static_cast<int>((2 * std::int64_t{size} * dotsPerInch + kPerInch) / (2 * kPerInch));
}

void PointPage::SelectType(Millipoints size, int weight, const std::string& face, Side side) const {
  canvas->SetBrushStyle(BrushStyle::Clear);
  FontRecord font;
  font.height = -Units(size);  // the em: type is sized in points by its em
  font.escapement = SideNumber(side) * 900;
  font.orientation = SideNumber(side) * 900;
  font.weight = weight;
  font.charSet = 1;
  font.face = face;
  canvas->SelectFont(font);
}

void PointPage::Rule(int x1, int y1, int x2, int y2, Millipoints thickness) const {
  const int pen = std::max(1, Units(thickness));
  // The pen's width and its round ends stay on the page.
  auto onPageX = [&](int x) { return std::clamp(x, pen, std::max(pen, width - pen)); };
  auto onPageY = [&](int y) { return std::clamp(y, pen, std::max(pen, height - pen)); };
  canvas->SetBrushStyle(BrushStyle::Clear);
  canvas->SetPenWidth(pen);
  // A rectangle of no width or height is drawn as a line.
  canvas->Rectangle(onPageX(x1), onPageY(y1), onPageX(x2), onPageY(y2));
}

Paragraph WordsOf(const std::string& text) {
  Paragraph words;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    if (end > start) {
      words.push_back(text.substr(start, end - start));
    }
    start = end + 1;
  }
  return words;
}

std::vector<std::string> WrapParagraph(Canvas& canvas, const Paragraph& words, int width) {
  std::vector<std::string> lines;
  std::string line;
  auto add = [&](const std::string& word) {
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && canvas.TextWidth(longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  };
  for (const std::string& word : words) {
    if (word.find(' ') != std::string::npos && canvas.TextWidth(word) > width) {
      for (const std::string& part : WordsOf(word)) {
        add(part);
      }
    } else {
      add(word);
    }
  }
  if (!line.empty()) {
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> FitLines(Canvas& canvas, const std::string& text, int width, int most) {
  Paragraph words;
  for (std::string word : WordsOf(text)) {
    // A word wider than the line is cut into pieces that fit, one character at least.
    while (!word.empty() && canvas.TextWidth(word) > width) {
      std::size_t n = CharacterEnd(word, 0);
      while (n < word.size() && canvas.TextWidth(word.substr(0, CharacterEnd(word, n))) <= width) {
        n = CharacterEnd(word, n);
      }
      words.push_back(word.substr(0, n));
      word.erase(0, n);
    }
    if (!word.empty()) {
      words.push_back(word);
    }
  }
  std::vector<std::string> lines = WrapParagraph(canvas, words, width);
  if (static_cast<int>(lines.size()) > most) {
    lines.resize(static_cast<std::size_t>(most));
    std::string& last = lines.back();
    while (!last.empty() && canvas.TextWidth(last + "...") > width) {
      std::size_t end = last.size() - 1;
      while (end > 0 && ContinuesCharacter(last[end])) {
        --end;
      }
      last.erase(end);
    }
    last += "...";
  }
  return lines;
}

std::vector<std::string> PackRanges(Canvas& canvas, const std::vector<std::string>& ranges,
                                    int width) {
  TextWidths widths(canvas);
  return PackRanges(widths, ranges, width);
}

std::vector<std::string> PackRanges(TextWidths& widths, const std::vector<std::string>& ranges,
                                    int width) {
  std::vector<std::string> lines;
  for (const std::string& range : ranges) {
    const std::string longer = lines.empty() ? range : lines.back() + ", " + range;
    if (!lines.empty() && widths(longer) <= width) {
      lines.back() = longer;
    } else {
      lines.push_back(range);
    }
  }
  return lines;
}

int TextWidths::operator()(const std::string& text) {
  const auto [it, added] = widths_.try_emplace(text, 0);
  if (added) {
    it->second = canvas_->TextWidth(text);
  }
  return it->second;
}

ReadingFrame ReadingFrame::Whole(const PointPage& page, Side side) {
  return {&page, side, 0, 0, page.width, page.height};
}

int ReadingFrame::Width() const {
  return side == Side::South || side == Side::North ? right - left : bottom - top;
}

int ReadingFrame::Height() const {
  return side == Side::South || side == Side::North ? bottom - top : right - left;
}

void ReadingFrame::SelectType(Millipoints size, int weight, const std::string& face) const {
  page->SelectType(size, weight, face, side);
}

Point ReadingFrame::PageAt(int u, int v) const {
  switch (side) {
    case Side::South:
      return {left + u, top + v};
    case Side::East:  // the reader's top is the page's left edge
      return {left + v, bottom - u};
    case Side::North:
      return {right - u, bottom - v};
    case Side::West:  // the reader's top is the page's right edge
      return {right - v, top + u};
  }
  return {};
}

void ReadingFrame::Text(int u, int v, const std::string& text) const {
  // A turned text's reference point is its top-left corner as its reader sees it.
  const Point at = PageAt(u, v);
  page->canvas->TextOut(at.x, at.y, text);
}

void ReadingFrame::Rule(int u1, int v1, int u2, int v2, Millipoints thickness) const {
  const Point a = PageAt(u1, v1);
  const Point b = PageAt(u2, v2);
  page->Rule(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y),
             thickness);
}

}  // namespace ostrana
