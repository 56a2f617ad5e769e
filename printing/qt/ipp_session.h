// IPP requests to the print server and their replies within one call's deadline: each request is
// posted over HTTP as the server expects it, on the call's connection (kept open between its
// requests while the server keeps it), and the reply is read as a print server's reply or refused
// as something else. libcups encodes and decodes the IPP messages; it does no input or output
// here.
#pragma once

#include <cups/ipp.h>

#include <QByteArray>
#include <QString>
#include <memory>
#include <string>

#include "printing/bounded_call.h"
#include "printing/print_server.h"

namespace ostrana {

using IppMessage = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

// What one request brought back: the server's IPP response, or how asking failed.
struct IppReply {
  ServerStatus failure;  // Ok when `response` holds the reply
  IppMessage response{nullptr, &ippDelete};
  // Whether the whole request (with its document) was sent before the exchange ended.
  bool sentWhole = false;

  ipp_status_t Status() const { return ippGetStatusCode(response.get()); }
  bool Succeeded() const { return Status() <= IPP_STATUS_OK_EVENTS_COMPLETE; }
  // The server's refusal: its status with its status message, where it sent one.
  ServerStatus Refusal() const;
};

class IppSession {
 public:
  IppSession(ServerAddress address, std::string user, Clock::time_point deadline,
             const CallStop* stop);

  // A request about the printer's queue ("queue" or "queue/instance": an instance is only a set
  // of options kept by the client), from the user; without a printer, about the server.
  IppMessage NewRequest(ipp_op_t operation, const QString& printerName = {}) const;
  // Posts `request` to `resource` ("/", or "/printers/QUEUE" for a job), followed by the
  // contents of `document` when one is named, and reads the reply. A request whose document was
  // sent whole is never sent twice: one that ends without a reply may have been taken.
  IppReply Ask(IppMessage request, const QByteArray& resource, const QString& document = {});

  // Whether the deadline has passed or the stop was pulled.
  bool Over() const;

 private:
  // Sends the request on the open connection, or on a new one, and reads the reply.
  IppReply Exchange(const QByteArray& head, const QString& document);

  ServerAddress address_;
  std::string user_;
  Clock::time_point deadline_;
  const CallStop* stop_;
  std::unique_ptr<ServerConnection> connection_;  // kept open after a reply that allows it
  bool heardOnLast_ = false;  // whether the last failed exchange heard anything of a reply
};

// The queue of a printer name ("queue" or "queue/instance").
QByteArray QueueOf(const QString& printerName);

}  // namespace ostrana
