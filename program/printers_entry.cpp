// The printers part's side: its entry points, the one symbol the module exports. Everything that
// needs Qt's printer support or libcups is here: the print queues' jobs and the list of printers
// for the command line, and the window's printers (its print session, the setup dialog, the
// previews), which the window takes once it has painted.
#include <memory>
#include <utility>

#include "ostrana/program.h"
#include "printing/print_session.h"
#include "printing/queue_job.h"
#include "printing/window_printers.h"
#include "program/desktop_part.h"

namespace {

std::unique_ptr<ostrana::Printers> MakeWindowPrinters(ostrana::PrintersHost host) {
  // A close ends the program within a second, whatever is being drawn.
  ostrana::PrintSession::EndTheProcessWhenStuck(true);
  return ostrana::MakeWindowPrinters(std::move(host));
}

constexpr ostrana::PrintersPart kPart{
    ostrana::kProgramVersion,
    &ostrana::RunQueueJob,
    &ostrana::ListQueues,
    &MakeWindowPrinters,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const ostrana::PrintersPart*
ostrana_printers_part() {
  return &kPart;
}
