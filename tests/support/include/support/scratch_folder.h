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
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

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

  // A file from an earlier run at `name`, with these permission bits.
  QString Existing(const QString& name, mode_t mode) const {
    const QString path = Existing(name);
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    return path;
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

// The mode a written file must get: an earlier file's is kept; otherwise what the umask leaves of
// 0666, as for any file the user makes, never the temporary file's private mode.
struct FileModeCase {
  const char* name;
  mode_t umask;
  std::optional<mode_t> earlier;  // the mode of a file from an earlier run; none: no such file
  mode_t expected;
  friend void PrintTo(const FileModeCase& c, std::ostream* os) { *os << c.name; }
};

inline const std::vector<FileModeCase> kFileModeCases{
    {"NewUmask022", 022, std::nullopt, 0644}, {"NewUmask002", 002, std::nullopt, 0664},
    {"NewUmask027", 027, std::nullopt, 0640}, {"NewUmask077", 077, std::nullopt, 0600},
    {"NewUmask0", 0, std::nullopt, 0666},     {"EarlierPrivate", 022, 0600, 0600},
    {"EarlierShared", 077, 0664, 0664},
};

}  // namespace ostrana::testing
