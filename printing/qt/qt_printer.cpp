#include "printing/qt_printer.h"

#include <cups/cups.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QStringList>

namespace ostrana {

QtPrinter::QtPrinter()
    : ownDevice_(std::make_unique<QPrinter>(QPrinter::HighResolution)), device_(*ownDevice_) {}

QtPrinter::QtPrinter(QPrinter& device) : device_(device) {}

QtPrinter::~QtPrinter() {
  // A job still open when the printer goes is discarded, not sent half drawn.
  Abort();
}

bool QtPrinter::PaintsPreview() const {
  const QPaintEngine* engine = device_.paintEngine();
  return engine != nullptr && engine->type() == QPaintEngine::Picture;
}

namespace {

// A connection of its own to the scheduler, so that a failure to reach it is told apart from a
// refusal: libcups's shared connection reports a scheduler gone as a missing file or queue.
class SchedulerConnection {
 public:
  SchedulerConnection()
      : http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                           kConnectMilliseconds, nullptr)) {
    if (http_ != nullptr) {
      httpSetTimeout(http_, kTimeoutSeconds, nullptr, nullptr);  // a scheduler that hangs fails
    }
  }
  ~SchedulerConnection() { httpClose(http_); }
  SchedulerConnection(const SchedulerConnection&) = delete;
  SchedulerConnection& operator=(const SchedulerConnection&) = delete;

  // Null when the scheduler does not answer.
  http_t* Get() const { return http_; }

 private:
  static constexpr int kConnectMilliseconds = 10000;
  static constexpr double kTimeoutSeconds = 60;
  http_t* http_;
};

// An IPP response, deleted with this object.
using IppResponse = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

// The queue of Qt's printer name ("queue" or "queue/instance"; an instance is only a set of
// options kept by the client).
QByteArray QueueOf(const QString& printerName) {
  return printerName.section(u'/', 0, 0).toLocal8Bit();
}

// A request about the queue, from the current user.
ipp_t* NewQueueRequest(ipp_op_t operation, const QByteArray& queue) {
  ipp_t* request = ippNewRequest(operation);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(),
                   "/printers/%s", queue.constData());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  return request;
}

enum class QueueState { Ready, Stopped, Missing, Unreachable };

// The queue as the scheduler has it now.
QueueState LookUpQueue(const QByteArray& queue) {
  const SchedulerConnection http;
  if (http.Get() == nullptr) {
    return QueueState::Unreachable;
  }
  ipp_t* request = NewQueueRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, queue);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "printer-state");
  const IppResponse response(cupsDoRequest(http.Get(), request, "/"), &ippDelete);
  if (!response) {
    return QueueState::Unreachable;
  }
  if (ippGetStatusCode(response.get()) == IPP_STATUS_ERROR_NOT_FOUND) {
    return QueueState::Missing;
  }
  // A stopped queue takes jobs and holds them unprinted, without a word to the client.
  ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM);
  return state != nullptr && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED ? QueueState::Stopped
                                                                           : QueueState::Ready;
}

// The engine property under which Qt's print dialog leaves the extra CUPS options it collected,
// alternately a name and its value.
constexpr auto kCupsOptionsProperty = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Options for one submission, owned as libcups makes them.
class CupsOptions {
 public:
  CupsOptions() = default;
  ~CupsOptions() { cupsFreeOptions(count_, options_); }
  CupsOptions(const CupsOptions&) = delete;
  CupsOptions& operator=(const CupsOptions&) = delete;

  // A later value for the same name replaces the earlier one.
  void Add(const QByteArray& name, const QByteArray& value) {
    count_ = cupsAddOption(name.constData(), value.constData(), count_, &options_);
  }
  int Count() const { return count_; }
  cups_option_t* Options() const { return options_; }

