#include "window/radio_group.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <map>
#include <memory>
#include <ostream>

#include "widget_fixture.h"

namespace ostrana {
namespace {

const QString kHalf(QChar(0xBD));

// The window's two groups, with the sizes the window gives them at 120 dpi.
struct GroupDesign {
  const char* name;
  QString caption;
  QStringList items;
  int columns;
  int itemIndex;
  QSize size;
  QList<QStringList> rows;  // the captions as they read row by row, left to right
};

const GroupDesign kSTab{
    "STab",
    "Number of Tables",
    {"2", "2" + kHalf, "3", "3" + kHalf, "4", "4" + kHalf, "5", "5" + kHalf, "6", "6" + kHalf, "7"},
    7,
    0,
    QSize(536, 114),
    {{"2", "3", "4", "5", "6", "7"},
     {"2" + kHalf, "3" + kHalf, "4" + kHalf, "5" + kHalf, "6" + kHalf}},
};

const GroupDesign kRGNTab{
    "RGNTab",
    " Number of Tables   ",
    {"2", "8", "14", "3", "9", "15", "4", "10", "16", "5", "11", "17", "6", "12", "18", "7", "13"},
    6,
    3,
    QSize(597, 155),
    {{"2", "3", "4", "5", "6", "7"},
     {"8", "9", "10", "11", "12", "13"},
     {"14", "15", "16", "17", "18"}},
};

std::unique_ptr<RadioGroup> Make(const GroupDesign& d) {
  return std::make_unique<RadioGroup>(d.caption, d.items, d.columns, d.itemIndex);
}

struct LayoutCase {
  const GroupDesign* design;
  double scale;     // the screen's resolution over the design's 120 dpi
  bool windowFont;  // the window's Arial 20 px bold, set after the group has its size
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.design->name << " at " << qRound(c.scale * 120) << " dpi"
      << (c.windowFont ? ", Arial 20 px bold" : "");
}

class RadioGroupLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RadioGroupLayout, ItemsFillEvenColumnsFromTheLeft) {
  const GroupDesign& d = *GetParam().design;
  const QSize size(qRound(d.size.width() * GetParam().scale),
                   qRound(d.size.height() * GetParam().scale));
  auto group = Make(d);
  group->resize(size);
  group->show();
  if (GetParam().windowFont) {
    QFont font("Arial");
    font.setPixelSize(qRound(20 * GetParam().scale));
    font.setBold(true);
    group->setFont(font);
  }
  ASSERT_EQ(group->Count(), d.items.size());

