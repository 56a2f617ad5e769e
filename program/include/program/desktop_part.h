// The program's desktop part: the window, and printing through Qt's printer support and the print
// server. It is a module of its own beside the program, loaded when it is first needed, so that a
// command that writes a PDF or a movement file starts without loading the widgets, Qt's printer
// support, libcups or anything they load. What crosses into it are plain values: a job, where it
// goes and what came of it.
#pragma once

#include <QString>

#include "printing/dispatch.h"

namespace ostrana {

// The part's entry points, as the module hands them over.
struct DesktopPart {
  const char* version;  // the program version the module was built as part of
  // The window's program: the application, the main window, the event loop until it is closed.
  int (*runWindow)(int& argc, char** argv);
  // The dispatcher's queue runner and printer lister.
  QueueRunner runQueueJob;
  PrinterLister listPrinters;
};

// The module's one exported function, which returns its entry points.
using DesktopPartEntry = const DesktopPart* (*)();
inline constexpr const char* kDesktopPartEntry = "ostrana_desktop_part";

namespace desktop {

// The window's line when it has no display to open on, `why` saying what is missing: "ostrana:
// the window needs a display (DISPLAY is not set); to print without one, see ostrana --help".
inline QString NoDisplayLine(const QString& why) {
  return QStringLiteral("ostrana: the window needs a display (") + why +
         QStringLiteral("); to print without one, see ostrana --help");
}

// The exit status of a window that has no display: as for a printer that failed.
inline constexpr int kNoDisplay = 1;

// Where the module is: kDesktopPartPath, from the folder that holds the program's own file.
QString PartPath();

// Each loads the part at its first call and runs its entry point. A part that cannot be loaded,
// or that belongs to another version of the program, is a failure in words: the window's is said
// on standard error in one line ("ostrana: ..."), with the exit status 1; a job's or the list's
// is what came of it. The window whose platform needs a display that its environment does not
// name (xcb without DISPLAY, wayland without WAYLAND_DISPLAY) says NoDisplayLine before the part
// is loaded.
int RunWindow(int& argc, char** argv);
JobResult RunQueueJob(const Job& job, const JobTarget& target, const JobHooks& hooks);
PrinterList ListPrinters();

}  // namespace desktop
}  // namespace ostrana
