// The printer for a job that goes to a PDF file and nowhere else: the canvas over Qt's PDF writer
// on a PdfFileTarget, with Qt Gui alone. No printer device, no printer plugin and no print server
// is involved, so a program that only writes PDF files loads none of them.
#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>

#include "printing/canvas.h"
#include "printing/pdf_target.h"
#include "printing/qt_canvas.h"

namespace ostrana {

// A PDF file's page until it is chosen otherwise, as Qt's own PDF printer starts: A4 portrait
// with margins of 10 points, 1200 device units to the inch.
inline QPageLayout StartingPdfLayout() {
  return {QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
          QPageLayout::Point};
}
inline constexpr int kPdfResolution = 1200;

// A PDF file to print to, with its page layout and resolution.
struct PdfOutput {
  QString path;
  QPageLayout layout = StartingPdfLayout();
  int resolution = kPdfResolution;
};

// Each job replaces the output's file whole, through PdfFileTarget: a job that fails or is
// aborted leaves an earlier file exactly as it was, and no temporary file. A file that cannot
// take the job is a PdfTargetError, thrown by BeginDoc before anything is drawn or by EndDoc.
class PdfPrinter : public Printer {
 public:
  explicit PdfPrinter(PdfOutput output);
  // Discards a job still open.
  ~PdfPrinter() override;
  PdfPrinter(const PdfPrinter&) = delete;
  PdfPrinter& operator=(const PdfPrinter&) = delete;

  void BeginDoc() override;
  Canvas& GetCanvas() override;
  int PageWidth() const override;
  int PageHeight() const override;
  int DotsPerInch() const override;
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;
  bool Printing() const override { return painter_ != nullptr; }

  // Called after each new page of a job, while the job is open; none: nothing is called. It may
  // throw to stop the job, which is then discarded.
  void SetBetweenPages(std::function<void()> betweenPages);

  // The faces that stood in for the ones the cards asked for, in every job of this printer.
  FontSubstitutions& Substitutions() { return substitutions_; }

 private:
  // Ends the painter, which finishes the file; false when the writer failed.
  bool ClosePainter();
  // Throws the failure of a page or a file that could not be written, in the system's words where
  // the file gave some.
  [[noreturn]] static void ThrowWriteFailure(const PdfFileTarget& pdf);

  PdfOutput output_;
  std::function<void()> betweenPages_;
  FontSubstitutions substitutions_;
  // The open job.
  std::unique_ptr<PdfFileTarget> pdf_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<QtCanvas> canvas_;
};

}  // namespace ostrana
