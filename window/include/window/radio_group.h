// A captioned group of radio items laid out column by column: with n items and c columns each
// column holds ceil(n / c) items top to bottom, the columns filling from the left. ItemIndex
// counts in item order. Exactly one item is always selected; Clicked fires only when the user
// selects another item, by mouse or keyboard. The group is one tab stop: Tab and Shift+Tab land on
// the selected item, and the arrow keys move the selection.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace ostrana {

class RadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  RadioGroup(const QString& caption, const QStringList& items, int columns, int itemIndex,
             QWidget* parent = nullptr);

  int ItemIndex() const;
  void SetItemIndex(int index);  // selects without firing Clicked
  int Count() const;
  QString Item(int index) const;
  QWidget* ItemWidget(int index) const;  // the item's radio button, for tests and layout
  // Whether every item's caption fits its cell whole, in the items' type.
  bool ItemsFit() const;
  // The items in `columns` columns (1 or more) from now on.
  void SetColumns(int columns);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void Clicked();  // the user selected an item other than the selected one

 protected:
  bool event(QEvent* event) override;

 private:
  int RowsPerColumn() const;
  void KeepTabStopOnSelection();
  void ArrangeItems();

  QButtonGroup* buttons_;
  int columns_;
  bool setting_ = false;  // SetItemIndex is moving the selection: not the user's click
};

}  // namespace ostrana
