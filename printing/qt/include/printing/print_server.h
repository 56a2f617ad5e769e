// The print server as this program asks it, over its own connections with a time limit: the
// queues, the default printer, the state of one queue, and the submission of a finished job. Each
// answer is a typed result; ThrowIfFailed turns a failure into the PrinterError the user reads,
// worded from what happened (ServerFailureText).
//
// One PrintServer is one user action: all it says to the server, over every call, shares one
// budget (PrintServerBound() unless told otherwise), which holds for each whole call, however the
// server answers (a reply that comes a byte at a time included). A call that finds the budget
// spent, or spends it waiting, ends with NoAnswer; later calls on the same object send nothing at
// all. Each call waits on the calling thread: the window asks from its print worker, never from
// its own thread. A stop pulled from another thread ends the call under way at once, and every
// later one before it starts.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

#include "printing/failure_text.h"
#include "printing/job_options.h"
#include "printing/server_status.h"

namespace ostrana {

class CallStop;
class IppSession;

// How long one user action may talk to the print server in all.
inline constexpr std::chrono::milliseconds kPrintServerBound{10000};

// The environment variable that sets another bound for the program: a whole number of
// milliseconds. The tests of servers that hang set it so as not to wait out the real bound.
inline constexpr char kPrintServerBoundVariable[] = "OSTRANA_PRINT_SERVER_BOUND_MS";

// The bound for a user action that starts now: the milliseconds kPrintServerBoundVariable gives,
// where it holds a whole number above 0, else kPrintServerBound.
std::chrono::milliseconds PrintServerBound();

struct PrinterListReply {
  ServerStatus status;
  QStringList names;  // the server's queues and classes, in its order
};

struct DefaultPrinterReply {
  ServerStatus status;
  QString name;  // empty: there is no default
};

// What the server says of one queue: whether it is there, whether it is paused, and its paper.
struct QueueReply {
  ServerStatus status;  // Ok, NotFound, or a failure to ask
  // A paused queue (stopped, as `cupsdisable` leaves it) takes jobs and holds them until it is
  // resumed; `pausedWhy` is its printer-state-message, as the server sent it (empty without one).
  bool paused = false;
  QString pausedWhy;
  // Its default media by its PWG name ("iso_a4_210x297mm"), and the media it takes; empty where
  // it says nothing of them.
  QString media;
  QStringList mediaSupported;
  // The widest margin it gives for each edge, in hundredths of a millimetre; -1 where it says
  // nothing of them.
  int marginLeft = -1;
  int marginTop = -1;
  int marginRight = -1;
  int marginBottom = -1;
  int resolution = 0;  // its default resolution in dots per inch; 0 where it says nothing
};

class PrintServer {
 public:
  // The server that libcups names on the calling thread now (CUPS_SERVER, client.conf, or the
  // local scheduler), with the whole budget ahead, its calls ended at once by `stop` when given.
  explicit PrintServer(std::chrono::milliseconds budget = PrintServerBound(),
                       std::shared_ptr<const CallStop> stop = nullptr);
  ~PrintServer();
  PrintServer(const PrintServer&) = delete;
  PrintServer& operator=(const PrintServer&) = delete;

  // The server as the user reads it: its socket path, or its host and port ("localhost:631");
  // an address whose port is no port number as it was given ("127.0.0.1:abc"), and every call
  // then fails with BadPort at once.
  const QString& Host() const { return host_; }
  // What is left of the budget.
  std::chrono::milliseconds Remaining() const { return remaining_; }

  // The queues and classes the server offers.
  PrinterListReply Printers();
  // The user's default printer: LPDEST or PRINTER, else the lpoptions files, else the server's
  // own default. Without one the name is empty and the status Ok.
  DefaultPrinterReply DefaultPrinter();
  // Whether the printer ("queue" or "queue/instance") is there (Ok, NotFound, or a failure to
  // ask), whether it is paused, and its paper.
  QueueReply Queue(const QString& printerName);
  // Hands the PDF file to the printer's queue as one job with no name, asking first whether the
  // queue is paused; the server takes it whole or not at all. A job sent whole that the server then
  // does not confirm is Unconfirmed: it may have been taken. The queue's state, as asked just
  // before, in `paused` and `pausedWhy`.
  struct SubmitReply {
    ServerStatus status;
    bool paused = false;
    QString pausedWhy;
  };
  SubmitReply Submit(const QString& printerName, const QString& pdfFile, const JobOptions& options);
  // Throws the PrinterError that the user sees for a failed status, in ServerFailureText's
  // words. Does nothing for Ok.
  void ThrowIfFailed(const ServerStatus& status) const;

  // Where the server is: defined beside the client's code.
  struct Address;

 private:
  // Runs `call` within what is left of the budget and spends the time it took; a call that meets
  // the end of the budget, or the stop, ends with NoAnswer and spends all that is left.
  ServerStatus Spend(const std::function<ServerStatus(IppSession&)>& call);

  std::shared_ptr<const Address> address_;
  std::shared_ptr<const CallStop> stop_;
  QString host_;
  QString badPort_;  // null for an address whose port is a port number
  std::chrono::milliseconds remaining_;
};

}  // namespace ostrana
