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

using PdfProblem = PdfFileTarget::Problem;
using FileProblem = WholeFile::Problem;

constexpr bool Same(PdfProblem pdf, FileProblem file) {
  return static_cast<int>(pdf) == static_cast<int>(file);
}
static_assert(Same(PdfProblem::IsFolder, FileProblem::IsFolder) &&
                  Same(PdfProblem::NotAFile, FileProblem::NotAFile) &&
                  Same(PdfProblem::NoFolder, FileProblem::NoFolder) &&
                  Same(PdfProblem::NotInAFolder, FileProblem::NotInAFolder) &&
                  Same(PdfProblem::ReadOnly, FileProblem::ReadOnly) &&
                  Same(PdfProblem::FolderNotWritable, FileProblem::FolderNotWritable) &&
                  Same(PdfProblem::WriteFailed, FileProblem::WriteFailed) &&
                  Same(PdfProblem::Incomplete, FileProblem::Incomplete) &&
                  Same(PdfProblem::ReplaceFailed, FileProblem::ReplaceFailed),
              "a PDF target's problems are a whole file's, one for one");

PdfFileTarget::Failure OfPdf(const WholeFile::Failure& failure) {
  return {static_cast<PdfProblem>(failure.problem), failure.path, failure.reason};
}

}  // namespace

QString PdfFileTarget::Failure::Text(const std::function<QString(const QString&)>& shown) const {
  return WholeFile::Failure{static_cast<FileProblem>(problem), path, reason}.Text(
      QStringLiteral("PDF"), shown);
}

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
    return OfPdf(*failure);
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
    return OfPdf(*failure);
  }
  return std::nullopt;
}

void PdfFileTarget::Discard() {
  writer_.reset();
  file_.Discard();  // removes the temporary file
}

}  // namespace ostrana
