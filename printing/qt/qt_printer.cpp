#include "printing/qt_printer.h"

#include <QDir>
#include <QFile>
#include <QPaintEngine>
#include <QPdfWriter>
#include <stdexcept>
#include <utility>

namespace ostrana {

QtPrinter::QtPrinter() : ownsDevice_(true) {}

QtPrinter::QtPrinter(QPrinter& device) : device_(&device) {}

QtPrinter::QtPrinter(PdfOutput output) : pdfOutput_(std::move(output)) {}

QtPrinter::PdfOutput QtPrinter::PdfOutputOf(const QPrinter& device) {
  return {device.outputFileName(), device.pageLayout(), device.resolution()};
}

QtPrinter::~QtPrinter() {
  // A job still open when the printer goes is discarded, not sent half drawn.
  Abort();
}

QPrinter& QtPrinter::Device() {
  if (device_ == nullptr) {
    if (!ownsDevice_) {
      throw std::logic_error("this printer writes a PDF file and has no printer device");
    }
    ownDevice_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device_ = ownDevice_.get();
  }
  return *device_;
}

bool QtPrinter::PaintsPreview() const {
  if (device_ == nullptr) {
    return false;
  }
  const QPaintEngine* engine = device_->paintEngine();
  return engine != nullptr && engine->type() == QPaintEngine::Picture;
}

void QtPrinter::SetBetweenPages(std::function<void()> betweenPages) {
  betweenPages_ = std::move(betweenPages);
}

void QtPrinter::SetPrintServer(std::shared_ptr<PrintServer> server) {
  nextServer_ = std::move(server);
}

void QtPrinter::OpenPdf(const QString& path, const QPageLayout& layout, int resolution) {
  auto target = std::make_unique<PdfFileTarget>(path);
  if (auto failure = target->Open(layout, resolution)) {
    throw PdfTargetError(*failure);
  }
  pdf_ = std::move(target);
}

void QtPrinter::CheckQueueCanOpen(QPrinter& device) {
  // Without a printer Qt quietly falls back to PDF output with no file and no printer name.
  const QString name = device.printerName();
  if (name.isEmpty()) {
    throw PrinterError(kNoDefaultPrinter);
  }
  if (device.outputFormat() != QPrinter::NativeFormat || !device.isValid()) {
    throw PrinterError(kPrinterNotValid);
  }
  server_->ThrowIfFailed(server_->CheckQueue(name));
}

void QtPrinter::OpenSpoolFile(QPrinter& device) {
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
  device.setOutputFileName(spoolFile_);
}

void QtPrinter::DropSpoolFile() {
  if (!spoolDir_) {
    return;
  }
  device_->setOutputFileName(QString());  // printing to the queue again, as chosen
  spoolFile_.clear();
  spoolDir_.reset();  // removes the folder and the file
}

void QtPrinter::EndJob() {
  pdf_.reset();  // removes the temporary file of a job not committed
  deviceFile_.clear();
  DropSpoolFile();
  server_.reset();
  jobOpen_ = false;
}

void QtPrinter::BeginDoc() {
  if (jobOpen_) {
    throw PrinterError(kPrintingInProgress);
  }
  std::shared_ptr<PrintServer> server = std::exchange(nextServer_, nullptr);
  QPaintDevice* target = nullptr;
  try {
    if (pdfOutput_) {
      OpenPdf(pdfOutput_->path, pdfOutput_->layout, pdfOutput_->resolution);
      target = pdf_->Writer();
    } else {
      QPrinter& device = Device();
      if (PaintsPreview()) {
        target = &device;  // the preview draws the pages; no printer is opened
      } else if (device.outputFormat() == QPrinter::PdfFormat &&
                 !device.outputFileName().isEmpty()) {
        const PdfOutput output = PdfOutputOf(device);
        OpenPdf(output.path, output.layout, output.resolution);
        target = pdf_->Writer();
      } else if (!device.outputFileName().isEmpty()) {
        // Printed to a file by the device's own engine, in place: the file is removed again if
        // the job is aborted.
        deviceFile_ = device.outputFileName();
        target = &device;
      } else {
        server_ = server ? std::move(server) : std::make_shared<PrintServer>();
        CheckQueueCanOpen(device);
        OpenSpoolFile(device);
        target = &device;
      }
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(target)) {
      throw PrinterError(kPrinterNotValid);
    }
    painter_ = std::move(painter);
  } catch (...) {
    EndJob();
    throw;
  }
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
  if (painter_) {
    return painter_->device()->width();
  }
  if (pdfOutput_) {
    return pdfOutput_->layout.paintRectPixels(pdfOutput_->resolution).width();
  }
  return device_ != nullptr ? device_->width() : 0;
}

int QtPrinter::PageHeight() const {
  if (painter_) {
    return painter_->device()->height();
  }
  if (pdfOutput_) {
    return pdfOutput_->layout.paintRectPixels(pdfOutput_->resolution).height();
  }
  return device_ != nullptr ? device_->height() : 0;
}

int QtPrinter::DotsPerInch() const {
  if (pdfOutput_) {
    return pdfOutput_->resolution;
  }
  return device_ != nullptr ? device_->resolution() : 0;
}

void QtPrinter::NewPage() {
  if (!painter_) {
    throw PrinterError(kNotPrinting);
  }
  const bool opened = pdf_ ? pdf_->Writer()->newPage() : device_->newPage();
  if (!opened) {
    throw PrinterError(kPrinterNotValid);
  }
  if (betweenPages_) {
    betweenPages_();
  }
}

bool QtPrinter::ClosePainter() {
  canvas_.reset();
  if (!painter_) {
    return false;
  }
  const bool ended = painter_->end();
  painter_.reset();
  return ended;
}

void QtPrinter::EndDoc() {
  if (!jobOpen_) {
    throw PrinterError(kNotPrinting);
  }
  try {
    if (!ClosePainter()) {
      throw PrinterError(kPrinterNotValid);
    }
    if (pdf_) {
      if (auto failure = pdf_->Commit()) {
        throw PdfTargetError(*failure);
      }
    } else if (spoolDir_) {
      server_->ThrowIfFailed(
          server_->Submit(device_->printerName(), spoolFile_, JobOptionsOf(*device_)));
    }
  } catch (...) {
    EndJob();
    throw;
  }
  EndJob();
}

void QtPrinter::Abort() {
  if (!jobOpen_) {
    return;
  }
  // Qt's PDF engine cannot stop a job once begun: the file is finished when the painter ends,
  // so a PdfOutput's file is dropped without taking the target's place, a device's own file is
  // removed again, and a queue's spool file is never submitted. QPrinter::abort() is not called:
  // it does nothing on the PDF and CUPS engines, and on a preview's engine it frees the pages it
  // still holds, which crashes the device later.
  const QString deviceFile = deviceFile_;
  ClosePainter();
  EndJob();
  if (!deviceFile.isEmpty()) {
    QFile::remove(deviceFile);
  }
}

}  // namespace ostrana