  const int n = static_cast<int>(d.items.size());
  const int rows = (n + d.columns - 1) / d.columns;
  const QRect area = group->contentsRect();
  std::map<int, int> columnLeft;  // column -> left edge
  std::map<int, int> rowTop;      // row -> top edge
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    const QRect r = group->ItemWidget(i)->geometry();
    EXPECT_EQ(group->Item(i), d.items[i]);
    EXPECT_TRUE(area.contains(r)) << "item outside the area under the caption";
    EXPECT_GE(r.height(), group->ItemWidget(i)->sizeHint().height()) << "item squeezed";
    const auto [c, placed] = columnLeft.emplace(i / rows, r.left());
    EXPECT_EQ(c->second, r.left()) << "column not aligned";
    const auto [t, placedRow] = rowTop.emplace(i % rows, r.top());
    EXPECT_EQ(t->second, r.top()) << "row not aligned";
  }
  // Columns left to right at an even pitch, rows top to bottom at an even pitch, each item as
  // wide and high as the pitch, the c columns (empty ones too) and the rows filling the area
  // with equal margins at both sides.
  ASSERT_EQ(static_cast<int>(rowTop.size()), rows);
  ASSERT_GE(columnLeft.size(), 2u);
  const int lastColumn = columnLeft.rbegin()->first;
  const double columnPitch =
      static_cast<double>(columnLeft.at(lastColumn) - columnLeft.at(0)) / lastColumn;
  const double rowPitch = rows > 1
                              ? static_cast<double>(rowTop.at(rows - 1) - rowTop.at(0)) / (rows - 1)
                              : group->ItemWidget(0)->height();
  for (const auto& [column, left] : columnLeft) {
    EXPECT_NEAR(left, columnLeft.at(0) + column * columnPitch, 1) << "column " << column;
  }
  for (const auto& [row, top] : rowTop) {
    EXPECT_NEAR(top, rowTop.at(0) + row * rowPitch, 1) << "row " << row;
  }
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(group->ItemWidget(i)->width(), columnPitch, 1) << i;
    EXPECT_NEAR(group->ItemWidget(i)->height(), rowPitch, 1) << i;
  }
  const double leftMargin = columnLeft.at(0) - area.left();
  const double rightMargin = area.right() + 1 - (columnLeft.at(0) + d.columns * columnPitch);
  EXPECT_NEAR(leftMargin, rightMargin, 2);
  EXPECT_LT(leftMargin, columnPitch / 4);
  EXPECT_NEAR(rowTop.at(0) - area.top(), area.bottom() + 1 - (rowTop.at(0) + rows * rowPitch), 1);
  // No two items overlap.
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      EXPECT_FALSE(group->ItemWidget(i)->geometry().intersects(group->ItemWidget(j)->geometry()))
          << i << " and " << j;
    }
  }
  // Read on screen row by row, left to right.
  for (int row = 0; row < rows; ++row) {
    std::map<int, QString> byX;
    for (int i = 0; i < n; ++i) {
      if (group->ItemWidget(i)->geometry().top() == rowTop.at(row)) {
        byX[group->ItemWidget(i)->geometry().left()] = group->Item(i);
      }
    }
    QStringList read;
    for (const auto& [x, text] : byX) {
      read << text;
    }
    EXPECT_EQ(read, d.rows[row]) << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(
    WindowGroups, RadioGroupLayout,
    ::testing::Values(LayoutCase{&kSTab, 1.0, false}, LayoutCase{&kSTab, 1.0, true},
                      LayoutCase{&kSTab, 0.8, true}, LayoutCase{&kSTab, 1.5, true},
                      LayoutCase{&kRGNTab, 1.0, false}, LayoutCase{&kRGNTab, 1.0, true},
                      LayoutCase{&kRGNTab, 0.8, true}, LayoutCase{&kRGNTab, 1.5, true}),
    [](const auto& param) {
      return std::string(param.param.design->name) + "_" +
             std::to_string(qRound(param.param.scale * 120)) + "dpi" +
             (param.param.windowFont ? "_ArialBold" : "");
    });

// A shown, active group (RGNTab's design) with its Clicked signal counted.
class RadioGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    group_ = Make(kRGNTab);
    group_->resize(kRGNTab.size);
    group_->show();
    group_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(group_.get()));
    clicked_ = std::make_unique<QSignalSpy>(group_.get(), &RadioGroup::Clicked);
  }

  QWidget* Item(int index) const { return group_->ItemWidget(index); }

  std::unique_ptr<RadioGroup> group_;
  std::unique_ptr<QSignalSpy> clicked_;
};

struct ClickCase {
  const char* name;
  QList<int> clicks;  // items clicked in turn, at the point given
  QPoint (*where)(const QWidget*);
  int index;
  int fired;
};

QPoint Centre(const QWidget* w) {
  return w->rect().center();
}
QPoint NearRightEdge(const QWidget* w) {
  return QPoint(w->width() - 2, w->height() / 2);
}

TEST_F(RadioGroupTest, MouseClicksFireOnlyWhenTheSelectionMoves) {
  const ClickCase cases[] = {
      {"the selected item", {3}, Centre, 3, 0},
      {"another item", {0}, Centre, 0, 1},
      {"another item, then it again", {16, 16}, Centre, 16, 1},
      {"three different items", {0, 7, 3}, Centre, 3, 3},
      {"anywhere in the item's cell", {14}, NearRightEdge, 14, 1},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    group_->SetItemIndex(3);
    clicked_->clear();
    for (int item : c.clicks) {
      QTest::mouseClick(Item(item), Qt::LeftButton, Qt::NoModifier, c.where(Item(item)));
    }
    EXPECT_EQ(group_->ItemIndex(), c.index);
    EXPECT_EQ(clicked_->count(), c.fired);
  }
}

