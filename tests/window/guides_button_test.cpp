// The Howell page's "Print Guides" button: where "Print 1 Card" stands on the Mitchell page, in
// its font, printing the master sheet and then the pair guide cards of the Howell page's settings
// through the same print session, error box and refusal as the other print buttons, into PDF
// files and to the private scheduler behind a relay that answers late.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <string>
#include <vector>

#include "printing/guide_pages.h"
#include "printing/qt_printer.h"
#include "support/cups_server.h"
#include "support/fake_print_server.h"
#include "support/pdf_guides.h"
#include "support/pdf_reader.h"
#include "window/main_window.h"
#include "window/radio_group.h"
#include "window/section_edit.h"
#include "window/spin_edit.h"
#include "window_fixture.h"

namespace ostrana {
namespace {

using namespace std::chrono_literals;

// The lines of a page, each with its runs of blanks made single.
QStringList LinesOf(const QString& page) {
  QStringList lines;
  for (const QString& line : page.split(u'\n')) {
    lines << line.simplified();
  }
  return lines;
}

class GuidesButtonTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    WindowTest::SetUp();
    UsePdfFile(Printed());
  }
  QString Printed() const { return dir_.filePath("guides.pdf"); }

  // 2½ tables with 4 rounds of 2 boards, typed over the defaults the item sets.
  void ChooseTwoAndAHalfTables() {
    MainWindow& w = Window();
    ShowPage(0);
    ClickItem(w.STab, 1);
    TypeOver(w.NRnds->Editor(), "4");
    TypeOver(w.NBds->Editor(), "2");
  }