 private:
  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

// The options Qt's CUPS engine sends with a job on this device: the page layout's media, the
// copies, the sides, the orientation, then the print dialog's own options.
void AddJobOptions(QPrinter& device, CupsOptions& options) {
  const QPageLayout layout = device.pageLayout();
  options.Add("media", layout.pageSize().key().toLocal8Bit());
  const int copies = device.copyCount();
  if (copies > 1) {
    options.Add("copies", QByteArray::number(copies));
    if (device.collateCopies()) {
      options.Add("Collate", "True");
    }
  }
  const bool portrait = layout.orientation() == QPageLayout::Portrait;
  switch (device.duplex()) {
    case QPrinter::DuplexNone:
      options.Add("sides", "one-sided");
      break;
    case QPrinter::DuplexAuto:
      options.Add("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
      break;
    case QPrinter::DuplexLongSide:
      options.Add("sides", "two-sided-long-edge");
      break;
    case QPrinter::DuplexShortSide:
      options.Add("sides", "two-sided-short-edge");
      break;
  }
  if (!portrait) {
    // Exactly as Qt sends it; libcups makes the empty value the boolean false. The pages are
    // landscape in the document itself.
    options.Add("landscape", "");
  }
  const QStringList dialog = device.printEngine()->property(kCupsOptionsProperty).toStringList();
  for (qsizetype i = 0; i + 1 < dialog.size(); i += 2) {
    options.Add(dialog[i].toLocal8Bit(), dialog[i + 1].toLocal8Bit());
  }
}

}  // namespace

void QtPrinter::CheckDeviceCanOpen() {
  if (PaintsPreview()) {
    return;  // the preview draws the pages; no printer is opened
  }
  if (!device_.outputFileName().isEmpty()) {
    return;  // printing to a file: whether it opens shows when the job begins
  }
  // Without a printer Qt quietly falls back to PDF output with no file and no printer name.
  const QString name = device_.printerName();
  if (name.isEmpty()) {
    throw PrinterError(kNoDefaultPrinter);
  }
  if (device_.outputFormat() != QPrinter::NativeFormat || !device_.isValid()) {
    throw PrinterError(kPrinterNotValid);
  }
  switch (LookUpQueue(QueueOf(name))) {
    case QueueState::Ready:
      return;
    case QueueState::Unreachable:
      throw PrinterError(kPrintServerNotRunning);
    case QueueState::Missing:
    case QueueState::Stopped:
      throw PrinterError(kPrinterNotValid);
  }
}

void QtPrinter::OpenSpoolFile() {
  // A folder of the user's alone (mode 0700) under an unpredictable name, and a file in it that
  // only the user may read. The name has no ".pdf" suffix: that would turn the device into Qt's
  // plain PDF printer and lose the queue's page setup.
  auto dir =
      std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/ostrana-job-XXXXXX"));
  if (!dir->isValid()) {
    throw PrinterError(kPrinterNotValid);
  }
  const QString file = dir->filePath(QStringLiteral("cards"));
  QFile created(file);
  if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
      !created.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
    throw PrinterError(kPrinterNotValid);
  }
  created.close();
  spoolDir_ = std::move(dir);
  spoolFile_ = file;
  device_.setOutputFileName(spoolFile_);
}

void QtPrinter::DropSpoolFile() {
  if (!spoolDir_) {
    return;
  }
  device_.setOutputFileName(QString());  // printing to the queue again, as chosen
  spoolFile_.clear();
  spoolDir_.reset();  // removes the folder and the file
}

void QtPrinter::BeginDoc() {
  if (jobOpen_) {
    throw PrinterError(kPrintingInProgress);
  }
  CheckDeviceCanOpen();
  const bool toQueue = !PaintsPreview() && device_.outputFileName().isEmpty();
  if (toQueue) {
    OpenSpoolFile();
  }
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(&device_)) {
    DropSpoolFile();
    throw PrinterError(kPrinterNotValid);
  }
  // The PDF file of a job printed to a file, removed again if the job is aborted; a preview
  // writes no file, even when the device it shows names one.
  jobFile_ = toQueue || PaintsPreview() ? QString() : device_.outputFileName();
  painter_ = std::move(painter);
  canvas_ = std::make_unique<QtCanvas>(*painter_, &substitutions_);
  jobOpen_ = true;
}

Canvas& QtPrinter::GetCanvas() {
  if (!canvas_) {
    throw PrinterError(kNotPrinting);
  }
  return *canvas_;
}

