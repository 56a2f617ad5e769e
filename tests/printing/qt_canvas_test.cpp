// The Qt canvas on a real image: font cells, turned texts landing in their boxes, Latin-1 texts,
// outlined and filled shapes, and the record of a face the system lacks.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "printing/card_job.h"
#include "printing/qt_canvas.h"

namespace ostrana {
namespace {

using enum Side;

constexpr int kImageSize = 2000;

// A white image with a painter and a canvas on it.
class ImageCanvas {
 public:
  ImageCanvas() : image_(kImageSize, kImageSize, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    painter_.emplace(&image_);
    canvas_.emplace(*painter_);
  }

  QtCanvas& Canvas() { return *canvas_; }
  QPainter& Painter() { return *painter_; }

  // Finishes painting and returns the picture.
  const QImage& Finish() {
    canvas_.reset();
    painter_->end();
    return image_;
  }

 private:
  QImage image_;
  std::optional<QPainter> painter_;
  std::optional<QtCanvas> canvas_;
};

bool IsInk(const QImage& image, int x, int y) {
  return qGray(image.pixel(x, y)) < 128;
}

// The bounding box of every pixel darker than mid grey; empty for a blank image.
QRect InkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(line[x]) < 128) {
        box |= QRect(x, y, 1, 1);
      }
    }
  }
  return box;
}

// The number of separate pieces of ink inside `box` (pixels touching by an edge or a corner).
int InkPieces(const QImage& image, const QRect& box) {
  std::vector<char> seen(static_cast<size_t>(box.width()) * static_cast<size_t>(box.height()), 0);
  auto index = [&](int x, int y) {
    return static_cast<size_t>(y - box.top()) * static_cast<size_t>(box.width()) +
           static_cast<size_t>(x - box.left());
  };
  int pieces = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      if (seen[index(x, y)] || !IsInk(image, x, y)) {
        continue;
      }
      ++pieces;
      std::vector<QPoint> stack{{x, y}};
      seen[index(x, y)] = 1;
      while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q(p.x() + dx, p.y() + dy);
            if (box.contains(q) && !seen[index(q.x(), q.y())] && IsInk(image, q.x(), q.y())) {
              seen[index(q.x(), q.y())] = 1;
              stack.push_back(q);
            }
          }
        }
      }
    }
  }
  return pieces;
}

FontRecord Font(const std::string& face, int height, Side side = South, int weight = 400) {
  FontRecord font;
  font.height = height;
  font.escapement = SideNumber(side) * 900;
  font.orientation = SideNumber(side) * 900;
  font.weight = weight;
  font.charSet = 1;
  font.face = face;
  return font;
}

// A text's cell: TextHeight of any text, the empty one included, is the height asked for, and
// the glyphs fill the cell without leaving it.
struct CellCase {
  const char* face;
  int height;
  int weight;
};

void PrintTo(const CellCase& c, std::ostream* os) {
  *os << c.face << " " << c.height << " " << c.weight;
}

class FontCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(FontCellTest, HeightIsTheCellAndTheInkStaysInside) {
  const CellCase c = GetParam();
  ImageCanvas surface;
  QtCanvas& canvas = surface.Canvas();
  canvas.SelectFont(Font(c.face, c.height, South, c.weight));
  // Capitals with accents reach the top of the cell, descenders its bottom.
  const std::string text = "HÉgpÁyH";
  EXPECT_EQ(canvas.TextHeight(text), c.height);
  EXPECT_EQ(canvas.TextHeight(""), c.height);
  EXPECT_EQ(canvas.TextHeight("Table"), c.height);
  const int w = canvas.TextWidth(text);
  ASSERT_GT(w, c.height);

  const int x = 100;
  const int y = 300;
  canvas.TextOut(x, y, text);
  const QRect ink = InkBox(surface.Finish());
  ASSERT_FALSE(ink.isEmpty());
  const QRect cell(x, y, w, c.height);
  EXPECT_TRUE(cell.adjusted(-1, -1, 1, 1).contains(ink))
      << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height()
      << " outside the cell " << w << "x" << c.height;
  EXPECT_GE(ink.height(), 0.8 * c.height);
  EXPECT_GE(ink.width(), 0.9 * w);
}

