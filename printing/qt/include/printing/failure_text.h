// What the user reads for a failure, in the window's error box and on the command line's one
// line alike: a file's failure in the system's words, the print server's outcome in words that
// say what it did, the printer's own texts as they are, and a fault of the program's own (a value
// outside its tables) in plain words, never in the program's internal ones. The error box and the
// command line add the full stop.
#pragma once

#include <QString>
#include <QtGlobal>
#include <exception>

#include "printing/server_status.h"

namespace ostrana {

// The words shown for a fault of the program's own, rather than of the printer or the file.
inline constexpr const char* kProgramFault =
    QT_TRANSLATE_NOOP("Failure", "The cards could not be made because of a fault in this program");

QString FailureText(const std::exception& error);

// The failure of a printer that cannot take the job (Text::CardPrinterNotValid), in the user's
// language: "Printer selected is not valid".
QString PrinterNotValidText();

// A failed call to the print server as the user reads it, the server named by `host` (the error
// box adds the full stop): "The print server at HOST does not answer", "No print server is
// running at HOST", "The print server at HOST failed inside (internal error)", ...; a queue the
// server lacks as PrinterNotValidText(). Whatever came from outside (the host as the user's
// settings give it, the server's own words) is shown escaped. Empty for Ok.
QString ServerFailureText(const ServerStatus& status, const QString& host);

// A job that the print server received whole and then did not confirm: "14 cards sent to office,
// but the print server did not confirm it: look at the queue before printing again". `what` says
// what was sent ("14 cards", "Guides").
QString UnconfirmedJobText(const QString& what, const QString& printer);

}  // namespace ostrana
