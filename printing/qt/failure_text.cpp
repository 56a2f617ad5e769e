#include "printing/failure_text.h"

#include <iterator>
#include <new>
#include <stdexcept>

#include "common/error_text.h"
#include "common/shown_text.h"
#include "printing/canvas.h"
#include "printing/pdf_target.h"

namespace ostrana {
namespace {

struct StatusWords {
  int status;
  const char* words;  // after "The print server at HOST "
};

// The IPP statuses of a refusal that the server did not explain, in plain words, with the
// status's own name in brackets for whoever looks the server's log up.
constexpr StatusWords kIppWords[] = {
    {0x0400, "did not understand the request (bad request)"},
    {0x0401, "does not let this user print (forbidden)"},
    {0x0402, "asks who is printing, which this program cannot prove (not authenticated)"},
    {0x0403, "does not let this user do that (not authorized)"},
    {0x0404, "cannot do that (not possible)"},
    {0x0405, "gave up waiting for the rest of the request (timeout)"},
    {0x0406, "has no such printer (not found)"},
    {0x0407, "no longer has that printer (gone)"},
    {0x0408, "cannot take a job this large (request too large)"},
    {0x0409, "cannot take a value this long (value too long)"},
    {0x040A, "does not take PDF documents (document format not supported)"},
    {0x040B, "does not take the job's settings (attributes not supported)"},
    {0x040C, "does not take the printer's address (URI scheme not supported)"},
    {0x040D, "does not take the request's character set (charset not supported)"},
    {0x040E, "finds the job's settings in conflict (conflicting attributes)"},
    {0x040F, "does not take compressed documents (compression not supported)"},
    {0x0410, "could not uncompress the document (compression error)"},
    {0x0411, "could not read the document (document format error)"},
    {0x0412, "could not fetch the document (document access error)"},
    {0x0500, "failed inside (internal error)"},
    {0x0501, "does not do what this program asked (operation not supported)"},
    {0x0502, "is not available now (service unavailable)"},
    {0x0503, "does not speak this program's version of IPP (version not supported)"},
    {0x0504, "reports a fault in the printer (device error)"},
    {0x0505, "had a passing fault: try again (temporary error)"},
    {0x0506, "says the printer does not take jobs now (not accepting jobs)"},
    {0x0507, "is busy: try again later (busy)"},
    {0x0508, "canceled the job (job canceled)"},
    {0x0509, "does not take jobs of several documents (multiple documents not supported)"},
    {0x050A, "says the printer is switched off (printer deactivated)"},
    {0x050B, "has too many jobs to take one more (too many jobs)"},
    {0x050C, "has too many documents to take one more (too many documents)"},
};

// The HTTP statuses of a refusal of the whole request, before IPP.
constexpr StatusWords kHttpWords[] = {
    {400, "did not understand the request (HTTP 400)"},
    {401, "asks for a password, which this program cannot give"},
    {403, "does not let this computer print"},
    {404, "has no print service at that address (HTTP 404)"},
    {405, "does not take print requests (HTTP 405)"},
    {413, "cannot take a job this large (HTTP 413)"},
    {426, "takes only encrypted connections, which this program cannot make"},
    {500, "failed inside (internal error, HTTP 500)"},
    {501, "does not take print requests (HTTP 501)"},
    {502, "could not reach the print server behind it (HTTP 502)"},
    {503, "is busy or not available now (HTTP 503)"},
    {504, "could not reach the print server behind it in time (HTTP 504)"},
};

const char* WordsOf(const StatusWords* table, std::size_t size, int status) {
  for (std::size_t i = 0; i < size; ++i) {
    if (table[i].status == status) {
      return table[i].words;
    }
  }
  return nullptr;
}

QString IppWords(int status) {
  if (const char* words = WordsOf(kIppWords, std::size(kIppWords), status)) {
    return QString::fromLatin1(words);
  }
  const QString code = QStringLiteral("IPP status 0x") +
                       QString::number(status, 16).rightJustified(4, QLatin1Char('0')).toUpper();
  if (status >= 0x0400 && status < 0x0500) {
    return QStringLiteral("refused the request (%1)").arg(code);
  }
  if (status >= 0x0500 && status < 0x0600) {
    return QStringLiteral("failed (%1)").arg(code);
  }
  return QStringLiteral("answered with a status this program does not know (%1)").arg(code);
}

QString HttpWords(int status) {
  if (const char* words = WordsOf(kHttpWords, std::size(kHttpWords), status)) {
    return QString::fromLatin1(words);
  }
  const QString code = QStringLiteral("HTTP %1").arg(status);
  if (status >= 300 && status < 400) {
    return QStringLiteral(
               "sent this program to another address (a redirect, %1), which it does "
               "not follow")
        .arg(code);
  }
  if (status >= 400 && status < 500) {
    return QStringLiteral("refused the request (%1)").arg(code);
  }
  if (status >= 500 && status < 600) {
    return QStringLiteral("failed (%1)").arg(code);
  }
  return QStringLiteral("answered without a print server's reply (%1)").arg(code);
}

}  // namespace

QString FailureText(const std::exception& error) {
  if (const auto* pdf = dynamic_cast<const PdfTargetError*>(&error)) {
    return pdf->Failure().Sentence();
  }
  if (dynamic_cast<const PrinterError*>(&error) != nullptr) {
    // The printer's own texts, and the print server's outcome in its words.
    return ExceptionMessage(error);
  }
  if (dynamic_cast<const std::logic_error*>(&error) != nullptr) {
    return QString::fromLatin1(kProgramFault);
  }
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
    return QStringLiteral("There was not enough memory to make the cards");
  }
  return ExceptionMessage(error);
}

QString ServerFailureText(const ServerStatus& status, const QString& host) {
  const QString at = QStringLiteral("The print server at ") + Escaped(host) + QLatin1Char(' ');
  switch (status.outcome) {
    case ServerOutcome::Ok:
      return {};
    case ServerOutcome::NotFound:
      return QString::fromLatin1(kPrinterNotValid);
    case ServerOutcome::Refused:
      if (status.httpStatus != 0) {
        return at + HttpWords(status.httpStatus);
      }
      if (!status.said.isEmpty()) {
        return Escaped(status.said);
      }
      return at + IppWords(status.ippStatus);
    case ServerOutcome::NotRunning:
      return QStringLiteral("No print server is running at ") + Escaped(host);
    case ServerOutcome::NoAnswer:
      return at + QStringLiteral("does not answer");
    case ServerOutcome::Closed:
      return at + QStringLiteral("closed the connection");
    case ServerOutcome::NotAPrintServer:
      return at + QStringLiteral("answered with something that is not a print server's reply");
    case ServerOutcome::BadPort:
      return QStringLiteral("The print server is set to ") + Escaped(host) +
             QStringLiteral(", whose port ") + Shown(status.said) +
             QStringLiteral(" is not a port number (1 to 65535)");
    case ServerOutcome::Unconfirmed:
      return UnconfirmedJobText(QStringLiteral("The job"), status.said);
  }
  return {};
}

QString UnconfirmedJobText(const QString& what, const QString& printer) {
  return what + QStringLiteral(" sent to ") + Shown(printer) +
         QStringLiteral(
             ", but the print server did not confirm it: look at the queue before "
             "printing again");
}

}  // namespace ostrana
