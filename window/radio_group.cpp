#include "window/radio_group.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include <utility>

namespace ostrana {
namespace {

// An item answers a click anywhere in its cell, not only on its circle and caption, so the
// whole cell the group gives it is the target. `focused` runs after the item has taken the focus.
class ItemButton : public QRadioButton {
 public:
  ItemButton(const QString& text, std::function<void()> focused, QWidget* parent)
      : QRadioButton(text, parent), focused_(std::move(focused)) {}

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void focusInEvent(QFocusEvent* event) override {
    QRadioButton::focusInEvent(event);
    focused_();
  }

 private:
  std::function<void()> focused_;
};

}  // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns, int itemIndex,
                       QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)), columns_(std::max(1, columns)) {
  // Assistive technology reads the caption without the blanks that pad it on screen.
  setAccessibleName(caption.trimmed());
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new ItemButton(
        items[i], [this] { KeepTabStopOnSelection(); }, this);
    buttons_->addButton(button, i);
  }
  if (!items.isEmpty()) {
    buttons_->button(std::clamp(itemIndex, 0, static_cast<int>(items.size()) - 1))
        ->setChecked(true);
  }
  // Only a newly checked item announces a change: clicking the checked item checks nothing,
  // and an arrow key checks the next item once, whether by mouse, Space or arrows.
  connect(buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (!checked) {
      return;
    }
    KeepTabStopOnSelection();
    if (!setting_) {
      emit Clicked();
    }
  });
  KeepTabStopOnSelection();
  ArrangeItems();
}

// The group is one tab stop, its selected item: Tab and Shift+Tab into the group land there, so
// that Space there selects nothing new. The other items take the focus only from the mouse and
// the arrow keys. Qt makes a focused item the group's tab stop, so this runs again after every
// focus change too.
void RadioGroup::KeepTabStopOnSelection() {
  const QAbstractButton* selected = buttons_->checkedButton();
  for (QAbstractButton* button : buttons_->buttons()) {
    button->setFocusPolicy(button == selected ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

int RadioGroup::ItemIndex() const {
  return buttons_->checkedId();
}

// An index outside the items leaves the selection as it is: one item stays selected.
void RadioGroup::SetItemIndex(int index) {
  QAbstractButton* button = buttons_->button(index);
  if (button == nullptr) {
    return;
  }
  setting_ = true;
  button->setChecked(true);
  setting_ = false;
}

int RadioGroup::Count() const {
  return static_cast<int>(buttons_->buttons().size());
}

QString RadioGroup::Item(int index) const {
  QAbstractButton* button = buttons_->button(index);
  return button != nullptr ? button->text() : QString();
}

QWidget* RadioGroup::ItemWidget(int index) const {
  return buttons_->button(index);
}

bool RadioGroup::ItemsFit() const {
  const QList<QAbstractButton*> items = buttons_->buttons();
  return std::all_of(items.begin(), items.end(), [](const QAbstractButton* item) {
    const QSize needed = item->sizeHint();
    return needed.width() <= item->width() && needed.height() <= item->height();
  });
}

void RadioGroup::SetColumns(int columns) {
  columns_ = std::max(1, columns);
  ArrangeItems();
  updateGeometry();
}

int RadioGroup::RowsPerColumn() const {
  return (Count() + columns_ - 1) / columns_;
}

bool RadioGroup::event(QEvent* event) {
  const bool result = QGroupBox::event(event);
  // The group sets its contents margins from the style and the title's font, so the area under
  // the caption changes with a resize, a font or a style.
  switch (event->type()) {
    case QEvent::Resize:
    case QEvent::ContentsRectChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::Polish:
      ArrangeItems();
      break;
    default:
      break;
  }
  return result;
}

// The area under the caption is split into equal cells, ceil(n / c) rows by c columns; item i
// fills the cell of column i / rows, row i % rows (the remainder pixels spread over the cells).
void RadioGroup::ArrangeItems() {
  const int count = Count();
  if (count == 0) {
    return;
  }
  const int rows = RowsPerColumn();
  const int indent = std::max(2, fontMetrics().averageCharWidth() / 2);
  const QRect area = contentsRect().adjusted(indent, 0, -indent, 0);
  const auto cut = [](int start, int length, int parts, int k) {
    return start + static_cast<int>(static_cast<long long>(length) * k / parts);
  };
  for (int i = 0; i < count; ++i) {
    const int column = i / rows;
    const int row = i % rows;
    const int left = cut(area.left(), area.width(), columns_, column);
    const int right = cut(area.left(), area.width(), columns_, column + 1);
    const int top = cut(area.top(), area.height(), rows, row);
    const int bottom = cut(area.top(), area.height(), rows, row + 1);
    buttons_->button(i)->setGeometry(left, top, right - left, bottom - top);
  }
}

QSize RadioGroup::sizeHint() const {
  QSize cell(0, 0);
  for (QAbstractButton* button : buttons_->buttons()) {
    cell = cell.expandedTo(button->sizeHint());
  }
  const int indent = std::max(2, fontMetrics().averageCharWidth() / 2);
  const QMargins margins = contentsMargins();
  const QSize titled = QGroupBox::minimumSizeHint();
  const int width = std::max(
      titled.width(), cell.width() * columns_ + 2 * indent + margins.left() + margins.right());
  const int height = cell.height() * RowsPerColumn() + margins.top() + margins.bottom();
  return QSize(width, height);
}

QSize RadioGroup::minimumSizeHint() const {
  return sizeHint();
}

}  // namespace ostrana
