// The section letters: at most three characters, typed or pasted letters become capitals.
// Only printable Latin-1 characters are accepted, since the cards print 8-bit Latin-1 text.
#pragma once

#include <QLineEdit>

namespace ostrana {

class SectionEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit SectionEdit(const QString& text, QWidget* parent = nullptr);
};

}  // namespace ostrana
