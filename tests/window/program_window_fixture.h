// What the tests of the program's own window share: print-server clients pointed at a server the
// test starts, every message box read in order, and the window shown with a folder for its PDF
// files.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>
#include <vector>

#include "support/fake_print_server.h"
#include "support/scratch_folder.h"
#include "window/main_window.h"
#include "window/radio_group.h"
#include "window_fixture.h"

namespace ostrana::testing {

inline std::chrono::milliseconds Elapsed(const QElapsedTimer& timer) {
  return std::chrono::milliseconds(timer.elapsed());
}

// A click on the item's radio mark, as a user selects it.
inline void ClickItem(RadioGroup* group, int index) {
  QWidget* item = group->ItemWidget(index);
  QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(item->height() / 2, item->height() / 2));
}

// Every print-server client of this process, on every thread, pointed at `address`, with no
// default printer of the user's own to find without asking it.
class ClientsAt {
 public:
  explicit ClientsAt(const QString& address)
      : everyThread_("CUPS_SERVER", QFile::encodeName(address)),
        thisThread_(address),
        lpdest_("LPDEST", QByteArray()),
        printer_("PRINTER", QByteArray()),
        home_("HOME", QFile::encodeName(empty_.path())),
        serverRoot_("CUPS_SERVERROOT", QFile::encodeName(empty_.path())) {}

 private:
  QTemporaryDir empty_;
  ScopedEnvironmentVariable everyThread_;
  ScopedClientServer thisThread_;
  ScopedEnvironmentVariable lpdest_;
  ScopedEnvironmentVariable printer_;
  ScopedEnvironmentVariable home_;
  ScopedEnvironmentVariable serverRoot_;
};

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

// The program's window, shown and active, and a folder for its PDF files.
class ProgramWindowTest : public ::testing::Test, protected testing::ScratchFolder {
 protected:
  ProgramWindowTest() : ScratchFolder(kOldContents) {}
  void SetUp() override {
    ASSERT_TRUE(Valid());
    Open();
  }

  void Open() {
    window_ = std::make_unique<MainWindow>();
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  MainWindow& Window() { return *window_; }
  // Opens the setup dialog, checks what it offers, and confirms `path` as the PDF file.
  void ChoosePdfFile(const QString& path) {
    bool chosen = false;
    ModalWatcher watcher([&](QWidget* modal) {
      if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
        dialog->findChild<QLineEdit*>("filename")->setText(path);
        dialog->accept();
        chosen = true;
      }
    });
    QTest::mouseClick(Window().BPSet, Qt::LeftButton);
    ASSERT_TRUE(chosen);
  }

  static constexpr const char* kOldContents = "the cards printed yesterday";
  std::unique_ptr<MainWindow> window_;
};

}  // namespace ostrana::testing
