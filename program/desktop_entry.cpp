// The desktop part's side: its entry points, the one symbol the module exports. The window's
// program starts here: the application with its title, the main window, then the event loop until
// the window is closed. Nothing asks the print server before the window is shown: the window looks
// the printer up when a button first needs it.
#include "ostrana/program.h"
#include "printing/print_session.h"
#include "printing/queue_job.h"
#include "program/desktop_part.h"
#include "window/application.h"
#include "window/main_window.h"

namespace {

int RunWindow(int& argc, char** argv) {
  ostrana::Application app(argc, argv);
  // A close ends the program within a second, whatever is being drawn.
  ostrana::PrintSession::EndTheProcessWhenStuck(true);
  ostrana::MainWindow window;
  window.show();
  return ostrana::Application::exec();
}

constexpr ostrana::DesktopPart kPart{
    ostrana::kProgramVersion,
    &RunWindow,
    &ostrana::RunQueueJob,
    &ostrana::ListQueues,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const ostrana::DesktopPart*
ostrana_desktop_part() {
  return &kPart;
}
