// Printing a set on a print queue, found through the print server within one bound, and the list
// of the printers.
#include "cli/print_queue.h"

#include <exception>
#include <memory>

#include "choices.h"
#include "cli/command_line.h"
#include "common/error_text.h"
#include "interruption.h"
#include "messages.h"
#include "printing/print_server.h"
#include "printing/qt_device.h"
#include "printing/qt_printer.h"

namespace ostrana::cli {
namespace {

// What the user reads for a failed answer of the print server.
QString ServerFailure(const PrintServer& server, const ServerStatus& status) {
  return ErrorBoxText(ServerFailureText(status, server.Host())).simplified();
}

// Whether the server offers the printer: a queue or class it lists, or an instance of one.
bool Offers(const QStringList& names, const QString& printer) {
  return names.contains(printer) ||
         (printer.contains(u'/') && names.contains(printer.section(u'/', 0, 0)));
}

}  // namespace

int PrintToQueue(const CliRequest& request, const ostrana::Job& job, QString& where) {
  auto server = std::make_shared<PrintServer>();
  QString name;
  if (request.Output == CliOutput::NamedPrinter) {
    const PrinterListReply printers = server->Printers();
    if (!printers.status.Ok()) {
      return Failed(ServerFailure(*server, printers.status));
    }
    if (!Offers(printers.names, request.PrinterName)) {
      return BadInput(QStringLiteral("no printer is named ") + Shown(request.PrinterName) +
                      (printers.names.isEmpty()
                           ? QStringLiteral(": there are no printers")
                           : QStringLiteral(" (see ostrana --list-printers)")));
    }
    name = request.PrinterName;
  } else {
    const DefaultPrinterReply found = server->DefaultPrinter();
    if (!found.status.Ok()) {
      return Failed(ServerFailure(*server, found.status));
    }
    if (found.name.isEmpty()) {
      return Failed(ErrorBoxText(QString::fromLatin1(kNoDefaultPrinter)));
    }
    name = found.name;
  }
  const QueueReply queue = server->Queue(name);
  if (!queue.status.Ok()) {
    return Failed(ServerFailure(*server, queue.status));
  }
  PrinterChoice choice = DefaultChoiceFor(name, queue);
  if (request.Paper) {
    const QPageSize paper(*request.Paper);
    if (!TakesPaper(queue, paper)) {
      return BadInput(QStringLiteral("the printer ") + Shown(name) +
                      QStringLiteral(" does not take ") + PaperName(*request.Paper) +
                      QStringLiteral(" paper"));
    }
    choice.layout.setPageSize(paper);
  }
  QtPrinter printer(QtPrinter::QueueOutputOf(choice, queue, server));
  WarnOfSubstitutions(printer.Substitutions());
  InterruptiblePrinter interruptible(printer);
  try {
    PrintJob(interruptible, job);
  } catch (const std::exception& error) {
    interruptible.EndIfStopped();
    return Failed(ErrorLine(error));
  }
  where = QStringLiteral("sent to ") + Shown(name);
  return kExitPrinted;
}

int ListPrinters() {
  PrintServer server;
  const PrinterListReply printers = server.Printers();
  if (!printers.status.Ok()) {
    return Failed(ServerFailure(server, printers.status));
  }
  if (printers.names.isEmpty()) {
    WriteLine(stderr, Prefixed(QStringLiteral("there are no printers")));
    return kExitPrinted;
  }
  const DefaultPrinterReply found = server.DefaultPrinter();
  if (!found.status.Ok()) {
    return Failed(ServerFailure(server, found.status));
  }
  for (const QString& name : printers.names) {
    WriteLine(stdout, name == found.name ? name + QStringLiteral(" (default)") : name);
  }
  return kExitPrinted;
}

}  // namespace ostrana::cli
