#include "printing/print_server.h"

#include <cups/cups.h>

#include <QtGlobal>
#include <algorithm>
#include <iterator>

#include "ipp_session.h"
#include "local_default.h"
#include "printing/bounded_call.h"
#include "printing/canvas.h"

namespace ostrana {

// Where the server is, and who asks, as libcups named them on the thread that made the
// PrintServer.
struct PrintServer::Address {
  ServerAddress server;
  std::string user;
};

namespace {

// Asks the server for the printer names of one CUPS operation. The reply when it holds names;
// null when asking failed (with `status` saying how) or the server has none (`status` left Ok).
IppMessage AskPrinterNames(IppSession& session, ipp_op_t operation, ServerStatus& status) {
  IppMessage request = session.NewRequest(operation);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "printer-name");
  IppReply reply = session.Ask(std::move(request), "/");
  if (!reply.failure.Ok()) {
    status = reply.failure;
    return IppMessage(nullptr, &ippDelete);
  }
  if (reply.Status() == IPP_STATUS_ERROR_NOT_FOUND) {
    return IppMessage(nullptr, &ippDelete);
  }
  if (!reply.Succeeded()) {
    status = {ServerOutcome::Refused, reply.Said()};
    return IppMessage(nullptr, &ippDelete);
  }
  return std::move(reply.response);
}

// The widest of an attribute's integer values; -1 without the attribute.
int Widest(ipp_t* response, const char* name) {
  int widest = -1;
  if (ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_INTEGER)) {
    for (int i = 0; i < ippGetCount(attribute); ++i) {
      widest = std::max(widest, ippGetInteger(attribute, i));
    }
  }
  return widest;
}

// What the queue is set up with, as the printer's state and paper attributes say.
constexpr const char* kQueueAttributes[] = {
    "printer-state",
    "media-default",
    "media-supported",
    "media-left-margin-supported",
    "media-top-margin-supported",
    "media-right-margin-supported",
    "media-bottom-margin-supported",
    "printer-resolution-default",
};

// The queue's state now (Ok, NotFound, Stopped, or the failure to ask) and its paper.
QueueReply LookUpQueue(IppSession& session, const QString& printerName) {
  IppMessage request = session.NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, printerName);
  ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(std::size(kQueueAttributes)), nullptr, kQueueAttributes);
  const IppReply reply = session.Ask(std::move(request), "/");
  QueueReply queue;
  if (!reply.failure.Ok()) {
    queue.status = reply.failure;
    return queue;
  }
  if (reply.Status() == IPP_STATUS_ERROR_NOT_FOUND) {
    queue.status = {ServerOutcome::NotFound, {}};
    return queue;
  }
  if (!reply.Succeeded()) {
    queue.status = {ServerOutcome::Refused, reply.Said()};
    return queue;
  }
  ipp_t* response = reply.response.get();
  // A stopped queue takes jobs and holds them unprinted, without a word to the client.
  ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
  if (state != nullptr && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED) {
    queue.status = {ServerOutcome::Stopped, {}};
  }
  if (ipp_attribute_t* media = ippFindAttribute(response, "media-default", IPP_TAG_ZERO)) {
    queue.media = QString::fromUtf8(ippGetString(media, 0, nullptr));
  }
  if (ipp_attribute_t* media = ippFindAttribute(response, "media-supported", IPP_TAG_ZERO)) {
    for (int i = 0; i < ippGetCount(media); ++i) {
      queue.mediaSupported << QString::fromUtf8(ippGetString(media, i, nullptr));
    }
  }
  queue.marginLeft = Widest(response, "media-left-margin-supported");
  queue.marginTop = Widest(response, "media-top-margin-supported");
  queue.marginRight = Widest(response, "media-right-margin-supported");
  queue.marginBottom = Widest(response, "media-bottom-margin-supported");
  if (ipp_attribute_t* resolution =
          ippFindAttribute(response, "printer-resolution-default", IPP_TAG_RESOLUTION)) {
    int down = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    const int across = ippGetResolution(resolution, 0, &down, &units);
    queue.resolution = units == IPP_RES_PER_CM ? qRound(across * 2.54) : across;
  }
  return queue;
}

// Options for one submission, owned as libcups makes them.
class CupsOptions {
 public:
  CupsOptions() = default;
  ~CupsOptions() { cupsFreeOptions(count_, options_); }
  CupsOptions(const CupsOptions&) = delete;
  CupsOptions& operator=(const CupsOptions&) = delete;

  void Add(const QByteArray& name, const QByteArray& value) {
    count_ = cupsAddOption(name.constData(), value.constData(), count_, &options_);
  }
  int Count() const { return count_; }
  cups_option_t* Options() const { return options_; }

 private:
  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

}  // namespace

std::chrono::milliseconds PrintServerBound() {
  bool whole = false;
  const int given = qEnvironmentVariable(kPrintServerBoundVariable).toInt(&whole, 10);
  return whole && given > 0 ? std::chrono::milliseconds(given) : kPrintServerBound;
}

QString ServerFailureText(const ServerStatus& status, const QString& host) {
  switch (status.outcome) {
    case ServerOutcome::Ok:
      return {};
    case ServerOutcome::NotFound:
    case ServerOutcome::Stopped:
      return QString::fromLatin1(kPrinterNotValid);
    case ServerOutcome::Refused:
      return status.said.isEmpty() ? QString::fromLatin1(kPrinterNotValid) : status.said;
    case ServerOutcome::NotRunning:
      return QStringLiteral("No print server is running at %1").arg(host);
    case ServerOutcome::NoAnswer:
      return QStringLiteral("The print server at %1 does not answer").arg(host);
    case ServerOutcome::Closed:
      return QStringLiteral("The print server at %1 closed the connection").arg(host);
    case ServerOutcome::NotAPrintServer:
      return QStringLiteral(
                 "The print server at %1 answered with something that is not a print server's "
                 "reply")
          .arg(host);
  }
  return {};
}

