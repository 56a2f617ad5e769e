// The print server as libcups reaches it, asked with a time limit: the queues, the default
// printer, the state of one queue, and the submission of a finished job. Each answer is a typed
// result; ThrowIfFailed turns a failure into the PrinterError the user reads.
//
// One PrintServer is one user action: all it says to the server, over every call, shares one
// budget (kPrintServerBound unless told otherwise). A call that finds the budget spent, or spends
// it waiting, ends with NoAnswer and sends nothing more; later calls on the same object send
// nothing at all. The waiting happens on a thread of its own, so the calling thread's libcups
// state (its server, its last error, its password prompt) is left alone, and a wait that libcups
// itself cannot bound (a name look-up that hangs) is abandoned at the end of the budget. While it
// waits, the calling thread runs its owner's callback (SetWhileWaiting), so that a window stays
// live.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QPrintEngine>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

class QPrinter;

namespace ostrana {

// How long one user action may talk to the print server in all.
inline constexpr std::chrono::milliseconds kPrintServerBound{10000};

// The engine property under which Qt's print dialog leaves the extra CUPS options it collected,
// alternately a name and its value. Qt defines it only in a private header.
inline constexpr auto kDialogCupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

enum class ServerOutcome {
  Ok,
  NotFound,    // the server has no such queue
  Stopped,     // the queue would take a job and hold it unprinted
  Refused,     // the server said no, in its own words
  NotRunning,  // nothing takes the connection, or it broke and cannot be made again
  NoAnswer,    // the budget passed without an answer
};

struct ServerStatus {
  ServerOutcome outcome = ServerOutcome::Ok;
  QString said;  // the server's words, for Refused

  bool Ok() const { return outcome == ServerOutcome::Ok; }
};

struct PrinterListReply {
  ServerStatus status;
  QStringList names;  // the server's queues and classes, in its order
};

struct DefaultPrinterReply {
  ServerStatus status;
  QString name;  // empty: there is no default
};

struct DeviceReply {
  ServerStatus status;
  std::unique_ptr<QPrinter> device;  // null unless the status is Ok
};

// The options of one job, in order; a later value for a name replaces an earlier one.
using JobOptions = QList<QPair<QByteArray, QByteArray>>;

// The options Qt's CUPS engine would send with a job on this device: the page layout's media,
// the copies, the sides, the orientation, then the print dialog's own options.
JobOptions JobOptionsOf(const QPrinter& device);

// "The print server at HOST does not answer" (the error box adds the full stop).
QString NoAnswerText(const QString& host);

class PrintServer {
 public:
  // The server that libcups names on the calling thread now (CUPS_SERVER, client.conf, or the
  // local scheduler), with the whole budget ahead.
  explicit PrintServer(std::chrono::milliseconds budget = kPrintServerBound);
  ~PrintServer();
  PrintServer(const PrintServer&) = delete;
  PrintServer& operator=(const PrintServer&) = delete;

  // The server as libcups names it: its socket path, or its host and port ("localhost:631").
  const QString& Host() const { return host_; }
  // What is left of the budget.
  std::chrono::milliseconds Remaining() const { return remaining_; }

  // The queues and classes the server offers.
  PrinterListReply Printers();
  // The user's default printer: LPDEST or PRINTER, else the lpoptions files, else the server's
  // own default. Without one the name is empty and the status Ok.
  DefaultPrinterReply DefaultPrinter();
  // Whether a job for the printer ("queue" or "queue/instance") would be printed now: Ok,
  // NotFound, Stopped, or a failure to ask.
  ServerStatus CheckQueue(const QString& printerName);
  // Hands the PDF file to the printer's queue as one job with no name, checking first that the
  // queue is not stopped; the server takes it whole or not at all.
  ServerStatus Submit(const QString& printerName, const QString& pdfFile,
                      const JobOptions& options);
  // A high-resolution device for the printer ("queue" or "queue/instance"), set up by Qt's
  // printer support from what the server says of it; with no name, for the printer Qt chooses
  // itself (the default, else the first, else none: a PDF device without a file). Qt asks the
  // server with no time limit of its own, so the device is made on the thread that waits, pointed
  // at this server. NotFound when Qt does not know the printer.
  DeviceReply MakeDevice(const QString& printerName);

  // Called on the calling thread every few milliseconds while an answer is awaited; none: the
  // calling thread only waits. The callback may run other actions, each with a client of its own.
  void SetWhileWaiting(std::function<void()> whileWaiting);

  // Throws the PrinterError that the user sees for a failed status: NotFound and Stopped as
  // kPrinterNotValid, Refused in the server's words, NotRunning as kPrintServerNotRunning,
  // NoAnswer as NoAnswerText(Host()). Does nothing for Ok.
  void ThrowIfFailed(const ServerStatus& status) const;

  // Where the server is, and one call's talk with it: defined beside the client's code.
  struct Address;
  struct Exchange;

 private:
  // Runs `exchange` against the server within what is left of the budget, and spends it; false
  // when the worker had to be left behind, its results unread.
  bool Run(const std::shared_ptr<Exchange>& exchange);

  std::shared_ptr<const Address> address_;
  QString host_;
  std::chrono::milliseconds remaining_;
  std::function<void()> whileWaiting_;
};

// Points libcups on the calling thread, and with it Qt's printer support on that thread, at no
// print server at all for this object's life: whatever asks finds no printers at once. For the
// dialogs that must open while the server does not answer. Afterwards the thread's libcups is
// pointed at the server it named before.
class NoPrintServerHere {
 public:
  NoPrintServerHere();
  ~NoPrintServerHere();
  NoPrintServerHere(const NoPrintServerHere&) = delete;
  NoPrintServerHere& operator=(const NoPrintServerHere&) = delete;

 private:
  std::string server_;
  int encryption_;
};

}  // namespace ostrana
