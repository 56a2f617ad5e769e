#include "common/whole_file.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>

#include "common/error_text.h"
#include "common/file_name.h"

namespace ostrana {

namespace {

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

// Writes all of `bytes` to `fd`, through interrupted and partial writes; 0, or the errno of the
// write that failed.
int WriteAll(int fd, const QByteArray& bytes) {
  const char* data = bytes.constData();
  auto left = static_cast<std::size_t>(bytes.size());
  while (left > 0) {
    const ssize_t wrote = ::write(fd, data, left);
    if (wrote < 0 && errno == EINTR) {
      continue;
    }
    if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Standard output may have been left non-blocking by whoever opened it.
      pollfd ready{fd, POLLOUT, 0};
      ::poll(&ready, 1, -1);
      continue;
    }
    if (wrote < 0) {
      return errno;
    }
    if (wrote == 0) {
      return EIO;
    }
    data += wrote;
    left -= static_cast<std::size_t>(wrote);
  }
  return 0;
}

// The folder that holds the file at the absolute, clean `path`.
QString FolderOf(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// `path` from the working folder, cleaned; empty when the working folder cannot be told.
QString Absolute(const QString& path) {
  if (path.startsWith(u'/')) {
    return QDir::cleanPath(path);
  }
  char* here = ::getcwd(nullptr, 0);
  if (here == nullptr) {
    return QDir::cleanPath(path);
  }
  const QString folder = FileNameOf(here);
  std::free(here);
  return QDir::cleanPath(folder + u'/' + path);
}

// What the link at `path` leads to, from the link's folder; none when `path` is not a link.
std::optional<QString> LinkTarget(const QString& path) {
  const QByteArray link = FileNameBytes(path);
  QByteArray target(PATH_MAX, '\0');
  const ssize_t size = ::readlink(link.constData(), target.data(), target.size());
  if (size <= 0) {
    return std::nullopt;
  }
  target.truncate(size);
  const QString text = FileNameOf(target);
  return text.startsWith(u'/') ? QDir::cleanPath(text)
                               : QDir::cleanPath(FolderOf(path) + u'/' + text);
}

// The status of the file at `path`, links followed; none when there is no such file.
std::optional<struct stat> StatusOf(const QString& path) {
  struct stat status {};
  if (::stat(FileNameBytes(path).constData(), &status) != 0) {
    return std::nullopt;
  }
  return status;
}

// The program's open descriptor that `path` names, if it names one: /dev/stdout and /dev/fd/1
// lead to /proc/self/fd/1, /proc/self to /proc/PID, and /proc/thread-self to a task of it.
std::optional<int> DescriptorNamed(const QString& path) {
  bool number = false;
  const int fd = path.mid(path.lastIndexOf(u'/') + 1).toInt(&number);
  if (!number) {
    return std::nullopt;
  }
  char* real = ::realpath(FileNameBytes(FolderOf(path)).constData(), nullptr);
  if (real == nullptr) {
    return std::nullopt;
  }
  const QString folder = FileNameOf(real);
  std::free(real);
  const QRegularExpression descriptors(
      QStringLiteral("^/proc/%1(/task/[0-9]+)?/fd$").arg(::getpid()));
  return descriptors.match(folder).hasMatch() ? std::optional<int>(fd) : std::nullopt;
}

// Set once a file has taken its target's place.
volatile std::sig_atomic_t gPlaced = 0;

// SIGINT, SIGTERM and SIGHUP blocked on this thread while this object lives: one that comes
// meanwhile waits, and acts as soon as the earlier mask is back; or, once the file is in place,
// waits until the program ends.
class HeldInterruption {
 public:
  HeldInterruption() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
      sigaddset(&held, signal);
    }
    pthread_sigmask(SIG_BLOCK, &held, &saved_);
  }
  ~HeldInterruption() {
    if (!untilExit_) {
      pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
    }
  }
  // The file is in place: a signal from now on no longer changes what the program did, nor its
  // exit status.
  void KeepUntilExit() {
    untilExit_ = true;
    gPlaced = 1;
  }
  HeldInterruption(const HeldInterruption&) = delete;
  HeldInterruption& operator=(const HeldInterruption&) = delete;

 private:
  sigset_t saved_;
  bool untilExit_ = false;
};

