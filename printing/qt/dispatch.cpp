#include "printing/dispatch.h"

#include <QCoreApplication>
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
  return QCoreApplication::translate("Failure", kProgramFault);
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

QString Tr(const char* text, int n = -1) {
  return QCoreApplication::translate("Report", text, nullptr, n);
}

}  // namespace

QString ReportText(const JobReport& report) {
  const bool toFile = report.to == JobReport::To::File;
  const QString place = Shown(toFile ? QFileInfo(report.where).fileName() : report.where);
  // What went where, as a whole sentence for each: `what` is what a chosen job printed.
  const auto went = [&](const QString& what) {
    // %1 is what printed ("Guides", "Cards for tables 4 and 9"), %2 the file's or printer's name.
    return (toFile          ? QCoreApplication::translate("Report", "%1 written to %2")
            : report.paused ? QCoreApplication::translate("Report", "%1 sent to %2")
                            : QCoreApplication::translate("Report", "%1 printed on %2"))
        .arg(what, place);
  };
  QString text;
  if (report.what == JobPages::TableCards) {
    const int n = report.cards;
    //: %1 is the file's name, or the printer's
    text = (toFile ? CountedText("Report", QT_TRANSLATE_N_NOOP("Report", "%n cards written to %1"),
                                 "%n card written to %1", n)
            : report.paused
                ? CountedText("Report", QT_TRANSLATE_N_NOOP("Report", "%n cards sent to %1"),
                              "%n card sent to %1", n)
                : CountedText("Report", QT_TRANSLATE_N_NOOP("Report", "%n cards printed on %1"),
                              "%n card printed on %1", n))
               .arg(place);
  } else if (report.what == JobPages::Chosen) {
    QStringList parts;
    if (!report.chosen.tables.empty()) {
      //: %1 lists the tables: "4 and 9"
      parts.append(CountedText("Report", QT_TRANSLATE_N_NOOP("Report", "cards for tables %1"),
                               "card for table %1", static_cast<int>(report.chosen.tables.size()))
                       .arg(QString::fromStdString(Listed(report.chosen.tables))));
    }
    if (!report.chosen.pairs.empty()) {
      //: %1 lists the pairs: "7NS and 2EW"
      parts.append(CountedText("Report", QT_TRANSLATE_N_NOOP("Report", "guide cards for pairs %1"),
                               "guide card for pair %1",
                               static_cast<int>(report.chosen.pairs.size()))
                       .arg(QString::fromStdString(Listed(report.chosen.pairs))));
    }
    QString what = parts.isEmpty() ? Tr(QT_TRANSLATE_NOOP("Report", "Master sheet"))
                   : parts.size() == 1
                       ? parts.first()
                       : Tr(QT_TRANSLATE_NOOP("Report", "%1, %2")).arg(parts[0], parts[1]);
    if (!what.isEmpty()) {
      what[0] = what[0].toUpper();
    }
    text = went(what);
  } else {
    text = went(Tr(QT_TRANSLATE_NOOP("Report", "Guides")));
  }
  if (report.paused) {
    // %1 says what was sent where, %2 is the print server's reason.
    text = report.paused->isEmpty()
               ? Tr(QT_TRANSLATE_NOOP("Report", "%1 (the queue is paused)")).arg(text)
               : Tr(QT_TRANSLATE_NOOP("Report", "%1 (the queue is paused: %2)"))
                     .arg(text, Escaped(*report.paused));
  }
  if (report.what == JobPages::TableCards && !report.noCard.empty()) {
    //: %1 says what printed where, %2 lists the tables that have no card ("9", "B:9")
    text = CountedText("Report",
                       QT_TRANSLATE_N_NOOP("Report", "%1 (none for tables %2, where nobody sits)"),
                       "%1 (none for table %2, where nobody sits)",
                       static_cast<int>(report.noCard.size()))
               .arg(text, QString::fromStdString(Listed(report.noCard)));
  }
  return text;
}

JobResult RunJob(const Job& job, const JobTarget& target, const JobHooks& hooks) {
  // The core's texts of the job's pages, and of what it says, in the job's language.
  const InLanguage language(job.language.get());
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
