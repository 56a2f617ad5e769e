#include "printing/print_server.h"

#include <cups/cups.h>
#include <unistd.h>

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextStream>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "printing/canvas.h"

namespace ostrana {

using Clock = std::chrono::steady_clock;

namespace {
class Session;
}  // namespace

// Where the server is, as libcups named it on the thread that made the PrintServer.
struct PrintServer::Address {
  std::string server;  // a host name or address, or a socket path
  int port = 0;
  http_encryption_t encryption = HTTP_ENCRYPTION_IF_REQUESTED;
  std::string user;
};

// One call's talk with the server, shared by the caller and the thread that talks. The worker
// writes the results; the caller reads them only once the worker is finished.
struct PrintServer::Exchange {
  Clock::time_point deadline;
  std::function<void(Session&, PrintServer::Exchange&)> work;

  std::atomic<bool> abandoned{false};  // the caller stopped waiting: send nothing more
  std::atomic<bool> timedOut{false};   // a wait was cut short by the deadline

  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  Clock::time_point finishedAt;

  ServerStatus status;
  QStringList names;
  QString name;
  std::unique_ptr<QPrinter> device;
};

namespace {

// libcups waits on the server in slices of this length and asks KeepWaiting between them.
constexpr double kWaitSliceSeconds = 0.1;
// How long past the deadline the caller waits for a worker that libcups does not stop (a name
// look-up that hangs) before it leaves the worker behind.
constexpr auto kAbandonAfter = std::chrono::milliseconds(1000);
// How often the caller's callback runs while it waits.
constexpr auto kWhileWaitingEvery = std::chrono::milliseconds(10);
// A server that no client can reach, and that fails at once: no folder can be under /dev/null.
constexpr const char* kNoServer = "/dev/null/no-print-server";

// The server as cupsSetServer takes it: a socket path, or the host and its port.
std::string ServerWithPort(const std::string& server, int port) {
  if (server.empty() || server.front() == '/') {
    return server;
  }
  const bool ipv6 = server.find(':') != std::string::npos && server.front() != '[';
  return (ipv6 ? "[" + server + "]" : server) + ":" + std::to_string(port);
}

// Goes on waiting while the budget lasts and the caller still waits.
int KeepWaiting(http_t*, void* data) {
  auto* exchange = static_cast<PrintServer::Exchange*>(data);
  if (exchange->abandoned || Clock::now() >= exchange->deadline) {
    exchange->timedOut = true;
    return 0;
  }
  return 1;
}

// A server that asks for a password is refused rather than prompting on a terminal.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) {
  return nullptr;
}

using IppResponse = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

// The queue of Qt's printer name ("queue" or "queue/instance"; an instance is only a set of
// options kept by the client).
QByteArray QueueOf(const QString& printerName) {
  return printerName.section(u'/', 0, 0).toLocal8Bit();
}

QString LastErrorText() {
  const char* said = cupsLastErrorString();
  return said != nullptr ? QString::fromUtf8(said) : QString();
}

// The first "Default name[/instance]" line of an lpoptions file; empty when there is none.
QString DefaultInOptionsFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return {};
  }
  QTextStream lines(&file);
  QString line;
  while (lines.readLineInto(&line)) {
    const QStringList words = line.simplified().split(u' ');
    if (words.size() >= 2 &&
        words[0].compare(QStringLiteral("Default"), Qt::CaseInsensitive) == 0) {
      return words[1];
    }
  }
  return {};
}

// The default that the user set on this machine, before the server is asked: the environment
// as libcups reads it, then the user's and the system's lpoptions files.
QString LocalDefault() {
  const QString lpdest = qEnvironmentVariable("LPDEST");
  if (!lpdest.isEmpty()) {
    return lpdest;
  }
  // Login scripts often set PRINTER to "lp" whether or not such a queue exists.
  const QString printer = qEnvironmentVariable("PRINTER");
  if (!printer.isEmpty() && printer != QStringLiteral("lp")) {
    return printer;
  }
  const QString home = qEnvironmentVariable("HOME");
  if (!home.isEmpty() && ::getuid() != 0) {
    const QString own = DefaultInOptionsFile(home + QStringLiteral("/.cups/lpoptions"));
    if (!own.isEmpty()) {
      return own;
    }
  }
  QString serverRoot = qEnvironmentVariable("CUPS_SERVERROOT");
  if (serverRoot.isEmpty()) {
    serverRoot = QStringLiteral("/etc/cups");
  }
  return DefaultInOptionsFile(serverRoot + QStringLiteral("/lpoptions"));
}

