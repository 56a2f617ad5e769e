// What the widget tests share: typing as a user types, and a spin edit in a shown window.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <ostream>

#include "window/spin_edit.h"

// Texts read as text in the failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace ostrana {

// Types text as key presses, each carrying its character; '\b' presses Backspace.
inline void Type(QWidget* target, const QString& keys) {
  for (const QChar c : keys) {
    if (c == u'\b') {
      QTest::keyClick(target, Qt::Key_Backspace);
      continue;
    }
    const int key =
        c.unicode() < 0x80 ? int{QChar(c).toUpper().unicode()} : static_cast<int>(Qt::Key_unknown);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
  }
}

// A spin edit (1 to 11, value 9, like the rounds field on "5½") beside another field, in a
// shown, active window, with its editor focused and its signals counted.
class SpinEditFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window_);
    spin_ = new SpinEdit(1, 11, 9, &window_);
    other_ = new QLineEdit(&window_);
    layout->addWidget(spin_);
    layout->addWidget(other_);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    editor_ = spin_->Editor();
    editor_->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(editor_->hasFocus());
    changed_ = std::make_unique<QSignalSpy>(spin_, &SpinEdit::Changed);
    refused_ = std::make_unique<QSignalSpy>(spin_, &SpinEdit::Refused);
  }

  QWidget window_;
  SpinEdit* spin_ = nullptr;
  QLineEdit* other_ = nullptr;
  QLineEdit* editor_ = nullptr;
  std::unique_ptr<QSignalSpy> changed_;
  std::unique_ptr<QSignalSpy> refused_;
};

}  // namespace ostrana
