#include "printing/recording_canvas.h"

#include <algorithm>

#include <cstdint>
#include <sstream>

#include "movements/utf8.h"

namespace ostrana {
namespace {

const char* KindName(RecordedOp::Kind kind) {
  switch (kind) {
    case RecordedOp::Kind::BeginDoc:
      return "BeginDoc";
    case RecordedOp::Kind::NewPage:
      return "NewPage";
    case RecordedOp::Kind::EndDoc:
      return "EndDoc";
    case RecordedOp::Kind::Abort:
      return "Abort";
    case RecordedOp::Kind::SelectFont:
      return "SelectFont";
    case RecordedOp::Kind::TextOut:
      return "TextOut";
    case RecordedOp::Kind::Rectangle:
      return "Rectangle";
    case RecordedOp::Kind::Polygon:
      return "Polygon";
    case RecordedOp::Kind::PenWidth:
      return "PenWidth";
    case RecordedOp::Kind::BrushStyle:
      return "BrushStyle";
    case RecordedOp::Kind::BrushColor:
      return "BrushColor";
  }
  return "?";
}

std::string Describe(const FontRecord& f) {
  std::ostringstream out;
  out << '"' << f.face << "\" h" << f.height << " w" << f.weight << " turn" << f.escapement;
  return out.str();
}

RecordedOp Marker(RecordedOp::Kind kind) {
  RecordedOp op;
  op.kind = kind;
  return op;
}

}  // namespace

std::string RecordedOp::ToString() const {
  std::ostringstream out;
  out << "p" << page << ' ' << KindName(kind);
  switch (kind) {
    case Kind::SelectFont:
      out << ' ' << Describe(font);
      break;
    case Kind::TextOut:
      out << " (" << at.x << ", " << at.y << ") \"" << text << "\" in " << Describe(font);
      break;
    case Kind::Rectangle:
      out << " (" << at.x << ", " << at.y << ")-(" << to.x << ", " << to.y << ")";
      break;
    case Kind::Polygon:
      for (const Point& p : points) {
        out << " (" << p.x << ", " << p.y << ")";
      }
      break;
    case Kind::PenWidth:
    case Kind::BrushStyle:
    case Kind::BrushColor:
      out << ' ' << value;
      break;
    default:
      break;
  }
  return out.str();
}

std::ostream& operator<<(std::ostream& out, const RecordedOp& op) {
  return out << op.ToString();
}

void RecordingCanvas::Record(RecordedOp op) {
  op.page = page_;
  ops_.push_back(std::move(op));
}

void RecordingCanvas::SelectFont(const FontRecord& font) {
  font_ = font;
  RecordedOp op;
  op.kind = RecordedOp::Kind::SelectFont;
  op.font = font;
  Record(std::move(op));
}

int RecordingCanvas::CellHeight(const FontRecord& font) {
  if (font.height >= 0) {
    return font.height;
  }
  return static_cast<int>((-std::int64_t{font.height} * 6 + 2) / 5);
}

int RecordingCanvas::TextWidth(const std::string& text) {
  if (auto it = widths_.find(text); it != widths_.end()) {
    return it->second;
  }
  // Half the cell for each character: the bytes that do not continue a UTF-8 sequence.
  const auto characters =
      std::count_if(text.begin(), text.end(), [](char c) { return !ContinuesCharacter(c); });
  return static_cast<int>(characters) * (CellHeight(font_) / 2);
}

int RecordingCanvas::TextHeight(const std::string& text) {
  if (auto it = heights_.find(text); it != heights_.end()) {
    return it->second;
  }
  return CellHeight(font_);
}

void RecordingCanvas::TextOut(int x, int y, const std::string& text) {
  RecordedOp op;
  op.kind = RecordedOp::Kind::TextOut;
  op.font = font_;
  op.at = {x, y};
  op.text = text;
  Record(std::move(op));
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  RecordedOp op;
  op.kind = RecordedOp::Kind::Rectangle;
  op.at = {x1, y1};
  op.to = {x2, y2};
  Record(std::move(op));
}

void RecordingCanvas::Polygon(std::span<const Point> points) {
  RecordedOp op;
  op.kind = RecordedOp::Kind::Polygon;
  op.points.assign(points.begin(), points.end());
  Record(std::move(op));
}

void RecordingCanvas::SetPenWidth(int width) {
  RecordedOp op;
  op.kind = RecordedOp::Kind::PenWidth;
  op.value = width;
  Record(std::move(op));
}

void RecordingCanvas::SetBrushStyle(BrushStyle style) {
  RecordedOp op;
  op.kind = RecordedOp::Kind::BrushStyle;
  op.value = style == BrushStyle::Solid ? 1 : 0;
  Record(std::move(op));
}

void RecordingCanvas::SetBrushColor(Color color) {
  RecordedOp op;
  op.kind = RecordedOp::Kind::BrushColor;
  op.value = static_cast<int>(color);
  Record(std::move(op));
}

std::vector<RecordedOp> RecordingCanvas::TextsDrawn() const {
  std::vector<RecordedOp> texts;
  for (const RecordedOp& op : ops_) {
    if (op.kind == RecordedOp::Kind::TextOut) {
      texts.push_back(op);
    }
  }
  return texts;
}

std::string RecordingCanvas::Dump() const {
  std::string out;
  for (const RecordedOp& op : ops_) {
    out += op.ToString();
    out += '\n';
  }
  return out;
}

void RecordingPrinter::FailNext(RecordedOp::Kind kind, std::string message) {
  failArmed_ = true;
  failKind_ = kind;
  failMessage_ = std::move(message);
}

void RecordingPrinter::MaybeFail(RecordedOp::Kind kind) {
  if (failArmed_ && failKind_ == kind) {
    failArmed_ = false;
    throw PrinterError(failMessage_);
  }
}

void RecordingPrinter::BeginDoc() {
  if (printing_) {
    throw PrinterError(kPrintingInProgress);
  }
  MaybeFail(RecordedOp::Kind::BeginDoc);
  printing_ = true;
  page_ = 1;
  canvas_.SetPage(page_);
  canvas_.Record(Marker(RecordedOp::Kind::BeginDoc));
}

void RecordingPrinter::NewPage() {
  if (!printing_) {
    throw PrinterError(kNotPrinting);
  }
  MaybeFail(RecordedOp::Kind::NewPage);
  canvas_.Record(Marker(RecordedOp::Kind::NewPage));
  if (onPageDone) {
    onPageDone();
  }
  canvas_.SetPage(++page_);
}

void RecordingPrinter::EndDoc() {
  if (!printing_) {
    throw PrinterError(kNotPrinting);
  }
  MaybeFail(RecordedOp::Kind::EndDoc);
  canvas_.Record(Marker(RecordedOp::Kind::EndDoc));
  printing_ = false;
  pagesEnded_ += page_;
  ++jobsEnded_;
  if (onPageDone) {
    onPageDone();
  }
}

void RecordingPrinter::Abort() {
  if (!printing_) {
    return;
  }
  canvas_.Record(Marker(RecordedOp::Kind::Abort));
  printing_ = false;
  ++jobsAborted_;
}

}  // namespace ostrana
