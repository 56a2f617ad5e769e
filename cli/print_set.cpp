// Printing a set: the job the request makes, where it goes, the dispatcher that prints it, and the
// line that says what came of it.
#include <unistd.h>

#include <QCoreApplication>
#include <optional>

#include "cli/command_line.h"
#include "common/error_text.h"
#include "common/standard_descriptors.h"
#include "common/whole_file.h"
#include "director_kit.h"
#include "interruption.h"
#include "messages.h"
#include "movement_command.h"
#include "printing/dispatch.h"
#include "printing/languages.h"
#include "printing/papers.h"

namespace ostrana {
namespace {

using cli::BadInput;
using cli::Failed;

// Where the request sends its job.
JobTarget TargetOf(const CliRequest& request) {
  JobTarget target;
  switch (request.Output) {
    case CliOutput::Pdf:
      target.pdfFile = request.PdfPath;
      break;
    case CliOutput::NamedPrinter:
      target.printer = request.PrinterName;
      target.mustBeListed = true;
      break;
    case CliOutput::DefaultPrinter:
      break;
  }
  return target;
}

// The exit status of a job that did not print, with its words on standard error.
int Unprinted(const CliRequest& request, const JobResult& result) {
  if (result.fileFailure) {
    return cli::NotWritten(WholeFile(request.PdfPath), request.PdfPath, *result.fileFailure,
                           cli::PdfKind(), cli::PdfContent());
  }
  // A refusal is one clause after the program's name; a failure a sentence.
  return result.fault == JobResult::Fault::Refused
             ? BadInput(result.words)
             : Failed(ErrorBoxText(result.words).simplified());
}

// Whether what the request makes goes to standard output: the findings, or a file named so.
bool WritesToStandardOutput(const CliRequest& request) {
  switch (request.Job) {
    case CliJob::Check:
      return true;
    case CliJob::MovementFile:
      return WholeFile(request.MovementPath).IsStandardOutput();
    case CliJob::Cards:
    case CliJob::Guides:
      break;
  }
  return request.Output == CliOutput::Pdf && WholeFile(request.PdfPath).IsStandardOutput();
}

// The request's output checked as far as it can be without its input, so that an output that is
// refused is told at once, before a pipe is waited on or a file read: a file that cannot be made,
// or the movement file being read, which the output would replace. The exit status of a refusal.
std::optional<int> RefusedOutput(const CliRequest& request) {
  const bool movementFile = request.Job == CliJob::MovementFile;
  if (!movementFile && (request.Job == CliJob::Check || request.Output != CliOutput::Pdf)) {
    return std::nullopt;
  }
  const QString& given = movementFile ? request.MovementPath : request.PdfPath;
  const QString kind = movementFile ? cli::MovementFileKind() : cli::PdfKind();
  const QString content = movementFile ? cli::MovementContent() : cli::PdfContent();
  const WholeFile file(given);
  if (const std::optional<WholeFile::Failure> failure = file.Check()) {
    return cli::NotWritten(file, given, *failure, kind, content);
  }
  if (request.Source == CliMovement::File && file.Replaces(request.MovementInput)) {
    //: %1 what would be written ("the PDF", "the movement")
    return BadInput(file.IsStandardOutput()
                        ? QCoreApplication::translate("CommandLine",
                                                      "cannot write %1 to standard output: it is "
                                                      "the movement file being read")
                              .arg(content)
                        //: %1 the file's path, %2 what it would hold ("PDF", "movement file")
                        : QCoreApplication::translate("CommandLine",
                                                      "cannot write %1: it is the movement file "
                                                      "being read; give the %2 another name")
                              .arg(cli::Shown(given), kind));
  }
  return std::nullopt;
}

}  // namespace

int RunCliRequest(const CliRequest& request) {
  if (WritesToStandardOutput(request) && StandardOutputClosed()) {
    return cli::OutputClosed();
  }
  if (const std::optional<int> refused = RefusedOutput(request)) {
    return *refused;
  }
  if (request.Job == CliJob::MovementFile) {
    return cli::WriteMovementFile(request);
  }
  if (request.Job == CliJob::Check) {
    return cli::CheckMovementFile(request);
  }
  if (request.Output == CliOutput::Pdf && WholeFile(request.PdfPath).IsStandardOutput() &&
      ::isatty(STDOUT_FILENO) != 0) {
    return BadInput(QCoreApplication::translate("CommandLine",
                                                "standard output is a terminal: give --pdf a file "
                                                "name, or send standard output to a file or a "
                                                "program"));
  }
  // The job is made, and its movement made or read, before anything else, so that a file that is
  // refused prints nothing.
  int status = kExitPrinted;
  std::optional<cli::RequestMovement> made = cli::MovementOfRequest(request, status);
  if (!made) {
    return status;
  }
  if (made->nothingDiffers) {
    cli::WriteLine(stdout, cli::NothingDiffersText(request));
    return kExitPrinted;
  }
  if (request.Paper) {
    made->job.paper = PaperName(*request.Paper).toStdString();
  }
  made->job.language = CardLanguage(request.Language);

  // A signal while the job is drawn stops it at its next page break, or before it is sent; the
  // program then ends as the signal would have ended it.
  cli::Interruption interruption;
  JobHooks hooks;
  hooks.stop = [&interruption] { return interruption.StoppedBy() != 0; };
  hooks.fontFound = &cli::WarnOfSubstitution;
  interruption.Stoppable(true);
  const JobResult result = RunJob(made->job, TargetOf(request), hooks);
  interruption.Stoppable(false);
  interruption.EndIfStopped();

  if (!result.report) {
    return Unprinted(request, result);
  }
  // Standard output carries the PDF alone.
  if (!(request.Output == CliOutput::Pdf && WholeFile(request.PdfPath).IsStandardOutput())) {
    cli::WriteLine(stdout, ReportText(*result.report));
  }
  return kExitPrinted;
}

}  // namespace ostrana
