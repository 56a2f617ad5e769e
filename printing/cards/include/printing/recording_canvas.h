// A printer and canvas that record every operation as plain data, for exact layout tests.
// Text is measured with fixed metrics: the height of any text is the font's cell height, and its
// width is half that height per character, unless a width is set for the text. A font asked for
// by its em (a negative height) has a cell of 6/5 of the em, rounded to the nearest unit.
#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "printing/canvas.h"

namespace ostrana {

struct RecordedOp {
  enum class Kind {
    BeginDoc,
    NewPage,
    EndDoc,
    Abort,
    SelectFont,
    TextOut,
    Rectangle,
    Polygon,
    PenWidth,
    BrushStyle,
    BrushColor,
  };
  Kind kind = Kind::BeginDoc;
  FontRecord font;            // SelectFont; TextOut: the font it was drawn in
  Point at;                   // TextOut; Rectangle's first corner
  Point to;                   // Rectangle's second corner
  std::string text;           // TextOut
  std::vector<Point> points;  // Polygon
  int value = 0;              // PenWidth; BrushStyle (0 clear, 1 solid); BrushColor
  int page = 0;               // the page the operation belongs to, from 1

  std::string ToString() const;
};

std::ostream& operator<<(std::ostream& out, const RecordedOp& op);

class RecordingCanvas : public Canvas {
 public:
  void SelectFont(const FontRecord& font) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  void TextOut(int x, int y, const std::string& text) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Polygon(std::span<const Point> points) override;
  void SetPenWidth(int width) override;
  void SetBrushStyle(BrushStyle style) override;
  void SetBrushColor(Color color) override;

  // Makes TextWidth report `width` for `text` in any font.
  void SetTextWidth(const std::string& text, int width) { widths_[text] = width; }
  // Makes TextHeight report `height` for `text` in any font.
  void SetTextHeight(const std::string& text, int height) { heights_[text] = height; }

  const FontRecord& CurrentFont() const { return font_; }
  // The cell height of a font under these metrics.
  static int CellHeight(const FontRecord& font);
  const std::vector<RecordedOp>& Ops() const { return ops_; }
  std::vector<RecordedOp> TextsDrawn() const;  // the TextOut operations, in order
  std::string Dump() const;                    // every operation, one a line

  // Used by the recording printer.
  void Record(RecordedOp op);
  void SetPage(int page) { page_ = page; }
  void Clear() { ops_.clear(); }

 private:
  FontRecord font_;
  int page_ = 0;
  std::vector<RecordedOp> ops_;
  std::map<std::string, int> widths_;
  std::map<std::string, int> heights_;
};

class RecordingPrinter : public Printer {
 public:
  RecordingPrinter(int pageWidth = 4800, int pageHeight = 6400, int dotsPerInch = 600)
      : pageWidth_(pageWidth), pageHeight_(pageHeight), dotsPerInch_(dotsPerInch) {}

  void BeginDoc() override;
  Canvas& GetCanvas() override { return canvas_; }
  int PageWidth() const override { return pageWidth_; }
  int PageHeight() const override { return pageHeight_; }
  int DotsPerInch() const override { return dotsPerInch_; }
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;
  bool Printing() const override { return printing_; }

  RecordingCanvas& Recorder() { return canvas_; }
  int PagesEnded() const { return pagesEnded_; }  // pages of jobs that ended with EndDoc
  int JobsEnded() const { return jobsEnded_; }
  int JobsAborted() const { return jobsAborted_; }

  // Runs after each page is closed, as a platform spooler lets the window run.
  std::function<void()> onPageDone;
  // Makes the next operation of this kind (BeginDoc, NewPage or EndDoc) throw a PrinterError.
  void FailNext(RecordedOp::Kind kind, std::string message);

 private:
  void MaybeFail(RecordedOp::Kind kind);

  RecordingCanvas canvas_;
  int pageWidth_;
  int pageHeight_;
  int dotsPerInch_;
  bool printing_ = false;
  int page_ = 0;
  int pagesEnded_ = 0;
  int jobsEnded_ = 0;
  int jobsAborted_ = 0;
  bool failArmed_ = false;
  RecordedOp::Kind failKind_ = RecordedOp::Kind::BeginDoc;
  std::string failMessage_;
};

}  // namespace ostrana
