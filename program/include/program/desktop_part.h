// The program's desktop part: the window, and printing through Qt's printer support and the print
// server. It is a module of its own beside the program, loaded when it is first needed, so that a
// command that writes a PDF or a movement file starts without loading the widgets, Qt's printer
// support, libcups or anything they load.
#pragma once

#include <QString>
#include <functional>

namespace ostrana {

struct CliRequest;
struct Job;

// The part's entry points, as the module hands them over.
struct DesktopPart {
  const char* version;  // the program version the module was built as part of
  // The window's program: the application, the main window, the event loop until it is closed.
  int (*runWindow)(int& argc, char** argv);
  // The command line's cli::PrintToQueue and cli::ListPrinters.
  int (*printToQueue)(const CliRequest& request, const Job& job, QString& where);
  int (*listPrinters)();
};

// The module's one exported function, which returns its entry points.
using DesktopPartEntry = const DesktopPart* (*)();
inline constexpr const char* kDesktopPartEntry = "ostrana_desktop_part";

namespace desktop {

// Where the module is: kDesktopPartPath, from the folder that holds the program's own file.
QString PartPath();

// Each loads the part at its first call and runs its entry point. A part that cannot be loaded,
// or that belongs to another version of the program, is said on standard error in one line
// ("ostrana: ..."), and the exit status is 1.
int RunWindow(int& argc, char** argv);
int PrintToQueue(const CliRequest& request, const Job& job, QString& where);
int ListPrinters();

}  // namespace desktop
}  // namespace ostrana
