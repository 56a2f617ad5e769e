#include "printing/qt_printer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QPaintEngine>
#include <QPen>
#include <QPolygon>
#include <QPrinterInfo>
#include <QRectF>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>

namespace ostrana {

namespace {

// Fonts are sized from their metrics at this pixel size, large enough that hinting and rounding
// of the face's ascent and descent do not matter.
constexpr qreal kReferencePixelSize = 1000;

// The faces the cards ask for, and the faces with the same metrics that may stand in for them.
bool MetricCompatible(const QString& asked, const QString& resolved) {
  static const QStringList arial{"Arial", "Liberation Sans", "Arimo"};
  static const QStringList times{"Times New Roman", "Liberation Serif", "Tinos"};
  for (const QStringList* family : {&arial, &times}) {
    if (family->contains(asked, Qt::CaseInsensitive)) {
      return family->contains(resolved, Qt::CaseInsensitive);
    }
  }
  return asked.compare(resolved, Qt::CaseInsensitive) == 0;
}

// Warns once per face per process when the system has no face that lays out like the one asked
// for: the job still prints, but texts may not fit the card as designed.
void WarnIfSubstituted(const std::string& face, const QFont& font) {
  static std::mutex mutex;
  static std::set<std::string> checked;
  {
    std::lock_guard lock(mutex);
    if (!checked.insert(face).second) {
      return;
    }
  }
  const QString asked = QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()));
  const QString resolved = QFontInfo(font).family();
  if (MetricCompatible(asked, resolved)) {
    return;
  }
  std::fprintf(stderr,
               "ostrana: warning: font \"%s\" is not installed and \"%s\" stands in for it, so "
               "texts may not fit the cards as designed; install the package fonts-liberation2\n",
               asked.toLocal8Bit().constData(), resolved.toLocal8Bit().constData());
}

QString FromLatin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ToQColor(Color color) {
  // A colour is 0x00BBGGRR.
  const auto value = static_cast<std::uint32_t>(color);
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

}  // namespace

QtCanvas::QtCanvas(QPainter& painter) : painter_(painter), metrics_(font_, painter.device()) {}

void QtCanvas::SelectFont(const FontRecord& record) {
  // The new font replaces the old one by value; nothing else holds the old one.
  QFont font(FromLatin1(record.face));
  const int weight = record.weight <= 0 ? 400 : std::min(record.weight, 1000);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(false);
  font.setKerning(false);                             // widths are the sum of the glyphs' advances
  font.setHintingPreference(QFont::PreferNoHinting);  // the same advances on every device
  WarnIfSubstituted(record.face, font);

  // A positive height is the cell (ascent plus descent); a negative one the em, as the system's
  // font records have it.
  font.setPixelSize(static_cast<int>(kReferencePixelSize));
  const QFontMetricsF reference(font);
  const qreal referenceCell = reference.ascent() + reference.descent();
  qreal pixelSize = 0;
  if (record.height > 0 && referenceCell > 0) {
    pixelSize = record.height * kReferencePixelSize / referenceCell;
  } else if (record.height < 0) {
    pixelSize = -static_cast<qreal>(record.height);
  }

  const QPaintDevice* device = painter_.device();
  const int dpi = device != nullptr ? device->logicalDpiY() : 72;
  if (pixelSize > 0) {
    // Point sizes are fractional; pixel sizes are not.
    font.setPointSizeF(pixelSize * 72 / dpi);
  }
  font_ = font;
  metrics_ = QFontMetricsF(font_, device);
  ascent_ = pixelSize * reference.ascent() / kReferencePixelSize;
  cellHeight_ =
      record.height > 0 ? record.height : qRound(pixelSize * referenceCell / kReferencePixelSize);
  if (pixelSize <= 0) {
    cellHeight_ = 0;
  }
  turnDegrees_ = record.escapement / 10.0;
}

int QtCanvas::TextWidth(const std::string& text) {
  if (cellHeight_ <= 0) {
    return 0;
  }
  return qRound(metrics_.horizontalAdvance(FromLatin1(text)));
}

int QtCanvas::TextHeight(const std::string&) {
  return cellHeight_;
}

void QtCanvas::TurnForText(int x, int y) {
  // The reference point is the text's top-left corner as its reader sees it; in the turned
  // frame x runs along the baseline and y down across the text. Qt turns clockwise on the page.
  painter_.translate(x, y);
  painter_.rotate(-turnDegrees_);
}

void QtCanvas::TextOut(int x, int y, const std::string& text) {
  if (text.empty() || cellHeight_ <= 0) {
    return;
  }
  painter_.save();
  TurnForText(x, y);
  painter_.setFont(font_);
  painter_.setPen(QPen(Qt::black));
  painter_.setBackgroundMode(Qt::TransparentMode);
  painter_.drawText(QPointF(0, ascent_), FromLatin1(text));
  painter_.restore();
}

void QtCanvas::ApplyShapeStyle() {
  QPen pen(Qt::black);
  pen.setWidth(penWidth_);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter_.setPen(pen);
  if (brushStyle_ == BrushStyle::Solid) {
    painter_.setBrush(QBrush(ToQColor(brushColor_), Qt::SolidPattern));
  } else {
    painter_.setBrush(Qt::NoBrush);
  }
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  painter_.save();
  ApplyShapeStyle();
  painter_.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
  painter_.restore();
}

void QtCanvas::Polygon(std::span<const Point> points) {
  if (points.empty()) {
    return;
  }
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const Point& p : points) {
    polygon.append(QPoint(p.x, p.y));
  }
  painter_.save();
  ApplyShapeStyle();
  painter_.drawPolygon(polygon, Qt::OddEvenFill);
  painter_.restore();
}

void QtCanvas::SetPenWidth(int width) {
  penWidth_ = std::max(width, 0);
}
void QtCanvas::SetBrushStyle(BrushStyle style) {
  brushStyle_ = style;
}
void QtCanvas::SetBrushColor(Color color) {
  brushColor_ = color;
}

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
  if (device_.outputFormat() != QPrinter::NativeFormat || !device_.isValid() ||
      QPrinterInfo::printerInfo(name).isNull()) {
    throw PrinterError(kPrinterNotValid);
  }
}

void QtPrinter::BeginDoc() {
  if (painter_) {
    throw PrinterError(kPrintingInProgress);
  }
  CheckDeviceCanOpen();
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(&device_)) {
    throw PrinterError(kPrinterNotValid);
  }
  jobFile_ = device_.outputFileName();
  painter_ = std::move(painter);
  canvas_ = std::make_unique<QtCanvas>(*painter_);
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

// The window stays live while a job spools: its events are handled between pages.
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
  KeepWindowLive();
}

bool QtPrinter::ClosePainter() {
  canvas_.reset();
  const bool ended = painter_->end();
  painter_.reset();
  return ended;
}

void QtPrinter::EndDoc() {
  if (!painter_) {
    throw PrinterError(kNotPrinting);
  }
  jobFile_.clear();
  if (!ClosePainter()) {
    throw PrinterError(kPrinterNotValid);
  }
  KeepWindowLive();
}

void QtPrinter::Abort() {
  if (!painter_) {
    return;
  }
  // Qt's PDF and CUPS engines cannot stop a job once begun: the file is finished when the
  // painter ends, so a file of our own is removed again.
  device_.abort();
  const QString file = jobFile_;
  jobFile_.clear();
  ClosePainter();
  if (!file.isEmpty()) {
    QFile::remove(file);
  }
}

}  // namespace ostrana