int QtPrinter::PageWidth() const {
  return device_.width();
}
int QtPrinter::PageHeight() const {
  return device_.height();
}

namespace {

// The window stays live while a job spools: its events are handled between pages. Not while a
// preview is drawn: Qt has already dropped the preview's old pages and its view must not repaint
// them until the new ones are done.
void KeepWindowLive() {
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::processEvents();
  }
}

}  // namespace

void QtPrinter::NewPage() {
  if (!painter_) {
    throw PrinterError(kNotPrinting);
  }
  if (!device_.newPage()) {
    throw PrinterError(kPrinterNotValid);
  }
  if (!PaintsPreview()) {
    KeepWindowLive();
  }
}

bool QtPrinter::ClosePainter() {
  canvas_.reset();
  const bool ended = painter_->end();
  painter_.reset();
  return ended;
}

void QtPrinter::SubmitSpoolFile() {
  const QByteArray queue = QueueOf(device_.printerName());
  // A queue stopped while the job was drawn would hold it unprinted; one gone, or a scheduler
  // gone, is told by the submission itself.
  if (LookUpQueue(queue) == QueueState::Stopped) {
    throw PrinterError(kPrinterNotValid);
  }
  const SchedulerConnection http;
  if (http.Get() == nullptr) {
    throw PrinterError(kPrintServerNotRunning);
  }
  // One Print-Job request with the whole document: the spooler takes the job whole or not at
  // all. The job carries no document name.
  ipp_t* request = NewQueueRequest(IPP_OP_PRINT_JOB, queue);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "");
  CupsOptions options;
  // As an option, so that libcups does not add "application/octet-stream" beside it.
  options.Add("document-format", "application/pdf");
  AddJobOptions(device_, options);
  cupsEncodeOptions2(request, options.Count(), options.Options(), IPP_TAG_OPERATION);
  cupsEncodeOptions2(request, options.Count(), options.Options(), IPP_TAG_JOB);
  const QByteArray resource = "/printers/" + queue;
  const QByteArray file = QFile::encodeName(spoolFile_);
  const IppResponse response(
      cupsDoFileRequest(http.Get(), request, resource.constData(), file.constData()), &ippDelete);
  const ipp_status_t status = cupsLastError();
  if (response && status <= IPP_STATUS_OK_EVENTS_COMPLETE) {
    return;
  }
  const std::string said = cupsLastErrorString() != nullptr ? cupsLastErrorString() : "";
  if (status == IPP_STATUS_ERROR_NOT_FOUND) {
    throw PrinterError(kPrinterNotValid);
  }
  if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ||
      (!response && SchedulerConnection().Get() == nullptr)) {
    throw PrinterError(kPrintServerNotRunning);
  }
  throw PrinterError(said.empty() ? std::string(kPrinterNotValid) : said);
}

void QtPrinter::EndDoc() {
  if (!jobOpen_) {
    throw PrinterError(kNotPrinting);
  }
  jobFile_.clear();
  try {
    const bool ended = ClosePainter();
    if (!ended) {
      throw PrinterError(kPrinterNotValid);
    }
    if (spoolDir_) {
      SubmitSpoolFile();
    }
  } catch (...) {
    DropSpoolFile();
    jobOpen_ = false;
    throw;
  }
  const bool preview = PaintsPreview();
  DropSpoolFile();
  jobOpen_ = false;
  if (!preview) {
    KeepWindowLive();
  }
}

void QtPrinter::Abort() {
  if (!jobOpen_) {
    return;
  }
  // Qt's PDF engine cannot stop a job once begun: the file is finished when the painter ends,
  // so a file of our own is removed again, and a queue's spool file is never submitted.
  // QPrinter::abort() is not called: it does nothing on the PDF and CUPS engines, and on a
  // preview's engine it frees the pages it still holds, which crashes the device later.
  const QString file = jobFile_;
  jobFile_.clear();
  ClosePainter();
  DropSpoolFile();
  jobOpen_ = false;
  if (!file.isEmpty()) {
    QFile::remove(file);
  }
}

}  // namespace ostrana
