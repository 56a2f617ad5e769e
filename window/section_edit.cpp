#include "window/section_edit.h"

#include <QValidator>

#include "common/section_text.h"

namespace ostrana {
namespace {

// Turns letters into capitals and refuses any edit that brings in a character the cards cannot
// print, or a small letter with no capital of its own. The length limit is the line edit's own: it
// cuts a paste to the room left before this runs.
class SectionValidator : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int&) const override {
    for (QChar& c : input) {
      const char32_t capital =
          IsPrintableCharacter(c.unicode()) ? SectionLetterCapital(c.unicode()) : 0;
      if (capital == 0) {
        return Invalid;
      }
      // Every capital of a letter in the Basic Multilingual Plane is in it too.
      c = QChar(static_cast<char16_t>(capital));
    }
    return Acceptable;
  }
};

}  // namespace

SectionEdit::SectionEdit(const QString& text, QWidget* parent) : QLineEdit(parent) {
  setMaxLength(kMaxSectionLength);
  setValidator(new SectionValidator(this));
  setText(text);
}

}  // namespace ostrana