// Gives the new file `fd` the owner and group of the file it replaces, as root replacing another
// user's file must; a user who may not (a file of another owner in a folder the user may write)
// makes the new file the user's own, as any file the user writes.
void KeepOwner(int fd, const struct stat& earlier) {
  struct stat made {};
  if (::fstat(fd, &made) == 0 && (made.st_uid != earlier.st_uid || made.st_gid != earlier.st_gid)) {
    if (::fchown(fd, earlier.st_uid, earlier.st_gid) != 0) {
      // Not the owner: the group alone, where the user is one of it.
      [[maybe_unused]] const int kept = ::fchown(fd, static_cast<uid_t>(-1), earlier.st_gid);
    }
  }
}

// Calls `make` with names ".ostrana-XXXXXX" in `folder`, each X a letter or a digit, until one
// is free; the name it made, or the errno of its last try. Short and of one length, so that
// a target name of any legal length has its temporary name beside it.
int MakeShortName(const QByteArray& folder, const std::function<bool(const QByteArray&)>& make,
                  QByteArray& made) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    QByteArray name = folder + "/.ostrana-";
    for (int i = 0; i < 6; ++i) {
      name += kLetters[QRandomGenerator::global()->bounded(int{sizeof kLetters - 1})];
    }
    errno = 0;
    if (make(name)) {
      made = name;
      return 0;
    }
    if (errno != EEXIST) {
      return errno != 0 ? errno : EIO;
    }
  }
  return EEXIST;
}

// Makes a new file for the user alone under a short free name in `folder`: its name in `name`
// and its descriptor in `made`, or the errno of the last try.
int CreateShortNamed(const QByteArray& folder, QByteArray& name, int& made) {
  return MakeShortName(
      folder,
      [&](const QByteArray& free) {
        made = ::open(free.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        return made >= 0;
      },
      name);
}

// Renames `name` over `target`, or removes `name` when it cannot: 0 or the errno of the rename.
int TakeThePlaceOf(const QByteArray& target, const QByteArray& name) {
  if (::rename(name.constData(), target.constData()) == 0) {
    return 0;
  }
  const int error = errno;
  ::unlink(name.constData());
  return error;
}

// Whether open(2) refused O_TMPFILE because the folder's file system, or the kernel, has no files
// without a name (rather than because the folder takes no new file).
bool HasNoUnnamedFiles(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOSYS;
}

constexpr qint64 kChunk = 64 * 1024;

}  // namespace

