// Start-up. With arguments the program prints from the command line, without a window; without
// them it opens the window: the application with its title, the printer, the main window, then
// the event loop until the window is closed.
#include "cli/command_line.h"
#include "printing/qt_printer.h"
#include "window/application.h"
#include "window/main_window.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    return ostrana::RunCommandLine(argc, argv);
  }
  ostrana::Application app(argc, argv);
  ostrana::QtPrinter printer;
  ostrana::MainWindow window(printer, &printer.Device());
  window.show();
  return ostrana::Application::exec();
}
