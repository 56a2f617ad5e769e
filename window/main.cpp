#include <QApplication>

#include "window/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ostrana::TForm1 form;
  form.show();
  return app.exec();
}
