// The program's two parts, each a module of its own beside the program, loaded when it is first
// needed: the desktop part, the window with the widgets; and the printers part, everything that
// needs Qt's printer support or libcups (the print server's client, the queues, the window's print
// session, the setup and preview dialogs). A command that writes a PDF or a movement file loads
// neither; a printer command loads the printers part alone; the window is shown before its
// printers part is loaded. What crosses into them are plain values: a job, where it goes and what
// came of it, and the window's printers behind the interface of printing/printers.h.
#pragma once

#include <QString>

#include "printing/dispatch.h"
#include "printing/printers.h"

namespace ostrana {

// The desktop part's entry points, as the module hands them over.
struct DesktopPart {
  const char* version;  // the program version the module was built as part of
  // The window's program: the application, the main window, the event loop until it is closed;
  // the window takes its printers from `printers`.
  int (*runWindow)(int& argc, char** argv, PrintersSource printers);
};

// The printers part's entry points.
struct PrintersPart {
  const char* version;
  // The dispatcher's queue runner and printer lister.
  QueueRunner runQueueJob;
  PrinterLister listPrinters;
  // The window's printers, made for the window that `host` names.
  std::unique_ptr<Printers> (*makeWindowPrinters)(PrintersHost host);
};

// Each module's one exported function, which returns its entry points.
using DesktopPartEntry = const DesktopPart* (*)();
inline constexpr const char* kDesktopPartEntry = "ostrana_desktop_part";
using PrintersPartEntry = const PrintersPart* (*)();
inline constexpr const char* kPrintersPartEntry = "ostrana_printers_part";

namespace desktop {

// The window's line when it has no display to open on, `why` saying what is missing: "ostrana:
// the window needs a display (DISPLAY is not set); to print without one, see ostrana --help".
inline QString NoDisplayLine(const QString& why) {
  return QStringLiteral("ostrana: the window needs a display (") + why +
         QStringLiteral("); to print without one, see ostrana --help");
}

// The exit status of a window that has no display: as for a printer that failed.
inline constexpr int kNoDisplay = 1;

// Where a module is: `partPath` (kDesktopPartPath, kPrintersPartPath) from the folder that holds
// the program's own file.
QString PartPath(const char* partPath);

// Each loads its part at its first call and runs its entry point. A part that cannot be loaded,
// or that belongs to another version of the program, is a failure in words: the window's part is
// said on standard error in one line ("ostrana: the window cannot be reached: ..."), with the
// exit status 1; the printers part's, for a job or the list, is what came of it, and for the
// window the `problem` its printers are not had for. The window whose platform needs a display
// that its environment does not name (xcb without DISPLAY, wayland without WAYLAND_DISPLAY) says
// NoDisplayLine before the part is loaded.
int RunWindow(int& argc, char** argv);
JobResult RunQueueJob(const Job& job, const JobTarget& target, const JobHooks& hooks);
PrinterList ListPrinters();
std::unique_ptr<Printers> WindowPrinters(PrintersHost host, QString& problem);

}  // namespace desktop
}  // namespace ostrana
