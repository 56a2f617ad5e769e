// Printing a set: beside RunCliRequest, the list of the printers that a job can go to.
#pragma once

namespace ostrana::cli {

// Writes the printers' names on standard output, the default one marked, or on standard error
// that there are none; returns the exit status.
int ListPrinters();

}  // namespace ostrana::cli
