// What the window's tests share: the window shown and active over a recording printer, and
// watchers that handle the modal dialogs and error boxes a step opens.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>

#include "printing/recording_canvas.h"
#include "window/main_window.h"
#include "window/radio_group.h"

namespace ostrana {

// Hands each modal dialog of type T that opens while a step runs to `handle`, which must close
// it; counts them in `seen`. Stops when the watcher goes out of scope.
//
// A step must never hang on a dialog left open: any modal widget that stays in front for longer
// than `deadline` (one the handler left open, or one nobody handles) is closed by rejecting it,
// and the test fails.
template <typename T>
class DialogWatcher {
 public:
  static constexpr std::chrono::milliseconds kDeadline{30000};

  explicit DialogWatcher(std::function<void(T*)> handle,
                         std::chrono::milliseconds deadline = kDeadline)
      : handle_(std::move(handle)), deadline_(deadline) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Check(); });
    timer_.start(10);
  }
  int seen = 0;

 private:
  void Check() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != front_) {
      front_ = modal;
      inFront_.start();
    }
    if (modal == nullptr) {
      return;
    }
    if (inFront_.elapsed() > deadline_.count()) {
      ADD_FAILURE() << "a modal " << modal->metaObject()->className() << " (\""
                    << modal->windowTitle().toStdString() << "\") was still open after "
                    << deadline_.count() << " ms: rejected";
      Reject(modal);
      front_ = nullptr;
      return;
    }
    auto* dialog = qobject_cast<T*>(modal);
    if (dialog != nullptr && !handed_.contains(dialog)) {
      handed_.append(dialog);
      ++seen;
      handle_(dialog);
    }
  }

  static void Reject(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
  }

  QTimer timer_;
  std::function<void(T*)> handle_;
  std::chrono::milliseconds deadline_;
  QList<QPointer<T>> handed_;  // each dialog is handed over once
  QPointer<QWidget> front_;    // the modal widget in front, and since when
  QElapsedTimer inFront_;
};

// Any modal widget.
using ModalWatcher = DialogWatcher<QWidget>;

// What the error boxes showed while they were open.
struct SeenBox {
  int count = 0;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Reads every error box that opens and closes it with OK.
class ErrorBoxReader {
 public:
  ErrorBoxReader()
      : watcher_([this](QMessageBox* box) {
          ++seen.count;
          seen.title = box->windowTitle();
          seen.text = box->text();
          seen.icon = box->icon();
          box->button(QMessageBox::Ok)->click();
        }) {}
  SeenBox seen;

 private:
  DialogWatcher<QMessageBox> watcher_;
};

// The window, shown and active, printing to a recording printer.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(nullptr); }

  void Open(QPrinter* setupDevice) {
    window_ = std::make_unique<MainWindow>(printer_, setupDevice);
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  MainWindow& Window() { return *window_; }

  void ShowPage(int index) {
    QTabBar* tabs = Window().MovementPages->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    ASSERT_EQ(Window().MovementPages->currentIndex(), index);
  }

  // A click on the item's radio mark, as a user selects it.
  static void ClickItem(RadioGroup* group, int index) {
    QWidget* item = group->ItemWidget(index);
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(item->height() / 2, item->height() / 2));
  }

  // Clicks into the field, selects its text and types over it; an empty text deletes it.
  static void TypeOver(QLineEdit* field, const QString& text) {
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
      QTest::keyClick(field, Qt::Key_Backspace);
    } else {
      QTest::keyClicks(field, text);
    }
  }

  static void LeaveField(QLineEdit* field) { QTest::keyClick(field, Qt::Key_Tab); }

  // Clicks `button` to start a job, and does `meanwhile` once, when its first page is done.
  void ClickAndMeanwhile(QWidget* button, const std::function<void()>& meanwhile) {
    int pagesDone = 0;
    printer_.onPageDone = [&] {
      if (++pagesDone == 1) {
        meanwhile();
      }
    };
    QTest::mouseClick(button, Qt::LeftButton);
    printer_.onPageDone = nullptr;
  }

  RecordingPrinter printer_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace ostrana
