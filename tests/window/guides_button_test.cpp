// The Howell page's "Print Guides" button: where "Print 1 Card" stands on the Mitchell page, in
// its font, printing the master sheet and then the pair guide cards of the Howell page's settings
// through the same print path, error box and refusal as the other print buttons.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "printing/guide_pages.h"
#include "printing/recording_canvas.h"
#include "window/main_window.h"
#include "window/radio_group.h"
#include "window/section_edit.h"
#include "window/spin_edit.h"
#include "window_fixture.h"

namespace ostrana {
namespace {

// The texts drawn on one page, in the order drawn.
std::vector<std::string> TextsOnPage(RecordingPrinter& printer, int page) {
  std::vector<std::string> texts;
  for (const RecordedOp& op : printer.Recorder().TextsDrawn()) {
    if (op.page == page) {
      texts.push_back(op.text);
    }
  }
  return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The "Pair N" headings of the pages after the first, page by page.
std::vector<std::vector<std::string>> CardHeadings(RecordingPrinter& printer) {
  std::vector<std::vector<std::string>> pages;
  for (int page = 2; page <= printer.PagesEnded(); ++page) {
    std::vector<std::string> headings;
    for (const std::string& text : TextsOnPage(printer, page)) {
      if (text.rfind("Pair ", 0) == 0) {
        headings.push_back(text);
      }
    }
    pages.push_back(headings);
  }
  return pages;
}

class GuidesButtonTest : public WindowTest {
 protected:
  // 2½ tables with 4 rounds of 2 boards, typed over the defaults the item sets.
  void ChooseTwoAndAHalfTables() {
    MainWindow& w = Window();
    ShowPage(0);
    ClickItem(w.STab, 1);
    TypeOver(w.NRnds->Editor(), "4");
    TypeOver(w.NBds->Editor(), "2");
  }
};

TEST_F(GuidesButtonTest, StandsWherePrintOneCardStandsOnTheMitchellPageInItsFont) {
  MainWindow& w = Window();
  ASSERT_NE(w.BGuides, nullptr);
  EXPECT_EQ(w.BGuides->objectName(), "BGuides");
  EXPECT_EQ(w.BGuides->text(), "Print Guides");
  EXPECT_EQ(w.BGuides->parentWidget(), w.HowellPage);
  EXPECT_FALSE(w.BGuides->isDefault());
  EXPECT_FALSE(w.BGuides->autoDefault());
  EXPECT_EQ(w.BGuides->geometry(), QRect(w.Scaled(490), w.Scaled(19), w.Scaled(218), w.Scaled(51)));
  EXPECT_EQ(w.BGuides->font().family(), "Arial");
  EXPECT_EQ(w.BGuides->font().pixelSize(), w.Scaled(28));
  EXPECT_TRUE(w.BGuides->font().bold());
  EXPECT_EQ(w.BGuides->geometry(), w.BOneCard->geometry());
  EXPECT_EQ(w.BGuides->font(), w.BOneCard->font());

  ShowPage(0);
  ASSERT_TRUE(w.BGuides->isVisible());
  // Its caption fits, and it covers nothing else on the page.
  EXPECT_GE(w.BGuides->width(), w.BGuides->fontMetrics().horizontalAdvance(w.BGuides->text()));
  for (QWidget* other : w.HowellPage->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other != w.BGuides && other->isVisible()) {
      EXPECT_FALSE(other->geometry().intersects(w.BGuides->geometry()))
          << other->objectName().toStdString();
    }
  }
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(w.BGuides);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->role(), QAccessible::Button);
  EXPECT_EQ(button->text(QAccessible::Name), "Print Guides");

