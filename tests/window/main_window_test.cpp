// The main window driven as a user drives it: real widgets, mouse and key events, the real
// application object with its error box, printing through the window's own session into PDF
// files read back with poppler-utils.
#include "window/main_window.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "ostrana/program.h"
#include "printing/qt_printer.h"
#include "printing/recording_canvas.h"
#include "support/pdf_reader.h"
#include "window/application.h"
#include "window/radio_group.h"
#include "window/section_edit.h"
#include "window/spin_edit.h"
#include "window_fixture.h"

inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace ostrana {
namespace {

// The whole numbers standing alone in a page's text.
std::multiset<int> NumbersIn(const QString& text) {
  static const QRegularExpression number("\\b(\\d+)\\b");
  std::multiset<int> numbers;
  for (const QRegularExpressionMatch& m : number.globalMatch(text)) {
    numbers.insert(m.captured(1).toInt());
  }
  return numbers;
}

// The window printing into a PDF file in a folder of its own.
class PrintingWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    WindowTest::SetUp();
    UsePdfFile(Printed());
  }
  QString Printed() const { return dir_.filePath("cards.pdf"); }

  QTemporaryDir dir_;
};

QStringList Items(const RadioGroup* group) {
  QStringList items;
  for (int i = 0; i < group->Count(); ++i) {
    items << group->Item(i);
  }
  return items;
}

TEST_F(WindowTest, StartsWithTheDesignValuesAndNoHandlerRun) {
  MainWindow& w = Window();
  auto* pages = Find<QTabWidget>(w, "PageControl1");
  auto* howellPage = Find<QWidget>(w, "Howell");
  auto* mitchellPage = Find<QWidget>(w, "TabSheet2");
  auto* rounds = Find<SpinEdit>(w, "NRnds");
  auto* boards = Find<SpinEdit>(w, "NBds");
  auto* howellTables = Find<RadioGroup>(w, "STab");
  auto* mitchellTables = Find<RadioGroup>(w, "RGNTab");
  auto* setUp = Find<QPushButton>(w, "BPSet");
  auto* howellSet = Find<QPushButton>(w, "Done");
  auto* mitchellSet = Find<QPushButton>(w, "Button1");
  auto* oneCard = Find<QPushButton>(w, "BOneCard");
  EXPECT_EQ(w.windowTitle(), "Ostrana Generator");
  EXPECT_EQ(QApplication::applicationName(), "Ostrana Printer");
  EXPECT_EQ(QApplication::applicationDisplayName(), "Ostrana Printer");
  EXPECT_EQ(w.size(), QSize(Scaled(w, 725), Scaled(w, 486)));
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(205, 196, 253));

  ASSERT_EQ(pages->count(), 3);
  EXPECT_EQ(pages->tabText(0), "Howell");
  EXPECT_EQ(pages->widget(0), howellPage);
  EXPECT_EQ(pages->tabText(1), "Mitchell");
  EXPECT_EQ(pages->widget(1), mitchellPage);
  EXPECT_EQ(pages->tabText(2), "Movement");
  EXPECT_EQ(pages->widget(2), Find<QWidget>(w, "FilePage"));
  EXPECT_EQ(pages->currentWidget(), mitchellPage);
  // Every tab 80 design pixels wide, wider only where a caption needs more.
  const QTabBar* tabs = pages->tabBar();
  EXPECT_EQ(tabs->tabRect(0).width(), tabs->tabRect(1).width());
  EXPECT_EQ(tabs->tabRect(0).width(), tabs->tabRect(2).width());
  EXPECT_GE(tabs->tabRect(0).width(), Scaled(w, 80));
  EXPECT_LT(tabs->tabRect(0).width(), Scaled(w, 80) * 3 / 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)));
  }
  EXPECT_EQ(howellPage->palette().color(QPalette::Window), QColor(205, 196, 253));
  EXPECT_TRUE(howellPage->autoFillBackground());

  // FixNB has not run: its first run writes three blanks.
  EXPECT_EQ(Find<QLabel>(w, "TotalB")->text(), "24 Boards  2 Table Cards");
  EXPECT_EQ(Find<QLabel>(w, "LNCards")->text(), "3 Cards");
  EXPECT_EQ(Find<SectionEdit>(w, "ESec")->text(), "A");
  EXPECT_EQ(Find<QLabel>(w, "LRev")->text(), QStringLiteral("  Ostrana Rev ") + kProgramVersion);

  EXPECT_EQ(rounds->Value(), 3);
  EXPECT_EQ(rounds->MinValue(), 1);
  EXPECT_EQ(rounds->MaxValue(), 3);
  EXPECT_EQ(boards->Value(), 8);
  EXPECT_EQ(boards->MinValue(), 1);
  EXPECT_EQ(boards->MaxValue(), 10);

  EXPECT_EQ(howellTables->title(), "Number of Tables");
  EXPECT_EQ(Items(howellTables), QStringList({"2", "2\u00BD", "3", "3\u00BD", "4", "4\u00BD", "5",
                                              "5\u00BD", "6", "6\u00BD", "7"}));
  EXPECT_EQ(howellTables->ItemIndex(), 0);
  EXPECT_EQ(mitchellTables->title(), " Number of Tables   ");
  EXPECT_EQ(Items(mitchellTables), QStringList({"2", "8", "14", "3", "9", "15", "4", "10", "16",
                                                "5", "11", "17", "6", "12", "18", "7", "13"}));
  EXPECT_EQ(mitchellTables->ItemIndex(), 3);

  EXPECT_EQ(Find<QLabel>(w, "Label3")->text(), "Howell Movement");
  EXPECT_EQ(Find<QLabel>(w, "Label2")->text(), "Mitchell Movement");
  EXPECT_EQ(Find<QLabel>(w, "StaticText3")->text(), "Number of Rounds");
  EXPECT_EQ(Find<QLabel>(w, "StaticText2")->text(), "Boards Per Table");
  EXPECT_EQ(Find<QLabel>(w, "Label1")->text(), "Section");
  EXPECT_EQ(setUp->text(), "Set Up Printer");
  EXPECT_EQ(howellSet->text(), "Print Set");
  EXPECT_EQ(mitchellSet->text(), "Print Set");
  EXPECT_EQ(oneCard->text(), "Print 1 Card");
  EXPECT_EQ(howellSet->property("Tag").toInt(), 0);
  EXPECT_EQ(mitchellSet->property("Tag").toInt(), 1);
  EXPECT_EQ(oneCard->property("Tag").toInt(), 2);
  for (QPushButton* button : {setUp, howellSet, mitchellSet, oneCard}) {
    EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
  }
  EXPECT_FALSE(w.Busy());
  EXPECT_FALSE(SessionOf(w.Printing()).Choice().has_value());
}

