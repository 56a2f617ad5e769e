// Start-up. With arguments the program prints from the command line, without a window; without
// them it opens the window, which lives in the program's desktop part, loaded only then: a command
// that writes a PDF or a movement file never loads the widgets or the printer support.
#include "cli/command_line.h"
#include "common/standard_descriptors.h"
#include "printing/dispatch.h"
#include "program/desktop_part.h"

int main(int argc, char** argv) {
  ostrana::HoldStandardDescriptors();
  if (argc > 1) {
    // A job for a print queue, and the list of the printers, load the desktop part.
    ostrana::SetQueueRunner(&ostrana::desktop::RunQueueJob);
    ostrana::SetPrinterLister(&ostrana::desktop::ListPrinters);
    return ostrana::RunCommandLine(argc, argv);
  }
  return ostrana::desktop::RunWindow(argc, argv);
}
