// The print preview, driven as a user drives it: the real window and Qt's preview dialog under the
// offscreen platform, mouse clicks, the preview's pages rendered to images, and printing from the
// preview on the current printer, a PDF file read back with poppler-utils.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "printing/pdf_printer.h"
#include "printing/print_session.h"
#include "printing/qt_printer.h"
#include "support/pdf_reader.h"
#include "window/application.h"
#include "window/main_window.h"
#include "window/radio_group.h"
#include "window/section_edit.h"
#include "window/spin_edit.h"
#include "window_fixture.h"

namespace ostrana {
namespace {

QPrintPreviewWidget* PreviewOf(QPrintPreviewDialog* dialog) {
  return dialog->findChild<QPrintPreviewWidget*>();
}

// One page of the preview rendered from the preview's own scene: the whole sheet of paper, and
// where its printable area (the card's frame) lies in the image.
struct RenderedPage {
  QImage image;
  QRectF printable;
};

RenderedPage RenderPreviewPage(QPrintPreviewDialog* dialog, int page, int longSide) {
  auto* view = PreviewOf(dialog)->findChild<QGraphicsView*>();
  QList<QGraphicsItem*> pages = view->scene()->items();
  std::sort(pages.begin(), pages.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
    return a->pos().y() != b->pos().y() ? a->pos().y() < b->pos().y() : a->pos().x() < b->pos().x();
  });
  const QGraphicsItem* item = pages.at(page - 1);
  const QPrinter* printer = dialog->printer();
  const QRect paper = printer->pageLayout().fullRectPixels(printer->resolution());
  const QRect printable = printer->pageLayout().paintRectPixels(printer->resolution());
  const qreal scale = qreal(longSide) / std::max(paper.width(), paper.height());
  RenderedPage rendered;
  rendered.image =
      QImage(qRound(paper.width() * scale), qRound(paper.height() * scale), QImage::Format_RGB32);
  rendered.image.fill(Qt::red);  // anything the page item leaves unpainted shows
  QPainter painter(&rendered.image);
  // The page item draws its sheet from (0, 0) in its own coordinates.
  view->scene()->render(&painter, QRectF(rendered.image.rect()),
                        item->mapRectToScene(QRectF(QPointF(0, 0), QSizeF(paper.size()))),
                        Qt::IgnoreAspectRatio);
  painter.end();
  rendered.printable = QRectF(printable.x() * scale, printable.y() * scale,
                              printable.width() * scale, printable.height() * scale);
  return rendered;
}

int DarkPixels(const QImage& image, const QRect& area) {
  int dark = 0;
  const QRect inside = area & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qRed(pixel) < 100 && qGreen(pixel) < 100 && qBlue(pixel) < 100) {
        ++dark;
      }
    }
  }
  return dark;
}

// A part of the card, in fractions of the printable width and height.
QRect CardPart(const RenderedPage& page, qreal left, qreal top, qreal right, qreal bottom) {
  const QRectF& p = page.printable;
  return QRectF(QPointF(p.left() + left * p.width(), p.top() + top * p.height()),
                QPointF(p.left() + right * p.width(), p.top() + bottom * p.height()))
      .toAlignedRect();
}

