#include "common/movement_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>

#include "common/error_text.h"
#include "common/file_name.h"
#include "common/shown_text.h"
#include "movements/movement_file.h"

namespace ostrana {

namespace {

// The bytes of the file, up to one more than a movement file may hold, or why they cannot be
// read. A path refused for what it names is opened without waiting (a pipe's open waits for its
// writer) and looked at before anything is read.
std::optional<QString> ReadBytes(const QString& path, NonFiles nonFiles, std::string& bytes) {
  const int flags = O_RDONLY | O_CLOEXEC | (nonFiles == NonFiles::Refused ? O_NONBLOCK : 0);
  const int fd = ::open(FileNameBytes(path).constData(), flags);
  if (fd < 0) {
    return SystemWords(errno);
  }
  const auto closeFile = [fd] { ::close(fd); };
  if (nonFiles == NonFiles::Refused) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
      const int error = errno;
      closeFile();
      return SystemWords(error);
    }
    if (S_ISDIR(status.st_mode)) {
      closeFile();
      return SystemWords(EISDIR);  // as the read of a folder says it
    }
    if (!S_ISREG(status.st_mode)) {
      closeFile();
      //: Why a file named on the command line or in the window cannot be read, after "cannot
      //: read it: "
      return QCoreApplication::translate("Input", "it is a pipe, a device or a socket, not a file");
    }
  }
  bytes.clear();
  char buffer[65536];
  while (bytes.size() <= kMaxMovementFileBytes) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      const int error = errno;
      closeFile();
      return SystemWords(error);
    }
    if (got == 0) {
      break;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  closeFile();
  return std::nullopt;
}

}  // namespace

namespace {

QString CannotRead(const QString& shown, const QString& error) {
  //: %1 is the file as given ("club.csv"), %2 the system's words ("Permission denied")
  return QCoreApplication::translate("Input", "%1: cannot read it: %2").arg(shown, error);
}

QStringList Refusal(const QString& shown, const std::vector<FileProblem>& problems) {
  QStringList refusal;
  for (const FileProblem& problem : problems) {
    const QString where = problem.line > 0 ? QStringLiteral(":%1").arg(problem.line) : QString();
    refusal << shown + where + QStringLiteral(": ") + OneLine(QString::fromStdString(problem.text));
  }
  return refusal;
}

}  // namespace

NamesBytes ReadNamesBytes(const QString& path, const QString& shown, NonFiles nonFiles) {
  NamesBytes read;
  std::string bytes;
  if (const std::optional<QString> error = ReadBytes(path, nonFiles, bytes)) {
    read.refusal << CannotRead(shown, *error);
    return read;
  }
  read.bytes = std::move(bytes);
  return read;
}

NamesInput ReadNamesInput(const QString& path, const QString& shown, NonFiles nonFiles,
                          const Movement& movement) {
  NamesBytes bytes = ReadNamesBytes(path, shown, nonFiles);
  if (!bytes.bytes) {
    return {std::nullopt, std::move(bytes.refusal)};
  }
  return NamesAgainst(*bytes.bytes, shown, movement);
}

NamesInput NamesAgainst(const std::string& bytes, const QString& shown, const Movement& movement) {
  NamesInput input;
  NamesRead read = ReadPairNames(bytes, movement);
  if (read.problems.empty()) {
    input.names = std::move(read.names);
  } else {
    input.refusal = Refusal(shown, read.problems);
  }
  return input;
}

MovementInput ReadMovementInput(const QString& path, const QString& shown, NonFiles nonFiles,
                                std::optional<TextEncoding> encoding) {
  MovementInput input;
  std::string bytes;
  if (const std::optional<QString> error = ReadBytes(path, nonFiles, bytes)) {
    input.refusal << CannotRead(shown, *error);
    return input;
  }
  MovementRead read = ReadMovementFile(bytes, encoding);
  input.encoding = read.encoding;
  if (read.movement) {
    input.movement = std::move(read.movement);
    return input;
  }
  for (const FileProblem& problem : read.problems) {
    const QString where = problem.line > 0 ? QStringLiteral(":%1").arg(problem.line) : QString();
    input.refusal << shown + where + QStringLiteral(": ") +
                         OneLine(QString::fromStdString(problem.text));
  }
  return input;
}

}  // namespace ostrana
