#include "common/whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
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

}  // namespace

QString WholeFile::Quoted(const QString& path) {
  return QLatin1Char('"') + path + QLatin1Char('"');
}

QString WholeFile::Failure::Text(const QString& kind,
                                 const std::function<QString(const QString&)>& shown) const {
  switch (problem) {
    case Problem::IsFolder:
      return QStringLiteral("it is a folder; give the %1 a file name").arg(kind);
    case Problem::NotAFile:
      return QStringLiteral("it is not a regular file; give the %1 a file name").arg(kind);
    case Problem::NoFolder:
      return QStringLiteral("the folder ") + shown(path) + QStringLiteral(" does not exist");
    case Problem::NotInAFolder:
      return shown(path) + QStringLiteral(" is not a folder");
    case Problem::ReadOnly:
      return QStringLiteral("the file is read-only");
    case Problem::FolderNotWritable:
      return QStringLiteral("the folder ") + shown(path) + QStringLiteral(" is not writable");
    case Problem::WriteFailed:
      return reason.isEmpty() ? QStringLiteral("the %1 could not be written").arg(kind) : reason;
    case Problem::Incomplete:
      return QStringLiteral("the %1 could not be written completely").arg(kind);
    case Problem::ReplaceFailed:
      return reason;
  }
  return reason;
}

WholeFile::WholeFile(const QString& path) {
  QFileInfo info(path);
  path_ = info.absoluteFilePath();
  for (int hops = 0; info.isSymLink() && !info.symLinkTarget().isEmpty() && hops < 40; ++hops) {
    path_ = info.symLinkTarget();
    info = QFileInfo(path_);
  }
}

WholeFile::~WholeFile() {
  Discard();
}

QFileDevice* WholeFile::Device() const {
  return file_.get();
}

QString WholeFile::TemporaryPath() const {
  return file_ ? file_->fileName() : QString();
}

WholeFile::Failure WholeFile::WriteFailure(int error) const {
  return {Problem::WriteFailed, file_->fileName(),
          error != 0 ? SystemError(error) : file_->errorString()};
}

bool WholeFile::Write(const QByteArray& bytes) {
  if (!file_) {
    return false;
  }
  // Qt takes a write that the disk cuts short for a short count rather than an error: the rest
  // is written again, until the file refuses it outright.
  qint64 done = 0;
  while (!writeFailure_ && done < bytes.size()) {
    errno = 0;
    const qint64 wrote = file_->write(bytes.constData() + done, bytes.size() - done);
    if (wrote <= 0) {
      writeFailure_ = WriteFailure(errno);
    } else {
      done += wrote;
    }
  }
  // What Qt still holds is written now, so that a full disk is known here.
  errno = 0;
  if (!writeFailure_ && !file_->flush()) {
    writeFailure_ = WriteFailure(errno);
  }
  return !writeFailure_;
}

std::optional<WholeFile::Failure> WholeFile::Open() {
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
  file_ = std::move(file);
  return std::nullopt;
}

std::optional<WholeFile::Failure> WholeFile::Commit(
    const std::function<bool(const QString&)>& isWhole) {
  if (!file_) {
    return Failure{Problem::WriteFailed, path_, {}};
  }
  const QString temporary = file_->fileName();
  auto fail = [&](Failure failure) {
    Discard();
    return failure;
  };
  if (writeFailure_) {
    return fail(*writeFailure_);
  }
  errno = 0;
  if (!file_->flush() || file_->error() != QFileDevice::NoError) {
    return fail(WriteFailure(errno));
  }
  if (::fsync(file_->handle()) != 0) {
    return fail({Problem::WriteFailed, temporary, SystemError(errno)});
  }
  if (isWhole && !isWhole(temporary)) {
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

void WholeFile::Discard() {
  writeFailure_.reset();
  file_.reset();  // removes the temporary file
}

}  // namespace ostrana