// Checks that the page is a card: ink in the four corners ("Table" and the number) and at the
// middle of each edge (the seat names), none in a band along the sheet's edges.
void ExpectACard(const RenderedPage& page) {
  const QImage& image = page.image;
  ASSERT_FALSE(image.isNull());
  // Nothing of the sheet is left unpainted: it is all white paper or ink.
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), qRgb(255, 255, 255));

  const qreal w = page.printable.width();
  const qreal h = page.printable.height();
  // The east and west names stand 0.09 to 0.15 of the page height in from their edges.
  const qreal sideNear = 0.07 * h / w;
  const qreal sideFar = 0.17 * h / w;
  struct Part {
    const char* name;
    qreal left, top, right, bottom;
  };
  const std::vector<Part> inked{
      {"top-left corner", 0.0, 0.0, 0.2, 0.25},
      {"top-right corner", 0.8, 0.0, 1.0, 0.25},
      {"bottom-left corner", 0.0, 0.75, 0.2, 1.0},
      {"bottom-right corner", 0.8, 0.75, 1.0, 1.0},
      {"NORTH at the top edge", 0.35, 0.07, 0.65, 0.17},
      {"SOUTH at the bottom edge", 0.35, 0.83, 0.65, 0.93},
      {"WEST at the left edge", sideNear, 0.4, sideFar, 0.6},
      {"EAST at the right edge", 1.0 - sideFar, 0.4, 1.0 - sideNear, 0.6},
  };
  for (const Part& part : inked) {
    EXPECT_GT(DarkPixels(image, CardPart(page, part.left, part.top, part.right, part.bottom)), 20)
        << part.name;
  }

  // The card keeps to the printable area: a band along the sheet's edges, inside its margins,
  // stays white.
  const int band = std::max(2, qRound(0.01 * std::max(image.width(), image.height())));
  ASSERT_GE(page.printable.left(), band);
  ASSERT_GE(page.printable.top(), band);
  ASSERT_LE(page.printable.right(), image.width() - band);
  ASSERT_LE(page.printable.bottom(), image.height() - band);
  const int iw = image.width();
  const int ih = image.height();
  EXPECT_EQ(DarkPixels(image, QRect(0, 0, iw, band)), 0) << "top edge";
  EXPECT_EQ(DarkPixels(image, QRect(0, ih - band, iw, band)), 0) << "bottom edge";
  EXPECT_EQ(DarkPixels(image, QRect(0, 0, band, ih)), 0) << "left edge";
  EXPECT_EQ(DarkPixels(image, QRect(iw - band, 0, band, ih)), 0) << "right edge";
}

// The window, its current printer a PDF file on A4 portrait: the page the preview shows.
class PreviewTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    WindowTest::SetUp();
    Choose(QPageSize::A4, QPageLayout::Portrait);
  }

  // The current printer: the setup's PDF file on this paper.
  void Choose(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation) {
    PrinterChoice file;
    file.pdfFile = SetupFile();
    file.layout.setPageSize(QPageSize(paper));
    file.layout.setOrientation(orientation);
    SessionOf(Window().Printing()).Choose(file);
  }
  QString SetupFile() const { return dir_.filePath("setup.pdf"); }

  // Presses Preview and runs `step` on the preview dialog while it is open; the dialog is closed
  // after the step if the step left it open. Returns how many preview dialogs opened.
  int WithPreview(const std::function<void(QPrintPreviewDialog*)>& step) {
    int opened = 0;
    {
      DialogWatcher<QPrintPreviewDialog> watcher([&](QPrintPreviewDialog* dialog) {
        shown_ = dialog;
        step(dialog);
        if (shown_ != nullptr && dialog->isVisible()) {
          dialog->reject();
        }
      });
      QTest::mouseClick(Find<QPushButton>(Window(), "BPreview"), Qt::LeftButton);
      // The preview opens once the current printer's page is known.
      EXPECT_TRUE(QTest::qWaitFor(
          [&] { return !Window().Busy() && QApplication::activeModalWidget() == nullptr; }));
      opened = watcher.seen;
    }
    return opened;
  }

  // The preview's print button.
  static QAction* PrintButton(QPrintPreviewDialog* dialog) {
    for (QAction* action : dialog->findChildren<QAction*>()) {
      if (action->text() == "Print") {
        return action;
      }
    }
    return nullptr;
  }

  QTemporaryDir dir_;
  QPointer<QPrintPreviewDialog> shown_;
};

