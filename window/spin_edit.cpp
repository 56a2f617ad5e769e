#include "window/spin_edit.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QValidator>

#include <functional>
#include <utility>

#include "common/whole_number.h"

namespace ostrana {
namespace {

// Whether the text keeps to the rule: only digits, signs and the decimal separator.
bool IsSpinText(const QString& text, const QString& separator) {
  for (const QChar c : text) {
    if (!((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || separator.contains(c))) {
      return false;
    }
  }
  return true;
}

// Lets through only texts that keep to the rule. A user's edit that would bring in another
// character is undone by the line edit, and the refusal is reported (the beep). The texts the
// spin edit writes itself always keep to it.
class SpinTextValidator : public QValidator {
 public:
  SpinTextValidator(std::function<void()> refused, QObject* parent)
      : QValidator(parent), refused_(std::move(refused)) {}

  State validate(QString& input, int&) const override {
    if (IsSpinText(input, locale().decimalPoint())) {
      return Acceptable;
    }
    refused_();
    return Invalid;
  }

 private:
  std::function<void()> refused_;
};

// Exposes the spin edit as Qt's spin boxes are: a spin box with a value, its bounds and the
// increase/decrease actions; its editor (a QLineEdit, accessible by itself) carries the text.
class SpinEditAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SpinEditAccessible(SpinEdit* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) {
      return Spin()->Text();
    }
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return Spin()->Value(); }
  void setCurrentValue(const QVariant& value) override { Spin()->SetValue(value.toInt()); }
  QVariant maximumValue() const override { return Spin()->MaxValue(); }
  QVariant minimumValue() const override { return Spin()->MinValue(); }
  QVariant minimumStepSize() const override { return 1; }

  QStringList actionNames() const override {
    return {increaseAction(), decreaseAction(), setFocusAction()};
  }
  void doAction(const QString& name) override {
    if (name == increaseAction()) {
      Spin()->StepBy(1);
    } else if (name == decreaseAction()) {
      Spin()->StepBy(-1);
    } else {
      QAccessibleWidget::doAction(name);
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  SpinEdit* Spin() const { return static_cast<SpinEdit*>(widget()); }
};

QAccessibleInterface* SpinEditAccessibleFactory(const QString&, QObject* object) {
  if (auto* spin = qobject_cast<SpinEdit*>(object)) {
    return new SpinEditAccessible(spin);
  }
  return nullptr;
}

}  // namespace

SpinEdit::SpinEdit(int minValue, int maxValue, int value, QWidget* parent)
    : QWidget(parent),
      edit_(new QLineEdit(this)),
      up_(new QToolButton(this)),
      down_(new QToolButton(this)),
      min_(minValue),
      max_(maxValue) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(SpinEditAccessibleFactory);
    return true;
  }();
  (void)factoryInstalled;

  edit_->setValidator(new SpinTextValidator(
      [this] {
        QApplication::beep();
        emit Refused();
      },
      edit_));
  edit_->setText(QString::number(Clamped(value)));
  edit_->installEventFilter(this);
  setFocusProxy(edit_);
  setFocusPolicy(edit_->focusPolicy());

  // The buttons never take the focus, so clicking them does not end an edit (which would clamp).
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  up_->setAccessibleName(tr("Increase"));
  down_->setAccessibleName(tr("Decrease"));
  for (QToolButton* button : {up_, down_}) {
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setIconSize(QSize(6, 6));
    button->raise();
  }
  connect(up_, &QToolButton::clicked, this, [this] { StepBy(1); });
  connect(down_, &QToolButton::clicked, this, [this] { StepBy(-1); });

  // Connected last: writing the design value above announces nothing.
  accepted_ = edit_->text();
  connect(edit_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Setting the text (as assistive technology does) runs the validator but keeps what it
    // refused: put the last text that kept to the rule back, and announce no change.
    if (!IsSpinText(text, edit_->locale().decimalPoint())) {
      const QSignalBlocker blocker(edit_);
      edit_->setText(accepted_);
      return;
    }
    accepted_ = text;
    QAccessibleValueChangeEvent event(this, Value());
    QAccessible::updateAccessibility(&event);
    emit Changed();
  });
  PlaceButtons();
}

int SpinEdit::Value() const {
  return ReadWholeNumber(edit_->text()).value_or(min_);
}

// When the bounds cross, MinValue wins.
int SpinEdit::Clamped(long long value) const {
  if (value > max_) {
    value = max_;
  }
  if (value < min_) {
    value = min_;
  }
  return static_cast<int>(value);
}

void SpinEdit::SetValue(int value) {
  const QString text = QString::number(Clamped(value));
  if (text != edit_->text()) {
    edit_->setText(text);  // fires Changed through textChanged
  }
}

void SpinEdit::SetMinValue(int value) {
  min_ = value;
}

void SpinEdit::SetMaxValue(int value) {
  max_ = value;
}

QString SpinEdit::Text() const {
  return edit_->text();
}

void SpinEdit::SetAccessibleCaption(const QString& caption) {
  setAccessibleName(caption);
  edit_->setAccessibleName(caption);
}

void SpinEdit::StepBy(int step) {
  // In 64 bits: a typed value at the end of the int range must not overflow.
  SetValue(Clamped(static_cast<long long>(Value()) + step));
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Up || key == Qt::Key_Down) {
        StepBy(key == Qt::Key_Up ? 1 : -1);
        return true;
      }
    } else if (event->type() == QEvent::FocusOut) {
      // A context menu opening over the field is not the end of the edit.
      if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        const int value = Value();
        if (value < min_ || value > max_) {
          SetValue(value);
        }
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceButtons();
}

// The editor fills the widget; the two buttons sit stacked inside its frame at the right, and
// the text keeps clear of them.
void SpinEdit::PlaceButtons() {
  edit_->setGeometry(rect());
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_);
  const int inner = height() - 2 * frame;
  const int buttonWidth = qBound(10, inner / 2, 18);
  const int upHeight = inner / 2;
  const int x = width() - frame - buttonWidth;
  up_->setGeometry(x, frame, buttonWidth, upHeight);
  down_->setGeometry(x, frame + upHeight, buttonWidth, inner - upHeight);
  edit_->setTextMargins(0, 0, buttonWidth, 0);
}

QSize SpinEdit::sizeHint() const {
  return edit_->sizeHint();
}

QSize SpinEdit::minimumSizeHint() const {
  return edit_->minimumSizeHint();
}

}  // namespace ostrana
