// A job's pages drawn for the print preview off the window's thread: each page recorded as a
// QPicture on a device with the page's size and resolution, so that the preview only plays them
// back onto its own device, without drawing the job again.
#pragma once

#include <QPicture>
#include <QPrinter>
#include <functional>
#include <vector>

#include "printing/canvas.h"
#include "printing/job.h"
#include "printing/printer_choice.h"
#include "printing/qt_canvas.h"

namespace ostrana {

// The pages of one job as the preview shows them.
struct PreviewPages {
  PrinterChoice page;  // the page they were drawn on: its layout and resolution
  std::vector<QPicture> pictures;
  std::vector<FontSubstitution> fonts;  // the faces that stood in for the cards' own

  // Whether `device` has the page they were drawn on, so that they can be played back on it.
  bool Fit(const QPrinter& device) const;
  // Plays the pages back on `device`, one after another.
  void PlayOn(QPrinter& device) const;
};

// Draws `job` on `page` into pictures. `stop` is asked as a job's printer asks it (after each new
// page, before each drawing operation); `pageDrawn` is told how many pages are done so far.
// Throws JobStopped when stopped, and what the job throws when it fails.
PreviewPages DrawPreviewPages(const Job& job, const PrinterChoice& page,
                              const std::function<bool()>& stop,
                              const std::function<void(int pages)>& pageDrawn);

}  // namespace ostrana
