// A spin edit with the rules the window's handlers rely on (QSpinBox follows others): a value
// outside the bounds may be typed and is read while typing; empty text or a lone sign reads as
// MinValue; the value is clamped when the field loses focus and when Value is assigned; the
// buttons and arrow keys step by one, clamped; MaxValue can change without touching the text;
// other printable characters are refused with a beep; Changed fires on every change of the text.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace ostrana {

class SpinEdit : public QWidget {
  Q_OBJECT
 public:
  SpinEdit(int minValue, int maxValue, int value, QWidget* parent = nullptr);

  int Value() const;         // the text read as a decimal integer; MinValue when it is not one
  void SetValue(int value);  // stores the value clamped, as decimal text
  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  void SetMinValue(int value);  // leaves the text as it is
  void SetMaxValue(int value);  // leaves the text as it is
  QString Text() const;
  QLineEdit* Editor() const { return edit_; }

  // The name assistive technology reads for the spin edit and its editor (the caption beside it).
  void SetAccessibleCaption(const QString& caption);

  // Adds step to Value() and stores the result clamped, as the buttons and arrow keys do.
  void StepBy(int step);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void Changed();  // OnChange: the text changed (never while the window is being built)
  void Refused();  // a typed or pasted character was refused, with a beep

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int Clamped(long long value) const;
  void PlaceButtons();

  QLineEdit* edit_;
  QString accepted_;  // the text as it was after the last edit that kept to the rule
  QToolButton* up_;
  QToolButton* down_;
  int min_;
  int max_;
};

}  // namespace ostrana