PrintServer::PrintServer(std::chrono::milliseconds budget, std::shared_ptr<const CallStop> stop)
    : stop_(std::move(stop)), remaining_(budget) {
  auto address = std::make_shared<Address>();
  address->server.server = cupsServer();
  address->server.port = ippPort();
  const http_encryption_t encryption = cupsEncryption();
  address->server.encryptedOnly =
      encryption == HTTP_ENCRYPTION_REQUIRED || encryption == HTTP_ENCRYPTION_ALWAYS;
  address->user = cupsUser();
  host_ = address->server.Shown();
  address_ = std::move(address);
}

PrintServer::~PrintServer() = default;

ServerStatus PrintServer::Spend(const std::function<ServerStatus(IppSession&)>& call) {
  using std::chrono::milliseconds;
  if (remaining_ <= milliseconds::zero()) {
    return {ServerOutcome::NoAnswer, {}};
  }
  const Clock::time_point start = Clock::now();
  IppSession session(address_->server, address_->user, start + remaining_, stop_.get());
  ServerStatus status = call(session);
  remaining_ = std::max(remaining_ - std::chrono::duration_cast<milliseconds>(Clock::now() - start),
                        milliseconds::zero());
  if (session.Over() || status.outcome == ServerOutcome::NoAnswer) {
    remaining_ = milliseconds::zero();
    status = {ServerOutcome::NoAnswer, {}};
  }
  return status;
}

PrinterListReply PrintServer::Printers() {
  PrinterListReply reply;
  reply.status = Spend([&reply](IppSession& session) {
    ServerStatus status;
    const IppMessage response = AskPrinterNames(session, IPP_OP_CUPS_GET_PRINTERS, status);
    for (ipp_attribute_t* name = ippFindAttribute(response.get(), "printer-name", IPP_TAG_NAME);
         name != nullptr;
         name = ippFindNextAttribute(response.get(), "printer-name", IPP_TAG_NAME)) {
      reply.names.append(QString::fromUtf8(ippGetString(name, 0, nullptr)));
    }
    return status;
  });
  if (!reply.status.Ok()) {
    reply.names.clear();
  }
  return reply;
}

DefaultPrinterReply PrintServer::DefaultPrinter() {
  DefaultPrinterReply reply;
  reply.name = LocalDefaultPrinter();
  if (!reply.name.isEmpty()) {
    return reply;
  }
  reply.status = Spend([&reply](IppSession& session) {
    ServerStatus status;
    const IppMessage response = AskPrinterNames(session, IPP_OP_CUPS_GET_DEFAULT, status);
    if (ipp_attribute_t* name = ippFindAttribute(response.get(), "printer-name", IPP_TAG_NAME)) {
      reply.name = QString::fromUtf8(ippGetString(name, 0, nullptr));
    }
    return status;
  });
  if (!reply.status.Ok()) {
    reply.name.clear();
  }
  return reply;
}

QueueReply PrintServer::Queue(const QString& printerName) {
  QueueReply queue;
  const ServerStatus status = Spend([&](IppSession& session) {
    queue = LookUpQueue(session, printerName);
    return queue.status;
  });
  queue.status = status;
  return queue;
}

ServerStatus PrintServer::Submit(const QString& printerName, const QString& pdfFile,
                                 const JobOptions& options) {
  return Spend([&](IppSession& session) -> ServerStatus {
    // A queue stopped while the job was drawn would hold it unprinted; a server that fails to
    // answer gets no job. A queue that refuses it says so to the submission itself.
    const ServerStatus queueState = LookUpQueue(session, printerName).status;
    if (!queueState.Ok() && queueState.outcome != ServerOutcome::Refused) {
      return queueState;
    }
    // One Print-Job request with the whole document: the spooler takes the job whole or not at
    // all. The job carries no document name.
    IppMessage request = session.NewRequest(IPP_OP_PRINT_JOB, printerName);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "");
    CupsOptions encoded;
    // As an option, so that libcups does not add "application/octet-stream" beside it.
    encoded.Add("document-format", "application/pdf");
    for (const auto& [name, value] : options) {
      encoded.Add(name, value);
    }
    cupsEncodeOptions2(request.get(), encoded.Count(), encoded.Options(), IPP_TAG_OPERATION);
    cupsEncodeOptions2(request.get(), encoded.Count(), encoded.Options(), IPP_TAG_JOB);
    const IppReply reply =
        session.Ask(std::move(request), "/printers/" + QueueOf(printerName), pdfFile);
    if (!reply.failure.Ok()) {
      return reply.failure;
    }
    if (reply.Status() == IPP_STATUS_ERROR_NOT_FOUND) {
      return {ServerOutcome::NotFound, {}};
    }
    if (!reply.Succeeded()) {
      return {ServerOutcome::Refused, reply.Said()};
    }
    return {};
  });
}

void PrintServer::ThrowIfFailed(const ServerStatus& status) const {
  if (!status.Ok()) {
    throw PrinterError(ServerFailureText(status, host_).toStdString());
  }
}

}  // namespace ostrana
