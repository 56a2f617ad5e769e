// The Mitchell page's "Print Guides", with its boards per round and its even-table form, placed in
// a row of its own under the page's cards controls: no control of the page moves; the guides of
// the skip and of the relay Mitchell print into a PDF file read back with poppler-utils, every
// move worked out here from the movement's published rule; two tables have no movement; and the
// row keeps the window's keyboard rules.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "support/pdf_guides.h"
#include "support/pdf_reader.h"
#include "window/main_window.h"
#include "window/radio_group.h"
#include "window/section_edit.h"
#include "window/spin_edit.h"
#include "window_fixture.h"

namespace ostrana {
namespace {

// The Mitchell page's items: "2", "8", "14", "3", "9", "15", "4", "10", ...
constexpr int kTwoTables = 0;
constexpr int kThreeTables = 3;
constexpr int kFourTables = 6;
constexpr int kTenTables = 7;
constexpr int kSeventeenTables = 11;
constexpr int kEighteenTables = 14;

class MitchellGuidesTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    WindowTest::SetUp();
    UsePdfFile(Printed());
    ShowPage(1);
  }
  QString Printed() const { return dir_.filePath("guides.pdf"); }

  // The guide cards of a two-winner section read back, by the pair and line their headings name
  // ("1 E/W").
  QMap<QString, QStringList> GuideCards() const {
    return testing::PdfGuideCardsByName(testing::PdfPageTexts(Printed()).mid(1));
  }

  QTemporaryDir dir_;
};

