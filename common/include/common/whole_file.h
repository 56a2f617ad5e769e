// A file that is written whole or not at all. What is written goes to a file without a name in
// the target's folder, which takes the target's place in one step once it is complete, with
// SIGINT, SIGTERM and SIGHUP held off meanwhile: a write that fails, is discarded or is ended by
// a signal leaves an earlier file exactly as it was and nothing beside it, and a finished one
// leaves the new file and nothing beside it. Once a file is in place, those signals stay held on
// the thread that placed it until the program ends, so that a signal no longer changes the exit
// status: a script that reads it learns that the new file is there. A file replaced keeps its
// owner, group and mode (root replacing another user's file leaves it that user's).
//
// A target of "-", or one that names the program's standard output (/dev/stdout, /dev/fd/1,
// /proc/self/fd/1), is standard output as the program was started with it: the whole is written
// there at the commit, after the end of what it holds when it was opened for appending. Another
// descriptor of the program (/dev/stderr) is refused, as a device or a pipe is.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;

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
    WriteFailed,        // writing failed (a full disk, a size limit, standard output closed)
    Incomplete,         // the written file is not whole
    ReplaceFailed,      // the finished file could not take the target's place
  };

  struct Failure {
    Problem problem;
    QString path;    // the file or the folder concerned
    QString reason;  // the system's words, where it gave some

    // The failure in words, naming the file by what it holds (`kind`, such as "PDF") and a path
    // as `shown` gives it, such as "the folder "/a/b" does not exist"; a failed write in the
    // system's words, such as "No space left on device".
    QString Text(const QString& kind,
                 const std::function<QString(const QString&)>& shown = &WholeFile::Quoted) const;
  };

  // What was written, for the commit's check that the file is whole: the number of bytes and the
  // last of them (at most 64).
  struct Written {
    qint64 size = 0;
    QByteArray end;
  };

  // A path in double quotes, as Failure::Text shows one unless told otherwise.
  static QString Quoted(const QString& path);

  // The file at `path`, or at the end of the chain of links that `path` names: a link on the
  // way is left a link, and the file it leads to is replaced. Standard output where `path`
  // names it.
  explicit WholeFile(const QString& path);
  // Discards what was not committed.
  ~WholeFile();
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;

  // The file that Commit replaces; the path as given for standard output.
  const QString& Path() const { return path_; }
  bool IsStandardOutput() const { return standardOutput_; }

  // The checks that Open makes of the target before anything is opened, for a caller that checks
  // its output before it reads its input; none for standard output.
  std::optional<Failure> Check() const;
  // Whether the file at `path` (links followed) is what a commit replaces or writes to: the
  // same file, by its device and inode, as the target or as standard output.
  bool Replaces(const QString& path) const;

  // Checks the target and opens the file to be written, readable by the user alone. Nothing is
  // written at Path() yet, and nothing new is seen in its folder.
  std::optional<Failure> Open();
  // Where the open file is written; null before Open and after Commit or Discard.
  QIODevice* Device() const;
  // Writes all of `bytes` to the open file; false when it cannot take them, and the commit then
  // fails.
  bool Write(const QByteArray& bytes);
  // The failure of a write to the open file so far, in the system's words; none while every
  // write has gone through.
  std::optional<Failure> WriteFailure() const;

  // Once everything is written: writes what is still held to the disk, checks it with `isWhole`
  // (none: anything written is whole), gives it the target's mode (an earlier file's, else what
  // the umask leaves of 0666) and puts it in the target's place. On failure nothing is left of
  // it and Path() is untouched.
  std::optional<Failure> Commit(const std::function<bool(const Written&)>& isWhole = {});
  // Drops the open file; Path() is left exactly as it was.
  void Discard();

  // Whether a file has taken its target's place in this program: from then on SIGINT, SIGTERM
  // and SIGHUP wait on the committing thread until the program ends, and a signal noted earlier
  // must not end the program as though nothing had been written.
  static bool AnyPlaced();

 private:
  class Sink;

  // The checks of a target on the disk before anything is written.
  std::optional<Failure> CheckTarget() const;
  // Puts the finished file in the target's place.
  std::optional<Failure> CommitToDisk();

  QString path_;
  bool standardOutput_ = false;
  bool otherDescriptor_ = false;  // a descriptor of the program other than standard output
  std::unique_ptr<Sink> sink_;
};

}  // namespace ostrana
