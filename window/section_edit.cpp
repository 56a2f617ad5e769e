#include "window/section_edit.h"

#include <QValidator>

namespace ostrana {
namespace {

// Printable Latin-1: the ASCII graphics and blank, and the upper half from the no-break space.
bool IsPrintableLatin1(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0xFF);
}

// Turns letters into capitals and refuses any edit that brings in a character the cards cannot
// print. A letter whose capital lies outside Latin-1 ('ÿ', 'µ') or is two letters ('ß') stays
// as it is, so the text remains printable. The length limit is the line edit's own: it cuts a
// paste to the room left before this runs.
class SectionValidator : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int&) const override {
    for (QChar& c : input) {
      if (!IsPrintableLatin1(c)) {
        return Invalid;
      }
      const QChar upper = c.toUpper();
      if (upper.unicode() <= 0xFF) {
        c = upper;
      }
    }
    return Acceptable;
  }
};

}  // namespace

SectionEdit::SectionEdit(const QString& text, QWidget* parent) : QLineEdit(parent) {
  setMaxLength(3);
  setValidator(new SectionValidator(this));
  setText(text);
}

}  // namespace ostrana
