// Random texts through the spin edit, typed key by key, pasted and inserted, under random
// bounds: its reading always follows the decimal rule, only the accepted characters ever reach
// its text, and leaving the field brings the value within the bounds. Seeded and bounded, so
// every run tries the same texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "widget_fixture.h"
#include "window/spin_edit.h"

namespace ostrana {
namespace {

constexpr std::uint32_t kSeed = 20261218;
constexpr int kRounds = 3000;  // each sets bounds, then types, pastes or inserts one to three texts

// A text as plain ASCII, every other character as \u{...}, for the failure messages.
std::string Show(const QString& text) {
  std::string shown = "\"";
  for (const uint c : text.toUcs4()) {
    if (c >= 0x20 && c < 0x7F) {
      shown += static_cast<char>(c);
    } else {
      shown += "\\u{" + QString::number(c, 16).toStdString() + "}";
    }
  }
  return shown + "\"";
}

const QString& Separator() {
  static const QString separator = QLocale().decimalPoint();
  return separator;
}

// The characters the field lets into its text.
bool Accepted(char32_t c) {
  return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' ||
         (Separator().size() == 1 && c == Separator()[0].unicode());
}

bool AllAccepted(const QString& text) {
  const QList<uint> chars = text.toUcs4();
  return std::all_of(chars.begin(), chars.end(), [](uint c) { return Accepted(c); });
}

// The value the text must read as, worked out apart from the spin edit: an optional sign and
// ASCII digits, nothing else, saturated to the int range; MinValue for anything else.
int ExpectedValue(const QString& text, int minValue) {
  static const QRegularExpression kWhole(
      QRegularExpression::anchoredPattern(QStringLiteral("([+-]?)0*([0-9]+)")));
  const QRegularExpressionMatch match = kWhole.match(text);
  if (!match.hasMatch()) {
    return minValue;
  }
  const bool negative = match.captured(1) == u'-';
  const QString digits = match.captured(2);
  if (digits.size() > 10) {
    return negative ? INT_MIN : INT_MAX;
  }
  const long long magnitude = std::stoll(digits.toStdString());
  return static_cast<int>(std::clamp(negative ? -magnitude : magnitude,
                                     static_cast<long long>(INT_MIN),
                                     static_cast<long long>(INT_MAX)));
}

class TextMaker {
 public:
  explicit TextMaker(std::uint32_t seed) : random_(seed) {}

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  // Bounds with MinValue <= MaxValue, often at the ends of the int range.
  std::pair<int, int> Bounds() {
    int a = Bound();
    int b = Bound();
    return {std::min(a, b), std::max(a, b)};
  }

  // A text of a few pieces: numbers of every size, signs, separators, blanks, other characters.
  QString Text() {
    QString text;
    const int pieces = Below(5);
    for (int i = 0; i < pieces; ++i) {
      text += Piece();
    }
    return text;
  }

  // A text of accepted characters only, as the field may hold before an edit.
  QString AcceptedText() {
    QString text;
    const int pieces = Below(3);
    for (int i = 0; i < pieces; ++i) {
      switch (Below(4)) {
        case 0:
          text += Sign();
          break;
        case 1:
          text += Separator();
          break;
        default:
          text += Digits(1 + Below(12));
      }
    }
    return text;
  }

 private:
  int Bound() {
    static const int kEnds[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, 11, INT_MAX - 1, INT_MAX};
    switch (Below(4)) {
      case 0:
        return kEnds[Below(static_cast<int>(std::size(kEnds)))];
      case 1:
        return Below(41) - 20;
      default:
        return std::uniform_int_distribution<int>(INT_MIN, INT_MAX)(random_);
    }
  }

  QString Digits(int count) {
    QString digits;
    for (int i = 0; i < count; ++i) {
      digits += QChar(u'0' + Below(10));
    }
    return digits;
  }

  QString Sign() { return Below(2) == 0 ? QStringLiteral("-") : QStringLiteral("+"); }

