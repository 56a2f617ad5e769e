// A file that is written whole or not at all. What is written goes to a private temporary file
// beside the target, which is renamed over the target only once it is complete, so a write that
// fails or is discarded leaves an earlier file exactly as it was, and no temporary file behind.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QFileDevice;
class QTemporaryFile;

namespace ostrana {

class WholeFile {
 public:
  enum class Problem {
    IsFolder,           // the path names a folder
    NotAFile,           // the path names a device, a pipe or a socket
    NoFolder,           // the folder that would hold the file does not exist
    NotInAFolder,       // what would hold the file is not a folder
    ReadOnly,           // the file exists and may not be written
    FolderNotWritable,  // no file can be made in its folder
    WriteFailed,        // writing failed (a full disk, a size limit)
    Incomplete,         // the written file is not whole
    ReplaceFailed,      // the finished file could not take the target's place
  };

  struct Failure {
    Problem problem;
    QString path;    // the file or the folder concerned
    QString reason;  // the system's words, where it gave some

    // The failure in words, naming the file by what it holds (`kind`, such as "PDF") and a path
    // as `shown` gives it, such as "the folder "/a/b" does not exist".
    QString Text(const QString& kind,
                 const std::function<QString(const QString&)>& shown = &WholeFile::Quoted) const;
  };

  // A path in double quotes, as Failure::Text shows one unless told otherwise.
  static QString Quoted(const QString& path);

  // The file at `path`, or at the end of the chain of links that `path` names: a link on the
  // way is left a link, and the file it leads to is replaced.
  explicit WholeFile(const QString& path);
  // Discards what was not committed.
  ~WholeFile();
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;

  // The file that Commit replaces.
  const QString& Path() const { return path_; }

  // Checks the target and makes the temporary file beside it, open for writing and readable by
  // the user alone. Nothing is written at Path() yet.
  std::optional<Failure> Open();
  // The open temporary file; null before Open and after Commit or Discard. A writer that writes
  // to it directly must check at the commit that the file is whole: a write that the disk cuts
  // short can end without an error.
  QFileDevice* Device() const;
  // Writes all of `bytes` to the open temporary file; false when the file cannot take them, and
  // the commit then fails.
  bool Write(const QByteArray& bytes);
  // The open temporary file's path; empty when there is none.
  QString TemporaryPath() const;

  // Once everything is written: flushes the file to the disk, checks it with `isWhole` (given
  // the temporary file's path; none: any file is whole), gives it the target's mode (an earlier
  // file's, else what the umask leaves of 0666) and renames it over Path(). On failure the
  // temporary file is removed and Path() is untouched.
  std::optional<Failure> Commit(const std::function<bool(const QString&)>& isWhole = {});
  // Removes the temporary file; Path() is left exactly as it was.
  void Discard();

 private:
  QString path_;
  std::unique_ptr<QTemporaryFile> file_;
  // A failed write of the open file, in the system's words for `error` (an errno) where there
  // are some: Qt's own are often none.
  Failure WriteFailure(int error) const;

  std::optional<Failure> writeFailure_;  // the first write that failed
};

}  // namespace ostrana
