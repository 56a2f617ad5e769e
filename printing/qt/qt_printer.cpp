#include "printing/qt_printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPaintEngine>
#include <utility>

namespace ostrana {

QtPrinter::QtPrinter()
    : ownDevice_(std::make_unique<QPrinter>(QPrinter::HighResolution)), device_(*ownDevice_) {}

QtPrinter::QtPrinter(QPrinter& device) : device_(device) {}

QtPrinter::~QtPrinter() {
  // A job still open when the printer goes is discarded, not sent half drawn.
  Abort();
}

void QtPrinter::SetPrintServer(std::shared_ptr<PrintServer> server) {
  nextServer_ = std::move(server);
}

bool QtPrinter::PaintsPreview() const {
  const QPaintEngine* engine = device_.paintEngine();
  return engine != nullptr && engine->type() == QPaintEngine::Picture;
}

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
  server_ = nextServer_ ? std::move(nextServer_) : std::make_shared<PrintServer>();
  server_->ThrowIfFailed(server_->CheckQueue(name));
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
  server_.reset();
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
  try {
    CheckDeviceCanOpen();
  } catch (...) {
    nextServer_.reset();
    server_.reset();
    throw;
  }
  nextServer_.reset();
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
  server_->ThrowIfFailed(server_->Submit(device_.printerName(), spoolFile_, JobOptionsOf(device_)));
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
