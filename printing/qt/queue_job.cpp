#include "printing/queue_job.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QSizeF>
#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

#include "common/shown_text.h"
#include "printing/failure_text.h"
#include "printing/papers.h"
#include "printing/print_server.h"
#include "printing/qt_device.h"
#include "printing/qt_printer.h"
#include "stoppable_printer.h"

namespace ostrana {
namespace {

// The target cannot take the job: nothing is begun.
class TargetRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether the server offers the printer: a queue or class it lists, or an instance of one.
bool Offers(const QStringList& names, const QString& printer) {
  return names.contains(printer) ||
         (printer.contains(u'/') && names.contains(printer.section(u'/', 0, 0)));
}

// The queue the job goes to: the one named, which the server must list when the user typed it,
// or the user's default printer.
QString QueueOf(const JobTarget& target, PrintServer& server) {
  if (!target.printer.isEmpty()) {
    if (target.mustBeListed) {
      const PrinterListReply printers = server.Printers();
      server.ThrowIfFailed(printers.status);
      if (!Offers(printers.names, target.printer)) {
        //: %1 is the printer's name as given
        throw TargetRefused(
            (printers.names.isEmpty()
                 ? QCoreApplication::translate("Failure",
                                               "no printer is named %1: there are no printers")
                 : QCoreApplication::translate(
                       "Failure", "no printer is named %1 (see ostrana --list-printers)"))
                .arg(Shown(target.printer))
                .toStdString());
      }
    }
    return target.printer;
  }
  const DefaultPrinterReply found = server.DefaultPrinter();
  server.ThrowIfFailed(found.status);
  if (found.name.isEmpty()) {
    throw PrinterError(kNoDefaultPrinter);
  }
  return found.name;
}

// The smallest paper a card fits on: A6.
constexpr double kSmallestPaperMillimetres[] = {105.0, 148.0};
// Within this much of A6 a paper is A6.
constexpr double kPaperSlackMillimetres = 0.5;

// Refuses a page smaller than A6 either way, with its size named.
void RefuseSmallPaper(const QString& printer, const QPageLayout& layout) {
  const QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);
  const double shorter = std::min(paper.width(), paper.height());
  const double longer = std::max(paper.width(), paper.height());
  if (shorter + kPaperSlackMillimetres >= kSmallestPaperMillimetres[0] &&
      longer + kPaperSlackMillimetres >= kSmallestPaperMillimetres[1]) {
    return;
  }
  const auto mm = [](double length) { return QString::number(length, 'g', 5); };
  //: %1 the printer's name, %2 and %3 its paper's width and height in millimetres
  throw TargetRefused(QCoreApplication::translate(
                          "Failure", "the printer %1's paper (%2 x %3 mm) is smaller than A6")
                          .arg(Shown(printer), mm(paper.width()), mm(paper.height()))
                          .toStdString());
}

// What the job sends, as its report says it: "14 cards", "Guides".
QString WhatIsSent(const Job& job) {
  return job.pages == JobPages::TableCards
             ? CountedText("Report", QT_TRANSLATE_N_NOOP("Report", "%n cards"), "%n card",
                           TableCardCount(job))
             : QCoreApplication::translate("Report", "Guides");
}

}  // namespace

JobResult RunQueueJob(const Job& job, const JobTarget& target, const JobHooks& hooks) {
  JobResult result;
  const std::shared_ptr<PrintServer> server =
      hooks.server ? hooks.server : std::make_shared<PrintServer>();
  std::unique_ptr<QtPrinter> printer;
  try {
    const QString name = QueueOf(target, *server);
    const QueueReply queue = server->Queue(name);
    server->ThrowIfFailed(queue.status);
    PrinterChoice settings = target.settings ? *target.settings : DefaultChoiceFor(name, queue);
    if (const std::optional<QPageSize::PageSizeId> paper =
            PaperNamed(QString::fromStdString(job.paper))) {
      if (!TakesPaper(queue, QPageSize(*paper))) {
        //: %1 the printer's name, %2 the paper ("A4")
        throw TargetRefused(
            QCoreApplication::translate("Failure", "the printer %1 does not take %2 paper")
                .arg(Shown(name), PaperName(*paper))
                .toStdString());
      }
      settings.layout.setPageSize(QPageSize(*paper));
    }
    if (target.page) {
      settings.layout = *target.page;
    }
    RefuseSmallPaper(name, settings.layout);
    printer = std::make_unique<QtPrinter>(QtPrinter::QueueOutputOf(settings, queue, server));
    if (hooks.fontFound) {
      printer->Substitutions().SetOnFound(hooks.fontFound);
    }
    StoppablePrinter stoppable(*printer, hooks.stop, hooks.pageDone);
    const PrintedJob printed = PrintJob(stoppable, job);
    result.report = JobReport::Of(job, printed, JobReport::To::Printer, name);
    if (printer->LastSubmission() && printer->LastSubmission()->paused) {
      result.report->paused = printer->LastSubmission()->pausedWhy;
    }
  } catch (const JobStopped& stopped) {
    result.fault = JobResult::Fault::Stopped;
    result.words = QString::fromUtf8(stopped.what());
  } catch (const PageDoesNotFit& refused) {
    result.fault = JobResult::Fault::Refused;
    result.words = QString::fromUtf8(refused.what());
  } catch (const TargetRefused& refused) {
    result.fault = JobResult::Fault::Refused;
    result.words = QString::fromStdString(refused.what());
  } catch (const std::exception& error) {
    result.fault = JobResult::Fault::Failed;
    result.words = FailureText(error);
    if (printer && printer->LastSubmission() &&
        printer->LastSubmission()->status.outcome == ServerOutcome::Unconfirmed) {
      result.words = UnconfirmedJobText(WhatIsSent(job), printer->LastSubmission()->status.said);
    }
  }
  if (printer) {
    result.fonts = printer->Substitutions().Found();
  }
  return result;
}

PrinterList ListQueues() {
  PrintServer server;
  PrinterList list;
  const PrinterListReply printers = server.Printers();
  if (!printers.status.Ok()) {
    list.failure = ServerFailureText(printers.status, server.Host());
    return list;
  }
  list.names = printers.names;
  if (list.names.isEmpty()) {
    return list;
  }
  const DefaultPrinterReply found = server.DefaultPrinter();
  if (!found.status.Ok()) {
    list.failure = ServerFailureText(found.status, server.Host());
    return list;
  }
  list.defaultName = found.name;
  return list;
}

}  // namespace ostrana
