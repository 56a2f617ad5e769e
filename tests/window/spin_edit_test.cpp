#include "window/spin_edit.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>
#include <memory>
#include <ostream>

#include "widget_fixture.h"

namespace ostrana {
namespace {

class SpinEditTest : public SpinEditFixture {
 protected:
  void Retype(const QString& keys) {
    spin_->Editor()->selectAll();
    Type(spin_->Editor(), keys);
  }

  QToolButton* Button(Qt::ArrowType arrow) const {
    for (QToolButton* button : spin_->findChildren<QToolButton*>()) {
      if (button->arrowType() == arrow) {
        return button;
      }
    }
    return nullptr;
  }
};

struct TypingCase {
  const char* name;
  bool replace;  // the keys replace the selected text; otherwise they go after "9"
  QString keys;
  QString text;
  int value;
  int changes;
  int refusals;
};

TEST_F(SpinEditTest, TypingIsReadAsADecimalIntegerOrAsMinValue) {
  const TypingCase cases[] = {
      {"in bounds", true, "7", "7", 7, 1, 0},
      {"above the maximum while typing", true, "15", "15", 15, 2, 0},
      {"below the minimum while typing", true, "-3", "-3", -3, 2, 0},
      {"zero", true, "0", "0", 0, 1, 0},
      {"leading zeros", true, "007", "007", 7, 3, 0},
      {"plus sign", true, "+4", "+4", 4, 2, 0},
      {"emptied", true, "\b", "", 1, 1, 0},
      {"lone minus", true, "-", "-", 1, 1, 0},
      {"lone plus", true, "+", "+", 1, 1, 0},
      {"two signs", true, "+-5", "+-5", 1, 3, 0},
      {"trailing sign", true, "5-", "5-", 1, 2, 0},
      {"decimal separator", true, "1" + QLocale().decimalPoint() + "5",
       "1" + QLocale().decimalPoint() + "5", 1, 3, 0},
      {"appended digit", false, "1", "91", 91, 1, 0},
      {"letter refused", false, "x", "9", 9, 0, 1},
      {"blank refused", false, " ", "9", 9, 0, 1},
      {"letters among digits refused", true, "1a2b", "12", 12, 2, 2},
      {"Latin-1 letter refused", false, QString(QChar(0xE9)), "9", 9, 0, 1},
      {"non-ASCII digit refused", false, QString(QChar(0x0663)), "9", 9, 0, 1},
      {"largest int", true, "2147483647", "2147483647", INT_MAX, 10, 0},
      {"smallest int", true, "-2147483648", "-2147483648", INT_MIN, 11, 0},
      // Beyond 32 bits the reading saturates at the end of the int range.
      {"just above 32 bits", true, "2147483648", "2147483648", INT_MAX, 10, 0},
      {"huge", true, "99999999999999999999", "99999999999999999999", INT_MAX, 20, 0},
      {"huge negative", true, "-99999999999999999999", "-99999999999999999999", INT_MIN, 21, 0},
  };
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.name);
    spin_->SetValue(9);
    spin_->Editor()->setText("9");
    changed_->clear();
    refused_->clear();
    if (c.replace) {
      Retype(c.keys);
    } else {
      spin_->Editor()->end(false);
      Type(spin_->Editor(), c.keys);
    }
    EXPECT_EQ(spin_->Text(), c.text);
    EXPECT_EQ(spin_->Value(), c.value);
    EXPECT_EQ(changed_->count(), c.changes);
    EXPECT_EQ(refused_->count(), c.refusals);
  }
}

struct FocusCase {
  QString typed;
  QString text;  // after the focus has left
  int changes;   // on leaving
};

TEST_F(SpinEditTest, LeavingTheFieldClampsAValueOutsideTheBounds) {
  const FocusCase cases[] = {
      {"15", "11", 1}, {"12", "11", 1}, {"0", "1", 1},     {"-5", "1", 1},
      {"11", "11", 0}, {"1", "1", 0},   {"7", "7", 0},     {"99999999999", "11", 1},
      {"-", "-", 0},   {"\b", "", 0},   {"+11", "+11", 0},
  };
  for (const FocusCase& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    spin_->Editor()->setFocus(Qt::TabFocusReason);
    Retype(c.typed);
    changed_->clear();
    other_->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(other_->hasFocus());
    EXPECT_EQ(spin_->Text(), c.text);
    EXPECT_EQ(changed_->count(), c.changes);
  }
}

