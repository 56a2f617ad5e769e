// The main window driven as a user drives it: real widgets, mouse and key events, the real
// application object with its error box, printing through the recording printer.
#include "window/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "movements/movement_tables.h"
#include "printing/lengths.h"
#include "printing/qt_printer.h"
#include "printing/recording_canvas.h"
#include "support/pdf_reader.h"
#include "window/application.h"
#include "window/radio_group.h"
#include "window/section_edit.h"
#include "window/spin_edit.h"
#include "window_fixture.h"

namespace ostrana {
namespace {

// The job a fixed request gives, for comparing with what the window printed.
std::string ReferenceJob(int mode, const FixedRequest& request) {
  RecordingPrinter reference;
  PrintCardJob(reference, mode, request);
  return reference.Recorder().Dump();
}

// The table numbers in the corners of each page: the texts drawn in the table number's font.
std::vector<std::set<std::string>> CornerNumbers(RecordingPrinter& printer) {
  const int numberHeight = RoundLength(0.12_ext * printer.PageHeight());
  std::vector<std::set<std::string>> pages;
  for (const RecordedOp& op : printer.Recorder().TextsDrawn()) {
    if (op.font.height == numberHeight && op.font.weight == 800) {
      pages.resize(std::max<std::size_t>(pages.size(), op.page));
      pages[op.page - 1].insert(op.text);
    }
  }
  return pages;
}

// The texts drawn on one page.
std::vector<std::string> TextsOnPage(RecordingPrinter& printer, int page) {
  std::vector<std::string> texts;
  for (const RecordedOp& op : printer.Recorder().TextsDrawn()) {
    if (op.page == page) {
      texts.push_back(op.text);
    }
  }
  return texts;
}

QStringList Items(const RadioGroup* group) {
  QStringList items;
  for (int i = 0; i < group->Count(); ++i) {
    items << group->Item(i);
  }
  return items;
}

TEST_F(WindowTest, StartsWithTheDesignValuesAndNoHandlerRun) {
  TForm1& f = Form();
  EXPECT_EQ(f.windowTitle(), "Ostrana Generator");
  EXPECT_EQ(QApplication::applicationName(), "Ostrana Printer");
  EXPECT_EQ(QApplication::applicationDisplayName(), "Ostrana Printer");
  EXPECT_EQ(f.size(), QSize(f.Scaled(725), f.Scaled(422)));
  EXPECT_EQ(f.palette().color(QPalette::Window), QColor(205, 196, 253));

  ASSERT_EQ(f.PageControl1->count(), 2);
  EXPECT_EQ(f.PageControl1->tabText(0), "Howell");
  EXPECT_EQ(f.PageControl1->widget(0), f.Howell);
  EXPECT_EQ(f.PageControl1->tabText(1), "Mitchell");
  EXPECT_EQ(f.PageControl1->widget(1), f.TabSheet2);
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet2);
  // Both tabs 80 design pixels wide, wider only where a caption needs more.
  const QTabBar* tabs = f.PageControl1->tabBar();
  EXPECT_EQ(tabs->tabRect(0).width(), tabs->tabRect(1).width());
  EXPECT_GE(tabs->tabRect(0).width(), f.Scaled(80));
  EXPECT_LT(tabs->tabRect(0).width(), f.Scaled(80) * 3 / 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_GT(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)));
  }
  EXPECT_EQ(f.Howell->palette().color(QPalette::Window), QColor(205, 196, 253));
  EXPECT_TRUE(f.Howell->autoFillBackground());

  // FixNB has not run: its first run writes three blanks.
  EXPECT_EQ(f.TotalB->text(), "24 Boards  2 Table Cards");
  EXPECT_EQ(f.LNCards->text(), "3 Cards");
  EXPECT_EQ(f.ESec->text(), "A");
  EXPECT_EQ(f.LRev->text(), "  Ostrana Rev 1.2");

  EXPECT_EQ(f.NRnds->Value(), 3);
  EXPECT_EQ(f.NRnds->MinValue(), 1);
  EXPECT_EQ(f.NRnds->MaxValue(), 3);
  EXPECT_EQ(f.NBds->Value(), 8);
  EXPECT_EQ(f.NBds->MinValue(), 1);
  EXPECT_EQ(f.NBds->MaxValue(), 10);

  EXPECT_EQ(f.STab->title(), "Number of Tables");
  EXPECT_EQ(Items(f.STab), QStringList({"2", "2\u00BD", "3", "3\u00BD", "4", "4\u00BD", "5",
                                        "5\u00BD", "6", "6\u00BD", "7"}));
  EXPECT_EQ(f.STab->ItemIndex(), 0);
  EXPECT_EQ(f.RGNTab->title(), " Number of Tables   ");
  EXPECT_EQ(Items(f.RGNTab), QStringList({"2", "8", "14", "3", "9", "15", "4", "10", "16", "5",
                                          "11", "17", "6", "12", "18", "7", "13"}));
  EXPECT_EQ(f.RGNTab->ItemIndex(), 3);

  EXPECT_EQ(f.Label3->text(), "Howell Movement");
  EXPECT_EQ(f.Label2->text(), "Mitchell Movement");
  EXPECT_EQ(f.StaticText3->text(), "Number of Rounds");
  EXPECT_EQ(f.StaticText2->text(), "Boards Per Table");
  EXPECT_EQ(f.Label1->text(), "Section");
  EXPECT_EQ(f.BPSet->text(), "Set Up Printer");
  EXPECT_EQ(f.Done->text(), "Print Set");
  EXPECT_EQ(f.Button1->text(), "Print Set");
  EXPECT_EQ(f.BOneCard->text(), "Print 1 Card");
  EXPECT_EQ(f.Done->property("Tag").toInt(), 0);
  EXPECT_EQ(f.Button1->property("Tag").toInt(), 1);
  EXPECT_EQ(f.BOneCard->property("Tag").toInt(), 2);
  for (QPushButton* button : {f.BPSet, f.Done, f.Button1, f.BOneCard}) {
    EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
  }
  EXPECT_EQ(printer_.Recorder().Ops().size(), 0u);
}

