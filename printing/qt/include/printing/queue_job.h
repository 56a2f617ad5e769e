// A job on a print queue, found through the print server within one bound: the dispatcher's
// queue runner, which the desktop part sets; and the print server's list of printers.
#pragma once

#include "printing/dispatch.h"

namespace ostrana {

// Prints `job` on the target's queue, or on the default printer: every question to the print
// server, from finding the printer to the submission, within the client's one bound.
JobResult RunQueueJob(const Job& job, const JobTarget& target, const JobHooks& hooks);

// The printers the print server offers, as the dispatcher's printer lister.
PrinterList ListQueues();

}  // namespace ostrana
