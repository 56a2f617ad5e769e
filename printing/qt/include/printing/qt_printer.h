// The printer and canvas over Qt: QPrinter at high resolution, drawn with QPainter in the
// printer's device units.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "printing/canvas.h"

namespace ostrana {

// A canvas over any QPainter (a printer's, an image's, a preview's). It keeps its own font, pen
// and brush and hands them to the painter for each operation, so they survive a new page.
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

  // The current font as Qt holds it, sized for the painter's device.
  const QFont& Font() const { return font_; }

 private:
  // Moves the painter's origin to (x, y) and turns its axes as the current font turns text.
  void TurnForText(int x, int y);
  void ApplyShapeStyle();

  QPainter& painter_;
  QFont font_;
  QFontMetricsF metrics_;
  int cellHeight_ = 0;     // TextHeight of every text
  qreal ascent_ = 0;       // from the top of the cell to the baseline
  qreal turnDegrees_ = 0;  // anticlockwise as seen on the page
  int penWidth_ = 1;
  BrushStyle brushStyle_ = BrushStyle::Clear;
  Color brushColor_ = Color::Black;
};

// The program's one printer object: the current printer (the one last chosen in the setup
// dialog, else the system's default) and at most one open job on it.
//
// A job for a print queue is all or nothing. Qt's CUPS engine would submit the job itself when
// the painter ends, ignore the spooler's answer and send even a discarded job, so the job is
// drawn by that engine (with the queue's page setup) into a private temporary file instead, and
// EndDoc hands the file to the queue through libcups with the options Qt would have sent. A
// refusal is a PrinterError: the queue gone is kPrinterNotValid, the scheduler unreachable
// kPrintServerNotRunning, any other refusal in the spooler's own words. A stopped queue, which
// would hold the job unprinted without a word, is refused as kPrinterNotValid. Abort sends
// nothing. The temporary file is removed on every path.
class QtPrinter : public Printer {
 public:
  // Prints on a device of its own, set up for the system's default printer.
  QtPrinter();
  // Prints on `device`, which the caller owns and keeps alive while this object lives; the
  // device's setup is used as it is at each BeginDoc. A device that Qt's print preview hands to
  // its paintRequested signal is recognised by itself, with no flag: while the preview paints,
  // the device's paint engine is the preview's (QPaintEngine::Picture), and a job on it draws
  // the preview's pages with none of a printer's checks (a preview without printers is no
  // "no default printer" failure) and sends nothing. When the user prints from the preview the
  // same device is a real printer or PDF file again and is printed to as such.
  explicit QtPrinter(QPrinter& device);
  ~QtPrinter() override;
  QtPrinter(const QtPrinter&) = delete;
  QtPrinter& operator=(const QtPrinter&) = delete;

  void BeginDoc() override;
  Canvas& GetCanvas() override;
  int PageWidth() const override;
  int PageHeight() const override;
  int DotsPerInch() const override { return device_.resolution(); }
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;
  // From BeginDoc until EndDoc has submitted the job or Abort has discarded it.
  bool Printing() const override { return jobOpen_; }

  // The device and its settings, for the setup dialog and for choosing PDF output.
  QPrinter& Device() { return device_; }

  // Whether the device paints a print preview now rather than a printer or file.
  bool PaintsPreview() const;

 private:
  // Throws the failure that stops a job from opening on the device as it is set up now.
  void CheckDeviceCanOpen();
  // Ends the painter, which finishes the job on the device; false when the device failed.
  bool ClosePainter();
  // Points a queue's device at a new private spool file for the job about to begin.
  void OpenSpoolFile();
  // Points the device back at its queue and removes the spool file with its folder.
  void DropSpoolFile();
  // Hands the finished spool file to the queue; throws the spooler's refusal.
  void SubmitSpoolFile();

  std::unique_ptr<QPrinter> ownDevice_;  // null when printing on a caller's device
  QPrinter& device_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<QtCanvas> canvas_;
  QString jobFile_;  // the PDF file of the open job, when printing to a file
  // The open job's spool file, when printing to a queue, in a folder only this user can enter.
  std::unique_ptr<QTemporaryDir> spoolDir_;
  QString spoolFile_;
  bool jobOpen_ = false;
};

}  // namespace ostrana
