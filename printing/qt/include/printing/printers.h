// The window's printers as the window sees them: its print session, the setup dialog and the
// previews, behind an interface of plain values and Qt Core and Gui types. Their side needs Qt's
// printer support and libcups, which the program's printers part (printers.so) brings; the window
// is shown without either, and takes its printers once it has painted, or at the first press
// that needs them.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "printing/dispatch.h"
#include "printing/job.h"

class QWidget;

namespace ostrana {

// What the window lends its printers: the parent of their dialogs, how an error box is shown and
// how a handler runs (an exception that leaves it is shown), and what the window is told, always
// on its own thread.
struct PrintersHost {
  QWidget* window = nullptr;
  void (*showError)(const QString& words) = nullptr;
  void (*runHandler)(const std::function<void()>& handler) = nullptr;
  // The window's design pixels (120 to the inch) in its screen's pixels, for the dialogs' sizes.
  std::function<int(int designPixels)> scaled;

  std::function<void(JobPages what)> started;         // a job begins to print
  std::function<void(JobPages what)> previewStarted;  // a preview begins to be drawn
  std::function<void(int pages)> progress;            // the pages drawn so far
  std::function<void(const JobReport& report)> finished;
  std::function<void(const QString& words)> failed;     // without the full stop
  std::function<void(const QString& words)> cancelled;  // what the status line shows
  std::function<void(bool busy)> busyChanged;           // a press began or ended
  // Faces that stood in for the cards' own: the lines of one notice.
  std::function<void(const QStringList& lines)> fontsStoodIn;
};

// The window's printers. Each press throws PrinterError (kPrintingInProgress) while another is
// under way; nothing waits on the print server on the window's thread.
class Printers {
 public:
  virtual ~Printers() = default;

  // Whether a press is under way.
  virtual bool Busy() const = 0;
  // Prints `job` on the current printer: the one chosen in the setup, else the default printer.
  virtual void Print(Job job) = 0;
  // "Set Up Printer": Qt's print dialog, once the print server has answered within the bound; a
  // confirmed choice is the current printer from then on.
  virtual void SetUp() = 0;
  // Draws `job` on the current printer's page, then shows it in Qt's print preview, whose print
  // button prints it on the current printer.
  virtual void Preview(Job job) = 0;
  // Stops the press under way; nothing of it is sent.
  virtual void Cancel() = 0;
  // Stops everything, for good: the window is closing.
  virtual void Stop() = 0;
};

// Where the window takes its printers from: the printers made for `host`, or none, with the words
// that say why in `problem` ("the printers cannot be reached: ...; reinstall ostrana.").
using PrintersSource = std::unique_ptr<Printers> (*)(PrintersHost host, QString& problem);

}  // namespace ostrana