  QTemporaryDir dir_;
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
       {Place{w.BPSet, {552, 420, 161, 26}}, Place{w.BPreview, {385, 420, 161, 26}},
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
  const testing::SessionOutcome outcome = ClickAndWait(w.BGuides);
  ASSERT_TRUE(outcome.report) << outcome.failure.value_or("no end").toStdString();
  EXPECT_EQ(outcome.report->what, JobPages::Guides);
  EXPECT_FALSE(w.Busy());

  const QStringList pages = testing::PdfPageTexts(Printed());
  ASSERT_GE(pages.size(), 2);
  EXPECT_EQ(outcome.report->pages, pages.size());
  const QStringList sheet = LinesOf(pages[0]);
  EXPECT_TRUE(sheet.contains("2\u00BD Table Howell Movement")) << pages[0].toStdString();
  EXPECT_TRUE(sheet.contains("Master Sheet: 4 rounds of 2 boards, pairs N/S v E/W"))
      << pages[0].toStdString();
  EXPECT_TRUE(sheet.contains("Proof")) << pages[0].toStdString();
  EXPECT_EQ(testing::PdfGuideCards(pages.mid(1)).keys(), QList<int>({1, 2, 3, 4, 5}));

  EXPECT_EQ(pages, ReferencePages(HowellJob(5, 4, 2, JobPages::Guides)));
}

// A rounds field being typed into is clamped before the job starts, as for Print Set.
TEST_F(GuidesButtonTest, ARoundsFieldBeingEditedIsClampedBeforeTheGuidesPrint) {
  MainWindow& w = Window();
  ChooseTwoAndAHalfTables();
  TypeOver(w.NRnds->Editor(), "9");  // beyond the 5 rounds of 2½ tables
  ASSERT_TRUE(ClickAndWait(w.BGuides).report);
  EXPECT_EQ(w.NRnds->Text(), "5");
  const QStringList pages = testing::PdfPageTexts(Printed());
  ASSERT_FALSE(pages.isEmpty());
  EXPECT_TRUE(LinesOf(pages[0]).contains("Master Sheet: 5 rounds of 2 boards, pairs N/S v E/W"))
      << pages[0].toStdString();
}

// A press of any print button while the guides print is refused with the error box, and the
// guides go on whole; the guides are refused in the same way while the table cards print. The
// guides go to the private scheduler behind a relay that holds each answer back for a second, so
// the presses land while the job is under way.
TEST_F(GuidesButtonTest, APressWhilePrintingIsRefusedAndTheFirstJobGoesOn) {
  ASSERT_TRUE(testing::CupsServer::Installed()) << "cupsd is not installed";
  testing::CupsServer scheduler;
  scheduler.Start();
  scheduler.AddQueue("cards");
  const auto relay = testing::FakePrintServer::Relay(scheduler.SocketPath(), 1000ms);
  clients_.reset();
  clients_.emplace(relay->Address());
  PrinterChoice queue;
  queue.printer = "cards";
  MainWindow& w = Window();
  SessionOf(w.Printing()).Choose(queue);
  ChooseTwoAndAHalfTables();
  {
    MessageBoxes boxes;
    QTest::mouseClick(w.BGuides, Qt::LeftButton);
    QTest::mouseClick(w.BGuides, Qt::LeftButton);
    QTest::mouseClick(w.HowellPrintSet, Qt::LeftButton);
    const testing::SessionOutcome outcome = testing::WaitForTheEnd(SessionOf(w.Printing()));
    ASSERT_TRUE(outcome.report) << outcome.failure.value_or("no end").toStdString();
    EXPECT_EQ(boxes.Texts(), QStringList({"Printing in progress.", "Printing in progress."}));
    ASSERT_EQ(boxes.seen.size(), 2u);
    EXPECT_EQ(boxes.seen[0].title, "Ostrana Printer");
  }
  {
    MessageBoxes boxes;
    QTest::mouseClick(w.HowellPrintSet, Qt::LeftButton);
    QTest::mouseClick(w.BGuides, Qt::LeftButton);
    ASSERT_TRUE(testing::WaitForTheEnd(SessionOf(w.Printing())).report);
    EXPECT_EQ(boxes.Texts(), QStringList{"Printing in progress."});
  }
  ASSERT_TRUE(scheduler.WaitUntilJobsSettle());
  const std::vector<testing::CupsJob> jobs = scheduler.Jobs();
  ASSERT_EQ(jobs.size(), 2u);
  ASSERT_EQ(jobs[0].documents.size(), 1);
  const QStringList guides = testing::PdfPageTexts(jobs[0].documents[0]);
  ASSERT_GE(guides.size(), 2);
  EXPECT_TRUE(LinesOf(guides[0]).contains("Proof"));
  ASSERT_EQ(jobs[1].documents.size(), 1);
  EXPECT_EQ(testing::PdfPageCount(jobs[1].documents[0]), 3);  // the table cards of 2½ tables
}

// A printer that fails is shown in the error box; nothing is written and the window stays
// usable, the next press printing the guides.
TEST_F(GuidesButtonTest, APrinterFailureIsShownAndTheNextPressPrints) {
  MainWindow& w = Window();
  ShowPage(0);
  UsePdfFile(dir_.filePath("missing/guides.pdf"));
  {
    ErrorBoxReader reader;
    EXPECT_FALSE(ClickAndWait(w.BGuides).report);
    EXPECT_EQ(reader.seen.count, 1);
    EXPECT_EQ(reader.seen.title, "Ostrana Printer");
    EXPECT_EQ(reader.seen.text, "Cannot write \"" + dir_.filePath("missing/guides.pdf") +
                                    "\": the folder \"" + dir_.filePath("missing") +
                                    "\" does not exist.");
    EXPECT_EQ(reader.seen.icon, QMessageBox::Critical);
  }
  EXPECT_FALSE(w.Busy());
  EXPECT_TRUE(w.isVisible());

  UsePdfFile(Printed());
  ASSERT_TRUE(ClickAndWait(w.BGuides).report);
  // 2 tables: the sheet and the cards of pairs 1 to 4 on one page.
  EXPECT_EQ(testing::PdfPageCount(Printed()), 2);
}

}  // namespace
}  // namespace ostrana
