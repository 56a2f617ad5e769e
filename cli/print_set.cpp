// Printing a set: where the job goes (a PDF file through Qt's PDF writer alone, or a print queue
// through the program's desktop part), the job itself, and what is said of it.
#include <unistd.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "choices.h"
#include "cli/command_line.h"
#include "cli/print_queue.h"
#include "common/whole_file.h"
#include "director_kit.h"
#include "interruption.h"
#include "messages.h"
#include "movement_command.h"
#include "movements/words.h"
#include "printing/job.h"
#include "printing/pdf_printer.h"
#include "printing/pdf_target.h"
#include "program/desktop_part.h"

namespace ostrana {
namespace {

using cli::BadInput;
using cli::ErrorLine;
using cli::Failed;
using cli::HowellLabel;
using cli::Shown;
using cli::WarnOfSubstitutions;
using cli::WriteLine;

// What the Howell and Mitchell cards printed: "3 Howell cards for 2½ tables", "1 Mitchell card
// (table 8)".
QString Describe(const CliRequest& request, const Job& job) {
  const int cards = TableCardCount(job);
  const bool howell = request.Source == CliMovement::Howell;
  QString what = QString::fromStdString(Counted(cards, howell ? "Howell card" : "Mitchell card"));
  if (howell) {
    what += QStringLiteral(" for ") + HowellLabel(request.Pairs) + QStringLiteral(" tables");
  } else if (request.LastTableOnly) {
    what += QStringLiteral(" (table %1)").arg(request.Tables);
  } else {
    what += QStringLiteral(" for %1 tables").arg(request.Tables);
  }
  return what;
}

// Writes the job to the request's PDF file, or to standard output, never asking the print server
// anything. Standard output carries the PDF alone: `where` stays empty.
int PrintToPdf(const CliRequest& request, const ostrana::Job& job, QString& where) {
  const WholeFile target(request.PdfPath);  // what the job's file will be; nothing is opened
  if (target.IsStandardOutput() && ::isatty(STDOUT_FILENO) != 0) {
    return BadInput(
        QStringLiteral("standard output is a terminal: give --pdf a file name, or send standard "
                       "output to a file or a program"));
  }
  PdfOutput output{request.PdfPath};
  if (request.Paper) {
    output.layout.setPageSize(QPageSize(*request.Paper));
  }
  PdfPrinter printer(output);
  WarnOfSubstitutions(printer.Substitutions());
  cli::InterruptiblePrinter interruptible(printer);
  try {
    PrintJob(interruptible, job);
  } catch (const PdfTargetError& error) {
    return cli::NotWritten(target, request.PdfPath, error.Failure(), QStringLiteral("PDF"),
                           QStringLiteral("the PDF"));
  } catch (const std::exception& error) {
    interruptible.EndIfStopped();
    return Failed(ErrorLine(error));
  }
  if (!target.IsStandardOutput()) {
    where = QStringLiteral("written to ") + Shown(target.Path());
  }
  return kExitPrinted;
}

}  // namespace

int RunCliRequest(const CliRequest& request) {
  if (request.Job == CliJob::MovementFile) {
    return cli::WriteMovementFile(request);
  }
  if (request.Job == CliJob::Check) {
    return cli::CheckMovementFile(request);
  }
  // The job is made, and its movement made or read, before anything else, so that a file that is
  // refused prints nothing.
  int status = kExitPrinted;
  const std::optional<cli::RequestMovement> made = cli::MovementOfRequest(request, status);
  if (!made) {
    return status;
  }
  QString where;
  status = request.Output == CliOutput::Pdf ? PrintToPdf(request, made->job, where)
                                            : desktop::PrintToQueue(request, made->job, where);
  if (status == kExitPrinted && !where.isEmpty()) {
    const QString what = request.Job == CliJob::Guides ? cli::DescribeGuides(made->job, made->of)
                         : request.Source == CliMovement::File
                             ? cli::DescribeCards(made->job, made->of)
                             : Describe(request, made->job);
    WriteLine(stdout, what + QLatin1Char(' ') + where);
  }
  return status;
}

}  // namespace ostrana
