// The window's printers on this side: a print session of their own, Qt's print dialog as the
// setup dialog, and Qt's print preview. Built into the program's printers part, and into the
// window's tests, which drive the session itself.
#pragma once

#include <memory>

#include "printing/printers.h"

namespace ostrana {

class PrintSession;

// The window's printers for `host`, which tells the window what came of each press.
std::unique_ptr<Printers> MakeWindowPrinters(PrintersHost host);

// The print session of printers that MakeWindowPrinters made.
PrintSession& SessionOf(Printers& printers);

}  // namespace ostrana
