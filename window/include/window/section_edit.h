// The section letters: at most three characters, typed or pasted letters become capitals.
// Only printable characters are accepted (whether a font draws them is told when a job prints).
#pragma once

#include <QLineEdit>

namespace ostrana {

class SectionEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit SectionEdit(const QString& text, QWidget* parent = nullptr);
};

}  // namespace ostrana
