// The command line's printing on a print queue, found through the print server, and its list of
// the printers: the part of the command line that needs Qt's printer support and libcups, built
// into the program's desktop part (program/desktop_part.h) and reached through it.
#pragma once

#include <QString>
#include <functional>

#include "cli/command_line.h"
#include "printing/job.h"

namespace ostrana::cli {

// Sends the job to the request's printer or the default one and says where in `where`; returns
// the exit status. Every question to the print server, from finding the printer to the
// submission, shares one bound.
int PrintToQueue(const CliRequest& request, const ostrana::Job& job, QString& where);

// Writes the printers' names on standard output, the default one marked, or on standard error
// that there are none; returns the exit status.
int ListPrinters();

}  // namespace ostrana::cli