  QString Piece() {
    // Near the ends of 32 and 64 bits, and far beyond them.
    static const char* const kNumbers[] = {"2147483647",
                                           "2147483648",
                                           "-2147483648",
                                           "-2147483649",
                                           "4294967295",
                                           "4294967296",
                                           "9223372036854775807",
                                           "9223372036854775808",
                                           "-9223372036854775809",
                                           "18446744073709551616",
                                           "000000000002147483647",
                                           "0"};
    // Look-alikes of digits and signs, blanks, format and control characters, a surrogate pair.
    static const char32_t kTricky[] = {0x0663,  0x06F5, 0x0966, 0xFF11, 0xFF0B, 0xFF0D, 0x2212,
                                       0x2012,  0x00B2, 0x00B9, 0x00BD, 0x00A0, 0x00AD, 0x2007,
                                       0x200B,  0x200D, 0x200E, 0xFEFF, 0x3000, 0xE000, 0x1F600,
                                       0x1D7CE, U' ',   U'\t',  U'\n',  U'\r',  U'\0',  0x7F,
                                       U',',    U'.',   U'e',   U'E',   U'x',   U'#'};
    switch (Below(12)) {
      case 0:
        return Digits(1 + Below(9));
      case 1:
        return Digits(11 + Below(30));  // far beyond 64 bits
      case 2:
        return QString(Below(6), u'0') + Digits(1 + Below(10));  // leading zeros
      case 3:
        return QString::fromLatin1(kNumbers[Below(static_cast<int>(std::size(kNumbers)))]);
      case 4:
        return Sign();
      case 5:
        return Separator();
      case 6:
        return Below(2) == 0 ? QStringLiteral(" ") : QString(Below(3), u' ');
      case 7: {
        const char32_t c = kTricky[Below(static_cast<int>(std::size(kTricky)))];
        return QString::fromUcs4(&c, 1);
      }
      case 8:  // any Latin-1 character
        return QString(QChar(static_cast<char16_t>(Below(256))));
      case 9: {  // any other character, the surrogate range left out
        char32_t c = static_cast<char32_t>(0x100 + Below(0x10FFFF - 0x100 - 0x800));
        if (c >= 0xD800) {
          c += 0x800;
        }
        return QString::fromUcs4(&c, 1);
      }
      case 10:
        return {};
      default:
        return Digits(1 + Below(3));
    }
  }

  std::mt19937 random_;
};

// Random edits of the spin edit, each checked against an independent reading.
class SpinEditFuzzTest : public SpinEditFixture {
 protected:
  // The text an accepted insertion of `added` gives: it replaces the selection, or goes in at
  // the cursor.
  QString WithInserted(const QString& added) const {
    const QString before = editor_->text();
    if (editor_->hasSelectedText()) {
      const int start = editor_->selectionStart();
      return before.left(start) + added + before.mid(start + editor_->selectedText().size());
    }
    return before.left(editor_->cursorPosition()) + added + before.mid(editor_->cursorPosition());
  }

  // Puts the cursor somewhere in the text, or selects part of it.
  void PlaceCursor(TextMaker& maker) {
    const int size = static_cast<int>(editor_->text().size());
    const int start = maker.Below(size + 1);
    if (maker.Below(3) == 0) {
      editor_->setSelection(start, maker.Below(size - start + 1));
    } else {
      editor_->setCursorPosition(start);
    }
  }

  // Types one character (a code point) as a key press carrying it.
  void Type(char32_t c, bool asAsciiKey) {
    const QString text = QString::fromUcs4(&c, 1);
    if (asAsciiKey) {
      QTest::keyClick(editor_, static_cast<char>(c));
      return;
    }
    const int key =
        c >= 0x20 && c < 0x7F ? int{QChar(c).toUpper().unicode()} : int{Qt::Key_unknown};
    QTest::sendKeyEvent(QTest::Click, editor_, static_cast<Qt::Key>(key), text, Qt::NoModifier);
  }

  enum class Paste { kInsert, kClipboard };

  void Put(Paste how, const QString& added) {
    switch (how) {
      case Paste::kInsert:
        editor_->insert(added);
        break;
      case Paste::kClipboard:
        QApplication::clipboard()->setText(added);
        QTest::keyClick(editor_, Qt::Key_V, Qt::ControlModifier);
        break;
    }
  }

  // What was being done, for the failure messages; built only when a check fails.
  std::string Where() const {
    return "round " + std::to_string(round_) + ", bounds " + std::to_string(spin_->MinValue()) +
           " to " + std::to_string(spin_->MaxValue()) + ": " + Show(input_) + " " + how_ +
           " into " + Show(before_) + ", giving " + Show(spin_->Text());
  }

