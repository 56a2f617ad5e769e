/*
 * Declares a QWidget type that a bare parent pointer cannot implicitly convert to.
 */
#pragma once

#include <QWidget>

namespace ostrana {

class TForm1 : public QWidget {
  Q_OBJECT
public:
  explicit TForm1(QWidget* parent = nullptr);
};

}  // namespace ostrana