TEST_F(SpinEditTest, AContextMenuDoesNotEndTheEdit) {
  Retype("15");
  QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
  QApplication::sendEvent(spin_->Editor(), &popup);
  EXPECT_EQ(spin_->Text(), "15");
}

enum class Control { kUpButton, kDownButton, kUpKey, kDownKey };

struct StepCase {
  const char* name;
  QString typed;
  Control control;
  int presses;
  QString text;
  int changes;  // from the presses
};

TEST_F(SpinEditTest, ButtonsAndArrowKeysStepByOneWithinTheBounds) {
  const StepCase cases[] = {
      {"up button", "5", Control::kUpButton, 2, "7", 2},
      {"down button", "5", Control::kDownButton, 2, "3", 2},
      {"up key", "5", Control::kUpKey, 2, "7", 2},
      {"down key", "5", Control::kDownKey, 2, "3", 2},
      {"up button stops at the maximum", "10", Control::kUpButton, 3, "11", 1},
      {"up key stops at the maximum", "10", Control::kUpKey, 3, "11", 1},
      {"down button stops at the minimum", "2", Control::kDownButton, 3, "1", 1},
      {"down key stops at the minimum", "2", Control::kDownKey, 3, "1", 1},
      {"up from a typed value above the maximum", "15", Control::kUpButton, 1, "11", 1},
      {"down from a typed value above the maximum", "15", Control::kDownKey, 1, "11", 1},
      {"up from a typed value below the minimum", "-4", Control::kUpKey, 1, "1", 1},
      {"up from a lone sign reads MinValue", "-", Control::kUpButton, 1, "2", 1},
      {"down from empty writes MinValue", "\b", Control::kDownKey, 1, "1", 1},
      {"up from a huge number", "99999999999", Control::kUpKey, 1, "11", 1},
      {"down from a huge negative number", "-99999999999", Control::kDownButton, 1, "1", 1},
  };
  QToolButton* up = Button(Qt::UpArrow);
  QToolButton* down = Button(Qt::DownArrow);
  ASSERT_NE(up, nullptr);
  ASSERT_NE(down, nullptr);
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    Retype(c.typed);
    changed_->clear();
    for (int i = 0; i < c.presses; ++i) {
      switch (c.control) {
        case Control::kUpButton:
          QTest::mouseClick(up, Qt::LeftButton);
          break;
        case Control::kDownButton:
          QTest::mouseClick(down, Qt::LeftButton);
          break;
        case Control::kUpKey:
          QTest::keyClick(spin_->Editor(), Qt::Key_Up);
          break;
        case Control::kDownKey:
          QTest::keyClick(spin_->Editor(), Qt::Key_Down);
          break;
      }
    }
    EXPECT_EQ(spin_->Text(), c.text);
    EXPECT_EQ(changed_->count(), c.changes);
    // The buttons leave the focus in the editor.
    EXPECT_TRUE(spin_->Editor()->hasFocus());
  }
}

TEST(SpinEditBounds, SteppingAtTheEndsOfTheIntRangeDoesNotOverflow) {
  SpinEdit spin(INT_MIN, INT_MAX, INT_MAX);
  QSignalSpy changed(&spin, &SpinEdit::Changed);
  QTest::keyClick(spin.Editor(), Qt::Key_Up);
  EXPECT_EQ(spin.Value(), INT_MAX);
  spin.SetValue(INT_MIN);
  QTest::keyClick(spin.Editor(), Qt::Key_Down);
  EXPECT_EQ(spin.Value(), INT_MIN);
  EXPECT_EQ(changed.count(), 1);  // only the assignment changed the text
}

struct AssignCase {
  QString before;
  int value;
  QString after;
  int changes;
};

TEST_F(SpinEditTest, AssigningValueStoresItClampedAndFiresOnlyWhenTheTextChanges) {
  const AssignCase cases[] = {
      {"9", 9, "9", 0},    {"9", 4, "4", 1},       {"9", 20, "11", 1}, {"11", 20, "11", 0},
      {"9", -4, "1", 1},   {"1", 0, "1", 0},       {"+5", 5, "5", 1},  {"", 1, "1", 1},
      {"15", 11, "11", 1}, {"9", INT_MIN, "1", 1},
  };
  for (const AssignCase& c : cases) {
    SCOPED_TRACE(c.before.toStdString() + " := " + std::to_string(c.value));
    spin_->Editor()->setText(c.before);
    changed_->clear();
    spin_->SetValue(c.value);
    EXPECT_EQ(spin_->Text(), c.after);
    EXPECT_EQ(changed_->count(), c.changes);
  }
}