TEST_F(MitchellGuidesTest, TheRowStandsUnderThePagesControlsAndMovesNone) {
  MainWindow& w = Window();
  auto* mitchellSet = Find<QPushButton>(w, "Button1");
  auto* mitchellBoards = Find<SpinEdit>(w, "NMBds");
  auto* even = Find<RadioGroup>(w, "RGEven");
  auto* mitchellGuides = Find<QPushButton>(w, "BMitchellGuides");
  auto* mitchellPage = Find<QWidget>(w, "TabSheet2");
  auto* mitchellBoardsLabel = Find<QLabel>(w, "LMBds");
  // Every control of the page where the design puts it, and the strip below the pages in its
  // place under them.
  struct Place {
    QWidget* widget;
    QRect design;
  };
  for (const Place& p : {Place{Find<QPushButton>(w, "BOneCard"), {490, 19, 218, 51}},
                         Place{Find<RadioGroup>(w, "RGNTab"), {86, 77, 597, 155}},
                         Place{mitchellSet, {490, 240, 218, 50}},
                         Place{Find<SectionEdit>(w, "ESec"), {144, 258, 78, 34}},
                         Place{Find<QPushButton>(w, "BPSet"), {552, 420, 161, 26}},
                         Place{Find<QPushButton>(w, "BPreview"), {385, 420, 161, 26}},
                         Place{Find<RadioGroup>(w, "STab"), {118, 92, 536, 114}},
                         Place{Find<SpinEdit>(w, "NRnds"), {192, 216, 49, 35}},
                         Place{Find<SpinEdit>(w, "NBds"), {470, 216, 50, 35}},
                         Place{Find<QPushButton>(w, "Done"), {538, 240, 171, 50}},
                         Place{Find<QPushButton>(w, "BGuides"), {490, 19, 218, 51}}}) {
    SCOPED_TRACE(p.widget->objectName().toStdString());
    EXPECT_EQ(p.widget->geometry(),
              QRect(Scaled(w, p.design.x()), Scaled(w, p.design.y()), Scaled(w, p.design.width()),
                    Scaled(w, p.design.height())));
  }
  struct Label {
    QLabel* label;
    QPoint design;
  };
  for (const Label& l :
       {Label{Find<QLabel>(w, "Label2"), {10, 10}}, Label{Find<QLabel>(w, "Label1"), {48, 263}},
        Label{Find<QLabel>(w, "LNCards"), {288, 259}}, Label{Find<QLabel>(w, "Label3"), {10, 10}},
        Label{Find<QLabel>(w, "TotalB"), {139, 264}}}) {
    SCOPED_TRACE(l.label->objectName().toStdString());
    EXPECT_EQ(l.label->pos(), QPoint(Scaled(w, l.design.x()), Scaled(w, l.design.y())));
  }

  // The new row: the boards, the form, and the button under "Print Set", in its font.
  struct New {
    QWidget* widget;
    const char* name;
    QRect design;
    int fontPixels;
  };
  for (const New& n : {New{mitchellBoards, "NMBds", {228, 313, 50, 35}, 20},
                       New{even, "RGEven", {292, 296, 196, 62}, 20},
                       New{mitchellGuides, "BMitchellGuides", {490, 304, 218, 50}, 28}}) {
    SCOPED_TRACE(n.name);
    EXPECT_EQ(n.widget->objectName(), n.name);
    EXPECT_EQ(n.widget->parentWidget(), mitchellPage);
    EXPECT_EQ(n.widget->geometry(),
              QRect(Scaled(w, n.design.x()), Scaled(w, n.design.y()), Scaled(w, n.design.width()),
                    Scaled(w, n.design.height())));
    EXPECT_EQ(n.widget->font().family(), "Arial");
    EXPECT_EQ(n.widget->font().pixelSize(), Scaled(w, n.fontPixels));
    EXPECT_TRUE(n.widget->font().bold());
  }
  EXPECT_EQ(mitchellBoardsLabel->pos(), QPoint(Scaled(w, 48), Scaled(w, 317)));
  EXPECT_EQ(mitchellBoardsLabel->text(), "Boards Per Round");
  EXPECT_EQ(mitchellBoardsLabel->buddy(), mitchellBoards->Editor());
  EXPECT_EQ(mitchellGuides->text(), "Print Guides");
  EXPECT_EQ(mitchellGuides->font(), mitchellSet->font());
  EXPECT_EQ(mitchellGuides->x(), mitchellSet->x());
  EXPECT_FALSE(mitchellGuides->autoDefault());
  EXPECT_EQ(mitchellBoards->Value(), 3);
  EXPECT_EQ(mitchellBoards->MinValue(), 1);
  EXPECT_EQ(mitchellBoards->MaxValue(), 10);
  EXPECT_EQ(even->title(), "Even Tables");
  EXPECT_EQ(even->Item(0), "Skip");
  EXPECT_EQ(even->Item(1), "Relay");
  EXPECT_EQ(even->ItemIndex(), 0);

  // Inside the page, nothing covering anything else, no caption cut.
  const QRect page = mitchellPage->rect();
  const QList<QWidget*> children = mitchellPage->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* a : children) {
    EXPECT_TRUE(page.contains(a->geometry())) << a->objectName().toStdString();
    for (QWidget* b : children) {
      if (a != b) {
        EXPECT_FALSE(a->geometry().intersects(b->geometry()))
            << a->objectName().toStdString() << " and " << b->objectName().toStdString();
      }
    }
  }
  EXPECT_GE(mitchellBoardsLabel->width(), mitchellBoardsLabel->sizeHint().width());
  EXPECT_GE(mitchellGuides->width(),
            mitchellGuides->fontMetrics().horizontalAdvance(mitchellGuides->text()));
  EXPECT_GE(even->width(), even->sizeHint().width());
  EXPECT_GE(even->height(), even->sizeHint().height());

  // Assistive technology reads each by its caption.
  struct Read {
    QWidget* widget;
    const char* name;
  };
  for (const Read& r :
       {Read{mitchellGuides, "Print Guides"}, Read{mitchellBoards, "Boards Per Round"},
        Read{mitchellBoards->Editor(), "Boards Per Round"}, Read{even, "Even Tables"},
        Read{even->ItemWidget(0), "Skip"}, Read{even->ItemWidget(1), "Relay"}}) {
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(r.widget);
    ASSERT_NE(shown, nullptr) << r.name;
    EXPECT_EQ(shown->text(QAccessible::Name), r.name);
  }
}