INSTANTIATE_TEST_SUITE_P(
    FacesHeightsWeights, FontCellTest,
    ::testing::Values(CellCase{"Arial", 40, 400}, CellCase{"Arial", 133, 700},
                      CellCase{"Arial", 400, 300}, CellCase{"Times New Roman", 57, 400},
                      CellCase{"Times New Roman", 264, 800}, CellCase{"Times New Roman", 500, 100}),
    [](const auto& c) {
      std::string name = c.param.face;
      std::erase(name, ' ');
      return name + "H" + std::to_string(c.param.height) + "W" + std::to_string(c.param.weight);
    });

// The cards' faces lay out as Arial does: at a cell of 2288 units (Arial's ascent plus descent
// of 1854 + 434 font units) one font unit is one device unit, so the widths are Arial's advances.
TEST(QtCanvasMetricsTest, ArialFaceHasArialAdvancesAndHalfIsOneGlyph) {
  ImageCanvas surface;
  QtCanvas& canvas = surface.Canvas();
  canvas.SelectFont(Font("Arial", 2288));
  EXPECT_EQ(canvas.TextWidth("1"), 1139);
  EXPECT_EQ(canvas.TextWidth("Table"), 1251 + 1139 + 1139 + 455 + 1139);
  // U+00BD, the one-half, is a single glyph as wide as a digit and a half.
  EXPECT_EQ(canvas.TextWidth("½"), 1708);
  EXPECT_EQ(canvas.TextWidth("2½"), 1139 + 1708);
  EXPECT_EQ(canvas.TextWidth(""), 0);
}

// One text measured in turn in fonts of other faces, weights and sizes is each font's own width:
// at a cell of the face's ascent plus descent in font units, one font unit is one device unit,
// so each width is the sum of the face's advances for "Table" (from the fonts' own tables).
TEST(QtCanvasMetricsTest, TheSameTextHasEachFontsOwnWidth) {
  struct Case {
    FontRecord font;
    int width;
  };
  const Case cases[] = {
      {Font("Arial", 2288), 1251 + 1139 + 1139 + 455 + 1139},
      {Font("Arial", 2288, South, 700), 1251 + 1139 + 1251 + 569 + 1139},
      {Font("Times New Roman", 1825 + 443), 1251 + 909 + 1024 + 569 + 909},
      {Font("Arial", 2 * 2288), 2 * (1251 + 1139 + 1139 + 455 + 1139)},
      {Font("Arial", 2288, East), 1251 + 1139 + 1139 + 455 + 1139},
  };
  ImageCanvas surface;
  QtCanvas& canvas = surface.Canvas();
  // Twice through, so that every font comes back after the others.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      canvas.SelectFont(c.font);
      EXPECT_EQ(canvas.TextWidth("Table"), c.width)
          << c.font.face << " " << c.font.height << " weight " << c.font.weight << ", round "
          << round;
    }
  }
}

TEST(QtCanvasMetricsTest, HalfIsDrawnAsOneGlyphFromTheFace) {
  // The one-half glyph: a one, a slash and a two in one cell's width, not a replacement box.
  ImageCanvas surface;
  QtCanvas& canvas = surface.Canvas();
  canvas.SelectFont(Font("Arial", 400));
  const int w = canvas.TextWidth("½");
  canvas.TextOut(100, 100, "½");
  const QImage& image = surface.Finish();
  const QRect ink = InkBox(image);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_TRUE(QRect(100, 100, w, 400).adjusted(-1, -1, 1, 1).contains(ink));
  // Three separate pieces, the one, the slash and the two: not a replacement box or a question
  // mark from another face.
  EXPECT_EQ(InkPieces(image, ink), 3);
}

TEST(QtCanvasMetricsTest, EmptyTextLeavesNoMark) {
  ImageCanvas surface;
  QtCanvas& canvas = surface.Canvas();
  for (Side side : kSides) {
    canvas.SelectFont(Font("Arial", 300, side, 700));
    canvas.TextOut(1000, 1000, "");
  }
  EXPECT_TRUE(InkBox(surface.Finish()).isEmpty());
}

// The turned-text table: where a text of width w and height h drawn at (x, y) lies on the page.
struct TurnCase {
  Side side;
  const char* name;
};

