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
#include "movements/movement_tables.h"
#include "movements/words.h"
#include "printing/guide_pages.h"
#include "printing/pdf_printer.h"
#include "printing/pdf_target.h"
#include "program/desktop_part.h"

namespace ostrana {
namespace {

using cli::BadInput;
using cli::ErrorLine;
using cli::Failed;
using cli::HowellLabel;
using cli::Job;
using cli::Shown;
using cli::WarnOfSubstitutions;
using cli::WriteLine;

// What was printed: "3 Howell cards for 2½ tables", "1 Mitchell card (table 8)".
QString Describe(const CliRequest& request) {
  const TableRange tables = TablesToPrint(request.Mode, request.Values);
  const int cards = tables.last - tables.first + 1;
  QString what = QString::fromStdString(
      Counted(cards, request.Mode == Mode::HowellSet ? "Howell card" : "Mitchell card"));
  if (request.Mode == Mode::HowellSet) {
    what += QStringLiteral(" for ") + HowellLabel(request.Values.howellIndex) +
            QStringLiteral(" tables");
  } else if (request.Mode == Mode::OneMitchellCard) {
    what += QStringLiteral(" (table %1)").arg(tables.last);
  } else {
    what +=
        QStringLiteral(" for %1 tables").arg(MitchellTableCountAt(request.Values.mitchellIndex));
  }
  return what;
}

// Writes the job to the request's PDF file, or to standard output, never asking the print server
// anything. Standard output carries the PDF alone: `where` stays empty.
int PrintToPdf(const CliRequest& request, const Job& job, QString& where) {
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
    job(interruptible);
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
  // The Howell and Mitchell settings' table cards print as the window prints them. The guides,
  // and a movement file's cards, print from the movement, made or read before anything else, so
  // that a file that is refused prints nothing.
  Job job;
  std::function<QString()> what;  // asked once the job is done
  std::optional<cli::RequestMovement> made;
  if (request.Source == CliMovement::File || request.Job == CliJob::Guides) {
    int status = kExitPrinted;
    made = cli::MovementOfRequest(request, status);
    if (!made) {
      return status;
    }
    if (request.Job == CliJob::Guides) {
      job = [&made](Printer& printer) { PrintGuideJob(printer, made->movement, made->title); };
      what = [&made] { return cli::DescribeGuides(made->movement, made->of); };
    } else {
      job = [&made](Printer& printer) { PrintCardJob(printer, made->movement, made->title); };
      what = [&made] { return cli::DescribeCards(made->movement, made->of); };
    }
  } else {
    job = [&request](Printer& printer) { PrintCardJob(printer, request.Mode, request.Values); };
    what = [&request] { return Describe(request); };
  }
  QString where;
  const int status = request.Output == CliOutput::Pdf ? PrintToPdf(request, job, where)
                                                      : desktop::PrintToQueue(request, job, where);
  if (status == kExitPrinted && !where.isEmpty()) {
    WriteLine(stdout, what() + QLatin1Char(' ') + where);
  }
  return status;
}

}  // namespace ostrana
