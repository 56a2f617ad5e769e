// What the window's tests share: the program's window shown and active, printing through its own
// session, its print-server clients pointed at a server the test chooses (by default one that
// refuses connections), and watchers that handle the modal dialogs and message boxes a step
// opens.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "printing/job.h"
#include "printing/pdf_printer.h"
#include "printing/print_session.h"
#include "printing/qt_printer.h"
#include "printing/window_printers.h"
#include "support/fake_print_server.h"
#include "support/pdf_reader.h"
#include "support/session_outcome.h"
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

inline std::chrono::milliseconds Elapsed(const QElapsedTimer& timer) {
  return std::chrono::milliseconds(timer.elapsed());
}

// The pages of `job` printed straight into a PDF file of their own, on the paper of Qt's PDF
// printer (as a file chosen in the setup has it unless changed), for comparing with what the
// window printed.
inline QStringList ReferencePages(const Job& job) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("reference.pdf"));
  PdfPrinter printer(PdfOutput{path});
  PrintJob(printer, job);
  return testing::PdfPageTexts(path);
}

// Every modal message box that opens, in order, each closed with OK, and when it opened.
class MessageBoxes {
 public:
  struct Seen {
    QString title;
    QString text;
    std::chrono::milliseconds at;  // since this object was made
  };

  MessageBoxes()
      : watcher_([this](QMessageBox* box) {
          seen.push_back({box->windowTitle(), box->text(), Elapsed(clock_)});
          box->button(QMessageBox::Ok)->click();
        }) {
    clock_.start();
  }

  QStringList Texts() const {
    QStringList texts;
    for (const Seen& box : seen) {
      texts << box.text;
    }
    return texts;
  }

  std::vector<Seen> seen;

 private:
  QElapsedTimer clock_;
  DialogWatcher<QMessageBox> watcher_;
};

// Every print-server client of this process, on every thread, pointed at `address`, with no
// default printer of the user's own to find without asking it.
class ClientsAt {
 public:
  explicit ClientsAt(const QString& address)
      : everyThread_("CUPS_SERVER", QFile::encodeName(address)), thisThread_(address) {}

  // A server that refuses every connection.
  static QString Refusing() { return QStringLiteral("127.0.0.1:%1").arg(testing::ClosedPort()); }

 private:
  testing::ScopedEnvironmentVariable everyThread_;
  testing::ScopedClientServer thisThread_;
  testing::NoLocalDefaultPrinter noDefault_;
};

// The control of `window` named `name`, as scripts and assistive technology find it: the one
// child of that name and type. A name missing, or given to two controls, fails the test with the
// name, and throws to end it.
template <typename T>
T* Find(const QWidget& window, const char* name) {
  const QList<T*> found = window.findChildren<T*>(QLatin1String(name));
  if (found.size() != 1) {
    const std::string what = std::to_string(found.size()) + " controls of type " +
                             T::staticMetaObject.className() + " named \"" + name + "\" in " +
                             window.objectName().toStdString();
    ADD_FAILURE() << what;
    throw std::logic_error(what);
  }
  return found.front();
}

// Design pixels (120 to the inch) in the pixels of the screen `window` is on, as the window
// places its controls.
inline int Scaled(const QWidget& window, int designPixels) {
  const QScreen* screen = window.screen();
  return qRound(designPixels * (screen != nullptr ? screen->logicalDotsPerInch() : 120.0) / 120.0);
}

// The program's window, shown and active. Its print-server clients are pointed at a server that
// refuses connections unless a test points them elsewhere.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }

  void Open() {
    window_ = std::make_unique<MainWindow>();
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  MainWindow& Window() { return *window_; }

  void ShowPage(int index) {
    auto* pages = Find<QTabWidget>(Window(), "PageControl1");
    QTabBar* tabs = pages->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    ASSERT_EQ(pages->currentIndex(), index);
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

  // Whether the Movement page has a movement to print, as its Print Set button shows it: enabled
  // only then, while the evening's fields are empty.
  bool HasMovement() { return Find<QPushButton>(Window(), "BFileSet")->isEnabled(); }

  // Clicks each button named, enabled first where the window disabled it: a press that reaches
  // its handler anyway.
  void PressEvenIfDisabled(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      auto* button = Find<QPushButton>(Window(), name);
      button->setEnabled(true);
      QTest::mouseClick(button, Qt::LeftButton);
    }
  }

  // Makes the PDF file the current printer, as the setup dialog leaves it when confirmed.
  void UsePdfFile(const QString& path) {
    PrinterChoice file;
    file.pdfFile = path;
    SessionOf(Window().Printing()).Choose(file);
  }

  // Opens the setup dialog as a user does, and confirms `path` as the PDF file; the dialog opens
  // once the print server has answered, or failed to within the bound.
  void ChoosePdfFile(const QString& path) {
    bool chosen = false;
    ModalWatcher watcher([&](QWidget* modal) {
      if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
        dialog->findChild<QLineEdit*>("filename")->setText(path);
        dialog->accept();
        chosen = true;
      }
    });
    QTest::mouseClick(Find<QPushButton>(Window(), "BPSet"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chosen; }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
  }

  // Clicks `button` to start a press and runs the window's events until the press has ended:
  // what came of it.
  testing::SessionOutcome ClickAndWait(QWidget* button) {
    QElapsedTimer clicked;
    clicked.start();
    QTest::mouseClick(button, Qt::LeftButton);
    testing::SessionOutcome outcome;
    if (Window().Busy()) {
      outcome = testing::WaitForTheEnd(SessionOf(Window().Printing()));
    }
    outcome.took = Elapsed(clicked);
    return outcome;
  }

  std::optional<ClientsAt> clients_{std::in_place, ClientsAt::Refusing()};
  std::unique_ptr<MainWindow> window_;
};

}  // namespace ostrana
