#include "printing/dispatch.h"

#include <QFileInfo>
#include <exception>
#include <stdexcept>

#include "common/shown_text.h"
#include "movements/words.h"
#include "printing/failure_text.h"
#include "printing/font_coverage.h"
#include "printing/papers.h"
#include "printing/pdf_printer.h"
#include "printing/pdf_target.h"
#include "stoppable_printer.h"

namespace ostrana {
namespace {

QueueRunner gQueueRunner = nullptr;
PrinterLister gPrinterLister = nullptr;

// Only a program built without its desktop part goes without the printers.
QString NoPrinters() {
  return QString::fromLatin1(kProgramFault);
}

JobResult RunOnPdfFile(const Job& job, const JobTarget& target, const JobHooks& hooks) {
  JobResult result;
  PdfOutput output{target.pdfFile};
  if (target.settings) {
    output.layout = target.settings->layout;
    output.resolution = target.settings->resolution;
  }
  if (target.page) {
    output.layout = *target.page;
  }
  if (const std::optional<QPageSize::PageSizeId> paper =
          PaperNamed(QString::fromStdString(job.paper))) {
    output.layout.setPageSize(QPageSize(*paper));
  }
  PdfPrinter printer(output);
  if (hooks.fontFound) {
    printer.Substitutions().SetOnFound(hooks.fontFound);
  }
  StoppablePrinter stoppable(printer, hooks.stop, hooks.pageDone);
  try {
    const PrintedJob printed = PrintJob(stoppable, job);
    result.report = JobReport::Of(job, printed, JobReport::To::File, target.pdfFile);
  } catch (const JobStopped& stopped) {
    result.fault = JobResult::Fault::Stopped;
    result.words = QString::fromUtf8(stopped.what());
  } catch (const PageDoesNotFit& refused) {
    result.fault = JobResult::Fault::Refused;
    result.words = QString::fromUtf8(refused.what());
  } catch (const PdfTargetError& error) {
    // A file that cannot be made is refused before anything is drawn; one that fails as it is
    // written or replaced has failed.
    using enum WholeFile::Problem;
    const WholeFile::Problem problem = error.Failure().problem;
    result.fault = problem == WriteFailed || problem == Incomplete || problem == ReplaceFailed
                       ? JobResult::Fault::Failed
                       : JobResult::Fault::Refused;
    result.words = FailureText(error);
    result.fileFailure = error.Failure();
  } catch (const std::exception& error) {
    result.fault = JobResult::Fault::Failed;
    result.words = FailureText(error);
  }
  result.fonts = printer.Substitutions().Found();
  return result;
}

}  // namespace

JobTarget JobTarget::Of(const std::optional<PrinterChoice>& choice) {
  JobTarget target;
  if (choice) {
    target.pdfFile = choice->pdfFile;
    target.printer = choice->printer;
    target.settings = choice;
  }
  return target;
}

JobReport JobReport::Of(const Job& job, const PrintedJob& printed, To to, const QString& where) {
  JobReport report{job.pages, printed.pages, printed.cards, to, where, {}, {}, {}};
  if (job.pages == JobPages::Chosen) {
    report.chosen = NamesOfChosen(job);
  }
  if (job.pages == JobPages::TableCards && job.style == CardStyle::Moves) {
    const Movement played = job.Played();
    for (const Section& section : played.sections) {
      for (const int table : EmptyTablesOf(section)) {
        report.noCard.push_back((played.sections.size() > 1 ? section.name + ":" : "") +
                                std::to_string(table));
      }
    }
  }
  return report;
}

namespace {

// "card for table 4", "guide cards for pairs 7NS and 2EW".
QString CardsFor(const char* card, const char* what, const std::vector<std::string>& names) {
  const bool one = names.size() == 1;
  return QLatin1String(card) + (one ? QStringLiteral(" for ") : QStringLiteral("s for ")) +
         QLatin1String(what) + (one ? QString() : QStringLiteral("s")) + QLatin1Char(' ') +
         QString::fromUtf8(Listed(names));
}

}  // namespace

QString ReportText(const JobReport& report) {
  const bool toFile = report.to == JobReport::To::File;
  QString where = (toFile          ? QStringLiteral(" written to ")
                   : report.paused ? QStringLiteral(" sent to ")
                                   : QStringLiteral(" printed on ")) +
                  Shown(toFile ? QFileInfo(report.where).fileName() : report.where);
  if (report.paused) {
    where += report.paused->isEmpty()
                 ? QStringLiteral(" (the queue is paused)")
                 : QStringLiteral(" (the queue is paused: ") + Escaped(*report.paused) + u')';
  }
  if (report.what == JobPages::TableCards) {
    const QString none = report.noCard.empty()
                             ? QString()
                             : QStringLiteral(" (none for ") +
                                   (report.noCard.size() == 1 ? QStringLiteral("table ")
                                                              : QStringLiteral("tables ")) +
                                   QString::fromUtf8(Listed(report.noCard)) +
                                   QStringLiteral(", where nobody sits)");
    return QString::fromStdString(Counted(report.cards, "card")) + where + none;
  }
  if (report.what == JobPages::Chosen) {
    QStringList parts;
    if (!report.chosen.tables.empty()) {
      parts.append(CardsFor("card", "table", report.chosen.tables));
    }
    if (!report.chosen.pairs.empty()) {
      parts.append(CardsFor("guide card", "pair", report.chosen.pairs));
    }
    if (parts.isEmpty()) {
      return QStringLiteral("Master sheet") + where;
    }
    QString text = parts.join(QStringLiteral(", "));
    text[0] = text[0].toUpper();
    return text + where;
  }
  return QStringLiteral("Guides") + where;
}

JobResult RunJob(const Job& job, const JobTarget& target, const JobHooks& hooks) {
  // A character no font has is refused before anything is begun: it would print as a box.
  if (job.pages != JobPages::MovementFile) {
    if (std::optional<QString> why = NoFontPrintsJob(job)) {
      JobResult result;
      result.fault = JobResult::Fault::Refused;
      result.words = *why;
      return result;
    }
  }
  if (!target.pdfFile.isEmpty()) {
    return RunOnPdfFile(job, target, hooks);
  }
  if (gQueueRunner == nullptr) {
    JobResult result;
    result.fault = JobResult::Fault::Failed;
    result.words = NoPrinters();
    return result;
  }
  return gQueueRunner(job, target, hooks);
}

void SetQueueRunner(QueueRunner runner) {
  gQueueRunner = runner;
}

void SetPrinterLister(PrinterLister lister) {
  gPrinterLister = lister;
}

PrinterList ListPrinters() {
  if (gPrinterLister == nullptr) {
    return {{}, {}, NoPrinters()};
  }
  return gPrinterLister();
}

}  // namespace ostrana