TEST_F(PreviewTest, TheButtonSitsLeftOfTheSetupButtonAndMovesNothing) {
  MainWindow& w = Window();
  auto* preview = Find<QPushButton>(w, "BPreview");
  auto* setUp = Find<QPushButton>(w, "BPSet");
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->objectName(), "BPreview");
  EXPECT_EQ(preview->text(), "Preview");
  EXPECT_EQ(preview->accessibleName(), "Preview");
  EXPECT_EQ(preview->parentWidget(), &w);
  EXPECT_FALSE(preview->isDefault());
  EXPECT_FALSE(preview->autoDefault());
  EXPECT_EQ(preview->font().pixelSize(), Scaled(w, 15));
  EXPECT_TRUE(preview->font().bold());

  EXPECT_EQ(preview->geometry(),
            QRect(Scaled(w, 385), Scaled(w, 420), Scaled(w, 161), Scaled(w, 26)));
  EXPECT_EQ(preview->y(), setUp->y());
  EXPECT_EQ(preview->height(), setUp->height());
  EXPECT_LT(preview->geometry().right(), setUp->x());
  for (QWidget* other : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other != preview && other->isVisible()) {
      EXPECT_FALSE(other->geometry().intersects(preview->geometry()))
          << other->objectName().toStdString();
    }
  }

  // Everything else where it was.
  struct Place {
    QWidget* widget;
    QRect design;
  };
  for (const Place& p :
       {Place{setUp, {552, 420, 161, 26}}, Place{Find<QPushButton>(w, "Done"), {538, 240, 171, 50}},
        Place{Find<QPushButton>(w, "Button1"), {490, 240, 218, 50}},
        Place{Find<QPushButton>(w, "BOneCard"), {490, 19, 218, 51}},
        Place{Find<SectionEdit>(w, "ESec"), {144, 258, 78, 34}},
        Place{Find<RadioGroup>(w, "RGNTab"), {86, 77, 597, 155}}}) {
    SCOPED_TRACE(p.widget->objectName().toStdString());
    EXPECT_EQ(p.widget->geometry(),
              QRect(Scaled(w, p.design.x()), Scaled(w, p.design.y()), Scaled(w, p.design.width()),
                    Scaled(w, p.design.height())));
  }
  EXPECT_EQ(Find<QTabWidget>(w, "PageControl1")->geometry(),
            QRect(0, 0, w.width(), Scaled(w, 400)));
  EXPECT_EQ(Find<QLabel>(w, "LRev")->geometry(),
            QRect(0, w.height() - Scaled(w, 15), w.width(), Scaled(w, 15)));

  // In the focus order just before the setup button.
  preview->setFocus(Qt::TabFocusReason);
  QTest::keyClick(preview, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), setUp);
  QTest::keyClick(setUp, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), preview);
}

// "Preview Guides" stands left of "Preview" in the same strip and size, before it in the focus
// order, and shows the guides of the page in front: the Howell page's master sheet and its guide
// cards (2 tables: the sheet, and the four cards on one page), printed from the preview as shown.
TEST_F(PreviewTest, PreviewGuidesShowsTheGuidesOfThePageInFront) {
  MainWindow& w = Window();
  auto* previewGuides = Find<QPushButton>(w, "BPreviewGuides");
  auto* preview = Find<QPushButton>(w, "BPreview");
  EXPECT_EQ(previewGuides->objectName(), "BPreviewGuides");
  EXPECT_EQ(previewGuides->text(), "Preview Guides");
  EXPECT_EQ(previewGuides->accessibleName(), "Preview Guides");
  EXPECT_EQ(previewGuides->parentWidget(), &w);
  EXPECT_FALSE(previewGuides->autoDefault());
  EXPECT_EQ(previewGuides->geometry(),
            QRect(Scaled(w, 218), Scaled(w, 420), Scaled(w, 161), Scaled(w, 26)));
  EXPECT_EQ(previewGuides->font(), preview->font());
  EXPECT_LT(previewGuides->geometry().right(), preview->x());
  EXPECT_GE(previewGuides->width(),
            previewGuides->fontMetrics().horizontalAdvance(previewGuides->text()));
  previewGuides->setFocus(Qt::TabFocusReason);
  QTest::keyClick(previewGuides, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), preview);

  ShowPage(0);
  int pages = -1;
  {
    DialogWatcher<QPrintPreviewDialog> watcher([&](QPrintPreviewDialog* dialog) {
      pages = PreviewOf(dialog)->pageCount();
      QAction* print = PrintButton(dialog);
      ASSERT_NE(print, nullptr);
      print->trigger();
      EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 30000));
    });
    QTest::mouseClick(previewGuides, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return pages >= 0 && !w.Busy() && QApplication::activeModalWidget() == nullptr; }));
  }
  EXPECT_EQ(pages, 2);
  const QStringList printed = testing::PdfPageTexts(SetupFile());
  ASSERT_EQ(printed.size(), 2);
  EXPECT_TRUE(printed[0].contains("Proof")) << printed[0].toStdString();
  EXPECT_EQ(Find<QLabel>(w, "LStatus")->text(), "Guides written to setup.pdf");
}

