// The modal-dialog watcher the window's tests rely on: it hands each dialog over once, and a dialog
// left open, by its handler or because nobody handles it, is rejected after the deadline and fails
// the test instead of hanging it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <chrono>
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

}  // namespace
}  // namespace ostrana