struct KeyCase {
  const char* name;
  int from;
  QList<Qt::Key> keys;
  int index;
  int fired;
};

TEST_F(RadioGroupTest, ArrowKeysMoveTheSelectionAndFireOncePerMove) {
  // RGNTab reads 2 3 4 5 6 7 / 8 9 10 11 12 13 / 14 15 16 17 18 on screen, items in the
  // order 2 8 14 3 9 15 ...: the arrows move on screen.
  const KeyCase cases[] = {
      {"down", 0, {Qt::Key_Down}, 1, 1},   {"down twice", 0, {Qt::Key_Down, Qt::Key_Down}, 2, 2},
      {"right", 0, {Qt::Key_Right}, 3, 1}, {"right then up", 4, {Qt::Key_Right, Qt::Key_Up}, 6, 2},
      {"left", 3, {Qt::Key_Left}, 0, 1},   {"space on the selected item", 3, {Qt::Key_Space}, 3, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    group_->SetItemIndex(c.from);
    Item(c.from)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Item(c.from)->hasFocus());
    clicked_->clear();
    for (Qt::Key key : c.keys) {
      QTest::keyClick(QApplication::focusWidget(), key);
    }
    EXPECT_EQ(group_->ItemIndex(), c.index);
    EXPECT_EQ(clicked_->count(), c.fired);
    EXPECT_TRUE(Item(c.index)->hasFocus());
  }
}

TEST_F(RadioGroupTest, AnArrowWithNothingThatWayLeavesExactlyOneItemSelected) {
  for (Qt::Key key : {Qt::Key_Up, Qt::Key_Left}) {
    group_->SetItemIndex(0);
    Item(0)->setFocus(Qt::TabFocusReason);
    clicked_->clear();
    QTest::keyClick(QApplication::focusWidget(), key);
    const int index = group_->ItemIndex();
    ASSERT_GE(index, 0);
    EXPECT_EQ(clicked_->count(), index == 0 ? 0 : 1);
    int checked = 0;
    for (int i = 0; i < group_->Count(); ++i) {
      checked += qobject_cast<QRadioButton*>(Item(i))->isChecked() ? 1 : 0;
    }
    EXPECT_EQ(checked, 1);
  }
}

TEST_F(RadioGroupTest, AssigningItemIndexSelectsWithoutFiring) {
  group_->SetItemIndex(14);
  EXPECT_EQ(group_->ItemIndex(), 14);
  EXPECT_EQ(group_->Item(group_->ItemIndex()), "18");
  group_->SetItemIndex(14);
  group_->SetItemIndex(0);
  EXPECT_EQ(group_->ItemIndex(), 0);
  // An index outside the items keeps the selection: one item stays selected.
  group_->SetItemIndex(-1);
  group_->SetItemIndex(17);
  EXPECT_EQ(group_->ItemIndex(), 0);
  EXPECT_EQ(clicked_->count(), 0);
}

// The group between two fields in a shown, active window, as the window places its groups.
class RadioGroupTabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window_);
    before_ = new QLineEdit(&window_);
    group_ = new RadioGroup(kRGNTab.caption, kRGNTab.items, kRGNTab.columns, kRGNTab.itemIndex,
                            &window_);
    group_->setMinimumSize(kRGNTab.size);
    after_ = new QLineEdit(&window_);
    layout->addWidget(before_);
    layout->addWidget(group_);
    layout->addWidget(after_);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    clicked_ = std::make_unique<QSignalSpy>(group_, &RadioGroup::Clicked);
  }

  // Tab from the field before the group, or Shift+Tab from the one after it.
  void TabIn(bool backwards) {
    QLineEdit* from = backwards ? after_ : before_;
    from->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(from->hasFocus());
    if (backwards) {
      QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
      QTest::keyClick(from, Qt::Key_Tab);
    }
  }

  QWidget window_;
  QLineEdit* before_ = nullptr;
  RadioGroup* group_ = nullptr;
  QLineEdit* after_ = nullptr;
  std::unique_ptr<QSignalSpy> clicked_;
};

