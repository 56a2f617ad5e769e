#include "printing/pdf_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ostrana {

namespace {

QString SystemError(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// The process's umask, read without changing it (changing it, even for a moment, would reach
// files that other threads create meanwhile).
mode_t CurrentUmask() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly | QIODevice::Text)) {
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
      if (line.startsWith("Umask:")) {
        bool ok = false;
        const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
        if (ok) {
          return static_cast<mode_t>(mask);
        }
      }
    }
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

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

QString PdfFileTarget::Failure::Text() const {
  switch (problem) {
    case Problem::IsFolder:
      return QStringLiteral("it is a folder; give the PDF a file name");
    case Problem::NotAFile:
      return QStringLiteral("it is not a regular file; give the PDF a file name");
    case Problem::NoFolder:
      return QStringLiteral("the folder \"%1\" does not exist").arg(path);
    case Problem::NotInAFolder:
      return QStringLiteral("\"%1\" is not a folder").arg(path);
    case Problem::ReadOnly:
      return QStringLiteral("the file is read-only");
    case Problem::FolderNotWritable:
      return QStringLiteral("the folder \"%1\" is not writable").arg(path);
    case Problem::WriteFailed:
      return reason.isEmpty() ? QStringLiteral("the PDF could not be written") : reason;
    case Problem::Incomplete:
      return QStringLiteral("the PDF could not be written completely");
    case Problem::ReplaceFailed:
      return reason;
  }
  return reason;
}

PdfFileTarget::PdfFileTarget(const QString& path) {
  QFileInfo info(path);
  path_ = info.absoluteFilePath();
  for (int hops = 0; info.isSymLink() && !info.symLinkTarget().isEmpty() && hops < 40; ++hops) {
    path_ = info.symLinkTarget();
    info = QFileInfo(path_);
  }
}

PdfFileTarget::~PdfFileTarget() {
  Discard();
}

QString PdfFileTarget::TemporaryPath() const {
  return file_ ? file_->fileName() : QString();
}

std::optional<PdfFileTarget::Failure> PdfFileTarget::Open(const QPageLayout& layout,
                                                          int resolution) {
  Discard();
  const QFileInfo info(path_);
  if (info.isDir()) {
    return Failure{Problem::IsFolder, path_, {}};
  }
  // A device, a pipe or a socket would be replaced by the renamed file, not written to.
  if (info.exists() && !info.isFile()) {
    return Failure{Problem::NotAFile, path_, {}};
  }
  const QString folderPath = info.absolutePath();
  const QFileInfo folder(folderPath);
  if (!folder.exists()) {
    return Failure{Problem::NoFolder, folderPath, {}};
  }
  if (!folder.isDir()) {
    return Failure{Problem::NotInAFolder, folderPath, {}};
  }
  if (info.exists() && !info.isWritable()) {
    return Failure{Problem::ReadOnly, path_, {}};
  }
  // Hidden, in the same folder, so that the final rename stays on one file system; only the
  // user may read it while it is written.
  auto file = std::make_unique<QTemporaryFile>(folderPath + QStringLiteral("/.") + info.fileName() +
                                               QStringLiteral(".XXXXXX"));
  if (!file->open()) {
    return Failure{Problem::FolderNotWritable, folderPath, file->errorString()};
  }
  auto writer = std::make_unique<QPdfWriter>(file.get());
  writer->setPageLayout(layout);
  writer->setResolution(resolution);
  file_ = std::move(file);
  writer_ = std::move(writer);
  return std::nullopt;
}

std::optional<PdfFileTarget::Failure> PdfFileTarget::Commit() {
  if (!file_) {
    return Failure{Problem::WriteFailed, path_, {}};
  }
  writer_.reset();
  const QString temporary = file_->fileName();
  auto fail = [&](Failure failure) {
    Discard();
    return failure;
  };
  if (!file_->flush() || file_->error() != QFileDevice::NoError) {
    return fail({Problem::WriteFailed, temporary, file_->errorString()});
  }
  if (::fsync(file_->handle()) != 0) {
    return fail({Problem::WriteFailed, temporary, SystemError(errno)});
  }
  if (!EndsAsAFinishedPdf(temporary)) {
    return fail({Problem::Incomplete, temporary, {}});
  }
  // An earlier file keeps its mode; a new one gets what the umask leaves of read and write for
  // everyone, as any file the user makes.
  struct stat existing {};
  const mode_t mode = ::stat(QFile::encodeName(path_).constData(), &existing) == 0
                          ? (existing.st_mode & 07777)
                          : (0666 & ~CurrentUmask());
  if (::fchmod(file_->handle(), mode) != 0) {
    return fail({Problem::WriteFailed, temporary, SystemError(errno)});
  }
  if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path_).constData()) !=
      0) {
    return fail({Problem::ReplaceFailed, path_, SystemError(errno)});
  }
  file_->setAutoRemove(false);
  file_.reset();
  return std::nullopt;
}

void PdfFileTarget::Discard() {
  writer_.reset();
  file_.reset();  // removes the temporary file
}

}  // namespace ostrana