// The open file as a device: what is written to it is held, and written to its descriptor in
// chunks, or held whole until the commit where there is none. The first write that fails is
// kept, and every later one fails.
class WholeFile::Sink : public QIODevice {
 public:
  // `fd`: the file without a name; -1: none, the whole is held in memory.
  explicit Sink(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
  ~Sink() override {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  Sink(const Sink&) = delete;
  Sink& operator=(const Sink&) = delete;

  bool isSequential() const override { return true; }

  int Descriptor() const { return fd_; }
  // The errno of the write that failed; 0 when none did.
  int Error() const { return error_; }
  WholeFile::Written Done() const { return {size_, end_}; }
  // What is not yet written to the descriptor: everything, where there is none.
  const QByteArray& Held() const { return held_; }

  // Writes what is held to the descriptor; false when that fails, or an earlier write did.
  bool Flush() {
    if (error_ == 0 && fd_ >= 0 && !held_.isEmpty()) {
      error_ = WriteAll(fd_, held_);
      held_.clear();
    }
    return error_ == 0;
  }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (error_ != 0) {
      return -1;
    }
    held_.append(data, size);
    size_ += size;
    end_ = (end_ + QByteArray(data + std::max<qint64>(0, size - 64), std::min<qint64>(size, 64)))
               .right(64);
    if (fd_ >= 0 && held_.size() >= kChunk && !Flush()) {
      return -1;
    }
    return size;
  }

 private:
  int fd_;
  QByteArray held_;
  qint64 size_ = 0;
  QByteArray end_;
  int error_ = 0;
};

QString WholeFile::Quoted(const QString& path) {
  return QLatin1Char('"') + path + QLatin1Char('"');
}

QString WholeFile::Failure::Text(const QString& kind,
                                 const std::function<QString(const QString&)>& shown) const {
  const auto words = [](const char* text) { return QCoreApplication::translate("Files", text); };
  switch (problem) {
    case Problem::IsFolder:
      //: Why a file cannot be written, after "cannot write PATH: "; %1 is what it holds ("PDF",
      //: "movement file")
      return words(QT_TRANSLATE_NOOP("Files", "it is a folder; give the %1 a file name")).arg(kind);
    case Problem::NotAFile:
      return words(QT_TRANSLATE_NOOP("Files", "it is not a regular file; give the %1 a file name"))
          .arg(kind);
    case Problem::NoFolder:
      //: %1 is the folder's path
      return words(QT_TRANSLATE_NOOP("Files", "the folder %1 does not exist")).arg(shown(path));
    case Problem::NotInAFolder:
      //: %1 is a path that should be a folder
      return words(QT_TRANSLATE_NOOP("Files", "%1 is not a folder")).arg(shown(path));
    case Problem::ReadOnly:
      return words(QT_TRANSLATE_NOOP("Files", "the file is read-only"));
    case Problem::FolderNotWritable:
      return words(QT_TRANSLATE_NOOP("Files", "the folder %1 is not writable")).arg(shown(path));
    case Problem::WriteFailed:
      return reason.isEmpty()
                 ? words(QT_TRANSLATE_NOOP("Files", "the %1 could not be written")).arg(kind)
                 : reason;
    case Problem::Incomplete:
      return words(QT_TRANSLATE_NOOP("Files", "the %1 could not be written completely")).arg(kind);
    case Problem::ReplaceFailed:
      return reason;
  }
  return reason;
}

WholeFile::WholeFile(const QString& path) {
  if (path == QLatin1String("-")) {
    path_ = path;
    standardOutput_ = true;
    return;
  }
  path_ = Absolute(path);
  for (int hops = 0; hops < 40; ++hops) {
    // A descriptor's link names no file to replace: what it leads to is written to as it is
    // open, standard output alone.
    if (const std::optional<int> fd = DescriptorNamed(path_)) {
      standardOutput_ = *fd == STDOUT_FILENO;
      otherDescriptor_ = !standardOutput_;
      if (standardOutput_) {
        path_ = path;
      }
      return;
    }
    const std::optional<QString> target = LinkTarget(path_);
    if (!target) {
      return;
    }
    path_ = *target;
  }
}

WholeFile::~WholeFile() {
  Discard();
}

QIODevice* WholeFile::Device() const {
  return sink_.get();
}

bool WholeFile::Write(const QByteArray& bytes) {
  return sink_ && sink_->write(bytes) == bytes.size() && sink_->Error() == 0;
}

std::optional<WholeFile::Failure> WholeFile::WriteFailure() const {
  if (!sink_ || sink_->Error() == 0) {
    return std::nullopt;
  }
  return Failure{Problem::WriteFailed, path_, SystemWords(sink_->Error())};
}

std::optional<WholeFile::Failure> WholeFile::CheckTarget() const {
  const std::optional<struct stat> file = StatusOf(path_);
  if (file && S_ISDIR(file->st_mode)) {
    return Failure{Problem::IsFolder, path_, {}};
  }
  // A device, a pipe or a socket would be replaced by the finished file, not written to.
  if (otherDescriptor_ || (file && !S_ISREG(file->st_mode))) {
    return Failure{Problem::NotAFile, path_, {}};
  }
  const QString folderPath = FolderOf(path_);
  const std::optional<struct stat> folder = StatusOf(folderPath);
  if (!folder) {
    return Failure{Problem::NoFolder, folderPath, {}};
  }
  if (!S_ISDIR(folder->st_mode)) {
    return Failure{Problem::NotInAFolder, folderPath, {}};
  }
  if (file && ::access(FileNameBytes(path_).constData(), W_OK) != 0) {
    return Failure{Problem::ReadOnly, path_, {}};
  }
  return std::nullopt;
}

std::optional<WholeFile::Failure> WholeFile::Check() const {
  return standardOutput_ ? std::nullopt : CheckTarget();
}

bool WholeFile::Replaces(const QString& path) const {
  const std::optional<struct stat> other = StatusOf(path);
  struct stat target {};
  const bool found = standardOutput_ ? ::fstat(STDOUT_FILENO, &target) == 0
                                     : ::stat(FileNameBytes(path_).constData(), &target) == 0;
  return other && found && S_ISREG(target.st_mode) && other->st_dev == target.st_dev &&
         other->st_ino == target.st_ino;
}

std::optional<WholeFile::Failure> WholeFile::Open() {
  Discard();
  if (standardOutput_) {
    const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
    if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) {
      return Failure{Problem::WriteFailed, path_, SystemWords(flags < 0 ? errno : EBADF)};
    }
    sink_ = std::make_unique<Sink>(-1);
    return std::nullopt;
  }
  if (std::optional<Failure> failure = CheckTarget()) {
    return failure;
  }
  // A file without a name, in the same folder so that it can take the target's place there;
  // only the user may read it while it is written.
  const QString folderPath = FolderOf(path_);
  const QByteArray folder = FileNameBytes(folderPath);
  const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd >= 0) {
    sink_ = std::make_unique<Sink>(fd);
    return std::nullopt;
  }
  if (!HasNoUnnamedFiles(errno)) {
    return Failure{Problem::FolderNotWritable, folderPath, SystemWords(errno)};
  }
  // A file system without files that have no name (NFS, FAT, some FUSE ones): the file is held
  // in memory and given a name only at the commit, interruption held off, so that no name of it
  // outlives the program. Made now, it would be left beside the target by anything that ends the
  // program at once (SIGKILL, a crash, the power). Whether the folder takes a file at all is
  // tried now, so that one that takes none is refused before anything is written.
  const HeldInterruption held;
  QByteArray probe;
  int made = -1;
  if (const int error = CreateShortNamed(folder, probe, made)) {
    return Failure{Problem::FolderNotWritable, folderPath, SystemWords(error)};
  }
  ::close(made);
  ::unlink(probe.constData());
  sink_ = std::make_unique<Sink>(-1);
  return std::nullopt;
}

