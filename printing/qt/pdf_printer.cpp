#include "printing/pdf_printer.h"

#include <QPdfWriter>
#include <utility>

#include "printing/failure_text.h"

namespace ostrana {

PdfPrinter::PdfPrinter(PdfOutput output) : output_(std::move(output)) {}

PdfPrinter::~PdfPrinter() {
  Abort();
}

void PdfPrinter::BeginDoc() {
  if (Printing()) {
    throw PrinterError(kPrintingInProgress);
  }
  auto pdf = std::make_unique<PdfFileTarget>(output_.path);
  if (auto failure = pdf->Open(output_.layout, output_.resolution)) {
    throw PdfTargetError(*failure);
  }
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(pdf->Writer())) {
    throw PrinterError(
        PrinterNotValidText().toStdString());  // the target goes uncommitted: nothing is written
  }
  pdf_ = std::move(pdf);
  painter_ = std::move(painter);
  canvas_ = std::make_unique<QtCanvas>(*painter_, &substitutions_);
}

Canvas& PdfPrinter::GetCanvas() {
  if (!canvas_) {
    throw PrinterError(kNotPrinting);
  }
  return *canvas_;
}

int PdfPrinter::PageWidth() const {
  return output_.layout.paintRectPixels(output_.resolution).width();
}

int PdfPrinter::PageHeight() const {
  return output_.layout.paintRectPixels(output_.resolution).height();
}

int PdfPrinter::DotsPerInch() const {
  return output_.resolution;
}

void PdfPrinter::SetBetweenPages(std::function<void()> betweenPages) {
  betweenPages_ = std::move(betweenPages);
}

void PdfPrinter::ThrowWriteFailure(const PdfFileTarget& pdf) {
  if (std::optional<PdfFileTarget::Failure> failure = pdf.WriteFailure()) {
    throw PdfTargetError(*failure);
  }
  throw PrinterError(PrinterNotValidText().toStdString());
}

void PdfPrinter::NewPage() {
  if (!Printing()) {
    throw PrinterError(kNotPrinting);
  }
  if (!pdf_->Writer()->newPage()) {
    ThrowWriteFailure(*pdf_);
  }
  if (betweenPages_) {
    betweenPages_();
  }
}

bool PdfPrinter::ClosePainter() {
  canvas_.reset();
  const bool ended = painter_->end();
  painter_.reset();
  return ended;
}

void PdfPrinter::EndDoc() {
  if (!Printing()) {
    throw PrinterError(kNotPrinting);
  }
  const bool ended = ClosePainter();
  if (!ended) {
    const std::unique_ptr<PdfFileTarget> pdf = std::move(pdf_);  // discarded
    ThrowWriteFailure(*pdf);
  }
  const std::unique_ptr<PdfFileTarget> pdf = std::move(pdf_);  // discarded unless committed
  if (auto failure = pdf->Commit()) {
    throw PdfTargetError(*failure);
  }
}

void PdfPrinter::Abort() {
  if (!Printing()) {
    return;
  }
  // Qt's PDF engine cannot stop a job once begun: the file is finished when the painter ends and
  // is then dropped without taking the target's place.
  ClosePainter();
  pdf_.reset();
}

}  // namespace ostrana