QRect TurnedBox(Side side, int x, int y, int w, int h) {
  switch (side) {
    case South:
      return QRect(QPoint(x, y), QPoint(x + w, y + h));
    case East:
      return QRect(QPoint(x, y - w), QPoint(x + h, y));
    case North:
      return QRect(QPoint(x - w, y - h), QPoint(x, y));
    default:
      return QRect(QPoint(x - h, y), QPoint(x, y + w));
  }
}

// Where the point (u, v) of the text's own frame (u along the baseline, v down across the text,
// from the reference point) lies on the page.
QPoint PageOf(Side side, int x, int y, int u, int v) {
  switch (side) {
    case South:
      return {x + u, y + v};
    case East:
      return {x + v, y - u};
    case North:
      return {x - u, y - v};
    default:
      return {x - v, y + u};
  }
}

void PrintTo(const TurnCase& c, std::ostream* os) {
  *os << c.name;
}

class TurnedTextTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnedTextTest, TextLandsInItsBoxReadingUprightFromItsSide) {
  const Side side = GetParam().side;
  const std::string text = "Table 12";
  const int x = 1000;
  const int y = 1000;

  // The same text unturned, as its reader should see it.
  ImageCanvas upright;
  upright.Canvas().SelectFont(Font("Times New Roman", 200));
  upright.Canvas().TextOut(x, y, text);
  const QImage& reference = upright.Finish();

  ImageCanvas turned;
  QtCanvas& canvas = turned.Canvas();
  canvas.SelectFont(Font("Times New Roman", 200, side));
  const int w = canvas.TextWidth(text);
  const int h = canvas.TextHeight(text);
  canvas.TextOut(x, y, text);
  const QImage& image = turned.Finish();

  const QRect box = TurnedBox(side, x, y, w, h);
  const QRect ink = InkBox(image);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(ink))
      << "ink at " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height()
      << ", box at " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
  const bool across = side == East || side == West;
  const int along = across ? ink.height() : ink.width();
  const int thick = across ? ink.width() : ink.height();
  EXPECT_GE(along, 0.9 * w);
  EXPECT_GE(thick, 0.5 * h);

  // Read from its side, the text is the upright one: every inked pixel of the upright text has
  // ink at the matching place of the turned one (give or take a pixel of rasterising), and the
  // other way round, so a mirrored or misplaced text fails.
  auto inkNear = [](const QImage& img, QPoint p) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (img.valid(p.x() + dx, p.y() + dy) && IsInk(img, p.x() + dx, p.y() + dy)) {
          return true;
        }
      }
    }
    return false;
  };
  int inked = 0;
  int unmatched = 0;
  int strays = 0;
  for (int v = 0; v < h; ++v) {
    for (int u = 0; u < w; ++u) {
      const QPoint there = PageOf(side, x, y, u, v);
      // A pixel's cell turns about its corner, so the turned pixel sits one step off.
      const QPoint pixel =
          there - QPoint(side == North || side == West ? 1 : 0, side == East || side == North);
      if (IsInk(reference, x + u, y + v)) {
        ++inked;
        unmatched += inkNear(image, pixel) ? 0 : 1;
      }
      if (IsInk(image, pixel.x(), pixel.y()) && !inkNear(reference, QPoint(x + u, y + v))) {
        ++strays;
      }
    }
  }
  ASSERT_GT(inked, 1000);
  EXPECT_LT(unmatched, inked / 100);
  EXPECT_LT(strays, inked / 100);
}

