#include "window/main_window.h"

namespace ostrana {

TForm1::TForm1(QWidget* parent) : QWidget(parent) {}

}  // namespace ostrana
