#include "printing/qt_device.h"

#include <utility>

#include <cups/cups.h>

#include <QPrintEngine>
#include <QPrinter>
#include <cmath>
#include <optional>

#include "printing/bounded_call.h"

namespace ostrana {

namespace {

// The engine property under which Qt's print dialog leaves the extra CUPS options it collected,
// alternately a name and its value. Qt defines it only in a private header.
constexpr auto kDialogCupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);
// A server that no client can reach, and that fails at once: no folder can be under /dev/null.
constexpr const char* kNoServer = "/dev/null/no-print-server";
// The units of the server's lengths per millimetre.
constexpr double kPerMillimetre = 100.0;
// Two papers within this many millimetres of each other on both sides are the same paper.
constexpr double kSamePaperMillimetres = 1.0;

// The paper of a PWG media name, such as "iso_a4_210x297mm"; none for a name libcups does not
// know.
std::optional<QSizeF> PaperMillimetres(const QString& media) {
  const pwg_media_t* known = pwgMediaForPWG(media.toUtf8().constData());
  if (known == nullptr || known->width <= 0 || known->length <= 0) {
    return std::nullopt;
  }
  return QSizeF(known->width / kPerMillimetre, known->length / kPerMillimetre);
}

// The dialog's duplex modes and the sides they print on, one for one.
constexpr std::pair<QPrinter::DuplexMode, Sides> kDuplexSides[] = {
    {QPrinter::DuplexNone, Sides::OneSided},
    {QPrinter::DuplexAuto, Sides::Automatic},
    {QPrinter::DuplexLongSide, Sides::LongEdge},
    {QPrinter::DuplexShortSide, Sides::ShortEdge},
};

Sides SidesOf(QPrinter::DuplexMode mode) {
  for (const auto& [duplex, sides] : kDuplexSides) {
    if (duplex == mode) {
      return sides;
    }
  }
  return Sides::OneSided;
}

QPrinter::DuplexMode DuplexOf(Sides sides) {
  for (const auto& [duplex, each] : kDuplexSides) {
    if (each == sides) {
      return duplex;
    }
  }
  return QPrinter::DuplexNone;
}

}  // namespace

PrinterChoice ChoiceOf(const QPrinter& device) {
  PrinterChoice choice;
  if (device.outputFormat() == QPrinter::PdfFormat) {
    choice.pdfFile = device.outputFileName();
  } else {
    choice.printer = device.printerName();
  }
  choice.layout = device.pageLayout();
  choice.resolution = device.resolution();
  choice.copies = device.copyCount();
  choice.collate = device.collateCopies();
  choice.duplex = SidesOf(device.duplex());
  choice.dialogOptions = device.printEngine()->property(kDialogCupsOptionsKey).toStringList();
  return choice;
}

void ApplyChoice(const PrinterChoice& choice, QPrinter& device) {
  if (choice.IsPdfFile()) {
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(choice.pdfFile);
  } else {
    device.setOutputFormat(QPrinter::NativeFormat);
    device.setPrinterName(choice.printer);
  }
  // The page layout after the printer: choosing a printer resets it to that printer's default.
  device.setPageLayout(choice.layout);
  device.setCopyCount(choice.copies);
  device.setCollateCopies(choice.collate);
  if (choice.duplex) {
    device.setDuplex(DuplexOf(*choice.duplex));
  }
}

PrinterChoice DefaultChoiceFor(const QString& printer, const QueueReply& queue) {
  PrinterChoice choice;
  choice.printer = printer;
  choice.resolution = ResolutionOf(queue);
  if (const std::optional<QSizeF> paper = PaperMillimetres(queue.media)) {
    choice.layout.setPageSize(
        QPageSize(*paper, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
  }
  if (queue.marginLeft >= 0 && queue.marginTop >= 0 && queue.marginRight >= 0 &&
      queue.marginBottom >= 0) {
    choice.layout.setUnits(QPageLayout::Millimeter);
    choice.layout.setMargins(
        QMarginsF(queue.marginLeft, queue.marginTop, queue.marginRight, queue.marginBottom) /
        kPerMillimetre);
  }
  return choice;
}

int ResolutionOf(const QueueReply& queue) {
  return queue.resolution > 0 ? queue.resolution : PrinterChoice().resolution;
}

bool TakesPaper(const QueueReply& queue, const QPageSize& paper) {
  if (queue.mediaSupported.isEmpty()) {
    return true;
  }
  const QSizeF wanted = paper.size(QPageSize::Millimeter);
  for (const QString& media : queue.mediaSupported) {
    const std::optional<QSizeF> taken = PaperMillimetres(media);
    if (taken && std::abs(taken->width() - wanted.width()) <= kSamePaperMillimetres &&
        std::abs(taken->height() - wanted.height()) <= kSamePaperMillimetres) {
      return true;
    }
  }
  return false;
}

std::unique_ptr<QPrinter> PreviewDevice(const PrinterChoice& page) {
  const NoPrintServerHere noServer;
  auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
  device->setOutputFormat(QPrinter::PdfFormat);
  device->setPageLayout(page.layout);
  device->setResolution(page.resolution);
  return device;
}

NoPrintServerHere::NoPrintServerHere()
    : server_(ServerAddress{cupsServer(), ippPort()}.ForLibcups()), encryption_(cupsEncryption()) {
  cupsSetServer(nullptr);
  cupsSetServer(kNoServer);
}

NoPrintServerHere::~NoPrintServerHere() {
  cupsSetServer(nullptr);
  cupsSetServer(server_.c_str());
  cupsSetEncryption(static_cast<http_encryption_t>(encryption_));
}

}  // namespace ostrana
