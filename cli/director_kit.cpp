#include "director_kit.h"

#include <QByteArray>
#include <QCoreApplication>
#include <exception>
#include <utility>

#include "choices.h"
#include "common/whole_file.h"
#include "interruption.h"
#include "messages.h"
#include "movement_command.h"
#include "movements/movement_file.h"
#include "movements/words.h"
#include "printing/job.h"

namespace ostrana::cli {
std::optional<QString> ReadKitOptions(const KitOptions& given, CliRequest& request) {
  if (given.guides && given.movement) {
    return QCoreApplication::translate(
        "CommandLine", "--guides and --movement cannot be used together: choose one");
  }
  if (given.movement) {
    // The movement file is all that --movement makes: an output or a paper for a print job
    // would be ignored, which the user should hear about rather than find out.
    for (const auto& [set, name] :
         {std::pair{given.pdf, "--pdf"}, std::pair{given.printer, "--printer"},
          std::pair{given.paper, "--paper"}, std::pair{given.single, "--single"}}) {
      if (set) {
        //: %1 is an option ("--pdf")
        return QCoreApplication::translate("CommandLine",
                                           "--movement and %1 cannot be used together: --movement "
                                           "writes the movement file and prints nothing")
            .arg(QLatin1String(name));
      }
    }
    if (given.movementPath.isEmpty()) {
      return QCoreApplication::translate("CommandLine",
                                         "--movement needs a file name, or - for standard output");
    }
    request.Job = CliJob::MovementFile;
    request.MovementPath = given.movementPath;
  } else if (given.guides) {
    if (given.single) {
      return QCoreApplication::translate(
          "CommandLine",
          "--guides and --single cannot be used together: the guides are of the whole movement");
    }
    request.Job = CliJob::Guides;
  }
  return std::nullopt;
}

int WriteMovementFile(const CliRequest& request) {
  int status = kExitPrinted;
  const std::optional<RequestMovement> made = MovementOfRequest(request, status);
  if (!made) {
    return status;
  }
  const QByteArray text = QByteArray::fromStdString(MovementFileText(made->job.Played()));

  const QString& given = request.MovementPath;
  WholeFile file(given);
  auto notWritten = [&](const WholeFile::Failure& failure) {
    return NotWritten(file, given, failure, MovementFileKind(), MovementContent());
  };
  // Interrupted before the commit, the file is dropped whole; during it, the signal waits until
  // the file is in place.
  Interruption interruption;
  interruption.Stoppable(true);
  if (const std::optional<WholeFile::Failure> failure = file.Open()) {
    return notWritten(*failure);
  }
  file.Write(text);
  interruption.Stoppable(false);
  if (interruption.StoppedBy() != 0) {
    file.Discard();
    interruption.EndIfStopped();
  }
  const qint64 size = text.size();
  if (const std::optional<WholeFile::Failure> failure =
          file.Commit([size](const WholeFile::Written& written) { return written.size == size; })) {
    return notWritten(*failure);
  }
  // Standard output carries the movement alone: no line says it was written.
  if (!file.IsStandardOutput()) {
    //: %1 what the movement file holds ("7 rounds of the movement for 4½ tables"), %2 its path
    WriteLine(stdout, QCoreApplication::translate("CommandLine", "%1 written to %2")
                          .arg(made->what, Shown(file.Path())));
  }
  return kExitPrinted;
}

}  // namespace ostrana::cli