// The worker's side of one exchange: connections made within the budget, requests, and what a
// request that got no answer means.
class Session {
 public:
  Session(const PrintServer::Address& address, PrintServer::Exchange& exchange)
      : address_(address), exchange_(exchange) {}
  ~Session() { Close(); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The connection, made on first use; null when it cannot be made, with ConnectFailure() saying
  // why.
  http_t* Connection() {
    if (http_ == nullptr) {
      http_ = Connect();
    }
    return http_;
  }

  // Whether nothing more may be sent: the budget is spent or the caller has gone.
  bool Expired() {
    if (exchange_.abandoned || Clock::now() >= exchange_.deadline) {
      exchange_.timedOut = true;
    }
    return exchange_.timedOut;
  }

  // Why the connection could not be made.
  ServerStatus ConnectFailure() {
    return {Expired() ? ServerOutcome::NoAnswer : ServerOutcome::NotRunning, {}};
  }

  // Why a request brought no response: the budget ran out, the server went, or it refused.
  ServerStatus NoResponse() {
    if (Expired()) {
      return {ServerOutcome::NoAnswer, {}};
    }
    const ipp_status_t status = cupsLastError();
    const QString said = LastErrorText();
    if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) {
      return {ServerOutcome::NotRunning, {}};
    }
    // A connection that broke tells nothing by itself: the server is gone if a new one fails.
    Close();
    if (Connection() == nullptr) {
      return ConnectFailure();
    }
    return {ServerOutcome::Refused, said};
  }

  // A request about the queue from the user, for the scheduler the connection reaches.
  ipp_t* QueueRequest(ipp_op_t operation, const QByteArray& queue) const {
    ipp_t* request = ippNewRequest(operation);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost",
                     address_.port, "/printers/%s", queue.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 address_.user.c_str());
    return request;
  }

  // The queue's state now: Ok, NotFound, Stopped, or the failure to ask.
  ServerStatus LookUpQueue(const QByteArray& queue) {
    http_t* http = Connection();
    if (http == nullptr) {
      return ConnectFailure();
    }
    ipp_t* request = QueueRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, queue);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state");
    const IppResponse response(cupsDoRequest(http, request, "/"), &ippDelete);
    if (!response || Expired()) {
      return NoResponse();
    }
    const ipp_status_t status = ippGetStatusCode(response.get());
    if (status == IPP_STATUS_ERROR_NOT_FOUND) {
      return {ServerOutcome::NotFound, {}};
    }
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE) {
      return {ServerOutcome::Refused, LastErrorText()};
    }
    // A stopped queue takes jobs and holds them unprinted, without a word to the client.
    ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM);
    if (state != nullptr && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED) {
      return {ServerOutcome::Stopped, {}};
    }
    return {};
  }

 private:
  http_t* Connect() {
    if (Expired()) {
      return nullptr;
    }
    // Made without connecting (a zero timeout), so that the connection itself is already bound
    // by KeepWaiting, an encrypted one's handshake included.
    http_t* http = httpConnect2(address_.server.c_str(), address_.port, nullptr, AF_UNSPEC,
                                address_.encryption, 1, 0, nullptr);
    if (http == nullptr) {
      return nullptr;  // the host has no address
    }
    httpSetTimeout(http, kWaitSliceSeconds, KeepWaiting, &exchange_);
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(exchange_.deadline - Clock::now());
    if (Expired() || httpReconnect2(http, static_cast<int>(std::max<long long>(left.count(), 1)),
                                    nullptr) != 0) {
      httpClose(http);
      return nullptr;
    }
    return http;
  }

  void Close() {
    if (http_ != nullptr) {
      httpClose(http_);
      http_ = nullptr;
    }
  }

  const PrintServer::Address& address_;
  PrintServer::Exchange& exchange_;
  http_t* http_ = nullptr;
};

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

