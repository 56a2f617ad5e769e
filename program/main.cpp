// Start-up. With arguments the program prints from the command line, without a window; without
// them it opens the window, which lives in the program's desktop part, loaded only then. The
// printer support lives in the printers part, loaded by a printer command and by the window once
// it has painted: a command that writes a PDF or a movement file loads neither part.
#include "cli/command_line.h"
#include "common/standard_descriptors.h"
#include "printing/dispatch.h"
#include "program/desktop_part.h"

int main(int argc, char** argv) {
  ostrana::HoldStandardDescriptors();
  if (argc > 1) {
    // A job for a print queue, and the list of the printers, load the printers part.
    ostrana::SetQueueRunner(&ostrana::desktop::RunQueueJob);
    ostrana::SetPrinterLister(&ostrana::desktop::ListPrinters);
    return ostrana::RunCommandLine(argc, argv);
  }
  return ostrana::desktop::RunWindow(argc, argv);
}