// Places and fonts from the 120-pixels-per-inch design, scaled to the screen.
TEST_F(WindowTest, PlacesAndFontsFollowTheDesignScaledToTheScreen) {
  TForm1& f = Form();
  struct Place {
    QWidget* widget;
    QRect design;
    int fontPixels;
    bool bold;
  };
  const std::vector<Place> places{
      {f.BPSet, {552, 356, 161, 26}, 15, true}, {f.STab, {118, 92, 536, 114}, 20, true},
      {f.NRnds, {192, 216, 49, 35}, 20, true},  {f.NBds, {470, 216, 50, 35}, 20, true},
      {f.Done, {538, 240, 171, 50}, 28, true},  {f.BOneCard, {490, 19, 218, 51}, 28, true},
      {f.RGNTab, {86, 77, 597, 155}, 20, true}, {f.Button1, {490, 240, 218, 50}, 28, true},
      {f.ESec, {144, 258, 78, 34}, 22, true},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.widget->objectName().toStdString());
    EXPECT_EQ(p.widget->geometry(), QRect(f.Scaled(p.design.x()), f.Scaled(p.design.y()),
                                          f.Scaled(p.design.width()), f.Scaled(p.design.height())));
    EXPECT_EQ(p.widget->font().pixelSize(), f.Scaled(p.fontPixels));
    EXPECT_EQ(p.widget->font().bold(), p.bold);
  }
  struct LabelPlace {
    QLabel* label;
    QPoint design;
    int fontPixels;
    bool bold;
  };
  const std::vector<LabelPlace> labels{
      {f.Label3, {10, 10}, 47, true},        {f.StaticText3, {5, 220}, 20, true},
      {f.StaticText2, {301, 220}, 20, true}, {f.TotalB, {139, 264}, 20, true},
      {f.Label2, {10, 10}, 47, true},        {f.Label1, {48, 263}, 22, true},
      {f.LNCards, {288, 259}, 20, true},
  };
  for (const LabelPlace& p : labels) {
    SCOPED_TRACE(p.label->objectName().toStdString());
    EXPECT_EQ(p.label->pos(), QPoint(f.Scaled(p.design.x()), f.Scaled(p.design.y())));
    EXPECT_EQ(p.label->font().pixelSize(), f.Scaled(p.fontPixels));
    EXPECT_EQ(p.label->font().bold(), p.bold);
    EXPECT_GE(p.label->width(), p.label->sizeHint().width()) << "caption clipped";
  }
  EXPECT_EQ(f.Label3->font().family(), "Times New Roman");
  EXPECT_EQ(f.Label3->palette().color(QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(f.Label2->palette().color(QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(f.LRev->font().pixelSize(), f.Scaled(12));
  EXPECT_FALSE(f.LRev->font().bold());
  EXPECT_EQ(f.ESec->palette().color(QPalette::Base), QColor(205, 196, 253));

  // The page control keeps to the top and the revision line to the bottom as the window grows.
  f.resize(f.Scaled(900), f.Scaled(500));
  EXPECT_EQ(f.PageControl1->geometry(), QRect(0, 0, f.width(), f.Scaled(336)));
  EXPECT_EQ(f.LRev->geometry(), QRect(0, f.height() - f.Scaled(15), f.width(), f.Scaled(15)));
  EXPECT_EQ(f.BPSet->pos(), QPoint(f.Scaled(552), f.Scaled(356)));
}

// The control a focused widget belongs to: a spin edit's editor or a group's item report the
// spin edit or the group.
QString ControlOf(QWidget* widget, const TForm1& f) {
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (w == f.PageControl1) {
      return "PageControl1";
    }
    if (!w->objectName().isEmpty() && w->objectName() != "qt_tabwidget_tabbar" &&
        w->objectName() != "qt_spinbox_lineedit") {
      return w->objectName();
    }
  }
  return "?";
}

TEST_F(WindowTest, TabMovesTheFocusInTheDesignOrderOnEachPage) {
  TForm1& f = Form();
  struct Case {
    int page;
    QStringList order;
  };
  for (const Case& c :
       {Case{1, {"BPSet", "PageControl1", "ESec", "Button1", "RGNTab", "BOneCard", "BPreview"}},
        Case{0, {"BPSet", "PageControl1", "NBds", "NRnds", "STab", "Done", "BPreview"}}}) {
    SCOPED_TRACE(c.page);
    f.PageControl1->setCurrentIndex(c.page);
    f.BPSet->setFocus(Qt::TabFocusReason);
    QStringList seen{ControlOf(QApplication::focusWidget(), f)};
    for (int i = 0; i < c.order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen << ControlOf(QApplication::focusWidget(), f);
    }
    EXPECT_EQ(seen.join(", ").toStdString(),
              (c.order + QStringList{"BPSet"}).join(", ").toStdString());
    // Shift+Tab walks the same order backwards.
    QStringList back{ControlOf(QApplication::focusWidget(), f)};
    for (int i = 0; i < c.order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      back.prepend(ControlOf(QApplication::focusWidget(), f));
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
  TForm1& f = Form();
  ShowPage(0);
  // From the far end of the list, so that every row is a change and the bound must move.
  ClickItem(f.STab, row.item == 10 ? 0 : 10);
  ClickItem(f.STab, row.item);
  ASSERT_EQ(f.STab->ItemIndex(), row.item);
  EXPECT_EQ(f.NRnds->Value(), row.rounds);
  EXPECT_EQ(f.NRnds->MinValue(), 1);
  EXPECT_EQ(f.NRnds->MaxValue(), row.maxRounds);
  EXPECT_EQ(f.NBds->Value(), row.boards);
  EXPECT_EQ(f.NBds->MinValue(), 1);
  EXPECT_EQ(f.NBds->MaxValue(), 10);
  EXPECT_EQ(f.TotalB->text(), row.total);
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
  TForm1& f = Form();
  ShowPage(0);
  ClickItem(f.STab, 1);  // "2½": 5 rounds, above "2"'s bound of 3
  EXPECT_EQ(f.NRnds->MaxValue(), 5);
  EXPECT_EQ(f.NRnds->Value(), 5);
  ClickItem(f.STab, 10);  // "7": 13 rounds, bound 13
  EXPECT_EQ(f.NRnds->MaxValue(), 13);
  EXPECT_EQ(f.NRnds->Value(), 13);
  ClickItem(f.STab, 0);  // back to "2": the bound drops to 3 and the value with it
  EXPECT_EQ(f.NRnds->MaxValue(), 3);
  EXPECT_EQ(f.NRnds->Value(), 3);
  EXPECT_EQ(f.TotalB->text(), "24 Boards   2 Table Cards");
}

TEST_F(WindowTest, TheTotalFollowsTypedRoundsUntilTheFieldIsLeft) {
  TForm1& f = Form();
  ShowPage(0);
  ClickItem(f.STab, 7);  // "5½": bound 11
  TypeOver(f.NRnds->Editor(), "15");
  EXPECT_EQ(f.NRnds->Value(), 15);
  EXPECT_EQ(f.TotalB->text(), "42 Boards   6 Table Cards");
  LeaveField(f.NRnds->Editor());
  EXPECT_EQ(f.NRnds->Text(), "11");
  EXPECT_EQ(f.TotalB->text(), "30 Boards   6 Table Cards");
}

TEST_F(WindowTest, AnEmptiedBoardsFieldReadsAsOne) {
  TForm1& f = Form();
  ShowPage(0);
  TypeOver(f.NBds->Editor(), "");
  EXPECT_EQ(f.NBds->Text(), "");
  EXPECT_EQ(f.NBds->Value(), 1);
  EXPECT_EQ(f.TotalB->text(), "3 Boards   2 Table Cards");
}

TEST_F(WindowTest, TheTotalOfHugeTypedValuesIsWrittenWithoutOverflow) {
  TForm1& f = Form();
  ShowPage(0);
  ClickItem(f.STab, 1);  // "2½": 5 rounds of 6 boards, one round less is counted
  TypeOver(f.NBds->Editor(), "2147483647");
  EXPECT_EQ(f.TotalB->text(), "8589934588 Boards   3 Table Cards");
  TypeOver(f.NRnds->Editor(), "-2147483648");  // NBds, left, is back to 10
  EXPECT_EQ(f.TotalB->text(), "-21474836490 Boards   3 Table Cards");
}

TEST_F(WindowTest, ChoosingTheSelectedItemAgainRunsNothing) {
  TForm1& f = Form();
  ShowPage(0);
  ClickItem(f.STab, 0);  // "2" is selected at start
  EXPECT_EQ(f.TotalB->text(), "24 Boards  2 Table Cards");
  TypeOver(f.NBds->Editor(), "5");
  LeaveField(f.NBds->Editor());
  ASSERT_EQ(f.TotalB->text(), "15 Boards   2 Table Cards");
  ClickItem(f.STab, 0);  // STabClick would put back 8 boards
  EXPECT_EQ(f.NBds->Value(), 5);
  EXPECT_EQ(f.TotalB->text(), "15 Boards   2 Table Cards");

  ShowPage(1);
  ClickItem(f.RGNTab, 3);
  EXPECT_EQ(f.LNCards->text(), "3 Cards");
  EXPECT_EQ(f.RGNTab->ItemIndex(), 3);
}

TEST_F(WindowTest, ChoosingAMitchellItemShowsItsCardCount) {
  TForm1& f = Form();
  for (int item : {14, 0, 16, 5}) {
    ClickItem(f.RGNTab, item);
    EXPECT_EQ(f.RGNTab->ItemIndex(), item);
    EXPECT_EQ(f.LNCards->text(), QString::number(MitchellTableCounts[item]) + " Cards");
  }
  ClickItem(f.RGNTab, 14);
  EXPECT_EQ(f.LNCards->text(), "18 Cards");
  EXPECT_GE(f.LNCards->width(), f.LNCards->sizeHint().width());
}

TEST_F(WindowTest, SectionLettersBecomeCapitalsAndStopAtThree) {
  TForm1& f = Form();
  TypeOver(f.ESec, "ab");
  EXPECT_EQ(f.ESec->text(), "AB");
  QTest::keyClicks(f.ESec, "cd");
  EXPECT_EQ(f.ESec->text(), "ABC");
  EXPECT_EQ(f.SectionText(), "ABC");
}

TEST_F(WindowTest, ChoosingAnItemByKeyboardRunsTheHandler) {
  TForm1& f = Form();
  ShowPage(0);
  QWidget* item = f.STab->ItemWidget(0);
  item->setFocus(Qt::TabFocusReason);
  QTest::keyClick(item, Qt::Key_Down);
  const int howell = f.STab->ItemIndex();
  ASSERT_NE(howell, 0);
  EXPECT_EQ(f.NRnds->MaxValue(), HowellConfigs[howell].MaxRounds);
  EXPECT_EQ(f.NRnds->Value(), HowellConfigs[howell].Rounds);
  EXPECT_TRUE(f.TotalB->text().contains(" Boards   ")) << f.TotalB->text().toStdString();

  ShowPage(1);
  item = f.RGNTab->ItemWidget(3);
  item->setFocus(Qt::TabFocusReason);
  QTest::keyClick(item, Qt::Key_Down);
  const int mitchell = f.RGNTab->ItemIndex();
  ASSERT_NE(mitchell, 3);
  EXPECT_EQ(f.LNCards->text(), QString::number(MitchellTableCounts[mitchell]) + " Cards");
}

// Each print button prints its job with the values read from the controls: the job equals the
// one a fixed request with those values gives.
TEST_F(WindowTest, EachPrintButtonPrintsItsJobFromTheControls) {
  TForm1& f = Form();
  struct Case {
    const char* name;
    std::function<void()> set;
    QPushButton* button;
    int mode;
    FixedRequest request;
    int pages;
    int firstTable;
  };
  FixedRequest howell;
  howell.howellIndex = 1;
  howell.roundsToPlay = 4;
  howell.boardsPerRound = 2;
  FixedRequest mitchell;
  mitchell.mitchellIndex = 2;
  mitchell.sectionText = "XY";
  FixedRequest one;
  one.mitchellIndex = 14;
  one.sectionText = "B";
  const std::vector<Case> cases{
      {"Howell set on 2\u00BD tables",
       [&] {
         ShowPage(0);
         ClickItem(f.STab, 1);
         TypeOver(f.NRnds->Editor(), "4");
         TypeOver(f.NBds->Editor(), "2");
       },
       f.Done, HowellSet, howell, 3, 1},
      {"Mitchell set on 14 tables",
       [&] {
         ShowPage(1);
         ClickItem(f.RGNTab, 2);
         TypeOver(f.ESec, "xy");
       },
       f.Button1, MitchellSet, mitchell, 14, 1},
      {"one Mitchell card of 18 tables",
       [&] {
         ShowPage(1);
         ClickItem(f.RGNTab, 14);
         TypeOver(f.ESec, "b");
       },
       f.BOneCard, OneMitchellCard, one, 1, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    printer_.Recorder().Clear();
    c.set();
    const int jobsBefore = printer_.JobsEnded();
    const int pagesBefore = printer_.PagesEnded();
    QTest::mouseClick(c.button, Qt::LeftButton);
    EXPECT_EQ(printer_.JobsEnded(), jobsBefore + 1);
    EXPECT_EQ(printer_.PagesEnded() - pagesBefore, c.pages);
    const auto numbers = CornerNumbers(printer_);
    ASSERT_EQ(static_cast<int>(numbers.size()), c.pages);
    for (int page = 0; page < c.pages; ++page) {
      EXPECT_EQ(numbers[page], std::set<std::string>{std::to_string(c.firstTable + page)});
    }
    EXPECT_EQ(printer_.Recorder().Dump(), ReferenceJob(c.mode, c.request));
  }
}

// A field being typed into is clamped before the job starts, whether the button is pressed with
// the mouse or from the keyboard.
TEST_F(WindowTest, AFieldBeingEditedIsClampedBeforePrinting) {
  TForm1& f = Form();
  ShowPage(0);
  ClickItem(f.STab, 7);  // "5½": bound 11
  FixedRequest expected;
  expected.howellIndex = 7;
  expected.roundsToPlay = 11;
  expected.boardsPerRound = 3;
  const std::string reference = ReferenceJob(HowellSet, expected);

  TypeOver(f.NRnds->Editor(), "15");
  QTest::mouseClick(f.Done, Qt::LeftButton);
  EXPECT_EQ(f.NRnds->Text(), "11");
  EXPECT_EQ(printer_.Recorder().Dump(), reference);

  printer_.Recorder().Clear();
  TypeOver(f.NRnds->Editor(), "15");
  for (int i = 0; i < 20 && QApplication::focusWidget() != f.Done; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  ASSERT_EQ(QApplication::focusWidget(), f.Done);
  QTest::keyClick(f.Done, Qt::Key_Space);
  EXPECT_EQ(f.NRnds->Text(), "11");
  EXPECT_EQ(printer_.JobsEnded(), 2);
  EXPECT_EQ(printer_.Recorder().Dump(), reference);
}

struct Failure {
  RecordedOp::Kind at;
  const char* message;
  const char* shown;
};

void PrintTo(const Failure& failure, std::ostream* out) {
  *out << failure.message;
}

class PrinterFailureTest : public WindowTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(PrinterFailureTest, IsShownInTheErrorBoxAndTheWindowStaysUsable) {
  const Failure& failure = GetParam();
  TForm1& f = Form();
  printer_.FailNext(failure.at, failure.message);
  {
    ErrorBoxReader reader;
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    EXPECT_EQ(reader.seen.count, 1);
    EXPECT_EQ(reader.seen.title, "Ostrana Printer");
    EXPECT_EQ(reader.seen.text, failure.shown);
    EXPECT_EQ(reader.seen.icon, QMessageBox::Critical);
  }
  EXPECT_EQ(printer_.JobsEnded(), 0);
  EXPECT_FALSE(printer_.Printing());
  EXPECT_TRUE(f.isVisible());

  // Still usable: the settings answer, and the next press prints.
  ClickItem(f.RGNTab, 0);
  EXPECT_EQ(f.LNCards->text(), "2 Cards");
  QTest::mouseClick(f.Button1, Qt::LeftButton);
  EXPECT_EQ(printer_.JobsEnded(), 1);
  EXPECT_EQ(printer_.PagesEnded(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, PrinterFailureTest,
    ::testing::Values(
        Failure{RecordedOp::Kind::BeginDoc, kPrinterNotValid, "Printer selected is not valid."},
        Failure{RecordedOp::Kind::BeginDoc, kNoDefaultPrinter,
                "There is no default printer currently selected."},
        Failure{RecordedOp::Kind::NewPage, kPrinterNotValid, "Printer selected is not valid."},
        Failure{RecordedOp::Kind::EndDoc, "Paper out.", "Paper out."}),
    [](const ::testing::TestParamInfo<Failure>& failure) {
      return "Case" + std::to_string(failure.index);
    });

TEST_F(WindowTest, ASecondPressDuringAJobIsRefusedAndTheFirstGoesOn) {
  TForm1& f = Form();
  ClickItem(f.RGNTab, 6);  // 4 tables
  ErrorBoxReader reader;
  int pagesDone = 0;
  printer_.onPageDone = [&] {
    if (++pagesDone == 1) {
      QTest::mouseClick(f.BOneCard, Qt::LeftButton);
      QTest::mouseClick(f.BPSet, Qt::LeftButton);
    }
  };
  QTest::mouseClick(f.Button1, Qt::LeftButton);
  printer_.onPageDone = nullptr;
  EXPECT_EQ(reader.seen.count, 2);
  EXPECT_EQ(reader.seen.text, "Printing in progress.");
  EXPECT_EQ(reader.seen.title, "Ostrana Printer");
  EXPECT_EQ(printer_.JobsEnded(), 1);
  EXPECT_EQ(printer_.JobsAborted(), 0);
  EXPECT_EQ(printer_.PagesEnded(), 4);
  const std::vector<std::set<std::string>> expected{{"1"}, {"2"}, {"3"}, {"4"}};
  EXPECT_EQ(CornerNumbers(printer_), expected);
}

TEST_F(WindowTest, AControlChangedDuringAJobAppliesToTheCardsStillToCome) {
  TForm1& f = Form();
  int pagesDone = 0;
  printer_.onPageDone = [&] {
    if (++pagesDone == 1) {
      TypeOver(f.ESec, "z");
      ClickItem(f.RGNTab, 0);  // the card count stays as the job began
    }
  };
  QTest::mouseClick(f.Button1, Qt::LeftButton);
  printer_.onPageDone = nullptr;
  EXPECT_EQ(printer_.PagesEnded(), 3);
  auto has = [&](int page, const std::string& text) {
    const auto texts = TextsOnPage(printer_, page);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  EXPECT_TRUE(has(1, "A"));
  EXPECT_FALSE(has(1, "Z"));
  EXPECT_TRUE(has(2, "Z"));
  EXPECT_TRUE(has(3, "Z"));
  EXPECT_EQ(f.LNCards->text(), "2 Cards");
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
// confirm or cancel.
class PrinterSetupTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    device_.setOutputFileName(dir_.filePath("first.pdf"));
    device_.setPageOrientation(QPageLayout::Portrait);
    device_.setPageSize(QPageSize(QPageSize::A4));
    Open(&device_);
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
    QTest::mouseClick(Form().BPSet, Qt::LeftButton);
    return seen;
  }

  QTemporaryDir dir_;
  QPrinter device_{QPrinter::HighResolution};
};

TEST_F(PrinterSetupTest, CancelChangesNothing) {
  ASSERT_TRUE(RunSetup(false));
  EXPECT_EQ(device_.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(device_.outputFileName(), dir_.filePath("first.pdf"));
  EXPECT_EQ(device_.pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_EQ(device_.pageLayout().pageSize().id(), QPageSize::A4);
}

TEST_F(PrinterSetupTest, OkMakesTheChoicesTheNextJobs) {
  ASSERT_TRUE(RunSetup(true));
  EXPECT_EQ(device_.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(device_.outputFileName(), dir_.filePath("second.pdf"));
  EXPECT_EQ(device_.pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(device_.pageLayout().pageSize().id(), QPageSize::A5);
}

TEST_F(WindowTest, PrinterSetupOpensWithoutASetupDevice) {
  bool opened = false;
  {
    ModalWatcher watcher([&](QWidget* modal) {
      if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
        opened = true;
        dialog->reject();
      }
    });
    QTest::mouseClick(Form().BPSet, Qt::LeftButton);
  }
  EXPECT_TRUE(opened);
}

// The program's own printer behind the window: the file chosen in the setup dialog takes the next
// job, and the window stays live while the job prints, refusing a second one.
TEST(RealPrinterTest, TheSetupChoiceTakesTheNextJobAndTheWindowStaysLive) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString first = dir.filePath("first.pdf");
  const QString second = dir.filePath("second.pdf");
  QtPrinter printer;
  printer.Device().setOutputFileName(first);
  TForm1 form(printer, &printer.Device());
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  {
    ModalWatcher watcher([&](QWidget* modal) {
      if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
        dialog->findChild<QLineEdit*>("filename")->setText(second);
        dialog->accept();
      }
    });
    QTest::mouseClick(form.BPSet, Qt::LeftButton);
  }
  ASSERT_EQ(printer.Device().outputFileName(), second);

  ErrorBoxReader reader;
  bool pressedDuringJob = false;
  QTimer::singleShot(0, [&] {
    pressedDuringJob = printer.Printing();
    QTest::mouseClick(form.BOneCard, Qt::LeftButton);
  });
  QTest::mouseClick(form.Button1, Qt::LeftButton);  // three tables
  EXPECT_TRUE(pressedDuringJob);
  EXPECT_EQ(reader.seen.count, 1);
  EXPECT_EQ(reader.seen.text, "Printing in progress.");

  EXPECT_FALSE(QFileInfo::exists(first));
  ASSERT_EQ(testing::PdfPageCount(second), 3);
  const QStringList pages = testing::PdfPageTexts(second);
  ASSERT_EQ(pages.size(), 3);
  for (const QString& page : pages) {
    EXPECT_TRUE(page.contains("Section")) << page.toStdString();
  }
}

}  // namespace
}  // namespace ostrana