// Assistive technology reads the window as an application window named by its caption, with its
// controls below it and the focus at start on "Set Up Printer".
TEST_F(WindowTest, AssistiveTechnologyReadsAnApplicationWindowNamedByItsCaption) {
  MainWindow& w = Window();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "Ostrana Generator");
  EXPECT_TRUE(window->state().active);
  QAccessibleInterface* button =
      QAccessible::queryAccessibleInterface(Find<QPushButton>(w, "BPSet"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->parent(), window);
  EXPECT_EQ(button->text(QAccessible::Name), "Set Up Printer");
  EXPECT_TRUE(button->state().focused);
  EXPECT_GE(window->indexOfChild(button), 0);
}

// Places and fonts from the 120-pixels-per-inch design, scaled to the screen.
TEST_F(WindowTest, PlacesAndFontsFollowTheDesignScaledToTheScreen) {
  MainWindow& w = Window();
  auto* setUp = Find<QPushButton>(w, "BPSet");
  auto* section = Find<SectionEdit>(w, "ESec");
  auto* howellTitle = Find<QLabel>(w, "Label3");
  auto* mitchellTitle = Find<QLabel>(w, "Label2");
  struct Place {
    QWidget* widget;
    QRect design;
    int fontPixels;
    bool bold;
  };
  const std::vector<Place> places{
      {setUp, {552, 420, 161, 26}, 15, true},
      {Find<RadioGroup>(w, "STab"), {118, 92, 536, 114}, 20, true},
      {Find<SpinEdit>(w, "NRnds"), {192, 216, 49, 35}, 20, true},
      {Find<SpinEdit>(w, "NBds"), {470, 216, 50, 35}, 20, true},
      {Find<QPushButton>(w, "Done"), {538, 240, 171, 50}, 28, true},
      {Find<QPushButton>(w, "BOneCard"), {490, 19, 218, 51}, 28, true},
      {Find<RadioGroup>(w, "RGNTab"), {86, 77, 597, 155}, 20, true},
      {Find<QPushButton>(w, "Button1"), {490, 240, 218, 50}, 28, true},
      {section, {144, 258, 78, 34}, 22, true},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.widget->objectName().toStdString());
    EXPECT_EQ(p.widget->geometry(),
              QRect(Scaled(w, p.design.x()), Scaled(w, p.design.y()), Scaled(w, p.design.width()),
                    Scaled(w, p.design.height())));
    EXPECT_EQ(p.widget->font().pixelSize(), Scaled(w, p.fontPixels));
    EXPECT_EQ(p.widget->font().bold(), p.bold);
  }
  struct LabelPlace {
    QLabel* label;
    QPoint design;
    int fontPixels;
    bool bold;
  };
  const std::vector<LabelPlace> labels{
      {howellTitle, {10, 10}, 47, true},
      {Find<QLabel>(w, "StaticText3"), {5, 220}, 20, true},
      {Find<QLabel>(w, "StaticText2"), {301, 220}, 20, true},
      {Find<QLabel>(w, "TotalB"), {139, 264}, 20, true},
      {mitchellTitle, {10, 10}, 47, true},
      {Find<QLabel>(w, "Label1"), {48, 263}, 22, true},
      {Find<QLabel>(w, "LNCards"), {288, 259}, 20, true},
  };
  for (const LabelPlace& p : labels) {
    SCOPED_TRACE(p.label->objectName().toStdString());
    EXPECT_EQ(p.label->pos(), QPoint(Scaled(w, p.design.x()), Scaled(w, p.design.y())));
    EXPECT_EQ(p.label->font().pixelSize(), Scaled(w, p.fontPixels));
    EXPECT_EQ(p.label->font().bold(), p.bold);
    EXPECT_GE(p.label->width(), p.label->sizeHint().width()) << "caption clipped";
  }
  EXPECT_EQ(howellTitle->font().family(), "Times New Roman");
  EXPECT_EQ(howellTitle->palette().color(QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(mitchellTitle->palette().color(QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(Find<QLabel>(w, "LRev")->font().pixelSize(), Scaled(w, 12));
  EXPECT_FALSE(Find<QLabel>(w, "LRev")->font().bold());
  EXPECT_EQ(section->palette().color(QPalette::Base), QColor(205, 196, 253));

  // The page control keeps to the top and the revision line to the bottom as the window grows.
  w.resize(Scaled(w, 900), Scaled(w, 560));
  EXPECT_EQ(Find<QTabWidget>(w, "PageControl1")->geometry(),
            QRect(0, 0, w.width(), Scaled(w, 400)));
  EXPECT_EQ(Find<QLabel>(w, "LRev")->geometry(),
            QRect(0, w.height() - Scaled(w, 15), w.width(), Scaled(w, 15)));
  EXPECT_EQ(setUp->pos(), QPoint(Scaled(w, 552), Scaled(w, 420)));
}

// The control a focused widget belongs to: a spin edit's editor or a group's item report the
// spin edit or the group.
QString ControlOf(QWidget* widget, const MainWindow& window) {
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (w == Find<QTabWidget>(window, "PageControl1")) {
      return "PageControl1";
    }
    if (!w->objectName().isEmpty() && w->objectName() != "qt_tabwidget_tabbar" &&
        w->objectName() != "qt_spinbox_lineedit") {
      return w->objectName();
    }
  }
  return "?";
}

// The focus starts on "Set Up Printer", the first control of the focus order, and Tab cycles from
// there through the page in front: first the Mitchell page, as at start, then the Howell page.
TEST_F(WindowTest, TheFocusStartsOnSetUpPrinterAndTabFollowsTheDesignOrderOnEachPage) {
  MainWindow& w = Window();
  auto* setUp = Find<QPushButton>(w, "BPSet");
  EXPECT_EQ(QApplication::focusWidget(), setUp)
      << "at start on " << ControlOf(QApplication::focusWidget(), w).toStdString();
  struct Case {
    int page;
    QStringList order;
  };
  for (const Case& c :
       {Case{1,
             {"BPSet", "PageControl1", "ESec", "Button1", "RGNTab", "BOneCard", "NMBds",
              "BMitchellGuides", "CBCardLanguage", "BPreviewGuides", "BPreview"}},
        Case{0,
             {"BPSet", "PageControl1", "NBds", "NRnds", "STab", "Done", "BGuides", "CBCardLanguage",
              "BPreviewGuides", "BPreview"}}}) {
    SCOPED_TRACE(c.page);
    Find<QTabWidget>(w, "PageControl1")->setCurrentIndex(c.page);
    ASSERT_EQ(QApplication::focusWidget(), setUp);
    QStringList seen{ControlOf(QApplication::focusWidget(), w)};
    for (int i = 0; i < c.order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen << ControlOf(QApplication::focusWidget(), w);
    }
    EXPECT_EQ(seen.join(", ").toStdString(),
              (c.order + QStringList{"BPSet"}).join(", ").toStdString());
    // Shift+Tab walks the same order backwards.
    QStringList back{ControlOf(QApplication::focusWidget(), w)};
    for (int i = 0; i < c.order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      back.prepend(ControlOf(QApplication::focusWidget(), w));
    }
    EXPECT_EQ(back.join(", ").toStdString(), seen.join(", ").toStdString());
  }
}

struct HowellRow {
  int item;
  int rounds;
  int maxRounds;
  int boards;
  const char* total;
};

void PrintTo(const HowellRow& row, std::ostream* out) {
  *out << "item " << row.item;
}

class HowellItemTest : public WindowTest, public ::testing::WithParamInterface<HowellRow> {};

TEST_P(HowellItemTest, ChoosingAnItemSetsItsDefaultsAndTheTotal) {
  const HowellRow& row = GetParam();
  MainWindow& w = Window();
  auto* howellTables = Find<RadioGroup>(w, "STab");
  ShowPage(0);
  // From the far end of the list, so that every row is a change and the bound must move.
  ClickItem(howellTables, row.item == 10 ? 0 : 10);
  ClickItem(howellTables, row.item);
  ASSERT_EQ(howellTables->ItemIndex(), row.item);
  EXPECT_EQ(Find<SpinEdit>(w, "NRnds")->Value(), row.rounds);
  EXPECT_EQ(Find<SpinEdit>(w, "NRnds")->MinValue(), 1);
  EXPECT_EQ(Find<SpinEdit>(w, "NRnds")->MaxValue(), row.maxRounds);
  EXPECT_EQ(Find<SpinEdit>(w, "NBds")->Value(), row.boards);
  EXPECT_EQ(Find<SpinEdit>(w, "NBds")->MinValue(), 1);
  EXPECT_EQ(Find<SpinEdit>(w, "NBds")->MaxValue(), 10);
  EXPECT_EQ(Find<QLabel>(w, "TotalB")->text(), row.total);
}

INSTANTIATE_TEST_SUITE_P(EveryItem, HowellItemTest,
                         ::testing::Values(HowellRow{0, 3, 3, 8, "24 Boards   2 Table Cards"},
                                           HowellRow{1, 5, 5, 6, "24 Boards   3 Table Cards"},
                                           HowellRow{2, 5, 5, 5, "25 Boards   3 Table Cards"},
                                           HowellRow{3, 7, 7, 4, "24 Boards   4 Table Cards"},
                                           HowellRow{4, 7, 7, 4, "28 Boards   4 Table Cards"},
                                           HowellRow{5, 9, 9, 3, "24 Boards   5 Table Cards"},
                                           HowellRow{6, 9, 9, 3, "27 Boards   5 Table Cards"},
                                           HowellRow{7, 9, 11, 3, "24 Boards   6 Table Cards"},
                                           HowellRow{8, 9, 11, 3, "27 Boards   6 Table Cards"},
                                           HowellRow{9, 13, 13, 2, "24 Boards   7 Table Cards"},
                                           HowellRow{10, 13, 13, 2, "26 Boards   7 Table Cards"}),
                         [](const ::testing::TestParamInfo<HowellRow>& row) {
                           return "Item" + std::to_string(row.param.item);
                         });

TEST_F(WindowTest, FromTwoAndAHalfTheRoundsDefaultIsNotClampedToTheOldBound) {
  MainWindow& w = Window();
  auto* howellTables = Find<RadioGroup>(w, "STab");
  ShowPage(0);
  ClickItem(howellTables, 1);  // "2½": 5 rounds, above "2"'s bound of 3
  EXPECT_EQ(Find<SpinEdit>(w, "NRnds")->MaxValue(), 5);
  EXPECT_EQ(Find<SpinEdit>(w, "NRnds")->Value(), 5);
  ClickItem(howellTables, 10);  // "7": 13 rounds, bound 13
  EXPECT_EQ(Find<SpinEdit>(w, "NRnds")->MaxValue(), 13);
  EXPECT_EQ(Find<SpinEdit>(w, "NRnds")->Value(), 13);
  ClickItem(howellTables, 0);  // back to "2": the bound drops to 3 and the value with it
  EXPECT_EQ(Find<SpinEdit>(w, "NRnds")->MaxValue(), 3);
  EXPECT_EQ(Find<SpinEdit>(w, "NRnds")->Value(), 3);
  EXPECT_EQ(Find<QLabel>(w, "TotalB")->text(), "24 Boards   2 Table Cards");
}

TEST_F(WindowTest, TheTotalFollowsTypedRoundsUntilTheFieldIsLeft) {
  MainWindow& w = Window();
  auto* rounds = Find<SpinEdit>(w, "NRnds");
  auto* total = Find<QLabel>(w, "TotalB");
  ShowPage(0);
  ClickItem(Find<RadioGroup>(w, "STab"), 7);  // "5½": bound 11
  TypeOver(rounds->Editor(), "15");
  EXPECT_EQ(rounds->Value(), 15);
  EXPECT_EQ(total->text(), "42 Boards   6 Table Cards");
  LeaveField(rounds->Editor());
  EXPECT_EQ(rounds->Text(), "11");
  EXPECT_EQ(total->text(), "30 Boards   6 Table Cards");
}

TEST_F(WindowTest, AnEmptiedBoardsFieldReadsAsOne) {
  MainWindow& w = Window();
  auto* boards = Find<SpinEdit>(w, "NBds");
  ShowPage(0);
  TypeOver(boards->Editor(), "");
  EXPECT_EQ(boards->Text(), "");
  EXPECT_EQ(boards->Value(), 1);
  EXPECT_EQ(Find<QLabel>(w, "TotalB")->text(), "3 Boards   2 Table Cards");
}

TEST_F(WindowTest, TheTotalOfHugeTypedValuesIsWrittenWithoutOverflow) {
  MainWindow& w = Window();
  auto* total = Find<QLabel>(w, "TotalB");
  ShowPage(0);
  ClickItem(Find<RadioGroup>(w, "STab"),
            1);  // "2½": 5 rounds of 6 boards, one round less is counted
  TypeOver(Find<SpinEdit>(w, "NBds")->Editor(), "2147483647");
  EXPECT_EQ(total->text(), "8589934588 Boards   3 Table Cards");
  TypeOver(Find<SpinEdit>(w, "NRnds")->Editor(), "-2147483648");  // NBds, left, is back to 10
  EXPECT_EQ(total->text(), "-21474836490 Boards   3 Table Cards");
}

TEST_F(WindowTest, ChoosingTheSelectedItemAgainRunsNothing) {
  MainWindow& w = Window();
  auto* howellTables = Find<RadioGroup>(w, "STab");
  auto* total = Find<QLabel>(w, "TotalB");
  auto* mitchellTables = Find<RadioGroup>(w, "RGNTab");
  ShowPage(0);
  ClickItem(howellTables, 0);  // "2" is selected at start
  EXPECT_EQ(total->text(), "24 Boards  2 Table Cards");
  TypeOver(Find<SpinEdit>(w, "NBds")->Editor(), "5");
  LeaveField(Find<SpinEdit>(w, "NBds")->Editor());
  ASSERT_EQ(total->text(), "15 Boards   2 Table Cards");
  ClickItem(howellTables, 0);  // STabClick would put back 8 boards
  EXPECT_EQ(Find<SpinEdit>(w, "NBds")->Value(), 5);
  EXPECT_EQ(total->text(), "15 Boards   2 Table Cards");

  ShowPage(1);
  ClickItem(mitchellTables, 3);
  EXPECT_EQ(Find<QLabel>(w, "LNCards")->text(), "3 Cards");
  EXPECT_EQ(mitchellTables->ItemIndex(), 3);
}

TEST_F(WindowTest, ChoosingAMitchellItemShowsItsCardCount) {
  MainWindow& w = Window();
  auto* mitchellTables = Find<RadioGroup>(w, "RGNTab");
  struct Choice {
    int item;
    const char* cards;
  };
  for (const Choice& c : {Choice{14, "18 Cards"}, Choice{0, "2 Cards"}, Choice{16, "13 Cards"},
                          Choice{5, "15 Cards"}}) {
    ClickItem(mitchellTables, c.item);
    EXPECT_EQ(mitchellTables->ItemIndex(), c.item);
    EXPECT_EQ(Find<QLabel>(w, "LNCards")->text(), c.cards);
  }
  ClickItem(mitchellTables, 14);
  EXPECT_EQ(Find<QLabel>(w, "LNCards")->text(), "18 Cards");
  EXPECT_GE(Find<QLabel>(w, "LNCards")->width(), Find<QLabel>(w, "LNCards")->sizeHint().width());
}

TEST_F(PrintingWindowTest, SectionLettersBecomeCapitalsAndStopAtThree) {
  MainWindow& w = Window();
  auto* section = Find<SectionEdit>(w, "ESec");
  TypeOver(section, "ab");
  EXPECT_EQ(section->text(), "AB");
  QTest::keyClicks(section, "cd");
  EXPECT_EQ(section->text(), "ABC");
  // What a press prints: the three letters on each of the 3 tables' cards.
  ASSERT_TRUE(ClickAndWait(Find<QPushButton>(w, "Button1")).report);
  const QStringList pages = testing::PdfPageTexts(Printed());
  ASSERT_EQ(pages.size(), 3);
  for (const QString& page : pages) {
    EXPECT_TRUE(page.contains("ABC")) << page.toStdString();
  }
}

// Tab into a table-count group from the control before it, or Shift+Tab from the one after it,
// lands on the selected item, whichever it is; Space there runs no handler, so the Howell rounds
// and boards typed before are kept. Each case enters the group for the first time.
struct GroupTabCase {
  const char* name;
  int page;
  int choose;  // the item clicked first; -1 keeps the design's selection
  int selected;
  const char* rounds;  // typed into the Howell fields after choosing
  const char* boards;
  const char* label;  // TotalB or LNCards, as it reads once the values are set
};

void PrintTo(const GroupTabCase& c, std::ostream* out) {
  *out << c.name;
}

class GroupTabTest : public WindowTest,
                     public ::testing::WithParamInterface<std::tuple<GroupTabCase, bool>> {};

TEST_P(GroupTabTest, TabAndShiftTabLandOnTheSelectedItemWhereSpaceRunsNothing) {
  const auto& [c, backwards] = GetParam();
  MainWindow& w = Window();
  const bool howell = c.page == 0;
  RadioGroup* group = howell ? Find<RadioGroup>(w, "STab") : Find<RadioGroup>(w, "RGNTab");
  QLabel* label = howell ? Find<QLabel>(w, "TotalB") : Find<QLabel>(w, "LNCards");
  QWidget* from = nullptr;
  if (backwards) {
    from = howell ? Find<QPushButton>(w, "Done") : Find<QPushButton>(w, "BOneCard");
  } else {
    from = howell ? static_cast<QWidget*>(Find<SpinEdit>(w, "NRnds")->Editor())
                  : Find<QPushButton>(w, "Button1");
  }
  ShowPage(c.page);
  if (c.choose >= 0) {
    ClickItem(group, c.choose);
  }
  if (howell) {
    TypeOver(Find<SpinEdit>(w, "NRnds")->Editor(), c.rounds);
    TypeOver(Find<SpinEdit>(w, "NBds")->Editor(), c.boards);
    LeaveField(Find<SpinEdit>(w, "NBds")->Editor());
  }
  ASSERT_EQ(group->ItemIndex(), c.selected);
  ASSERT_EQ(label->text(), c.label);
  const QSignalSpy clicked(group, &RadioGroup::Clicked);

  from->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(from->hasFocus());
  QTest::keyClick(from, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                  backwards ? Qt::ShiftModifier : Qt::NoModifier);
  const auto* item = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
  EXPECT_EQ(QApplication::focusWidget(), group->ItemWidget(c.selected))
      << "the focus is on " << ControlOf(QApplication::focusWidget(), w).toStdString() << " "
      << (item != nullptr ? item->text().toStdString() : std::string());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(group->ItemIndex(), c.selected);
  EXPECT_EQ(clicked.count(), 0);
  EXPECT_EQ(label->text(), c.label);
  if (howell) {
    EXPECT_EQ(Find<SpinEdit>(w, "NRnds")->Text(), c.rounds);
    EXPECT_EQ(Find<SpinEdit>(w, "NBds")->Text(), c.boards);
  }
}

INSTANTIATE_TEST_SUITE_P(
    BothGroups, GroupTabTest,
    ::testing::Combine(
        ::testing::Values(
            // "2": no half table, 2 cards; 2 rounds of 5 boards.
            GroupTabCase{"HowellTwoAtStart", 0, -1, 0, "2", "5", "10 Boards   2 Table Cards"},
            // "4\u00BD": one half table, 5 cards; 6 rounds, one sat out, of 4 boards.
            GroupTabCase{"HowellFourAndAHalf", 0, 5, 5, "6", "4", "20 Boards   5 Table Cards"},
            GroupTabCase{"MitchellThreeAtStart", 1, -1, 3, "", "", "3 Cards"},
            GroupTabCase{"MitchellEighteen", 1, 14, 14, "", "", "18 Cards"}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<GroupTabCase, bool>>& p) {
      return std::string(std::get<0>(p.param).name) +
             (std::get<1>(p.param) ? "_ShiftTabFromAfter" : "_TabFromBefore");
    });

// In from the control before with Tab, then the arrows: each arrow selects the item it moves to
// and runs the handler. On screen STab reads 2 3 4 ... over 2\u00BD 3\u00BD ..., RGNTab 2 3 4 ...
// over 8 9 10 ... over 14 15 16 ...
TEST_F(WindowTest, ChoosingAnItemByKeyboardRunsTheHandler) {
  MainWindow& w = Window();
  auto* howellTables = Find<RadioGroup>(w, "STab");
  auto* mitchellSet = Find<QPushButton>(w, "Button1");
  auto* mitchellTables = Find<RadioGroup>(w, "RGNTab");
  auto* cards = Find<QLabel>(w, "LNCards");
  ShowPage(0);
  Find<SpinEdit>(w, "NRnds")->Editor()->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(Find<SpinEdit>(w, "NRnds")->Editor(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), howellTables->ItemWidget(0));
  struct Step {
    Qt::Key key;
    int item;
    int rounds;
    int maxRounds;
    int boards;
    const char* total;
  };
  for (const Step& step : {Step{Qt::Key_Down, 1, 5, 5, 6, "24 Boards   3 Table Cards"},
                           Step{Qt::Key_Right, 3, 7, 7, 4, "24 Boards   4 Table Cards"}}) {
    QTest::keyClick(QApplication::focusWidget(), step.key);
    EXPECT_EQ(howellTables->ItemIndex(), step.item);
    EXPECT_EQ(QApplication::focusWidget(), howellTables->ItemWidget(step.item));
    EXPECT_EQ(Find<SpinEdit>(w, "NRnds")->Value(), step.rounds);
    EXPECT_EQ(Find<SpinEdit>(w, "NRnds")->MaxValue(), step.maxRounds);
    EXPECT_EQ(Find<SpinEdit>(w, "NBds")->Value(), step.boards);
    EXPECT_EQ(Find<QLabel>(w, "TotalB")->text(), step.total);
  }

  ShowPage(1);
  mitchellSet->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(mitchellSet, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), mitchellTables->ItemWidget(3));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // "3" to "9"
  EXPECT_EQ(mitchellTables->ItemIndex(), 4);
  EXPECT_EQ(cards->text(), "9 Cards");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);  // "9" to "10"
  EXPECT_EQ(mitchellTables->ItemIndex(), 7);
  EXPECT_EQ(cards->text(), "10 Cards");
}

// Each print button prints its job with the values read from the controls: one page a card with
// its table's number, the same job as a fixed request with those values gives.
TEST_F(PrintingWindowTest, EachPrintButtonPrintsItsJobFromTheControls) {
  MainWindow& w = Window();
  auto* mitchellTables = Find<RadioGroup>(w, "RGNTab");
  auto* section = Find<SectionEdit>(w, "ESec");
  struct Case {
    const char* name;
    std::function<void()> set;
    QPushButton* button;
    Job job;
    int pages;
    int firstTable;
    const char* centre;  // on every page
  };
  const std::vector<Case> cases{
      {"Howell set on 2\u00BD tables",
       [&] {
         ShowPage(0);
         ClickItem(Find<RadioGroup>(w, "STab"), 1);
         TypeOver(Find<SpinEdit>(w, "NRnds")->Editor(), "4");
         TypeOver(Find<SpinEdit>(w, "NBds")->Editor(), "2");
       },
       Find<QPushButton>(w, "Done"), HowellJob(5, 4, 2, JobPages::TableCards), 3, 1,
       "Howell Movement"},
      {"Mitchell set on 14 tables",
       [&] {
         ShowPage(1);
         ClickItem(mitchellTables, 2);
         TypeOver(section, "xy");
       },
       Find<QPushButton>(w, "Button1"), MitchellCardsJob(14, "XY", false), 14, 1, "XY"},
      {"one Mitchell card of 18 tables",
       [&] {
         ShowPage(1);
         ClickItem(mitchellTables, 14);
         TypeOver(section, "b");
       },
       Find<QPushButton>(w, "BOneCard"), MitchellCardsJob(18, "B", true), 1, 18, "B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set();
    const testing::SessionOutcome outcome = ClickAndWait(c.button);
    ASSERT_TRUE(outcome.report) << outcome.failure.value_or("no end").toStdString();
    EXPECT_EQ(outcome.report->pages, c.pages);
    EXPECT_EQ(outcome.report->where, Printed());
    const QStringList pages = testing::PdfPageTexts(Printed());
    ASSERT_EQ(pages.size(), c.pages);
    for (int page = 0; page < c.pages; ++page) {
      const int table = c.firstTable + page;
      EXPECT_GE(NumbersIn(pages[page]).count(table), 2u) << "page " << page + 1;
      EXPECT_TRUE(pages[page].contains(c.centre)) << "page " << page + 1;
    }
    EXPECT_EQ(pages, ReferencePages(c.job));
  }
}

// A field being typed into is clamped before the job starts, whether the button is pressed with
// the mouse or from the keyboard.
TEST_F(PrintingWindowTest, AFieldBeingEditedIsClampedBeforePrinting) {
  MainWindow& w = Window();
  auto* rounds = Find<SpinEdit>(w, "NRnds");
  auto* howellSet = Find<QPushButton>(w, "Done");
  ShowPage(0);
  ClickItem(Find<RadioGroup>(w, "STab"), 7);  // "5½": bound 11
  const QStringList reference = ReferencePages(HowellJob(11, 11, 3, JobPages::TableCards));
  ASSERT_EQ(reference.size(), 6);

  TypeOver(rounds->Editor(), "15");
  ASSERT_TRUE(ClickAndWait(howellSet).report);
  EXPECT_EQ(rounds->Text(), "11");
  EXPECT_EQ(testing::PdfPageTexts(Printed()), reference);

  ASSERT_TRUE(QFile::remove(Printed()));
  TypeOver(rounds->Editor(), "15");
  for (int i = 0; i < 20 && QApplication::focusWidget() != howellSet; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  ASSERT_EQ(QApplication::focusWidget(), howellSet);
  QTest::keyClick(howellSet, Qt::Key_Space);
  ASSERT_TRUE(w.Busy());
  ASSERT_TRUE(testing::WaitForTheEnd(SessionOf(w.Printing())).report);
  EXPECT_EQ(rounds->Text(), "11");
  EXPECT_EQ(testing::PdfPageTexts(Printed()), reference);
}

// A PDF file that cannot take the job: where it cannot be made.
struct FileFailure {
  const char* name;
  std::function<QString(const QTemporaryDir&)> path;  // the file chosen
  std::function<QString(const QTemporaryDir&)> shown;
  friend void PrintTo(const FileFailure& c, std::ostream* out) { *out << c.name; }
};

class PrinterFailureTest : public WindowTest, public ::testing::WithParamInterface<FileFailure> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    WindowTest::SetUp();
  }
  QTemporaryDir dir_;
};

// A job that fails is shown in the error box, captioned with the application's title, in the
// file's own words; nothing is written, and the window stays usable: the settings answer, and
// the next press on a file that can be written prints.
TEST_P(PrinterFailureTest, IsShownInTheErrorBoxAndTheWindowStaysUsable) {
  const FileFailure& failure = GetParam();
  MainWindow& w = Window();
  auto* mitchellSet = Find<QPushButton>(w, "Button1");
  UsePdfFile(failure.path(dir_));
  {
    ErrorBoxReader reader;
    const testing::SessionOutcome outcome = ClickAndWait(mitchellSet);
    EXPECT_FALSE(outcome.report);
    EXPECT_EQ(reader.seen.count, 1);
    EXPECT_EQ(reader.seen.title, "Ostrana Printer");
    EXPECT_EQ(reader.seen.text, failure.shown(dir_));
    EXPECT_EQ(reader.seen.icon, QMessageBox::Critical);
  }
  EXPECT_FALSE(w.Busy());
  EXPECT_TRUE(w.isVisible());

  ClickItem(Find<RadioGroup>(w, "RGNTab"), 0);
  EXPECT_EQ(Find<QLabel>(w, "LNCards")->text(), "2 Cards");
  UsePdfFile(dir_.filePath("cards.pdf"));
  const testing::SessionOutcome next = ClickAndWait(mitchellSet);
  ASSERT_TRUE(next.report) << next.failure.value_or("no end").toStdString();
  EXPECT_EQ(testing::PdfPageCount(dir_.filePath("cards.pdf")), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, PrinterFailureTest,
    ::testing::Values(FileFailure{
                          "NoSuchFolder",
                          [](const QTemporaryDir& d) { return d.filePath("missing/cards.pdf"); },
                          [](const QTemporaryDir& d) {
                            return "Cannot write \"" + d.filePath("missing/cards.pdf") +
                                   "\": the folder \"" + d.filePath("missing") +
                                   "\" does not exist.";
                          }},
                      FileFailure{"AFolder", [](const QTemporaryDir& d) { return d.path(); },
                                  [](const QTemporaryDir& d) {
                                    return "Cannot write \"" + d.path() +
                                           "\": it is a folder; give the PDF a file name.";
                                  }}),
    [](const auto& p) { return std::string(p.param.name); });

// A press while a job prints is refused with the error box, and the first job goes on to its
// end: one file of four cards.
TEST_F(PrintingWindowTest, ASecondPressDuringAJobIsRefusedAndTheFirstGoesOn) {
  MainWindow& w = Window();
  ClickItem(Find<RadioGroup>(w, "RGNTab"), 6);  // 4 tables
  ErrorBoxReader reader;
  QTest::mouseClick(Find<QPushButton>(w, "Button1"), Qt::LeftButton);
  ASSERT_TRUE(w.Busy());
  QTest::mouseClick(Find<QPushButton>(w, "BOneCard"), Qt::LeftButton);
  EXPECT_EQ(reader.seen.count, 1);
  EXPECT_EQ(reader.seen.text, "Printing in progress.");
  EXPECT_EQ(reader.seen.title, "Ostrana Printer");
  if (w.Busy()) {
    ASSERT_TRUE(testing::WaitForTheEnd(SessionOf(w.Printing())).report);
  }
  const QStringList pages = testing::PdfPageTexts(Printed());
  ASSERT_EQ(pages.size(), 4);
  for (int table = 1; table <= 4; ++table) {
    EXPECT_EQ(NumbersIn(pages[table - 1]), std::multiset<int>({table, table, table, table}));
  }
}

// Destroying the window hides it first, and the field being edited loses the focus then and is
// clamped: the window's handlers stay connected to it, but must not run on a window half
// destroyed. The clamp is seen from a handler of the test's own, connected after the window's,
// which finds the total label as the window left it.
TEST_F(WindowTest, DestroyingTheWindowWhileAFieldIsEditedRunsNoHandlerOfIt) {
  struct Case {
    const char* field;
    const char* typed;
    const char* total;  // while typed
    const char* clamped;
  };
  for (const Case& c : {Case{"NRnds", "15", "120 Boards   2 Table Cards", "3"},
                        Case{"NBds", "0", "0 Boards   2 Table Cards", "1"}}) {
    SCOPED_TRACE(c.field);
    Open();
    MainWindow& w = Window();
    ShowPage(0);
    SpinEdit* spin = w.findChild<SpinEdit*>(c.field);
    ASSERT_NE(spin, nullptr);
    TypeOver(spin->Editor(), c.typed);
    ASSERT_TRUE(spin->Editor()->hasFocus());
    ASSERT_EQ(Find<QLabel>(w, "TotalB")->text(), c.total);

    const QPointer<QLabel> total = Find<QLabel>(w, "TotalB");
    QStringList seen;  // the field's text and the total label's at each change
    QObject::connect(spin, &SpinEdit::Changed, [&seen, spin, total] {
      seen << spin->Text() << (total.isNull() ? QString("gone") : total->text());
    });
    window_.reset();
    EXPECT_EQ(seen, QStringList({c.clamped, c.total}));
  }
}

// An exception that leaves an event handler is caught where the application dispatches events:
// it is shown in the error box and dispatch goes on.
TEST(ApplicationTest, AnExceptionFromAnEventHandlerIsShownAndDispatchGoesOn) {
  class Thrower : public QObject {
   public:
    int handled = 0;

   protected:
    bool event(QEvent* event) override {
      if (event->type() != QEvent::User) {
        return QObject::event(event);
      }
      ++handled;
      throw PrinterError("Paper jam");
    }
  };
  Thrower thrower;
  ErrorBoxReader reader;
  for (int i = 1; i <= 2; ++i) {
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(thrower.handled, i);
    EXPECT_EQ(reader.seen.count, i);
  }
  EXPECT_EQ(reader.seen.title, "Ostrana Printer");
  EXPECT_EQ(reader.seen.text, "Paper jam.");
  EXPECT_EQ(reader.seen.icon, QMessageBox::Critical);
}

// The printer setup, driven offscreen: choose a PDF file, landscape and A5 in the dialog, then
// confirm or cancel. The dialog opens on the current printer's settings: a PDF file on A4
// portrait.
class PrinterSetupTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    WindowTest::SetUp();
    UsePdfFile(dir_.filePath("first.pdf"));
  }

  // Opens the setup dialog, makes the choices and closes it with OK or Cancel.
  bool RunSetup(bool confirm) {
    bool seen = false;
    ModalWatcher watcher([&](QWidget* modal) {
      auto* dialog = qobject_cast<QPrintDialog*>(modal);
      if (dialog == nullptr) {
        return;
      }
      seen = true;
      // It is a setup dialog: its confirming button keeps the choice and prints nothing.
      EXPECT_EQ(dialog->windowTitle(), "Printer Setup");
      auto* buttons = dialog->findChild<QDialogButtonBox*>();
      ASSERT_NE(buttons, nullptr);
      EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), "OK");
      // It opened on the current printer: its file.
      EXPECT_EQ(dialog->findChild<QLineEdit*>("filename")->text(), dir_.filePath("first.pdf"));
      dialog->findChild<QLineEdit*>("filename")->setText(dir_.filePath("second.pdf"));
      ModalWatcher properties([](QWidget* page) {
        if (auto* landscape = page->findChild<QRadioButton*>("landscape")) {
          landscape->click();
          auto* sizes = page->findChild<QComboBox*>("pageSizeCombo");
          sizes->setCurrentIndex(sizes->findText("A5"));
          qobject_cast<QDialog*>(page)->accept();
        }
      });
      dialog->findChild<QPushButton*>("properties")->click();
      confirm ? dialog->accept() : dialog->reject();
    });
    QTest::mouseClick(Find<QPushButton>(Window(), "BPSet"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen && !Window().Busy(); }, 30000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
    return seen;
  }

  const PrinterChoice& Chosen() { return *SessionOf(Window().Printing()).Choice(); }

  QTemporaryDir dir_;
};