JobOptions JobOptionsOf(const QPrinter& device) {
  JobOptions options;
  auto add = [&options](const QByteArray& name, const QByteArray& value) {
    options.append(qMakePair(name, value));
  };
  const QPageLayout layout = device.pageLayout();
  add("media", layout.pageSize().key().toLocal8Bit());
  const int copies = device.copyCount();
  if (copies > 1) {
    add("copies", QByteArray::number(copies));
    if (device.collateCopies()) {
      add("Collate", "True");
    }
  }
  const bool portrait = layout.orientation() == QPageLayout::Portrait;
  switch (device.duplex()) {
    case QPrinter::DuplexNone:
      add("sides", "one-sided");
      break;
    case QPrinter::DuplexAuto:
      add("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
      break;
    case QPrinter::DuplexLongSide:
      add("sides", "two-sided-long-edge");
      break;
    case QPrinter::DuplexShortSide:
      add("sides", "two-sided-short-edge");
      break;
  }
  if (!portrait) {
    // Exactly as Qt sends it; libcups makes the empty value the boolean false. The pages are
    // landscape in the document itself.
    add("landscape", "");
  }
  const QStringList dialog = device.printEngine()->property(kDialogCupsOptionsKey).toStringList();
  for (qsizetype i = 0; i + 1 < dialog.size(); i += 2) {
    add(dialog[i].toLocal8Bit(), dialog[i + 1].toLocal8Bit());
  }
  return options;
}

QString NoAnswerText(const QString& host) {
  return QStringLiteral("The print server at %1 does not answer").arg(host);
}

PrintServer::PrintServer(std::chrono::milliseconds budget) : remaining_(budget) {
  auto address = std::make_shared<Address>();
  address->server = cupsServer();
  address->port = ippPort();
  address->encryption = cupsEncryption();
  address->user = cupsUser();
  QString host = QString::fromLocal8Bit(address->server.c_str());
  if (!host.startsWith(u'/')) {
    if (host.contains(u':') && !host.startsWith(u'[')) {
      host = u'[' + host + u']';  // an IPv6 address
    }
    host += u':' + QString::number(address->port);
  }
  host_ = host;
  address_ = std::move(address);
}

PrintServer::~PrintServer() = default;

void PrintServer::SetWhileWaiting(std::function<void()> whileWaiting) {
  whileWaiting_ = std::move(whileWaiting);
}

bool PrintServer::Run(const std::shared_ptr<Exchange>& exchange) {
  using std::chrono::milliseconds;
  if (remaining_ <= milliseconds::zero()) {
    exchange->status = {ServerOutcome::NoAnswer, {}};
    return true;
  }
  const Clock::time_point start = Clock::now();
  exchange->deadline = start + remaining_;
  std::thread worker([exchange, address = address_] {
    // This thread's own libcups state: no password prompt, its own last error.
    cupsSetPasswordCB2(NoPassword, nullptr);
    {
      Session session(*address, *exchange);
      exchange->work(session, *exchange);
      if (session.Expired()) {
        exchange->status = {ServerOutcome::NoAnswer, {}};
      }
    }
    const std::lock_guard lock(exchange->mutex);
    exchange->finished = true;
    exchange->finishedAt = Clock::now();
    exchange->done.notify_all();
  });
  const Clock::time_point giveUp = exchange->deadline + kAbandonAfter;
  const auto isFinished = [&] { return exchange->finished; };
  bool finished = false;
  {
    std::unique_lock lock(exchange->mutex);
    if (!whileWaiting_) {
      finished = exchange->done.wait_until(lock, giveUp, isFinished);
    } else {
      // The callback runs with the lock released: it may take long (a message box), and the
      // worker must be able to finish meanwhile.
      while (!exchange->done.wait_for(lock, kWhileWaitingEvery, isFinished) &&
             Clock::now() < giveUp) {
        lock.unlock();
        whileWaiting_();
        lock.lock();
      }
      finished = exchange->finished;
    }
  }
  if (finished) {
    worker.join();
  } else {
    // Stuck where libcups cannot be stopped; it sends nothing more once it sees this.
    exchange->abandoned = true;
    worker.detach();
  }
  // Only the worker's time is spent: time the caller's callback took after the answer came (a
  // box the user left open) is not the server's.
  const Clock::time_point end = finished ? exchange->finishedAt : Clock::now();
  const auto spent = std::chrono::duration_cast<milliseconds>(end - start);
  remaining_ = std::max(remaining_ - spent, milliseconds::zero());
  if (!finished || exchange->status.outcome == ServerOutcome::NoAnswer) {
    remaining_ = milliseconds::zero();
  }
  return finished;
}

namespace {

// Asks the server for the printer names of one CUPS operation. Null when there is no answer to
// read: with result.status set when asking failed, left Ok when the server has none.
IppResponse AskPrinterNames(Session& session, PrintServer::Exchange& result, ipp_op_t operation) {
  http_t* http = session.Connection();
  if (http == nullptr) {
    result.status = session.ConnectFailure();
    return IppResponse(nullptr, &ippDelete);
  }
  ipp_t* request = ippNewRequest(operation);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "printer-name");
  IppResponse response(cupsDoRequest(http, request, "/"), &ippDelete);
  if (!response || session.Expired()) {
    result.status = session.NoResponse();
    return IppResponse(nullptr, &ippDelete);
  }
  const ipp_status_t status = ippGetStatusCode(response.get());
  if (status == IPP_STATUS_ERROR_NOT_FOUND) {
    return IppResponse(nullptr, &ippDelete);
  }
  if (status > IPP_STATUS_OK_EVENTS_COMPLETE) {
    result.status = {ServerOutcome::Refused, LastErrorText()};
    return IppResponse(nullptr, &ippDelete);
  }
  return response;
}

}  // namespace

