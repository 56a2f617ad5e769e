// A private folder for the tests of files written whole or not at all: earlier files put in it,
// and what it holds read back. Removed with its contents when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>

namespace ostrana::testing {

class ScratchFolder {
 public:
  // `earlier` is what a file from an earlier run holds.
  explicit ScratchFolder(QByteArray earlier) : earlier_(std::move(earlier)) {}

  bool Valid() const { return folder_.isValid(); }
  QString Path() const { return folder_.path(); }
  QString PathOf(const QString& name) const { return folder_.filePath(name); }

  // A file from an earlier run at `name`.
  QString Existing(const QString& name) const {
    QFile file(PathOf(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(earlier_);
    return file.fileName();
  }

  static QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
  }

  // Every entry of the folder, hidden ones included, by name.
  QStringList Entries() const {
    return QDir(folder_.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
  }

  // The permission bits of the file.
  static mode_t ModeOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_mode & 07777;
  }

 private:
  QByteArray earlier_;
  QTemporaryDir folder_;
};

}  // namespace ostrana::testing