// Skip or relay is asked only of an even number of tables; two have no Mitchell movement.
TEST_F(MitchellGuidesTest, TheEvenTableFormIsAChoiceForAnEvenNumberOfTablesAlone) {
  MainWindow& w = Window();
  EXPECT_FALSE(Find<RadioGroup>(w, "RGEven")->isEnabled());  // 3 tables at start
  const struct {
    int item;
    bool even;
  } cases[] = {{kFourTables, true}, {kThreeTables, false},   {kTenTables, true},
               {kTwoTables, false}, {kEighteenTables, true}, {kSeventeenTables, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    ClickItem(Find<RadioGroup>(w, "RGNTab"), c.item);
    EXPECT_EQ(Find<RadioGroup>(w, "RGEven")->isEnabled(), c.even);
  }
}

// The whole movement of 10 tables in two boards a round, E/W pair 1's card walked here by the
// Mitchell's rule: the E/W pairs go up a table a round, the boards down one (at table t in round
// r, set t + r - 1); with a skip, the E/W pairs go up two tables after round 5 and play 9 rounds;
// with the relay, tables 1 and 10 share a set, the set between tables 5 and 6 rests on the stand
// (so set p + r at place p: tables 1 to 5 are places 0 to 4, 6 to 9 are 6 to 9, 10 is 0), and
// they play 10 rounds, the set of tables 1 and 10 a relay.
TEST_F(MitchellGuidesTest, PrintsTheSkipAndTheRelayMitchellOfThePage) {
  MainWindow& w = Window();
  const struct {
    const char* name;
    int form;  // the even-table item
    const char* section;
    QStringList rows;  // E/W pair 1's card: round, table, seat, against, boards
    const char* title;
  } cases[] = {
      {"skip",
       0,
       "",
       {"1 1 E/W 1 N/S 1-2", "2 2 E/W 2 N/S 5-6", "3 3 E/W 3 N/S 9-10", "4 4 E/W 4 N/S 13-14",
        "5 5 E/W 5 N/S 17-18", "6 7 E/W 7 N/S 3-4", "7 8 E/W 8 N/S 7-8", "8 9 E/W 9 N/S 11-12",
        "9 10 E/W 10 N/S 15-16"},
       "10 Table Mitchell Movement"},
      {"relay",
       1,
       "b",
       {"1 1 E/W 1 N/S 1-2 Relay", "2 2 E/W 2 N/S 5-6", "3 3 E/W 3 N/S 9-10", "4 4 E/W 4 N/S 13-14",
        "5 5 E/W 5 N/S 17-18", "6 6 E/W 6 N/S 3-4", "7 7 E/W 7 N/S 7-8", "8 8 E/W 8 N/S 11-12",
        "9 9 E/W 9 N/S 15-16", "10 10 E/W 10 N/S 19-20 Relay"},
       "10 Table Mitchell Movement, Section B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClickItem(Find<RadioGroup>(w, "RGNTab"), kTenTables);
    ClickItem(Find<RadioGroup>(w, "RGEven"), c.form);
    TypeOver(Find<SectionEdit>(w, "ESec"), c.section);
    TypeOver(Find<SpinEdit>(w, "NMBds")->Editor(), "2");
    const testing::SessionOutcome outcome = ClickAndWait(Find<QPushButton>(w, "BMitchellGuides"));
    ASSERT_TRUE(outcome.report) << outcome.failure.value_or("no end").toStdString();
    EXPECT_EQ(outcome.report->what, JobPages::Guides);
    const QStringList pages = testing::PdfPageTexts(Printed());
    ASSERT_EQ(outcome.report->pages, pages.size());
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].simplified().contains(c.title)) << pages[0].toStdString();
    const QMap<QString, QStringList> cards = GuideCards();
    QStringList expected;
    for (int pair = 1; pair <= 10; ++pair) {
      expected << QStringLiteral("%1 E/W").arg(pair) << QStringLiteral("%1 N/S").arg(pair);
    }
    QStringList read = cards.keys();
    read.sort();
    expected.sort();
    EXPECT_EQ(read, expected);
    // Its rows, those of a round: its round, table and seat.
    static const QRegularExpression round(QStringLiteral("^\\d+ \\d+ (N/S|E/W) "));
    const QStringList rows = cards.value("1 E/W").filter(round);
    EXPECT_EQ(rows.join('\n').toStdString(), c.rows.join('\n').toStdString());
    // The preview of the guides shows as many pages.
    int shown = -1;
    {
      DialogWatcher<QPrintPreviewDialog> watcher([&](QPrintPreviewDialog* dialog) {
        shown = dialog->findChild<QPrintPreviewWidget*>()->pageCount();
        dialog->reject();
      });
      QTest::mouseClick(Find<QPushButton>(w, "BPreviewGuides"), Qt::LeftButton);
      EXPECT_TRUE(QTest::qWaitFor(
          [&] { return shown >= 0 && !w.Busy() && QApplication::activeModalWidget() == nullptr; }));
    }
    EXPECT_EQ(shown, pages.size());
  }
}