  // The field's state after an edit: only accepted characters, read by the decimal rule.
  void ExpectReadable() {
    const QString text = spin_->Text();
    EXPECT_TRUE(AllAccepted(text)) << Where();
    EXPECT_EQ(spin_->Value(), ExpectedValue(text, spin_->MinValue())) << Where();
  }

  // One edit: accepted, it gives `expected` and fires Changed once (when the text changed);
  // refused, it leaves the text as it was and fires Refused once.
  void ExpectEdit(bool accepted, const QString& expected, bool refusalSignalled) {
    if (accepted) {
      EXPECT_TRUE(spin_->Text() == expected) << Where() << ", not " << Show(expected);
      EXPECT_EQ(refused_->count(), 0) << Where();
      if (expected != before_) {
        EXPECT_EQ(changed_->count(), 1) << Where();
      }
    } else {
      EXPECT_TRUE(spin_->Text() == before_) << Where();
      EXPECT_EQ(changed_->count(), 0) << Where();
      if (refusalSignalled) {
        EXPECT_EQ(refused_->count(), 1) << Where();
      } else {
        EXPECT_LE(refused_->count(), 1) << Where();
      }
    }
    ExpectReadable();
    changed_->clear();
    refused_->clear();
  }

  int round_ = 0;
  QString before_;
  QString input_;
  const char* how_ = "";
};

TEST_F(SpinEditFuzzTest, RandomTextsAreReadByTheDecimalRuleAndClampedOnLeaving) {
  TextMaker maker(kSeed);
  for (round_ = 0; round_ < kRounds && !HasFailure(); ++round_) {
    const auto [minValue, maxValue] = maker.Bounds();
    // The bounds change without touching the text, which may come from the round before.
    spin_->SetMinValue(minValue);
    spin_->SetMaxValue(maxValue);
    before_ = spin_->Text();
    switch (maker.Below(4)) {
      case 0:
        input_ = maker.AcceptedText();
        how_ = "set";
        editor_->setText(input_);
        break;
      case 1:
        input_ = QString::number(maker.Below(2) == 0 ? minValue : maxValue);
        how_ = "assigned";
        spin_->SetValue(input_.toInt());
        break;
      default:
        input_.clear();
        how_ = "kept";
        break;
    }
    changed_->clear();
    refused_->clear();
    ExpectReadable();

    const int edits = 1 + maker.Below(3);
    for (int e = 0; e < edits && !HasFailure(); ++e) {
      PlaceCursor(maker);
      const QString added = maker.Text();
      if (maker.Below(2) == 0) {
        // Typed, character by character; printable ASCII sometimes through QTest's own keys.
        how_ = "typed";
        for (const uint code : added.toUcs4()) {
          const auto c = static_cast<char32_t>(code);
          before_ = spin_->Text();
          input_ = QString::fromUcs4(&c, 1);
          const QString expected = WithInserted(input_);
          Type(c, c >= 0x20 && c < 0x7F && maker.Below(2) == 0);
          // A control character never reaches the field; the others are refused aloud.
          ExpectEdit(Accepted(c), expected, input_.at(0).isPrint() || input_.size() == 2);
          if (HasFailure()) {
            break;
          }
        }
      } else {
        const auto how = static_cast<Paste>(maker.Below(2));
        how_ = how == Paste::kInsert ? "inserted" : "pasted";
        before_ = spin_->Text();
        input_ = added;
        const QString expected = WithInserted(added);
        Put(how, added);
        ExpectEdit(AllAccepted(added), expected, true);
      }
    }

    if (maker.Below(2) == 0) {
      // Leaving the field: a number outside the bounds is written back clamped.
      before_ = spin_->Text();
      input_.clear();
      how_ = "focus left";
      const int reading = ExpectedValue(before_, minValue);
      other_->setFocus(Qt::TabFocusReason);
      ASSERT_TRUE(other_->hasFocus());
      EXPECT_GE(spin_->Value(), minValue) << Where();
      EXPECT_LE(spin_->Value(), maxValue) << Where();
      const QString expected = reading < minValue || reading > maxValue
                                   ? QString::number(std::clamp(reading, minValue, maxValue))
                                   : before_;
      EXPECT_TRUE(spin_->Text() == expected) << Where() << ", not " << Show(expected);
      editor_->setFocus(Qt::TabFocusReason);
      ASSERT_TRUE(editor_->hasFocus());
    }
  }
}

}  // namespace
}  // namespace ostrana