INSTANTIATE_TEST_SUITE_P(Sides, TurnedTextTest,
                         ::testing::Values(TurnCase{South, "South"}, TurnCase{East, "East"},
                                           TurnCase{North, "North"}, TurnCase{West, "West"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(QtCanvasFontTest, SelectCardFontTurnsAndSizesTheCanvasFont) {
  // The card code's own font selection, through to the glyphs on the image.
  ImageCanvas surface;
  QtCanvas& canvas = surface.Canvas();
  SelectCardFont(canvas, "Arial", 240, North, 700);
  EXPECT_EQ(canvas.TextHeight("NORTH"), 240);
  EXPECT_GE(canvas.Font().weight(), QFont::Bold);
  const int w = canvas.TextWidth("NORTH");
  canvas.TextOut(1500, 1500, "NORTH");
  const QRect ink = InkBox(surface.Finish());
  EXPECT_TRUE(TurnedBox(North, 1500, 1500, w, 240).adjusted(-1, -1, 1, 1).contains(ink));
}

TEST(QtCanvasFontTest, FontKeepsAcrossShapesAndBrushChanges) {
  ImageCanvas surface;
  QtCanvas& canvas = surface.Canvas();
  canvas.SelectFont(Font("Arial", 120, West));
  const int w = canvas.TextWidth("WEST");
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.SetPenWidth(6);
  const std::array<Point, 3> triangle{{{10, 10}, {60, 10}, {35, 50}}};
  canvas.Polygon(triangle);
  canvas.SetBrushStyle(BrushStyle::Clear);
  EXPECT_EQ(canvas.TextWidth("WEST"), w);
  canvas.TextOut(500, 500, "WEST");
  // The triangle lies in the corner; the text's ink is all the rest.
  const QImage& image = surface.Finish();
  const QRect ink =
      InkBox(image.copy(100, 100, kImageSize - 100, kImageSize - 100)).translated(100, 100);
  EXPECT_TRUE(TurnedBox(West, 500, 500, w, 120).adjusted(-1, -1, 1, 1).contains(ink));
}

// Shapes: outlined with the pen, filled with the brush; the corners may come in either order.
struct ShapeCase {
  const char* name;
  bool polygon;
  BrushStyle brush;
  std::optional<int> penWidth;  // none: the canvas's starting pen
  std::vector<QPoint> ink;
  std::vector<QPoint> paper;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << c.name;
}

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, OutlineWithThePenFillWithTheBrush) {
  const ShapeCase& c = GetParam();
  ImageCanvas surface;
  QtCanvas& canvas = surface.Canvas();
  if (c.penWidth) {
    canvas.SetPenWidth(*c.penWidth);
  }
  canvas.SetBrushStyle(c.brush);
  canvas.SetBrushColor(Color::Black);
  if (c.polygon) {
    // An arrow-like outline pointing up, like the card's.
    const std::array<Point, 7> arrow{
        {{431, 1240}, {529, 1240}, {529, 574}, {624, 600}, {480, 389}, {336, 600}, {431, 574}}};
    canvas.Polygon(arrow);
  } else {
    // Given bottom-right first, as the schedule's box is.
    canvas.Rectangle(1600, 1400, 400, 600);
  }
  const QImage& image = surface.Finish();
  for (const QPoint& p : c.ink) {
    EXPECT_TRUE(IsInk(image, p.x(), p.y())) << "no ink at " << p.x() << "," << p.y();
  }
  for (const QPoint& p : c.paper) {
    EXPECT_FALSE(IsInk(image, p.x(), p.y())) << "ink at " << p.x() << "," << p.y();
  }
}

INSTANTIATE_TEST_SUITE_P(
    RectanglesAndPolygons, ShapeTest,
    ::testing::Values(
        // Clear brush, pen 6: the four sides are inked three units either side, the inside not.
        ShapeCase{"HollowRectangle",
                  false,
                  BrushStyle::Clear,
                  6,
                  {{1000, 598}, {1000, 602}, {1000, 1402}, {402, 1000}, {1598, 1000}},
                  {{1000, 1000}, {1000, 606}, {406, 1000}, {1000, 594}, {394, 1000}}},
        ShapeCase{"SolidRectangle",
                  false,
                  BrushStyle::Solid,
                  6,
                  {{1000, 1000}, {420, 620}, {1580, 1380}, {1000, 598}},
                  {{1000, 594}, {394, 1000}, {1606, 1000}, {1000, 1406}}},
        // The starting pen is one unit wide.
        ShapeCase{"ThinRectangle",
                  false,
                  BrushStyle::Clear,
                  std::nullopt,
                  {{1000, 600}, {400, 1000}},
                  {{1000, 603}, {1000, 597}, {403, 1000}, {1000, 1000}}},
        ShapeCase{"SolidArrow",
                  true,
                  BrushStyle::Solid,
                  6,
                  {{480, 1000}, {480, 450}, {400, 560}, {560, 560}, {480, 1241}},
                  {{400, 1000}, {560, 1000}, {480, 380}, {640, 600}}},
        ShapeCase{"HollowArrow",
                  true,
                  BrushStyle::Clear,
                  6,
                  {{431, 1000}, {529, 1000}, {480, 1240}, {624, 600}},
                  {{480, 1000}, {480, 500}, {400, 1000}}}),
    [](const auto& c) { return std::string(c.param.name); });

// A face the system lacks: the canvas notes the face asked for and the one standing in, once per
// face, and prints nothing itself. Each record is fresh, whatever other tests noted before.
TEST(QtCanvasFontTest, MissingFaceIsNotedOnceWithTheFaceStandingIn) {
  const std::string face = "Ostrana Missing Face";
  ASSERT_NE(QFontInfo(QFont(QString::fromStdString(face))).family(), QString::fromStdString(face));
  for (int canvasNumber = 1; canvasNumber <= 2; ++canvasNumber) {
    SCOPED_TRACE("canvas " + std::to_string(canvasNumber));
    ImageCanvas surface;
    QtCanvas& canvas = surface.Canvas();
    ::testing::internal::CaptureStderr();
    canvas.SelectFont(Font(face, 100));
    canvas.SelectFont(Font(face, 200, North, 700));
    canvas.TextOut(100, 100, "Still printed");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    const QString standingIn = QFontInfo(canvas.Font()).family();
    ASSERT_FALSE(standingIn.isEmpty());
    EXPECT_EQ(canvas.Substitutions().Found(),
              (std::vector<FontSubstitution>{{QString::fromStdString(face), standingIn}}));
    // The text is still drawn, in the face that stands in.
    EXPECT_FALSE(InkBox(surface.Finish()).isEmpty());
  }
}

TEST(QtCanvasFontTest, SubstitutionTextNamesBothFacesAndThePackage) {
  const QString text =
      FontSubstitutionText({QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
  EXPECT_EQ(text,
            QStringLiteral("font \"Arial\" is not installed and \"DejaVu Sans\" stands in for it, "
                           "so texts may not fit the cards as designed; install the package "
                           "fonts-liberation2"));
}

// One record kept by the caller across canvases (a printer's jobs): each face is checked once,
// the caller hears of each substitution as it is found, and taking them leaves the faces checked.
TEST(QtCanvasFontTest, RecordSharedByCanvasesNotesEachFaceOnce) {
  FontSubstitutions record;
  std::vector<QString> heard;
  record.SetOnFound([&](const FontSubstitution& found) { heard.push_back(found.asked); });
  for (int job = 0; job < 2; ++job) {
    ImageCanvas surface;
    QtCanvas canvas(surface.Painter(), &record);
    canvas.SelectFont(Font("Ostrana Missing Face", 100));
    canvas.SelectFont(Font("Ostrana Other Missing Face", 100, East));
    canvas.SelectFont(Font("Arial", 100));
    EXPECT_EQ(&canvas.Substitutions(), &record);
  }
  EXPECT_EQ(heard, (std::vector<QString>{QStringLiteral("Ostrana Missing Face"),
                                         QStringLiteral("Ostrana Other Missing Face")}));
  ASSERT_EQ(record.Take().size(), 2u);
  EXPECT_TRUE(record.Found().empty());
  ImageCanvas surface;
  QtCanvas canvas(surface.Painter(), &record);
  canvas.SelectFont(Font("Ostrana Missing Face", 300));
  EXPECT_TRUE(record.Found().empty());
  EXPECT_EQ(heard.size(), 2u);
}

TEST(QtCanvasFontTest, CardFacesResolveToMetricCompatibleFacesWithoutANotice) {
  ImageCanvas surface;
  QtCanvas& canvas = surface.Canvas();
  for (const char* face : {"Arial", "Times New Roman"}) {
    canvas.SelectFont(Font(face, 100, South, 400));
    canvas.SelectFont(Font(face, 100, East, 700));
  }
  EXPECT_TRUE(canvas.Substitutions().Found().empty())
      << "the card faces need fonts-liberation2 installed: "
      << FontSubstitutionText(canvas.Substitutions().Found().front()).toStdString();
}

}  // namespace
}  // namespace ostrana