// A boards field being typed into is clamped before the job starts, as the other fields are.
TEST_F(MitchellGuidesTest, ABoardsFieldBeingEditedIsClampedBeforeTheGuidesPrint) {
  MainWindow& w = Window();
  auto* mitchellBoards = Find<SpinEdit>(w, "NMBds");
  TypeOver(mitchellBoards->Editor(), "15");
  ASSERT_TRUE(ClickAndWait(Find<QPushButton>(w, "BMitchellGuides")).report);
  EXPECT_EQ(mitchellBoards->Text(), "10");
  // 3 tables: E/W pair 1 at table 1 in round 1, on set 1 of ten boards.
  EXPECT_TRUE(GuideCards().value("1 E/W").contains("1 1 E/W 1 N/S 1-10"))
      << GuideCards().value("1 E/W").join('\n').toStdString();
}

// Two tables: the error box says why, and nothing is printed; the window stays usable.
TEST_F(MitchellGuidesTest, TwoTablesHaveNoMovementAndTheErrorBoxSaysSo) {
  MainWindow& w = Window();
  auto* mitchellTables = Find<RadioGroup>(w, "RGNTab");
  auto* mitchellGuides = Find<QPushButton>(w, "BMitchellGuides");
  ClickItem(mitchellTables, kTwoTables);
  for (QPushButton* button : {mitchellGuides, Find<QPushButton>(w, "BPreviewGuides")}) {
    SCOPED_TRACE(button->objectName().toStdString());
    ErrorBoxReader reader;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(reader.seen.count, 1);
    EXPECT_EQ(reader.seen.title, "Ostrana Printer");
    EXPECT_EQ(reader.seen.text, "There is no Mitchell movement for 2 tables: use 3 to 18 tables.");
    EXPECT_EQ(reader.seen.icon, QMessageBox::Critical);
    EXPECT_FALSE(w.Busy());
  }
  EXPECT_FALSE(QFileInfo::exists(Printed()));
  ClickItem(mitchellTables, kThreeTables);
  EXPECT_TRUE(ClickAndWait(mitchellGuides).report);
}

// The row in the page's keyboard order after "Print 1 Card": the boards, the form as one stop
// (its selected item), the button. The arrows choose the form; Tab and Shift+Tab land on it.
TEST_F(MitchellGuidesTest, TheFormIsOneTabStopOnItsSelectedItem) {
  MainWindow& w = Window();
  auto* mitchellTables = Find<RadioGroup>(w, "RGNTab");
  auto* oneCard = Find<QPushButton>(w, "BOneCard");
  auto* mitchellBoards = Find<SpinEdit>(w, "NMBds");
  auto* even = Find<RadioGroup>(w, "RGEven");
  auto* mitchellGuides = Find<QPushButton>(w, "BMitchellGuides");
  ClickItem(mitchellTables, kTenTables);
  oneCard->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(oneCard, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), mitchellBoards->Editor());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), even->ItemWidget(0));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(even->ItemIndex(), 1);
  EXPECT_EQ(QApplication::focusWidget(), even->ItemWidget(1));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), mitchellGuides);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), even->ItemWidget(1));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), mitchellBoards->Editor());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), even->ItemWidget(1)) << "the selected item";
  EXPECT_EQ(even->ItemWidget(0)->focusPolicy(), Qt::ClickFocus);
  // With an odd number of tables the form is skipped.
  ClickItem(mitchellTables, kThreeTables);
  mitchellBoards->Editor()->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(mitchellBoards->Editor(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), mitchellGuides);
}

}  // namespace
}  // namespace ostrana
