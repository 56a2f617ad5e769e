// The printer and canvas over Qt: QPrinter at high resolution, drawn with QPainter in the
// printer's device units.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "printing/canvas.h"

namespace ostrana {

// A canvas over any QPainter (a printer's, an image's, a preview's).
class QtCanvas : public Canvas {
public:
  explicit QtCanvas(QPainter& painter);

  void SelectFont(const FontRecord& font) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  void TextOut(int x, int y, const std::string& text) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Polygon(std::span<const Point> points) override;
  void SetPenWidth(int width) override;
  void SetBrushStyle(BrushStyle style) override;
  void SetBrushColor(Color color) override;

private:
  QPainter& painter_;
  QFont font_;
  int cellHeight_ = 0;
  int ascent_ = 0;
  int turn_ = 0;  // side, 0 to 3
};

// The program's one printer object: the current printer (the one last chosen in the setup
// dialog, else the system's default) and at most one open job on it.
class QtPrinter : public Printer {
public:
  QtPrinter();
  ~QtPrinter() override;

  void BeginDoc() override;
  Canvas& GetCanvas() override;
  int PageWidth() const override;
  int PageHeight() const override;
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;
  bool Printing() const override { return painter_ != nullptr; }

  // The device and its settings, for the setup dialog and for choosing PDF output.
  QPrinter& Device() { return device_; }

private:
  QPrinter device_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<QtCanvas> canvas_;
};

}  // namespace ostrana
