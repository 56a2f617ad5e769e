#include "printing/qt_canvas.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QPen>
#include <QPolygon>
#include <QRectF>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <utility>

namespace ostrana {

namespace {

// Fonts are sized from their metrics at this pixel size, large enough that hinting and rounding
// of the face's ascent and descent do not matter.
constexpr qreal kReferencePixelSize = 1000;

// The faces the cards ask for, and the faces with the same metrics that may stand in for them.
bool MetricCompatible(const QString& asked, const QString& resolved) {
  static const QStringList sans{kSansFace, "Liberation Sans", "Arimo"};
  static const QStringList serif{kSerifFace, "Liberation Serif", "Tinos"};
  for (const QStringList* family : {&sans, &serif}) {
    if (family->contains(asked, Qt::CaseInsensitive)) {
      return family->contains(resolved, Qt::CaseInsensitive);
    }
  }
  return asked.compare(resolved, Qt::CaseInsensitive) == 0;
}

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ToQColor(Color color) {
  // A colour is 0x00BBGGRR.
  const auto value = static_cast<std::uint32_t>(color);
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

}  // namespace

QString FontSubstitutionText(const FontSubstitution& substitution) {
  //: %1 the font the cards are set in, %2 the one that stands in for it
  return QCoreApplication::translate("Failure",
                                     "font \"%1\" is not installed and \"%2\" stands in for it, "
                                     "so texts may not fit the cards as designed; install the "
                                     "package fonts-liberation2")
      .arg(substitution.asked, substitution.standingIn);
}

void FontSubstitutions::Check(const std::string& asked, const QFont& font) {
  if (!checked_.insert(asked).second) {
    return;
  }
  FontSubstitution found{FromUtf8(asked), QFontInfo(font).family()};
  if (MetricCompatible(found.asked, found.standingIn)) {
    return;
  }
  found_.push_back(found);
  if (onFound_) {
    onFound_(found_.back());
  }
}

std::vector<FontSubstitution> FontSubstitutions::Take() {
  return std::exchange(found_, {});
}

void FontSubstitutions::SetOnFound(std::function<void(const FontSubstitution&)> onFound) {
  onFound_ = std::move(onFound);
}

QtCanvas::QtCanvas(QPainter& painter, FontSubstitutions* substitutions)
    : painter_(painter),
      substitutions_(substitutions != nullptr ? substitutions : &ownSubstitutions_),
      metrics_(font_, painter.device()) {}

void QtCanvas::SelectFont(const FontRecord& record) {
  // The new font replaces the old one by value; nothing else holds the old one.
  QFont font(FromUtf8(record.face));
  const int weight = record.weight <= 0 ? 400 : std::min(record.weight, 1000);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(false);
  font.setKerning(false);                             // widths are the sum of the glyphs' advances
  font.setHintingPreference(QFont::PreferNoHinting);  // the same advances on every device

  // A positive height is the cell (ascent plus descent); a negative one the em, as the system's
  // font records have it.
  font.setPixelSize(static_cast<int>(kReferencePixelSize));
  // Checked at the size the metrics are read at, so that Qt loads no face for that alone.
  substitutions_->Check(record.face, font);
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
  fontKey_ = font_.key();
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
  // Measuring shapes the text; a card set measures the same few texts in the same fonts again
  // and again.
  const auto [known, added] = widths_.try_emplace({fontKey_, text}, 0);
  if (added) {
    known->second = qRound(metrics_.horizontalAdvance(FromUtf8(text)));
  }
  return known->second;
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
  painter_.drawText(QPointF(0, ascent_), FromUtf8(text));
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

}  // namespace ostrana
