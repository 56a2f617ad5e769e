// The window against a print server that takes connections and never answers: every press waits
// out the bound on the print session's one worker, never on a thread of its own, so that presses
// of every kind leave no thread behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <chrono>
#include <string>
#include <vector>

#include "support/fake_print_server.h"
#include "support/print_server_bound.h"
#include "window_fixture.h"

namespace ostrana {
namespace {

using namespace std::chrono_literals;

// The names of this process's threads now, but for the threads of Qt's own pools for short tasks
// ("Thread (pooled)"): those come and go with Qt's work, whatever the window does, and end once
// idle.
QStringList Threads() {
  QStringList names;
  for (const QString& task :
       QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
    const QString name =
        comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed() : QString();
    if (!name.isEmpty() && name != QStringLiteral("Thread (pooled)")) {
      names << name;
    }
  }
  names.sort();
  return names;
}

// Ten presses, each waiting out the bound, here a second (the setup dialog then opens without
// printers, and is cancelled): after them the process has as many threads as after the first.
TEST_F(WindowTest, TenPressesAgainstAHungServerLeaveNoThreadBehind) {
  constexpr auto kBound = 1000ms;
  const testing::PrintServerBoundForTest bound(kBound);
  const auto hung = testing::FakePrintServer::Silent(testing::FakePrintServer::Transport::Tcp);
  clients_.reset();
  clients_.emplace(hung->Address());
  MainWindow& w = Window();
  auto* mitchellSet = Find<QPushButton>(w, "Button1");
  auto* preview = Find<QPushButton>(w, "BPreview");
  auto* setUp = Find<QPushButton>(w, "BPSet");
  auto* howellSet = Find<QPushButton>(w, "Done");
  const QString noAnswer = "The print server at " + hung->Address() + " does not answer.";
  MessageBoxes boxes;
  DialogWatcher<QPrintDialog> setup([](QPrintDialog* dialog) { dialog->reject(); });
  struct Press {
    int page;
    QPushButton* button;
  };
  const std::vector<Press> presses{
      {1, mitchellSet},
      {1, preview},
      {1, Find<QPushButton>(w, "BOneCard")},
      {1, setUp},
      {1, mitchellSet},
      {0, howellSet},
      {0, preview},
      {0, Find<QPushButton>(w, "BGuides")},
      {0, setUp},
      {0, howellSet},
  };
  QStringList afterTheFirst;
  for (std::size_t i = 0; i < presses.size(); ++i) {
    SCOPED_TRACE("press " + std::to_string(i + 1) + " on " +
                 presses[i].button->objectName().toStdString());
    ShowPage(presses[i].page);
    const std::size_t boxesBefore = boxes.seen.size();
    QTest::mouseClick(presses[i].button, Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !w.Busy() && QApplication::activeModalWidget() == nullptr; },
                        static_cast<int>((kBound + 10s).count())));
    ASSERT_EQ(boxes.seen.size(), boxesBefore + 1);
    EXPECT_EQ(boxes.seen.back().text, noAnswer);
    if (i == 0) {
      afterTheFirst = Threads();
    }
  }
  EXPECT_EQ(setup.seen, 2);
  const QStringList afterTheLast = Threads();
  EXPECT_EQ(afterTheLast.size(), afterTheFirst.size())
      << "after the first press: " << afterTheFirst.join(", ").toStdString()
      << "; after the last: " << afterTheLast.join(", ").toStdString();
}

}  // namespace
}  // namespace ostrana
