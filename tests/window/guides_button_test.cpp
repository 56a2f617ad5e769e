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
    ClickItem(Find<RadioGroup>(w, "STab"), 1);
    TypeOver(Find<SpinEdit>(w, "NRnds")->Editor(), "4");
    TypeOver(Find<SpinEdit>(w, "NBds")->Editor(), "2");
  }

  QTemporaryDir dir_;
};

TEST_F(GuidesButtonTest, StandsWherePrintOneCardStandsOnTheMitchellPageInItsFont) {
  MainWindow& w = Window();
  auto* howellGuides = Find<QPushButton>(w, "BGuides");
  auto* howellPage = Find<QWidget>(w, "Howell");
  auto* oneCard = Find<QPushButton>(w, "BOneCard");
  ASSERT_NE(howellGuides, nullptr);
  EXPECT_EQ(howellGuides->objectName(), "BGuides");
  EXPECT_EQ(howellGuides->text(), "Print Guides");
  EXPECT_EQ(howellGuides->parentWidget(), howellPage);
  EXPECT_FALSE(howellGuides->isDefault());
  EXPECT_FALSE(howellGuides->autoDefault());
  EXPECT_EQ(howellGuides->geometry(),
            QRect(Scaled(w, 490), Scaled(w, 19), Scaled(w, 218), Scaled(w, 51)));
  EXPECT_EQ(howellGuides->font().family(), "Arial");
  EXPECT_EQ(howellGuides->font().pixelSize(), Scaled(w, 28));
  EXPECT_TRUE(howellGuides->font().bold());
  EXPECT_EQ(howellGuides->geometry(), oneCard->geometry());
  EXPECT_EQ(howellGuides->font(), oneCard->font());

  ShowPage(0);
  ASSERT_TRUE(howellGuides->isVisible());
  // Its caption fits, and it covers nothing else on the page.
  EXPECT_GE(howellGuides->width(),
            howellGuides->fontMetrics().horizontalAdvance(howellGuides->text()));
  for (QWidget* other : howellPage->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other != howellGuides && other->isVisible()) {
      EXPECT_FALSE(other->geometry().intersects(howellGuides->geometry()))
          << other->objectName().toStdString();
    }
  }
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(howellGuides);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->role(), QAccessible::Button);
  EXPECT_EQ(button->text(QAccessible::Name), "Print Guides");

  // No other control moves.
  struct Place {
    QWidget* widget;
    QRect design;
  };
  for (const Place& p : {Place{Find<QPushButton>(w, "BPSet"), {552, 420, 161, 26}},
                         Place{Find<QPushButton>(w, "BPreview"), {385, 420, 161, 26}},
                         Place{Find<RadioGroup>(w, "STab"), {118, 92, 536, 114}},
                         Place{Find<SpinEdit>(w, "NRnds"), {192, 216, 49, 35}},
                         Place{Find<SpinEdit>(w, "NBds"), {470, 216, 50, 35}},
                         Place{Find<QPushButton>(w, "Done"), {538, 240, 171, 50}},
                         Place{oneCard, {490, 19, 218, 51}},
                         Place{Find<RadioGroup>(w, "RGNTab"), {86, 77, 597, 155}},
                         Place{Find<QPushButton>(w, "Button1"), {490, 240, 218, 50}},
                         Place{Find<SectionEdit>(w, "ESec"), {144, 258, 78, 34}}}) {
    SCOPED_TRACE(p.widget->objectName().toStdString());
    EXPECT_EQ(p.widget->geometry(),
              QRect(Scaled(w, p.design.x()), Scaled(w, p.design.y()), Scaled(w, p.design.width()),
                    Scaled(w, p.design.height())));
  }
  EXPECT_EQ(Find<QLabel>(w, "Label3")->pos(), QPoint(Scaled(w, 10), Scaled(w, 10)));
  EXPECT_EQ(Find<QLabel>(w, "TotalB")->pos(), QPoint(Scaled(w, 139), Scaled(w, 264)));
}

// One press, one job: the master sheet of the page's settings on the first page, then the cards
// of pairs 1 to 5 in order; the same job as the guides of those settings given directly.
TEST_F(GuidesButtonTest, PrintsTheMasterSheetThenTheGuideCardsOfThePagesSettings) {
  MainWindow& w = Window();
  ChooseTwoAndAHalfTables();
  const testing::SessionOutcome outcome = ClickAndWait(Find<QPushButton>(w, "BGuides"));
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
  TypeOver(Find<SpinEdit>(w, "NRnds")->Editor(), "9");  // beyond the 5 rounds of 2½ tables
  ASSERT_TRUE(ClickAndWait(Find<QPushButton>(w, "BGuides")).report);
  EXPECT_EQ(Find<SpinEdit>(w, "NRnds")->Text(), "5");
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
  auto* howellGuides = Find<QPushButton>(w, "BGuides");
  auto* howellSet = Find<QPushButton>(w, "Done");
  SessionOf(w.Printing()).Choose(queue);
  ChooseTwoAndAHalfTables();
  {
    MessageBoxes boxes;
    QTest::mouseClick(howellGuides, Qt::LeftButton);
    QTest::mouseClick(howellGuides, Qt::LeftButton);
    QTest::mouseClick(howellSet, Qt::LeftButton);
    const testing::SessionOutcome outcome = testing::WaitForTheEnd(SessionOf(w.Printing()));
    ASSERT_TRUE(outcome.report) << outcome.failure.value_or("no end").toStdString();
    EXPECT_EQ(boxes.Texts(), QStringList({"Printing in progress.", "Printing in progress."}));
    ASSERT_EQ(boxes.seen.size(), 2u);
    EXPECT_EQ(boxes.seen[0].title, "Ostrana Printer");
  }
  {
    MessageBoxes boxes;
    QTest::mouseClick(howellSet, Qt::LeftButton);
    QTest::mouseClick(howellGuides, Qt::LeftButton);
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
  auto* howellGuides = Find<QPushButton>(w, "BGuides");
  ShowPage(0);
  UsePdfFile(dir_.filePath("missing/guides.pdf"));
  {
    ErrorBoxReader reader;
    EXPECT_FALSE(ClickAndWait(howellGuides).report);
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
  ASSERT_TRUE(ClickAndWait(howellGuides).report);
  // 2 tables: the sheet and the cards of pairs 1 to 4 on one page.
  EXPECT_EQ(testing::PdfPageCount(Printed()), 2);
}

}  // namespace
}  // namespace ostrana
