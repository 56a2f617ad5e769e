// Where the window takes its printers from: only once it has painted, or at its first press when
// it was never shown, and only once; and printers that cannot be had are said in the status line
// from the start and in the error box at each press that needs them, the window staying usable.
#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <utility>

#include "printing/window_printers.h"
#include "window/main_window.h"
#include "window_fixture.h"

namespace ostrana {
namespace {

// What the test's sources saw: how often they were asked, and how many paints the window had
// received when they were first asked.
struct Asked {
  int times = 0;
  int paintsBefore = -1;
};
Asked gAsked;
int gPaints = 0;

// Counts the paints the window receives.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++gPaints;
    }
    return false;
  }
};

std::unique_ptr<Printers> CountedPrinters(PrintersHost host, QString&) {
  if (gAsked.times++ == 0) {
    gAsked.paintsBefore = gPaints;
  }
  return MakeWindowPrinters(std::move(host));
}

// The words the program's loader gives for a printers part that is not there.
constexpr const char* kProblem =
    "the printers cannot be reached: /opt/ostrana/lib/ostrana/printers.so: cannot open shared "
    "object file: No such file or directory; reinstall ostrana.";

std::unique_ptr<Printers> MissingPrinters(PrintersHost, QString& problem) {
  ++gAsked.times;
  problem = QString::fromLatin1(kProblem);
  return nullptr;
}

// Each test sets the source of its own, and the process's own is set again after it.
class PrintersSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gAsked = {};
    gPaints = 0;
  }
  void TearDown() override {
    SetPrintersSource([](PrintersHost host, QString&) { return MakeWindowPrinters(host); });
  }

  ClientsAt clients_{ClientsAt::Refusing()};
};

TEST_F(PrintersSourceTest, TheWindowTakesItsPrintersOnceItHasPaintedAndOnlyOnce) {
  SetPrintersSource(&CountedPrinters);
  MainWindow window;
  PaintCounter counter;
  window.installEventFilter(&counter);
  QTest::qWait(0);
  EXPECT_EQ(gAsked.times, 0) << "taken before the window was shown";

  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(QTest::qWaitFor([] { return gAsked.times > 0; }));
  EXPECT_GE(gAsked.paintsBefore, 1) << "taken before the window had painted";

  // A press prints through the printers taken then: nothing asks the source again.
  ErrorBoxReader boxes;
  Find<QPushButton>(window, "Button1")->click();
  ASSERT_TRUE(window.Busy());
  const testing::SessionOutcome outcome = testing::WaitForTheEnd(SessionOf(window.Printing()));
  EXPECT_TRUE(outcome.failure) << "the press did not end in the refusing server's failure";
  EXPECT_EQ(gAsked.times, 1);
}

TEST_F(PrintersSourceTest, AWindowNeverShownTakesItsPrintersAtItsFirstPress) {
  SetPrintersSource(&CountedPrinters);
  MainWindow window;
  ErrorBoxReader boxes;
  Find<QPushButton>(window, "Button1")->click();
  EXPECT_EQ(gAsked.times, 1);
  ASSERT_TRUE(window.Busy());
  EXPECT_TRUE(testing::WaitForTheEnd(SessionOf(window.Printing())).failure);
  EXPECT_EQ(gAsked.times, 1);
}

TEST_F(PrintersSourceTest, PrintersThatCannotBeHadAreSaidAndEachPressSaysSo) {
  SetPrintersSource(&MissingPrinters);
  MainWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QString status =
      "The printers cannot be reached: /opt/ostrana/lib/ostrana/printers.so: cannot open shared "
      "object file: No such file or directory; reinstall ostrana";
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return Find<QLabel>(window, "LStatus")->accessibleDescription() == status;
  })) << Find<QLabel>(window, "LStatus")->accessibleDescription().toStdString();

  // Every press that needs the printers, on each page, says so in the error box.
  struct Press {
    QWidget* page;
    QPushButton* button;
  };
  const Press presses[] = {
      {Find<QWidget>(window, "TabSheet2"), Find<QPushButton>(window, "BPSet")},
      {Find<QWidget>(window, "TabSheet2"), Find<QPushButton>(window, "BPreview")},
      {Find<QWidget>(window, "TabSheet2"), Find<QPushButton>(window, "BPreviewGuides")},
      {Find<QWidget>(window, "TabSheet2"), Find<QPushButton>(window, "Button1")},
      {Find<QWidget>(window, "TabSheet2"), Find<QPushButton>(window, "BOneCard")},
      {Find<QWidget>(window, "TabSheet2"), Find<QPushButton>(window, "BMitchellGuides")},
      {Find<QWidget>(window, "Howell"), Find<QPushButton>(window, "Done")},
      {Find<QWidget>(window, "Howell"), Find<QPushButton>(window, "BGuides")},
      {Find<QWidget>(window, "FilePage"), Find<QPushButton>(window, "BFileSet")},
      {Find<QWidget>(window, "FilePage"), Find<QPushButton>(window, "BFileGuides")},
  };
  for (const Press& press : presses) {
    Find<QTabWidget>(window, "PageControl1")->setCurrentWidget(press.page);
    ErrorBoxReader boxes;
    QTest::mouseClick(press.button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.seen.count > 0; }))
        << press.button->objectName().toStdString();
    EXPECT_EQ(boxes.seen.count, 1) << press.button->objectName().toStdString();
    EXPECT_EQ(boxes.seen.text, status + ".") << press.button->objectName().toStdString();
    EXPECT_EQ(boxes.seen.icon, QMessageBox::Critical);
    EXPECT_FALSE(window.Busy());
  }
  // The window goes on: its pages still change, and it closes.
  Find<QTabWidget>(window, "PageControl1")->setCurrentWidget(Find<QWidget>(window, "Howell"));
  EXPECT_EQ(Find<QTabWidget>(window, "PageControl1")->currentWidget(),
            Find<QWidget>(window, "Howell"));
  EXPECT_TRUE(window.close());
}

}  // namespace
}  // namespace ostrana
