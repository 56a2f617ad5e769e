// Where recorded texts, rules and arrows lie on their page, worked out from the recording metrics
// and the turned-text rule, for the layout tests: boxes inside the page, boxes that overlap.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "printing/recording_canvas.h"

namespace ostrana::testing {

struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

inline bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

inline bool Inside(const Box& b, int width, int height) {
  return b.left >= 0 && b.top >= 0 && b.right <= width && b.bottom <= height;
}

// The box a text covers: its reference point is its top-left corner as its reader sees it, and
// a text turned a quarter (900) runs up the page, half (1800) to the left, three quarters (2700)
// down.
inline Box BoxOf(const RecordedOp& text) {
  RecordingCanvas measure;
  measure.SelectFont(text.font);
  const int w = measure.TextWidth(text.text);
  const int h = measure.TextHeight(text.text);
  const int x = text.at.x;
  const int y = text.at.y;
  switch (text.font.escapement) {
    case 900:
      return {x, y - w, x + h, y};
    case 1800:
      return {x - w, y - h, x, y};
    case 2700:
      return {x - h, y, x, y + w};
    default:
      return {x, y, x + w, y + h};
  }
}

inline std::vector<RecordedOp> TextsOnPage(const RecordingCanvas& rec, int page) {
  std::vector<RecordedOp> texts;
  for (const RecordedOp& op : rec.Ops()) {
    if (op.kind == RecordedOp::Kind::TextOut && op.page == page && !op.text.empty()) {
      texts.push_back(op);
    }
  }
  return texts;
}

// The texts of every page, page 1 first: TextsOnPage for a whole job at once.
inline std::vector<std::vector<RecordedOp>> TextsByPage(const RecordingCanvas& rec, int pages) {
  std::vector<std::vector<RecordedOp>> byPage(static_cast<std::size_t>(pages));
  for (const RecordedOp& op : rec.Ops()) {
    if (op.kind == RecordedOp::Kind::TextOut && op.page >= 1 && op.page <= pages &&
        !op.text.empty()) {
      byPage[static_cast<std::size_t>(op.page - 1)].push_back(op);
    }
  }
  return byPage;
}

// A rule (a rectangle of no width or no height) with the pen it was drawn in.
struct Rule {
  RecordedOp op;
  int pen = 1;
};

inline std::vector<Rule> RulesOnPage(const RecordingCanvas& rec, int page) {
  std::vector<Rule> rules;
  int pen = 1;
  for (const RecordedOp& op : rec.Ops()) {
    if (op.kind == RecordedOp::Kind::PenWidth) {
      pen = op.value;
    } else if (op.kind == RecordedOp::Kind::Rectangle && op.page == page) {
      rules.push_back({op, pen});
    }
  }
  return rules;
}

inline bool AxisAligned(const Rule& rule) {
  return rule.op.at.x == rule.op.to.x || rule.op.at.y == rule.op.to.y;
}

inline Box BoxOf(const Rule& rule) {
  const int half = rule.pen / 2;
  return {std::min(rule.op.at.x, rule.op.to.x) - half, std::min(rule.op.at.y, rule.op.to.y) - half,
          std::max(rule.op.at.x, rule.op.to.x) + (rule.pen - half),
          std::max(rule.op.at.y, rule.op.to.y) + (rule.pen - half)};
}

// A rectangle drawn with a pen (the Howell schedule's box) as its four rules.
inline std::vector<Box> SidesOf(const Rule& rule) {
  const RecordedOp& op = rule.op;
  const int x1 = std::min(op.at.x, op.to.x);
  const int x2 = std::max(op.at.x, op.to.x);
  const int y1 = std::min(op.at.y, op.to.y);
  const int y2 = std::max(op.at.y, op.to.y);
  const int half = rule.pen / 2;
  const int rest = rule.pen - half;
  return {{x1 - half, y1 - half, x2 + rest, y1 + rest},
          {x1 - half, y2 - half, x2 + rest, y2 + rest},
          {x1 - half, y1 - half, x1 + rest, y2 + rest},
          {x2 - half, y1 - half, x2 + rest, y2 + rest}};
}

// What a rule draws: its own box, or a rectangle's four sides.
inline std::vector<Box> BoxesOf(const Rule& rule) {
  return AxisAligned(rule) ? std::vector<Box>{BoxOf(rule)} : SidesOf(rule);
}

// The box around each polygon (the arrows) of the page.
inline std::vector<Box> PolygonsOnPage(const RecordingCanvas& rec, int page) {
  std::vector<Box> boxes;
  for (const RecordedOp& op : rec.Ops()) {
    if (op.kind != RecordedOp::Kind::Polygon || op.page != page || op.points.empty()) {
      continue;
    }
    Box b{op.points[0].x, op.points[0].y, op.points[0].x, op.points[0].y};
    for (const Point& p : op.points) {
      b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x),
           std::max(b.bottom, p.y)};
    }
    boxes.push_back(b);
  }
  return boxes;
}

// Whether a text's type is `points` or more: its em for a font asked for by its em, else its
// cell, in whole device units, a size of type being the nearest whole number of them.
inline bool AtLeastPoints(const RecordedOp& text, int points, int dotsPerInch) {
  return std::abs(text.font.height) >= points * dotsPerInch / 72;
}

// The printable area of a page in device units, as printers report it.
struct Paper {
  const char* name;
  int width;
  int height;
  int dotsPerInch;
  bool promised = true;  // A4 or Letter: the type floors hold
};

// A4, Letter and Legal as Qt's PDF output sets them up (1200 units to the inch, 10 pt margins),
// A4 and Letter as a print queue at 600 units to the inch with quarter-inch margins, and A5.
inline constexpr Paper kA4Pdf{"A4Pdf", 9583, 13699, 1200};
inline constexpr Paper kLetterPdf{"LetterPdf", 9866, 12866, 1200};
inline constexpr Paper kLegalPdf{"LegalPdf", 9866, 16466, 1200, false};
inline constexpr Paper kA4Queue{"A4Queue", 4961 - 300, 7016 - 300, 600};
inline constexpr Paper kLetterQueue{"LetterQueue", 5100 - 300, 6600 - 300, 600};
inline constexpr Paper kA5Pdf{"A5Pdf", 6666, 9583, 1200, false};
inline constexpr Paper kPapers[] = {kA4Pdf, kLetterPdf, kLegalPdf, kA4Queue, kLetterQueue, kA5Pdf};

}  // namespace ostrana::testing
