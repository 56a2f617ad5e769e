// Start-up: the application with its title, the printer, the main window, then the event loop
// until the window is closed.
#include "printing/qt_printer.h"
#include "window/application.h"
#include "window/main_window.h"

int main(int argc, char** argv) {
  ostrana::Application app(argc, argv);
  ostrana::QtPrinter printer;
  ostrana::TForm1 form(printer, &printer.Device());
  form.show();
  return ostrana::Application::exec();
}
