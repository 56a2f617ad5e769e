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
    status = reply.Refusal();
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
    "printer-state-message",
    "media-default",
    "media-supported",
    "media-left-margin-supported",
    "media-top-margin-supported",
    "media-right-margin-supported",
    "media-bottom-margin-supported",
    "printer-resolution-default",
};

// Whether the queue is there (Ok, NotFound, or the failure to ask), whether it is paused, and its
// paper.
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
    queue.status = reply.Refusal();
    return queue;
  }
  ipp_t* response = reply.response.get();
  // A stopped queue takes jobs and holds them until it is resumed, without a word to the client
  // that sends one: the user is told so when the job has gone.
  ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
  if (state != nullptr && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED) {
    queue.paused = true;
    if (ipp_attribute_t* why = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT)) {
      queue.pausedWhy = QString::fromUtf8(ippGetString(why, 0, nullptr));
    }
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

// The port of an address that libcups could not read as a port number ("abc" of
// "127.0.0.1:abc", "99999" of "127.0.0.1:99999"); null for a good address. libcups takes a port
// off the server's name only where it begins with a digit, and leaves the rest in the name.
QString BadPortOf(const ServerAddress& address) {
  if (address.IsSocket()) {
    return {};
  }
  const std::string& name = address.server;
  const std::size_t bracket = name.rfind(']');
  const std::size_t hostEnd = bracket == std::string::npos ? 0 : bracket;
  const std::size_t colon = name.find(':', hostEnd);
  // A bare IPv6 address holds colons of its own.
  const bool bareIpv6 = bracket == std::string::npos && name.find(':') != name.rfind(':');
  if (colon != std::string::npos && !bareIpv6) {
    return QString::fromLocal8Bit(name.substr(colon + 1));
  }
  if (address.port < 1 || address.port > 65535) {
    return QString::number(address.port);
  }
  return {};
}

}  // namespace

std::chrono::milliseconds PrintServerBound() {
  bool whole = false;
  const int given = qEnvironmentVariable(kPrintServerBoundVariable).toInt(&whole, 10);
  return whole && given > 0 ? std::chrono::milliseconds(given) : kPrintServerBound;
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
  badPort_ = BadPortOf(address->server);
  // A port left in the name is shown as it was given; one out of range after the name.
  const bool portInName =
      !badPort_.isNull() && address->server.port >= 1 && address->server.port <= 65535;
  host_ = portInName ? QString::fromLocal8Bit(address->server.server) : address->server.Shown();
  address_ = std::move(address);
}

PrintServer::~PrintServer() = default;

ServerStatus PrintServer::Spend(const std::function<ServerStatus(IppSession&)>& call) {
  using std::chrono::milliseconds;
  if (!badPort_.isNull()) {
    return {ServerOutcome::BadPort, badPort_};
  }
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
    // A job sent whole may have been taken: that is not lost in "does not answer".
    if (status.outcome != ServerOutcome::Unconfirmed) {
      status = {ServerOutcome::NoAnswer, {}};
    }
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
  if (!status.Ok()) {
    queue = QueueReply();
  }
  queue.status = status;
  return queue;
}

PrintServer::SubmitReply PrintServer::Submit(const QString& printerName, const QString& pdfFile,
                                             const JobOptions& options) {
  SubmitReply submitted;
  submitted.status = Spend([&](IppSession& session) -> ServerStatus {
    // Whether the queue is paused now, for the user's report; a server that fails to answer
    // gets no job. A queue that refuses it says so to the submission itself.
    const QueueReply queue = LookUpQueue(session, printerName);
    if (!queue.status.Ok() && queue.status.outcome != ServerOutcome::Refused) {
      return queue.status;
    }
    submitted.paused = queue.paused;
    submitted.pausedWhy = queue.pausedWhy;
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
      // Sent whole, the job may be in the queue though no answer came.
      if (reply.sentWhole && (reply.failure.outcome == ServerOutcome::NoAnswer ||
                              reply.failure.outcome == ServerOutcome::Closed)) {
        return {ServerOutcome::Unconfirmed, printerName};
      }
      return reply.failure;
    }
    if (reply.Status() == IPP_STATUS_ERROR_NOT_FOUND) {
      return {ServerOutcome::NotFound, {}};
    }
    if (!reply.Succeeded()) {
      return reply.Refusal();
    }
    return {};
  });
  if (!submitted.status.Ok()) {
    submitted.paused = false;
    submitted.pausedWhy.clear();
  }
  return submitted;
}

void PrintServer::ThrowIfFailed(const ServerStatus& status) const {
  if (!status.Ok()) {
    throw PrinterError(ServerFailureText(status, host_).toStdString());
  }
}

}  // namespace ostrana