PrinterListReply PrintServer::Printers() {
  auto exchange = std::make_shared<Exchange>();
  exchange->work = [](Session& session, Exchange& result) {
    const IppResponse response = AskPrinterNames(session, result, IPP_OP_CUPS_GET_PRINTERS);
    if (!response) {
      return;  // a failure, or the server has no queue at all
    }
    for (ipp_attribute_t* name = ippFindAttribute(response.get(), "printer-name", IPP_TAG_NAME);
         name != nullptr;
         name = ippFindNextAttribute(response.get(), "printer-name", IPP_TAG_NAME)) {
      result.names.append(QString::fromUtf8(ippGetString(name, 0, nullptr)));
    }
  };
  if (!Run(exchange)) {
    return {{ServerOutcome::NoAnswer, {}}, {}};
  }
  return {exchange->status, exchange->status.Ok() ? exchange->names : QStringList()};
}

DefaultPrinterReply PrintServer::DefaultPrinter() {
  auto exchange = std::make_shared<Exchange>();
  exchange->work = [](Session& session, Exchange& result) {
    result.name = LocalDefault();
    if (!result.name.isEmpty()) {
      return;
    }
    const IppResponse response = AskPrinterNames(session, result, IPP_OP_CUPS_GET_DEFAULT);
    if (!response) {
      return;  // a failure, or no default
    }
    if (ipp_attribute_t* name = ippFindAttribute(response.get(), "printer-name", IPP_TAG_NAME)) {
      result.name = QString::fromUtf8(ippGetString(name, 0, nullptr));
    }
  };
  if (!Run(exchange)) {
    return {{ServerOutcome::NoAnswer, {}}, {}};
  }
  return {exchange->status, exchange->status.Ok() ? exchange->name : QString()};
}

ServerStatus PrintServer::CheckQueue(const QString& printerName) {
  auto exchange = std::make_shared<Exchange>();
  exchange->work = [queue = QueueOf(printerName)](Session& session, Exchange& result) {
    result.status = session.LookUpQueue(queue);
  };
  if (!Run(exchange)) {
    return {ServerOutcome::NoAnswer, {}};
  }
  return exchange->status;
}