TEST_F(PrinterSetupTest, CancelChangesNothing) {
  ASSERT_TRUE(RunSetup(false));
  EXPECT_EQ(Chosen().pdfFile, dir_.filePath("first.pdf"));
  EXPECT_EQ(Chosen().layout.orientation(), QPageLayout::Portrait);
  EXPECT_EQ(Chosen().layout.pageSize().id(), QPageSize::A4);
}

TEST_F(PrinterSetupTest, OkMakesTheChoicesTheNextJobs) {
  ASSERT_TRUE(RunSetup(true));
  EXPECT_TRUE(Chosen().printer.isEmpty());
  EXPECT_EQ(Chosen().pdfFile, dir_.filePath("second.pdf"));
  EXPECT_EQ(Chosen().layout.orientation(), QPageLayout::Landscape);
  EXPECT_EQ(Chosen().layout.pageSize().id(), QPageSize::A5);

  // The next job takes them: A5 landscape is 595 by 420 points.
  const testing::SessionOutcome outcome = ClickAndWait(Find<QPushButton>(Window(), "BOneCard"));
  ASSERT_TRUE(outcome.report) << outcome.failure.value_or("no end").toStdString();
  EXPECT_EQ(testing::PdfPageSize(dir_.filePath("second.pdf")), "595 x 420");
  EXPECT_FALSE(QFile::exists(dir_.filePath("first.pdf")));
}