std::optional<WholeFile::Failure> WholeFile::Commit(
    const std::function<bool(const Written&)>& isWhole) {
  if (!sink_) {
    return Failure{Problem::WriteFailed, path_, {}};
  }
  std::optional<Failure> failure;
  const Written written = sink_->Done();
  if (!sink_->Flush()) {
    failure = Failure{Problem::WriteFailed, path_, SystemWords(sink_->Error())};
  } else if (isWhole && !isWhole(written)) {
    failure = Failure{Problem::Incomplete, path_, {}};
  } else if (standardOutput_) {
    // Written as the file was opened: after its end when it appends, where it stands otherwise.
    if (const int error = WriteAll(STDOUT_FILENO, sink_->Held())) {
      failure = Failure{Problem::WriteFailed, path_, SystemWords(error)};
    }
  } else {
    failure = CommitToDisk();
  }
  Discard();
  return failure;
}

std::optional<WholeFile::Failure> WholeFile::CommitToDisk() {
  const QByteArray target = FileNameBytes(path_);
  const QByteArray folder = FileNameBytes(FolderOf(path_));
  auto failed = [&](Problem problem, int error) {
    return std::optional<Failure>(Failure{problem, path_, SystemWords(error)});
  };
  // An earlier file keeps its mode; a new one gets what the umask leaves of read and write for
  // everyone, as any file the user makes.
  struct stat existing {};
  const bool replaces = ::stat(target.constData(), &existing) == 0;
  const mode_t mode = replaces ? (existing.st_mode & 07777) : (0666 & ~CurrentUmask());
  QByteArray name;
  const int fd = sink_->Descriptor();
  if (fd >= 0) {
    if (replaces) {
      KeepOwner(fd, existing);  // before the mode: a change of owner clears set-id bits
    }
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
      return failed(Problem::WriteFailed, errno);
    }
    // The finished file gets a name beside the target, which it then takes: the target is the
    // earlier file or the new one at every moment, and a signal waits until the name is gone.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    HeldInterruption held;
    if (const int error = MakeShortName(
            folder,
            [&](const QByteArray& free) {
              return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, free.constData(),
                              AT_SYMLINK_FOLLOW) == 0;
            },
            name)) {
      return failed(Problem::ReplaceFailed, error);
    }
    if (const int error = TakeThePlaceOf(target, name)) {
      return failed(Problem::ReplaceFailed, error);
    }
    held.KeepUntilExit();
    return std::nullopt;
  }
  // Held in memory: written under a name of its own only now, interruption held off until that
  // name has taken the target's place or is gone.
  HeldInterruption held;
  int made = -1;
  if (const int error = CreateShortNamed(folder, name, made)) {
    return failed(Problem::ReplaceFailed, error);
  }
  int error = WriteAll(made, sink_->Held());
  if (error == 0 && replaces) {
    KeepOwner(made, existing);
  }
  if (error == 0 && (::fchmod(made, mode) != 0 || ::fsync(made) != 0)) {
    error = errno;
  }
  ::close(made);
  if (error != 0) {
    ::unlink(name.constData());
    return failed(Problem::WriteFailed, error);
  }
  if (const int renamed = TakeThePlaceOf(target, name)) {
    return failed(Problem::ReplaceFailed, renamed);
  }
  held.KeepUntilExit();
  return std::nullopt;
}

bool WholeFile::AnyPlaced() {
  return gPlaced != 0;
}

void WholeFile::Discard() {
  sink_.reset();  // a file without a name goes with its descriptor
}

}  // namespace ostrana
