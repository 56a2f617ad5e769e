#include "printing/qt_printer.h"

#include <QDir>
#include <QFile>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrinter>
#include <stdexcept>
#include <utility>

#include "printing/failure_text.h"
#include "printing/qt_device.h"

namespace ostrana {

QtPrinter::QtPrinter(QueueOutput output) : queueOutput_(std::move(output)) {}

QtPrinter::QtPrinter(QPrinter& previewDevice) : previewDevice_(&previewDevice) {}

QtPrinter::QueueOutput QtPrinter::QueueOutputOf(const PrinterChoice& settings,
                                                const QueueReply& queue,
                                                std::shared_ptr<PrintServer> server) {
  return {settings.printer, settings.layout, ResolutionOf(queue), JobOptionsOf(settings),
          std::move(server)};
}

QtPrinter::~QtPrinter() {
  // A job still open when the printer goes is discarded, not sent half drawn.
  Abort();
}

bool QtPrinter::PaintsPreview() const {
  if (previewDevice_ == nullptr) {
    return false;
  }
  const QPaintEngine* engine = previewDevice_->paintEngine();
  return engine != nullptr && engine->type() == QPaintEngine::Picture;
}

void QtPrinter::SetBetweenPages(std::function<void()> betweenPages) {
  betweenPages_ = std::move(betweenPages);
}

void QtPrinter::OpenSpool(const QueueOutput& output) {
  // A folder of the user's alone (mode 0700) under an unpredictable name, and a file in it that
  // only the user may read.
  auto dir =
      std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/ostrana-job-XXXXXX"));
  if (!dir->isValid()) {
    throw PrinterError(PrinterNotValidText().toStdString());
  }
  auto file = std::make_unique<QFile>(dir->filePath(QStringLiteral("cards")));
  if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
      !file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
    throw PrinterError(PrinterNotValidText().toStdString());
  }
  auto writer = std::make_unique<QPdfWriter>(file.get());
  writer->setPageLayout(output.layout);
  writer->setResolution(output.resolution);
  spoolDir_ = std::move(dir);
  spoolFile_ = std::move(file);
  spoolWriter_ = std::move(writer);
}

void QtPrinter::EndJob() {
  spoolWriter_.reset();
  spoolFile_.reset();
  spoolDir_.reset();  // removes the folder and the spool file
  jobOpen_ = false;
}

void QtPrinter::BeginDoc() {
  if (jobOpen_) {
    throw PrinterError(kPrintingInProgress);
  }
  QPaintDevice* target = nullptr;
  try {
    if (queueOutput_) {
      OpenSpool(*queueOutput_);
      target = spoolWriter_.get();
    } else if (PaintsPreview()) {
      target = previewDevice_;  // the preview draws the pages; no printer is opened
    } else {
      throw std::logic_error("a preview's device printed to while no preview paints it");
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(target)) {
      throw PrinterError(PrinterNotValidText().toStdString());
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
  if (queueOutput_) {
    return queueOutput_->layout.paintRectPixels(queueOutput_->resolution).width();
  }
  return previewDevice_ != nullptr ? previewDevice_->width() : 0;
}

int QtPrinter::PageHeight() const {
  if (painter_) {
    return painter_->device()->height();
  }
  if (queueOutput_) {
    return queueOutput_->layout.paintRectPixels(queueOutput_->resolution).height();
  }
  return previewDevice_ != nullptr ? previewDevice_->height() : 0;
}

int QtPrinter::DotsPerInch() const {
  if (painter_) {
    return painter_->device()->logicalDpiY();
  }
  if (queueOutput_) {
    return queueOutput_->resolution;
  }
  return previewDevice_ != nullptr ? previewDevice_->resolution() : 0;
}

void QtPrinter::NewPage() {
  if (!painter_) {
    throw PrinterError(kNotPrinting);
  }
  const bool opened = spoolWriter_ ? spoolWriter_->newPage() : previewDevice_->newPage();
  if (!opened) {
    throw PrinterError(PrinterNotValidText().toStdString());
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
      throw PrinterError(PrinterNotValidText().toStdString());
    }
    if (spoolFile_) {
      // The whole document, or nothing: a spool file that could not be written is never sent.
      spoolWriter_.reset();
      if (!spoolFile_->flush() || spoolFile_->error() != QFileDevice::NoError) {
        throw PrinterError(PrinterNotValidText().toStdString());
      }
      spoolFile_->close();
      PrintServer& server = *queueOutput_->server;
      submitted_ =
          server.Submit(queueOutput_->printer, spoolFile_->fileName(), queueOutput_->options);
      server.ThrowIfFailed(submitted_->status);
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
  // Qt's PDF engine cannot stop a job once begun: the spool file is finished when the painter
  // ends, and is never submitted. QPrinter::abort() is not called: it does nothing on the PDF
  // engine, and on a preview's engine it frees the pages it still holds, which crashes the device
  // later.
  ClosePainter();
  EndJob();
}

}  // namespace ostrana
