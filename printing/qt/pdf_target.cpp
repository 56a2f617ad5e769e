#include "printing/pdf_target.h"

#include <QFile>
#include <QPdfWriter>

namespace ostrana {

namespace {

// A finished PDF ends with its end-of-file marker; a job whose writes failed part way does not.
bool EndsAsAFinishedPdf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return false;
  }
  const qint64 size = file.size();
  if (size < 8 || !file.seek(size > 64 ? size - 64 : 0)) {
    return false;
  }
  return file.readAll().contains("%%EOF");
}

}  // namespace

PdfFileTarget::PdfFileTarget(const QString& path) : file_(path) {}

PdfFileTarget::~PdfFileTarget() {
  Discard();
}

QString PdfFileTarget::TemporaryPath() const {
  return file_.TemporaryPath();
}

std::optional<PdfFileTarget::Failure> PdfFileTarget::Open(const QPageLayout& layout,
                                                          int resolution) {
  Discard();
  if (const std::optional<WholeFile::Failure> failure = file_.Open()) {
    return Failure{*failure};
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
    return Failure{*failure};
  }
  return std::nullopt;
}

void PdfFileTarget::Discard() {
  writer_.reset();
  file_.Discard();  // removes the temporary file
}

}  // namespace ostrana