  // No other control moves.
  struct Place {
    QWidget* widget;
    QRect design;
  };
  for (const Place& p :
       {Place{w.BPSet, {552, 356, 161, 26}}, Place{w.BPreview, {385, 356, 161, 26}},
        Place{w.STab, {118, 92, 536, 114}}, Place{w.NRnds, {192, 216, 49, 35}},
        Place{w.NBds, {470, 216, 50, 35}}, Place{w.HowellPrintSet, {538, 240, 171, 50}},
        Place{w.BOneCard, {490, 19, 218, 51}}, Place{w.RGNTab, {86, 77, 597, 155}},
        Place{w.MitchellPrintSet, {490, 240, 218, 50}}, Place{w.ESec, {144, 258, 78, 34}}}) {
    SCOPED_TRACE(p.widget->objectName().toStdString());
    EXPECT_EQ(p.widget->geometry(), QRect(w.Scaled(p.design.x()), w.Scaled(p.design.y()),
                                          w.Scaled(p.design.width()), w.Scaled(p.design.height())));
  }
  EXPECT_EQ(w.HowellTitle->pos(), QPoint(w.Scaled(10), w.Scaled(10)));
  EXPECT_EQ(w.TotalB->pos(), QPoint(w.Scaled(139), w.Scaled(264)));
}

// One press, one job: the master sheet of the page's settings on the first page, then the cards
// of pairs 1 to 5 in order; the same job as the guides of those settings given directly.
TEST_F(GuidesButtonTest, PrintsTheMasterSheetThenTheGuideCardsOfThePagesSettings) {
  MainWindow& w = Window();
  ChooseTwoAndAHalfTables();
  QTest::mouseClick(w.BGuides, Qt::LeftButton);
  EXPECT_EQ(printer_.JobsEnded(), 1);
  EXPECT_FALSE(printer_.Printing());

  const std::vector<std::string> sheet = TextsOnPage(printer_, 1);
  EXPECT_TRUE(Has(sheet, "2\xBD Table Howell Movement"));
  EXPECT_TRUE(Has(sheet, "Master Sheet: 4 rounds of 2 boards, pairs N/S v E/W"));
  EXPECT_TRUE(Has(sheet, "Proof"));
  EXPECT_FALSE(Has(sheet, "Pair 6"));
  std::vector<std::string> pairs;
  for (const std::vector<std::string>& page : CardHeadings(printer_)) {
    EXPECT_FALSE(page.empty());
    pairs.insert(pairs.end(), page.begin(), page.end());
  }
  EXPECT_EQ(pairs, (std::vector<std::string>{"Pair 1", "Pair 2", "Pair 3", "Pair 4", "Pair 5"}));

  FixedRequest request;
  request.howellIndex = 1;
  request.roundsToPlay = 4;
  request.boardsPerRound = 2;
  RecordingPrinter reference;
  PrintGuideJob(reference, request);
  EXPECT_EQ(printer_.Recorder().Dump(), reference.Recorder().Dump());
}

// A rounds field being typed into is clamped before the job starts, as for Print Set.
TEST_F(GuidesButtonTest, ARoundsFieldBeingEditedIsClampedBeforeTheGuidesPrint) {
  MainWindow& w = Window();
  ChooseTwoAndAHalfTables();
  TypeOver(w.NRnds->Editor(), "9");  // beyond the 5 rounds of 2½ tables
  QTest::mouseClick(w.BGuides, Qt::LeftButton);
  EXPECT_EQ(w.NRnds->Text(), "5");
  EXPECT_TRUE(Has(TextsOnPage(printer_, 1), "Master Sheet: 5 rounds of 2 boards, pairs N/S v E/W"));
}

// A press of any print button while the guides print is refused with the error box, and the
// guides go on whole; the guides are refused in the same way while the table cards print.
TEST_F(GuidesButtonTest, APressWhilePrintingIsRefusedAndTheFirstJobGoesOn) {
  MainWindow& w = Window();
  ChooseTwoAndAHalfTables();
  {
    ErrorBoxReader reader;
    ClickAndMeanwhile(w.BGuides, [&] {
      QTest::mouseClick(w.BGuides, Qt::LeftButton);
      QTest::mouseClick(w.HowellPrintSet, Qt::LeftButton);
    });
    EXPECT_EQ(reader.seen.count, 2);
    EXPECT_EQ(reader.seen.title, "Ostrana Printer");
    EXPECT_EQ(reader.seen.text, "Printing in progress.");
  }
  EXPECT_EQ(printer_.JobsEnded(), 1);
  EXPECT_EQ(printer_.JobsAborted(), 0);
  const int guidePages = printer_.PagesEnded();
  EXPECT_GE(guidePages, 2);
  EXPECT_TRUE(Has(TextsOnPage(printer_, 1), "Proof"));

  printer_.Recorder().Clear();
  {
    ErrorBoxReader reader;
    ClickAndMeanwhile(w.HowellPrintSet, [&] { QTest::mouseClick(w.BGuides, Qt::LeftButton); });
    EXPECT_EQ(reader.seen.count, 1);
    EXPECT_EQ(reader.seen.text, "Printing in progress.");
  }
  EXPECT_EQ(printer_.JobsEnded(), 2);
  EXPECT_EQ(printer_.PagesEnded() - guidePages, 3);  // the table cards of 2½ tables
}

// A printer that fails is shown in the error box; the job is discarded and the window stays
// usable, the next press printing the guides.
TEST_F(GuidesButtonTest, APrinterFailureIsShownAndTheNextPressPrints) {
  MainWindow& w = Window();
  ShowPage(0);
  printer_.FailNext(RecordedOp::Kind::NewPage, kPrinterNotValid);
  {
    ErrorBoxReader reader;
    QTest::mouseClick(w.BGuides, Qt::LeftButton);
    EXPECT_EQ(reader.seen.count, 1);
    EXPECT_EQ(reader.seen.title, "Ostrana Printer");
    EXPECT_EQ(reader.seen.text, "Printer selected is not valid.");
    EXPECT_EQ(reader.seen.icon, QMessageBox::Critical);
  }
  EXPECT_EQ(printer_.JobsEnded(), 0);
  EXPECT_EQ(printer_.JobsAborted(), 1);
  EXPECT_FALSE(printer_.Printing());
  EXPECT_TRUE(w.isVisible());

  QTest::mouseClick(w.BGuides, Qt::LeftButton);
  EXPECT_EQ(printer_.JobsEnded(), 1);
  // 2 tables: the sheet and the cards of pairs 1 to 4 on one page.
  EXPECT_EQ(printer_.PagesEnded(), 2);
}

}  // namespace
}  // namespace ostrana