// The group is one tab stop, its selected item, however the selection got there: from the design,
// assigned, clicked, or moved with the arrows after an earlier visit left the focus on another
// item. Space there selects nothing new; Tab leaves the group at once.
TEST_F(RadioGroupTabTest, TabAndShiftTabLandOnTheSelectedItemAndSpaceFiresNothing) {
  struct Case {
    const char* name;
    std::function<void()> select;
    int selected;
    int fired;  // by `select`
  };
  const Case cases[] = {
      {"the design's selection, 3", [] {}, 3, 0},
      {"assigned, 18 (the last row, middle column)", [&] { group_->SetItemIndex(14); }, 14, 0},
      {"assigned, 13 (the last item)", [&] { group_->SetItemIndex(16); }, 16, 0},
      {"clicked, 9", [&] { QTest::mouseClick(group_->ItemWidget(4), Qt::LeftButton); }, 4, 1},
      {"moved with an arrow from the focused 2",
       [&] {
         group_->SetItemIndex(0);
         group_->ItemWidget(0)->setFocus(Qt::TabFocusReason);
         QTest::keyClick(group_->ItemWidget(0), Qt::Key_Right);
       },
       3, 1},
      {"assigned while another item has the focus",
       [&] {
         group_->ItemWidget(5)->setFocus(Qt::TabFocusReason);
         group_->SetItemIndex(10);
       },
       10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    group_->SetItemIndex(kRGNTab.itemIndex);
    clicked_->clear();
    c.select();
    ASSERT_EQ(group_->ItemIndex(), c.selected);
    ASSERT_EQ(clicked_->count(), c.fired);
    for (bool backwards : {false, true}) {
      SCOPED_TRACE(backwards ? "Shift+Tab from after" : "Tab from before");
      TabIn(backwards);
      EXPECT_EQ(QApplication::focusWidget(), group_->ItemWidget(c.selected));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
      EXPECT_EQ(group_->ItemIndex(), c.selected);
      EXPECT_EQ(clicked_->count(), c.fired);
      if (backwards) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), before_) << "Shift+Tab leaves the group";
      } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), after_) << "Tab leaves the group";
      }
    }
  }
}

TEST(RadioGroupDesign, StartsWithTheDesignSelectionAndNeverWithout) {
  EXPECT_EQ(Make(kSTab)->ItemIndex(), 0);
  EXPECT_EQ(Make(kRGNTab)->ItemIndex(), 3);
  EXPECT_EQ(RadioGroup("x", {"a", "b"}, 1, 5).ItemIndex(), 1);
  EXPECT_EQ(RadioGroup("x", {"a", "b"}, 1, -1).ItemIndex(), 0);
}

TEST_F(RadioGroupTest, AssistiveTechnologyReadsTheCaptionItemsAndSelection) {
  QAccessibleInterface* group = QAccessible::queryAccessibleInterface(group_.get());
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->role(), QAccessible::Grouping);
  EXPECT_EQ(group->text(QAccessible::Name), "Number of Tables");
  ASSERT_EQ(group->childCount(), static_cast<int>(kRGNTab.items.size()));
  const auto checkedItems = [&] {
    QList<int> checked;
    for (int i = 0; i < group->childCount(); ++i) {
      if (group->child(i)->state().checked) {
        checked << i;
      }
    }
    return checked;
  };
  for (int i = 0; i < group->childCount(); ++i) {
    EXPECT_EQ(group->child(i)->role(), QAccessible::RadioButton);
    EXPECT_EQ(group->child(i)->text(QAccessible::Name), kRGNTab.items[i]);
  }
  EXPECT_EQ(checkedItems(), QList<int>{3});
  QTest::mouseClick(Item(15), Qt::LeftButton);
  EXPECT_EQ(checkedItems(), QList<int>{15});
  EXPECT_EQ(clicked_->count(), 1);
}

}  // namespace
}  // namespace ostrana
