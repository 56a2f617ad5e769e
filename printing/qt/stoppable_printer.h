// The one stop of a job, for both front ends: the front end is asked after each new page, before
// each drawing operation, and once more before the job is sent, whether to go on. A page that
// takes long to draw (a master sheet of many thousand lines) is stopped inside it. A job stopped
// is discarded whole.
#pragma once

#include <QCoreApplication>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "printing/canvas.h"

namespace ostrana {

// Thrown where the front end stops the job: the job is discarded whole.
class JobStopped : public std::runtime_error {
 public:
  JobStopped()
      : std::runtime_error(
            QCoreApplication::translate("Report", "The job was stopped").toStdString()) {}
};

// A job's printer, asking the front end after each new page, before each operation on its canvas
// and before the job is sent whether to go on; telling it, when it asks, how many pages are done.
class StoppablePrinter final : public PrinterInFront {
 public:
  StoppablePrinter(Printer& printer, const std::function<bool()>& stop,
                   std::function<void(int pages)> pageDone = {})
      : PrinterInFront(printer), stop_(stop), pageDone_(std::move(pageDone)), canvas_(*this) {}

  Canvas& GetCanvas() override {
    canvas_.inner = &PrinterInFront::GetCanvas();
    return canvas_;
  }
  void NewPage() override {
    PrinterInFront::NewPage();
    ++pagesDone_;
    if (pageDone_) {
      pageDone_(pagesDone_);
    }
    StopIfAsked();
  }
  void EndDoc() override {
    StopIfAsked();
    PrinterInFront::EndDoc();
  }

 private:
  // The printer's canvas, asking before each operation.
  class StoppableCanvas final : public Canvas {
   public:
    explicit StoppableCanvas(const StoppablePrinter& owner) : owner_(owner) {}
    Canvas* inner = nullptr;

    void SelectFont(const FontRecord& font) override { Go().SelectFont(font); }
    int TextWidth(const std::string& text) override { return Go().TextWidth(text); }
    int TextHeight(const std::string& text) override { return Go().TextHeight(text); }
    void TextOut(int x, int y, const std::string& text) override { Go().TextOut(x, y, text); }
    void Rectangle(int x1, int y1, int x2, int y2) override { Go().Rectangle(x1, y1, x2, y2); }
    void Polygon(std::span<const Point> points) override { Go().Polygon(points); }
    void SetPenWidth(int width) override { Go().SetPenWidth(width); }
    void SetBrushStyle(BrushStyle style) override { Go().SetBrushStyle(style); }
    void SetBrushColor(Color color) override { Go().SetBrushColor(color); }

   private:
    Canvas& Go() const {
      owner_.StopIfAsked();
      return *inner;
    }
    const StoppablePrinter& owner_;
  };

  void StopIfAsked() const {
    if (stop_ && stop_()) {
      throw JobStopped();
    }
  }

  const std::function<bool()>& stop_;
  std::function<void(int pages)> pageDone_;
  int pagesDone_ = 0;
  StoppableCanvas canvas_;
};

}  // namespace ostrana
