#include "window/section_edit.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

#include <ostream>

#include "widget_fixture.h"

namespace ostrana {
namespace {

QString Latin1(std::initializer_list<char16_t> codes) {
  QString s;
  for (char16_t c : codes) {
    s += QChar(c);
  }
  return s;
}

struct TypingCase {
  const char* name;
  QString before;  // the text at the start, with the cursor at its end
  QString keys;
  QString after;
};

TEST(SectionEdit, TypedLettersOfAnyScriptBecomeCapitalsUpToThreeCharacters) {
  const TypingCase cases[] = {
      {"two letters", "", "ab", "AB"},
      {"appended to the design text", "A", "b", "AB"},
      {"a fourth character is refused", "", "abcd", "ABC"},
      {"a full field takes nothing", "ABC", "d", "ABC"},
      {"digits and blanks as they are", "", "1 a", "1 A"},
      {"accented letters", "", Latin1({0xE9, 0xF1}), Latin1({0xC9, 0xD1})},
      // Their capitals are another letter's too (micro sign and mu, dotless i and I) or not one
      // character ("SS"): each is refused as the command line and the movement file refuse it.
      {"letters without a capital of their own refused", "", Latin1({0x131, u'a', 0xB5, 0xDF}),
       "A"},
      {"y with diaeresis", "", Latin1({0xFF}), Latin1({0x178})},
      {"upper half symbols", "", Latin1({0xBD, 0xA0}), Latin1({0xBD, 0xA0})},
      {"euro sign", "", Latin1({u'a', 0x20AC, u'b'}), Latin1({u'A', 0x20AC, u'B'})},
      {"Polish letters", "", Latin1({0x0105, 0x0142, 0x017C}), Latin1({0x0104, 0x0141, 0x017B})},
      {"Czech letters", "", Latin1({0x0159, 0x0161, 0x016F}), Latin1({0x0158, 0x0160, 0x016E})},
      {"Greek letters, final sigma as sigma", "", Latin1({0x03B1, 0x03C2, 0x03AC}),
       Latin1({0x0391, 0x03A3, 0x0386})},
      {"Cyrillic letters", "", Latin1({0x0436, 0x0451, 0x044F}), Latin1({0x0416, 0x0401, 0x042F})},
      {"C1 control refused", "", Latin1({0x85}), ""},
      {"a mark that turns the text around refused", "A", Latin1({0x202E}), "A"},
      {"CJK as it is", "A", Latin1({0x4E2D}), Latin1({u'A', 0x4E2D})},
  };
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.name);
    SectionEdit edit(c.before);
    edit.end(false);
    Type(&edit, c.keys);
    EXPECT_EQ(edit.text(), c.after);
  }
}

TEST(SectionEdit, TheDesignTextFollowsTheSameRules) {
  EXPECT_EQ(SectionEdit("A").text(), "A");
  EXPECT_EQ(SectionEdit("abcd").text(), "ABC");
  EXPECT_EQ(SectionEdit("").text(), "");
  EXPECT_EQ(SectionEdit("A").maxLength(), 3);
}

struct PasteCase {
  QString before;
  int cursor;
  bool selectAll;
  QString clip;
  QString after;
};

// A paste is cut to the room left, like typing the same characters; one that brings in a
// character the cards cannot print is refused whole.
TEST(SectionEdit, PastedTextIsCutToThreeCapitals) {
  const PasteCase cases[] = {
      {"", 0, false, "xyzw", "XYZ"},
      {"A", 1, false, "bc", "ABC"},
      {"A", 1, false, "bcd", "ABC"},
      {"AB", 0, false, "z", "ZAB"},
      {"ABC", 3, false, "d", "ABC"},
      {"ABC", 0, true, "de", "DE"},
      {"A", 1, false, Latin1({u'b', 0x20AC}), Latin1({u'A', u'B', 0x20AC})},
      {"A", 1, false, Latin1({u'b', 0x2028}), "A"},
  };
  QClipboard* clipboard = QApplication::clipboard();
  for (const PasteCase& c : cases) {
    SCOPED_TRACE((c.before + " + " + c.clip).toStdString());
    SectionEdit edit(c.before);
    edit.setCursorPosition(c.cursor);
    if (c.selectAll) {
      edit.selectAll();
    }
    clipboard->setText(c.clip);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), c.after);
  }
}

TEST(SectionEdit, AssistiveTechnologyReadsTheText) {
  SectionEdit edit("a");
  edit.setAccessibleName("Section");
  Type(&edit, "b");
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&edit);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::EditableText);
  EXPECT_EQ(iface->text(QAccessible::Name), "Section");
  EXPECT_EQ(iface->text(QAccessible::Value), "AB");
  ASSERT_NE(iface->textInterface(), nullptr);
  EXPECT_EQ(iface->textInterface()->text(0, iface->textInterface()->characterCount()), "AB");
  // Text put in by assistive technology obeys the same rules.
  ASSERT_NE(iface->editableTextInterface(), nullptr);
  iface->editableTextInterface()->insertText(2, "cd");
  EXPECT_EQ(edit.text(), "ABC");
}

}  // namespace
}  // namespace ostrana
