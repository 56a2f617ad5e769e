#include "printing/pdf_target.h"

#include <QCoreApplication>
#include <QPdfWriter>

namespace ostrana {

namespace {

// A finished PDF ends with its end-of-file marker; a job whose painter never ended does not.
bool EndsAsAFinishedPdf(const WholeFile::Written& written) {
  return written.size >= 8 && written.end.contains("%%EOF");
}

}  // namespace

QString PdfFileTarget::Failure::Sentence() const {
  //: %1 why the PDF was not written ("Broken pipe")
  return standardOutput
             ? QCoreApplication::translate("Failure", "Cannot write the PDF to standard output: %1")
                   .arg(Text())
             //: %1 the file's path, in quotes, %2 why it was not written
             : QCoreApplication::translate("Failure", "Cannot write %1: %2")
                   .arg(WholeFile::Quoted(target), Text());
}

PdfFileTarget::PdfFileTarget(const QString& path) : file_(path) {}

PdfFileTarget::~PdfFileTarget() {
  Discard();
}

PdfFileTarget::Failure PdfFileTarget::Of(const WholeFile::Failure& failure) const {
  return Failure{failure, file_.Path(), file_.IsStandardOutput()};
}

std::optional<PdfFileTarget::Failure> PdfFileTarget::WriteFailure() const {
  if (const std::optional<WholeFile::Failure> failure = file_.WriteFailure()) {
    return Of(*failure);
  }
  return std::nullopt;
}

std::optional<PdfFileTarget::Failure> PdfFileTarget::Open(const QPageLayout& layout,
                                                          int resolution) {
  Discard();
  if (const std::optional<WholeFile::Failure> failure = file_.Open()) {
    return Of(*failure);
  }
  auto writer = std::make_unique<QPdfWriter>(file_.Device());
  writer->setPageLayout(layout);
  writer->setResolution(resolution);
  writer_ = std::move(writer);
  return std::nullopt;
}

std::optional<PdfFileTarget::Failure> PdfFileTarget::Commit() {
  writer_.reset();
  if (const std::optional<WholeFile::Failure> failure = file_.Commit(EndsAsAFinishedPdf)) {
    return Of(*failure);
  }
  return std::nullopt;
}

void PdfFileTarget::Discard() {
  writer_.reset();
  file_.Discard();
}

}  // namespace ostrana
