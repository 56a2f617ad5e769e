#include "printing/preview_pages.h"

#include <QPainter>
#include <QRect>
#include <QRectF>
#include <memory>
#include <utility>

#include "printing/failure_text.h"
#include "stoppable_printer.h"

namespace ostrana {
namespace {

// A picture that reports the metrics of the page it is drawn for, so that the job measures its
// texts and lays its pages out as on the printer: the printable area in the page's device units.
class PagePicture final : public QPicture {
 public:
  explicit PagePicture(const PrinterChoice& page)
      : pixels_(page.layout.paintRectPixels(page.resolution)),
        millimetres_(page.layout.paintRect(QPageLayout::Millimeter)),
        dpi_(page.resolution) {}

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return pixels_.width();
      case PdmHeight:
        return pixels_.height();
      case PdmWidthMM:
        return qRound(millimetres_.width());
      case PdmHeightMM:
        return qRound(millimetres_.height());
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return dpi_;
      default:
        return QPicture::metric(m);
    }
  }

 private:
  QRect pixels_;
  QRectF millimetres_;
  int dpi_;
};

// The printer whose pages are pictures.
class PicturePrinter final : public Printer {
 public:
  PicturePrinter(const PrinterChoice& page, const std::function<void(int)>& pageDrawn)
      : page_(page), pageDrawn_(pageDrawn) {}
  ~PicturePrinter() override { Abort(); }
  PicturePrinter(const PicturePrinter&) = delete;
  PicturePrinter& operator=(const PicturePrinter&) = delete;

  void BeginDoc() override {
    if (current_) {
      throw PrinterError(kPrintingInProgress);
    }
    pages_.clear();
    OpenPage();
    canvas_ = std::make_unique<QtCanvas>(painter_, &substitutions_);
  }
  Canvas& GetCanvas() override {
    if (!canvas_) {
      throw PrinterError(kNotPrinting);
    }
    return *canvas_;
  }
  int PageWidth() const override { return page_.layout.paintRectPixels(page_.resolution).width(); }
  int PageHeight() const override {
    return page_.layout.paintRectPixels(page_.resolution).height();
  }
  int DotsPerInch() const override { return page_.resolution; }
  void NewPage() override {
    if (!current_) {
      throw PrinterError(kNotPrinting);
    }
    ClosePage();
    if (pageDrawn_) {
      pageDrawn_(static_cast<int>(pages_.size()));
    }
    OpenPage();
  }
  void EndDoc() override {
    if (!current_) {
      throw PrinterError(kNotPrinting);
    }
    ClosePage();
    canvas_.reset();
  }
  void Abort() override {
    if (current_) {
      painter_.end();
      current_.reset();
    }
    canvas_.reset();
  }
  bool Printing() const override { return current_ != nullptr; }

  std::vector<QPicture> TakePages() { return std::exchange(pages_, {}); }
  FontSubstitutions& Substitutions() { return substitutions_; }

 private:
  void OpenPage() {
    current_ = std::make_unique<PagePicture>(page_);
    if (!painter_.begin(current_.get())) {
      current_.reset();
      throw PrinterError(PrinterNotValidText().toStdString());
    }
  }
  void ClosePage() {
    painter_.end();
    pages_.push_back(*current_);  // the recorded commands, shared with the copy
    current_.reset();
  }

  PrinterChoice page_;
  const std::function<void(int)>& pageDrawn_;
  QPainter painter_;
  std::unique_ptr<PagePicture> current_;
  std::unique_ptr<QtCanvas> canvas_;
  std::vector<QPicture> pages_;
  FontSubstitutions substitutions_;
};

}  // namespace

bool PreviewPages::Fit(const QPrinter& device) const {
  return device.resolution() == page.resolution && device.pageLayout().isEquivalentTo(page.layout);
}

void PreviewPages::PlayOn(QPrinter& device) const {
  QPainter painter;
  if (!painter.begin(&device)) {
    return;
  }
  // A picture plays back scaled from the system's default resolution to the device's; these were
  // drawn at the device's own, so that scale is undone.
  const QPicture plain;
  painter.scale(qreal(plain.logicalDpiX()) / device.logicalDpiX(),
                qreal(plain.logicalDpiY()) / device.logicalDpiY());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    if (i > 0) {
      device.newPage();
    }
    painter.drawPicture(0, 0, pictures[i]);
  }
  painter.end();
}

PreviewPages DrawPreviewPages(const Job& job, const PrinterChoice& page,
                              const std::function<bool()>& stop,
                              const std::function<void(int pages)>& pageDrawn) {
  PicturePrinter printer(page, pageDrawn);
  StoppablePrinter stoppable(printer, stop);
  const InLanguage language(job.language.get());
  PrintJob(stoppable, job);
  PreviewPages pages;
  pages.page = page;
  pages.pictures = printer.TakePages();
  pages.fonts = printer.Substitutions().Found();
  return pages;
}

}  // namespace ostrana