ServerStatus PrintServer::Submit(const QString& printerName, const QString& pdfFile,
                                 const JobOptions& options) {
  auto exchange = std::make_shared<Exchange>();
  exchange->work = [queue = QueueOf(printerName), file = QFile::encodeName(pdfFile), options](
                       Session& session, Exchange& result) {
    // A queue stopped while the job was drawn would hold it unprinted; one gone, or a server
    // gone, is told by the submission itself.
    const ServerStatus queueState = session.LookUpQueue(queue);
    if (queueState.outcome == ServerOutcome::Stopped ||
        queueState.outcome == ServerOutcome::NoAnswer) {
      result.status = queueState;
      return;
    }
    http_t* http = session.Connection();
    if (http == nullptr || session.Expired()) {
      result.status = session.ConnectFailure();
      return;
    }
    // One Print-Job request with the whole document: the spooler takes the job whole or not at
    // all. The job carries no document name.
    ipp_t* request = session.QueueRequest(IPP_OP_PRINT_JOB, queue);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "");
    CupsOptions encoded;
    // As an option, so that libcups does not add "application/octet-stream" beside it.
    encoded.Add("document-format", "application/pdf");
    for (const auto& [name, value] : options) {
      encoded.Add(name, value);
    }
    cupsEncodeOptions2(request, encoded.Count(), encoded.Options(), IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, encoded.Count(), encoded.Options(), IPP_TAG_JOB);
    const QByteArray resource = "/printers/" + queue;
    const IppResponse response(
        cupsDoFileRequest(http, request, resource.constData(), file.constData()), &ippDelete);
    const ipp_status_t status = cupsLastError();
    if (session.Expired()) {
      result.status = {ServerOutcome::NoAnswer, {}};
      return;
    }
    if (response && status <= IPP_STATUS_OK_EVENTS_COMPLETE) {
      return;
    }
    if (status == IPP_STATUS_ERROR_NOT_FOUND) {
      result.status = {ServerOutcome::NotFound, {}};
      return;
    }
    if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) {
      result.status = {ServerOutcome::NotRunning, {}};
      return;
    }
    result.status =
        response ? ServerStatus{ServerOutcome::Refused, LastErrorText()} : session.NoResponse();
  };
  if (!Run(exchange)) {
    return {ServerOutcome::NoAnswer, {}};
  }
  return exchange->status;
}

namespace {

// Qt's printer support sets up its password prompt for the thread that loads it, so it is loaded
// on a caller's thread (the window's), never first on a thread that talks to the server; and
// without asking any server.
void LoadQtPrinterSupportHere() {
  static std::once_flag loaded;
  std::call_once(loaded, [] {
    const NoPrintServerHere noServer;
    (void)QPrinterInfo::defaultPrinterName();
  });
}

}  // namespace

DeviceReply PrintServer::MakeDevice(const QString& printerName) {
  LoadQtPrinterSupportHere();
  auto exchange = std::make_shared<Exchange>();
  exchange->work = [printerName, address = address_](Session&, Exchange& result) {
    // Qt's printer support asks through this thread's libcups: the same server, and no password
    // prompt.
    cupsSetServer(nullptr);
    cupsSetServer(ServerWithPort(address->server, address->port).c_str());
    cupsSetEncryption(address->encryption);
    cupsSetUser(address->user.c_str());
    const QPrinterInfo info =
        printerName.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(printerName);
    if (!printerName.isEmpty() && info.isNull()) {
      result.status = {ServerOutcome::NotFound, {}};
      return;
    }
    cupsSetPasswordCB2(NoPassword, nullptr);
    result.device = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printerName.isEmpty() && result.device->printerName() != printerName) {
      result.status = {ServerOutcome::NotFound, {}};
    }
  };
  if (!Run(exchange)) {
    return {{ServerOutcome::NoAnswer, {}}, nullptr};
  }
  if (!exchange->status.Ok()) {
    return {exchange->status, nullptr};
  }
  return {exchange->status, std::move(exchange->device)};
}

void PrintServer::ThrowIfFailed(const ServerStatus& status) const {
  switch (status.outcome) {
    case ServerOutcome::Ok:
      return;
    case ServerOutcome::NotFound:
    case ServerOutcome::Stopped:
      throw PrinterError(kPrinterNotValid);
    case ServerOutcome::Refused:
      throw PrinterError(status.said.isEmpty() ? std::string(kPrinterNotValid)
                                               : status.said.toStdString());
    case ServerOutcome::NotRunning:
      throw PrinterError(kPrintServerNotRunning);
    case ServerOutcome::NoAnswer:
      throw PrinterError(NoAnswerText(host_).toStdString());
  }
}

NoPrintServerHere::NoPrintServerHere()
    : server_(ServerWithPort(cupsServer(), ippPort())), encryption_(cupsEncryption()) {
  cupsSetServer(nullptr);
  cupsSetServer(kNoServer);
}

NoPrintServerHere::~NoPrintServerHere() {
  cupsSetServer(nullptr);
  cupsSetServer(server_.c_str());
  cupsSetEncryption(static_cast<http_encryption_t>(encryption_));
}

}  // namespace ostrana
