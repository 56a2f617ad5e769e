// The modal-dialog watcher the window's tests rely on: it hands each dialog over once, and a dialog
// left open, by its handler or because nobody handles it, is rejected after the deadline and fails
// the test instead of hanging it. And the lookup of a control by its name, which fails the test
// with the name where the name is missing, of another type or given twice.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

#include "window_fixture.h"

namespace ostrana {
namespace {

using std::chrono::milliseconds;

struct WatcherCase {
  const char* name;
  bool boxOpens;  // a message box opens, of the type the watcher hands over; else a plain dialog
  bool handlerCloses;
  int handed;
  int failures;
  QDialog::DialogCode result;
};

void PrintTo(const WatcherCase& c, std::ostream* out) {
  *out << c.name;
}

class DialogWatcherTest : public ::testing::TestWithParam<WatcherCase> {};

TEST_P(DialogWatcherTest, ADialogLeftOpenIsRejectedAfterTheDeadlineAndFailsTheTest) {
  const WatcherCase& c = GetParam();
  const milliseconds deadline(300);
  QMessageBox box(QMessageBox::Information, "Box", "Text", QMessageBox::Ok);
  QDialog plain;
  plain.setWindowTitle("Plain");
  QDialog& opened = c.boxOpens ? static_cast<QDialog&>(box) : plain;

  ::testing::TestPartResultArray failures;
  int handed = 0;
  int seen = 0;
  QElapsedTimer open;
  {
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    DialogWatcher<QMessageBox> watcher(
        [&](QMessageBox* shown) {
          ++handed;
          if (c.handlerCloses) {
            shown->accept();
          }
        },
        deadline);
    open.start();
    opened.exec();
    seen = watcher.seen;
  }
  EXPECT_EQ(handed, c.handed);
  EXPECT_EQ(seen, c.handed);
  EXPECT_EQ(opened.result(), c.result);
  ASSERT_EQ(failures.size(), c.failures);
  if (c.failures > 0) {
    const std::string message = failures.GetTestPartResult(0).message();
    EXPECT_NE(message.find("still open after 300 ms"), std::string::npos) << message;
    EXPECT_NE(message.find(c.boxOpens ? "\"Box\"" : "\"Plain\""), std::string::npos) << message;
    EXPECT_GE(open.elapsed(), deadline.count()) << "rejected before the deadline";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogWatcherTest,
    ::testing::Values(WatcherCase{"HandlerClosesIt", true, true, 1, 0, QDialog::Accepted},
                      WatcherCase{"HandlerLeavesItOpen", true, false, 1, 1, QDialog::Rejected},
                      WatcherCase{"NobodyHandlesIt", false, false, 0, 1, QDialog::Rejected}),
    [](const ::testing::TestParamInfo<WatcherCase>& c) { return std::string(c.param.name); });

// A control found by its name and type; a name that finds none, or two, fails the test naming it.
TEST(FindTest, FindsTheOneControlOfItsNameAndFailsWithTheNameOtherwise) {
  QWidget window;
  window.setObjectName("Form1");
  auto* setUp = new QPushButton("Set Up Printer", &window);
  setUp->setObjectName("BPSet");
  auto* page = new QWidget(&window);
  auto* status = new QLabel(page);  // a grandchild is found too
  status->setObjectName("LStatus");
  for (const char* twice : {"LTwice", "LTwice"}) {
    (new QLabel(page))->setObjectName(twice);
  }
  EXPECT_EQ(Find<QPushButton>(window, "BPSet"), setUp);
  EXPECT_EQ(Find<QWidget>(window, "BPSet"), setUp);
  EXPECT_EQ(Find<QLabel>(window, "LStatus"), status);

  const struct {
    const char* type;
    std::function<void()> find;
    const char* says;
  } refused[] = {
      {"missing", [&] { Find<QPushButton>(window, "BPreview"); },
       "0 controls of type QPushButton named \"BPreview\" in Form1"},
      {"of another type", [&] { Find<QLabel>(window, "BPSet"); },
       "0 controls of type QLabel named \"BPSet\" in Form1"},
      {"given twice", [&] { Find<QLabel>(window, "LTwice"); },
       "2 controls of type QLabel named \"LTwice\" in Form1"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.type);
    ::testing::TestPartResultArray failures;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      EXPECT_THROW(r.find(), std::logic_error);
    }
    ASSERT_EQ(failures.size(), 1);
    const std::string message = failures.GetTestPartResult(0).message();
    EXPECT_NE(message.find(std::string("\n") + r.says + "\n"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace ostrana
