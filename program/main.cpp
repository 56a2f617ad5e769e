// Start-up. With arguments the program prints from the command line, without a window; without
// them it opens the window: the application with its title, the main window, then the event loop
// until the window is closed. Nothing asks the print server before the window is shown: the
// window looks the printer up when a button first needs it.
#include "cli/command_line.h"
#include "window/application.h"
#include "window/main_window.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    return ostrana::RunCommandLine(argc, argv);
  }
  ostrana::Application app(argc, argv);
  ostrana::MainWindow window;
  window.show();
  return ostrana::Application::exec();
}