// Opens the named pipe at `path` for reading if it is not released within `deadline`, so that a
// writer waiting on it (a window frozen on it) goes on and the test can fail; until then nothing
// holds the pipe open. Released when it goes.
class PipeRescue {
 public:
  PipeRescue(const QString& path, std::chrono::milliseconds deadline)
      : thread_([this, name = QFile::encodeName(path), deadline] {
          std::unique_lock lock(mutex_);
          if (released_signal_.wait_for(lock, deadline, [this] { return released_; })) {
            return;
          }
          const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
          rescued_ = true;
          released_signal_.wait(lock, [this] { return released_; });
          if (reader >= 0) {
            ::close(reader);
          }
        }) {}
  ~PipeRescue() {
    Release();
    thread_.join();
  }
  PipeRescue(const PipeRescue&) = delete;
  PipeRescue& operator=(const PipeRescue&) = delete;

  void Release() {
    const std::lock_guard lock(mutex_);
    released_ = true;
    released_signal_.notify_all();
  }
  // Whether it had to open the pipe.
  bool Rescued() {
    const std::lock_guard lock(mutex_);
    return rescued_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_signal_;
  bool released_ = false;
  bool rescued_ = false;
  std::thread thread_;  // last: started once everything it uses is made
};

// A name typed as the PDF file in the setup, confirmed with its OK button as a user confirms it.
struct PdfNameCase {
  const char* name;
  std::function<bool(const QString& path)> make;  // what stands at the name beforehand
  bool taken;
};

void PrintTo(const PdfNameCase& c, std::ostream* os) {
  *os << c.name;
}

class PdfNameTest : public PrinterSetupTest, public ::testing::WithParamInterface<PdfNameCase> {};

// A name that is a named pipe or a folder is refused in words before anything opens it, and the
// dialog stays open on it: Qt's own check would open the pipe, and wait on it until something
// read it, the window frozen. A new name, or a regular file once its overwriting is confirmed, is
// taken.
TEST_P(PdfNameTest, TheSetupTakesARegularFileOrANewNameAndRefusesOthersInWords) {
  const PdfNameCase& c = GetParam();
  const QString path = dir_.filePath("chosen.pdf");
  ASSERT_TRUE(c.make(path));
  const bool existed = QFileInfo::exists(path);
  QStringList boxes;
  bool stayedOpen = false;
  bool rescued = false;
  bool seen = false;
  // The boxes open over the setup dialog, while its watcher waits on the click.
  DialogWatcher<QMessageBox> boxWatcher([&](QMessageBox* box) {
    boxes << box->text();
    // Qt's question whether to overwrite a file: yes; an error box: OK.
    QAbstractButton* answer = box->button(QMessageBox::Yes) != nullptr
                                  ? box->button(QMessageBox::Yes)
                                  : box->button(QMessageBox::Ok);
    ASSERT_NE(answer, nullptr) << box->text().toStdString();
    answer->click();
  });
  ModalWatcher watcher([&](QWidget* modal) {
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    if (dialog == nullptr || seen) {
      return;
    }
    seen = true;
    dialog->findChild<QLineEdit*>("filename")->setText(path);
    {
      PipeRescue rescue(path, std::chrono::seconds(10));
      dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      rescue.Release();
      rescued = rescue.Rescued();
    }
    stayedOpen = dialog->isVisible();
    if (stayedOpen) {
      dialog->reject();
    }
  });
  QTest::mouseClick(Find<QPushButton>(Window(), "BPSet"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return seen && !Window().Busy(); }, 30000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_FALSE(rescued) << "the window waited on the pipe until the test opened it";
  if (c.taken) {
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(Chosen().pdfFile, path);
    // Qt's question whether to overwrite a file that is there; choosing it writes nothing yet.
    EXPECT_EQ(boxes.size(), existed ? 1 : 0) << boxes.join('\n').toStdString();
    EXPECT_EQ(QFileInfo::exists(path), existed);
  } else {
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Chosen().pdfFile, dir_.filePath("first.pdf"));
    // The name is quoted: the temporary folder's, after the application's, has a blank.
    ASSERT_TRUE(path.contains(' '));
    EXPECT_EQ(boxes, QStringList("'" + path +
                                 "' is not a regular file (it is a folder, a pipe or a device): "
                                 "choose another name for the PDF file."));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, PdfNameTest,
    ::testing::Values(PdfNameCase{"Pipe",
                                  [](const QString& path) {
                                    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
                                  },
                                  false},
                      PdfNameCase{"Folder", [](const QString& path) { return QDir().mkdir(path); },
                                  false},
                      PdfNameCase{"NewName", [](const QString&) { return true; }, true},
                      PdfNameCase{"RegularFile",
                                  [](const QString& path) {
                                    QFile file(path);
                                    return file.open(QIODevice::WriteOnly) &&
                                           file.write("old") == 3;
                                  },
                                  true}),
    [](const ::testing::TestParamInfo<PdfNameCase>& c) { return std::string(c.param.name); });

TEST_F(WindowTest, PrinterSetupOpensWithoutAChoice) {
  ASSERT_FALSE(SessionOf(Window().Printing()).Choice());
  bool opened = false;
  {
    ModalWatcher watcher([&](QWidget* modal) {
      if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
        opened = true;
        dialog->reject();
      }
    });
    QTest::mouseClick(Find<QPushButton>(Window(), "BPSet"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened; }, 30000));
  }
  EXPECT_TRUE(opened);
  EXPECT_FALSE(SessionOf(Window().Printing()).Choice());
}

}  // namespace
}  // namespace ostrana