// The settings the window holds when the preview opens.
struct Settings {
  int howellPairs;
  int roundsToPlay;
  int boardsPerRound;
  int mitchellTables;
  const char* sectionText;
};

struct PreviewCase {
  const char* name;
  int page;   // the page in front
  int item;   // the table count chosen on it
  int pages;  // the job's pages: its set's
  QPageSize::PageSizeId paper;
  QPageLayout::Orientation orientation;
  const char* typed[2];  // typed into NRnds and NBds, or ESec, after choosing the item
  Settings settings;     // what the preview prints from: the design's values but those changed
};

void PrintTo(const PreviewCase& c, std::ostream* out) {
  *out << c.name;
}

class PreviewJobTest : public PreviewTest, public ::testing::WithParamInterface<PreviewCase> {};

// The preview shows the set of the page in front, on the setup's paper, from the settings as they
// were when it opened; printing from it prints that job on the printer chosen there.
TEST_P(PreviewJobTest, ShowsAndPrintsTheSetOfThePageInFront) {
  const PreviewCase& c = GetParam();
  MainWindow& w = Window();
  auto* howellTables = Find<RadioGroup>(w, "STab");
  auto* section = Find<SectionEdit>(w, "ESec");
  Choose(c.paper, c.orientation);
  ShowPage(c.page);
  ClickItem(c.page == 0 ? howellTables : Find<RadioGroup>(w, "RGNTab"), c.item);
  if (c.page == 0) {
    TypeOver(Find<SpinEdit>(w, "NRnds")->Editor(), c.typed[0]);
    TypeOver(Find<SpinEdit>(w, "NBds")->Editor(),
             c.typed[1]);  // left being edited: the press on Preview ends it
  } else {
    TypeOver(section, c.typed[0]);
  }
  const Settings& was = c.settings;
  const Job before = c.page == 0 ? HowellJob(was.howellPairs, was.roundsToPlay, was.boardsPerRound,
                                             JobPages::TableCards)
                                 : MitchellCardsJob(was.mitchellTables, was.sectionText, false);

  bool checked = false;
  int printDialogs = 0;
  DialogWatcher<QPrintDialog> printDialog([&](QPrintDialog* dialog) {
    ++printDialogs;
    dialog->reject();
  });
  const int opened = WithPreview([&](QPrintPreviewDialog* dialog) {
    EXPECT_EQ(dialog->parentWidget(), &w);
    EXPECT_EQ(QApplication::activeModalWidget(), dialog);
    QPrintPreviewWidget* preview = PreviewOf(dialog);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->pageCount(), c.pages);
    const QPageLayout layout = dialog->printer()->pageLayout();
    EXPECT_EQ(layout.pageSize().id(), c.paper);
    EXPECT_EQ(layout.orientation(), c.orientation);

    // Changes in the window after the preview opened do not reach it.
    if (c.page == 0) {
      ClickItem(howellTables, 0);
      ASSERT_EQ(howellTables->Item(howellTables->ItemIndex()), "2");  // 4 pairs
    } else {
      ClickItem(Find<RadioGroup>(w, "RGNTab"), 0);
      section->setText("Z");
      auto* tables = Find<RadioGroup>(w, "RGNTab");
      ASSERT_EQ(tables->Item(tables->ItemIndex()), "2");
    }
    // A repaint pending while the pages are collected again must not paint the old ones.
    preview->findChild<QGraphicsView*>()->viewport()->update();
    preview->updatePreview();
    ASSERT_EQ(preview->pageCount(), c.pages);

    for (int page : {1, c.pages}) {
      SCOPED_TRACE("page " + std::to_string(page));
      const RenderedPage rendered = RenderPreviewPage(dialog, page, 900);
      EXPECT_EQ(rendered.image.width() > rendered.image.height(),
                c.orientation == QPageLayout::Landscape);
      ExpectACard(rendered);
    }
    checked = true;

    // Print: the job goes to the current printer, the setup's file, with no print dialog; the
    // preview closes once it has printed.
    QAction* print = PrintButton(dialog);
    ASSERT_NE(print, nullptr);
    print->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 30000));
  });
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(checked);
  EXPECT_EQ(printDialogs, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return shown_.isNull(); })) << "the preview is deleted";

  // The printed file holds the job the preview showed, as the card code prints it directly.
  const QString printed = SetupFile();
  ASSERT_EQ(testing::PdfPageCount(printed), c.pages);
  const QString reference = dir_.filePath("reference.pdf");
  {
    PdfOutput output{reference};
    output.layout.setPageSize(QPageSize(c.paper));
    output.layout.setOrientation(c.orientation);
    PdfPrinter printer(output);
    PrintJob(printer, before);
  }
  const QStringList pages = testing::PdfPageTexts(printed);
  EXPECT_EQ(pages, testing::PdfPageTexts(reference));
  for (const QString& page : pages) {
    EXPECT_FALSE(page.contains('Z')) << page.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(EachPage, PreviewJobTest,
                         ::testing::Values(
                             // "7", 11 rounds and 12 boards typed: 12 reads as the bound of 10.
                             PreviewCase{"HowellSevenTablesA4Portrait",
                                         0,
                                         10,
                                         7,
                                         QPageSize::A4,
                                         QPageLayout::Portrait,
                                         {"11", "12"},
                                         Settings{14, 11, 10, 3, "A"}},
                             // "18", section "xy" typed as "XY".
                             PreviewCase{"MitchellEighteenTablesA5Landscape",
                                         1,
                                         14,
                                         18,
                                         QPageSize::A5,
                                         QPageLayout::Landscape,
                                         {"xy", ""},
                                         Settings{4, 3, 8, 18, "XY"}}),
                         [](const ::testing::TestParamInfo<PreviewCase>& c) {
                           return std::string(c.param.name);
                         });

// The preview's pages are drawn with no event handled meanwhile, so nothing reaches the window or
// the dialog while the pages are collected: events posted before a rendering (a timer, typing in
// the window, repaints of the window and of the preview) wait until all its pages are drawn.
TEST_F(PreviewTest, NoEventIsHandledWhileThePreviewsPagesAreDrawn) {
  MainWindow& w = Window();
  auto* section = Find<SectionEdit>(w, "ESec");
  ClickItem(Find<RadioGroup>(w, "RGNTab"), 14);  // 18 tables: 17 page breaks
  class EventCounter : public QObject {
   public:
    int paints = 0;
    bool eventFilter(QObject* receiver, QEvent* event) override {
      if (event->type() == QEvent::Paint && qobject_cast<QWidget*>(receiver) != nullptr) {
        ++paints;
      }
      return false;
    }
  };
  int renderings = 0;
  int pages = 0;
  bool timerRan = false;
  QString typedDuring;
  int paintsDuring = -1;
  const int opened = WithPreview([&](QPrintPreviewDialog* dialog) {
    QPrintPreviewWidget* preview = PreviewOf(dialog);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, [&] { ++renderings; });
    EventCounter counter;
    QApplication::instance()->installEventFilter(&counter);
    QTimer::singleShot(0, [&] { timerRan = true; });
    QCoreApplication::postEvent(
        section, new QKeyEvent(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z")));
    w.update();
    preview->update();
    preview->updatePreview();
    pages = preview->pageCount();
    paintsDuring = counter.paints;
    typedDuring = section->text();
    const bool timerDuring = timerRan;
    QCoreApplication::processEvents();
    QApplication::instance()->removeEventFilter(&counter);
    EXPECT_FALSE(timerDuring);
    EXPECT_GT(counter.paints, 0) << "the repaints asked for are done afterwards";
  });
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(renderings, 1);
  EXPECT_EQ(pages, 18);
  EXPECT_EQ(paintsDuring, 0);
  EXPECT_EQ(typedDuring, "A");
  EXPECT_TRUE(timerRan);
  EXPECT_EQ(section->text(), "AZ");  // typed once the pages were drawn
}

TEST_F(PreviewTest, APressDuringAJobIsRefusedAndTheJobGoesOn) {
  MainWindow& w = Window();
  ErrorBoxReader reader;
  int previews = 0;
  DialogWatcher<QPrintPreviewDialog> watcher([&](QPrintPreviewDialog* dialog) {
    ++previews;
    dialog->reject();
  });
  // Three tables.
  QTest::mouseClick(Find<QPushButton>(w, "Button1"), Qt::LeftButton);
  ASSERT_TRUE(w.Busy());
  QTest::mouseClick(Find<QPushButton>(w, "BPreview"), Qt::LeftButton);
  EXPECT_EQ(reader.seen.count, 1);
  EXPECT_EQ(reader.seen.text, "Printing in progress.");
  EXPECT_EQ(reader.seen.title, "Ostrana Printer");
  if (w.Busy()) {
    ASSERT_TRUE(testing::WaitForTheEnd(SessionOf(w.Printing())).report);
  }
  EXPECT_EQ(previews, 0);
  EXPECT_EQ(testing::PdfPageCount(SetupFile()), 3);
}

// A printer failure while the preview prints reaches the application's error box; the preview
// stays open, still shows the job, and its print button can be pressed again.
TEST_F(PreviewTest, AFailureWhilePrintingFromThePreviewIsShownInTheErrorBox) {
  PrinterChoice missing;
  missing.pdfFile = QDir(dir_.filePath("missing")).filePath("cards.pdf");
  SessionOf(Window().Printing()).Choose(missing);
  ErrorBoxReader reader;
  int pagesAfter = 0;
  bool printable = false;
  const int opened = WithPreview([&](QPrintPreviewDialog* dialog) {
    QAction* print = PrintButton(dialog);
    ASSERT_NE(print, nullptr);
    print->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return reader.seen.count == 1 && !Window().Busy(); }));
    EXPECT_TRUE(dialog->isVisible());
    PreviewOf(dialog)->updatePreview();
    pagesAfter = PreviewOf(dialog)->pageCount();
    printable = print->isEnabled();
  });
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(reader.seen.count, 1);
  const QString folder = QDir(dir_.filePath("missing")).path();
  EXPECT_EQ(reader.seen.text, "Cannot write \"" + folder + "/cards.pdf\": the folder \"" + folder +
                                  "\" does not exist.");
  EXPECT_EQ(reader.seen.title, "Ostrana Printer");
  EXPECT_EQ(pagesAfter, 3);  // the Mitchell page in front, three tables
  EXPECT_TRUE(printable);
}

// Without a printer chosen the preview is of the system's default printer; with no print server
// running, and so no printer, it still shows the cards, on the page Qt's PDF printer has.
TEST_F(WindowTest, WithoutAPrinterThePreviewShowsTheCardsOnADefaultPage) {
  ASSERT_FALSE(SessionOf(Window().Printing()).Choice());
  ErrorBoxReader reader;
  int pages = -1;
  QPageSize::PageSizeId paper = QPageSize::Custom;
  {
    DialogWatcher<QPrintPreviewDialog> watcher([&](QPrintPreviewDialog* dialog) {
      pages = PreviewOf(dialog)->pageCount();
      paper = dialog->printer()->pageLayout().pageSize().id();
      dialog->reject();
    });
    QTest::mouseClick(Find<QPushButton>(Window(), "BPreview"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pages >= 0; }, 30000));
  }
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(paper, QPageSize::A4);
  EXPECT_EQ(reader.seen.count, 0) << reader.seen.text.toStdString();
}

}  // namespace
}  // namespace ostrana