TEST_F(SpinEditTest, ChangingTheBoundsLeavesTheTextUntilTheFieldIsLeft) {
  spin_->SetMaxValue(3);
  EXPECT_EQ(spin_->Text(), "9");
  EXPECT_EQ(spin_->Value(), 9);
  EXPECT_EQ(spin_->MaxValue(), 3);
  // Raised before assigning, the bound lets a larger default through.
  spin_->SetMaxValue(13);
  spin_->SetValue(13);
  EXPECT_EQ(spin_->Text(), "13");
  spin_->SetMinValue(20);
  EXPECT_EQ(spin_->Text(), "13");
  EXPECT_EQ(changed_->count(), 1);
  spin_->SetMinValue(1);
  spin_->SetMaxValue(5);
  other_->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(spin_->Text(), "5");
  EXPECT_EQ(changed_->count(), 2);
}

TEST(SpinEditConstruction, TheDesignValueIsClampedIntoTheBounds) {
  EXPECT_EQ(SpinEdit(1, 3, 3).Text(), "3");
  EXPECT_EQ(SpinEdit(1, 10, 8).Value(), 8);
  EXPECT_EQ(SpinEdit(1, 3, 7).Text(), "3");
  EXPECT_EQ(SpinEdit(1, 3, -7).Text(), "1");
}

struct PasteCase {
  QString clip;
  QString text;
  int changes;
  int refusals;
};

TEST_F(SpinEditTest, PastedTextFollowsTheTypingRules) {
  const PasteCase cases[] = {
      {"12", "12", 1, 0},
      {"-3", "-3", 1, 0},
      {"1x", "9", 0, 1},
      {"4 5", "9", 0, 1},
      {"99999999999", "99999999999", 1, 0},
  };
  QClipboard* clipboard = QApplication::clipboard();
  for (const PasteCase& c : cases) {
    SCOPED_TRACE(c.clip.toStdString());
    spin_->Editor()->setText("9");
    spin_->Editor()->selectAll();
    changed_->clear();
    refused_->clear();
    clipboard->setText(c.clip);
    ASSERT_EQ(clipboard->text(), c.clip);
    QTest::keyClick(spin_->Editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(spin_->Text(), c.text);
    EXPECT_EQ(changed_->count(), c.changes);
    EXPECT_EQ(refused_->count(), c.refusals);
  }
}

TEST_F(SpinEditTest, AssistiveTechnologyReadsTheCaptionAndValue) {
  spin_->SetAccessibleCaption("Number of Rounds");
  QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(spin_);
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->role(), QAccessible::SpinBox);
  EXPECT_EQ(spin->text(QAccessible::Name), "Number of Rounds");
  EXPECT_EQ(spin->text(QAccessible::Value), "9");
  QAccessibleValueInterface* value = spin->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 9);
  EXPECT_EQ(value->minimumValue().toInt(), 1);
  EXPECT_EQ(value->maximumValue().toInt(), 11);
  value->setCurrentValue(20);
  EXPECT_EQ(spin_->Text(), "11");
  ASSERT_NE(spin->actionInterface(), nullptr);
  spin->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
  EXPECT_EQ(spin_->Text(), "10");
  EXPECT_EQ(changed_->count(), 2);

  // The editor is the spin edit's child and carries the caption and the text.
  QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(spin_->Editor());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(spin->indexOfChild(editor), 0);
  EXPECT_EQ(editor->role(), QAccessible::EditableText);
  EXPECT_EQ(editor->text(QAccessible::Name), "Number of Rounds");
  EXPECT_EQ(editor->text(QAccessible::Value), "10");
  ASSERT_NE(editor->editableTextInterface(), nullptr);
  editor->editableTextInterface()->replaceText(0, 2, "7");
  EXPECT_EQ(spin_->Value(), 7);

  // Text from assistive technology keeps to the typing rules too.
  changed_->clear();
  refused_->clear();
  editor->editableTextInterface()->insertText(0, "x");
  EXPECT_EQ(spin_->Text(), "7");
  EXPECT_EQ(changed_->count(), 0);
  EXPECT_GE(refused_->count(), 1);
  editor->editableTextInterface()->insertText(1, "2");
  EXPECT_EQ(spin_->Text(), "72");
  EXPECT_EQ(changed_->count(), 1);
}

}  // namespace
}  // namespace ostrana
