#include "printing/failure_text.h"

#include <QCoreApplication>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string_view>

#include "common/error_text.h"
#include "common/shown_text.h"
#include "movements/texts.h"
#include "printing/canvas.h"
#include "printing/pdf_target.h"

namespace ostrana {
namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("Failure", text);
}

struct StatusWords {
  int status;
  const char* words;  // after "The print server at HOST ", as lupdate reads it
};

// The IPP statuses of a refusal that the server did not explain, in plain words, with the
// status's own name in brackets for whoever looks the server's log up.
constexpr StatusWords kIppWords[] = {
    {0x0400, QT_TRANSLATE_NOOP("Failure", "did not understand the request (bad request)")},
    {0x0401, QT_TRANSLATE_NOOP("Failure", "does not let this user print (forbidden)")},
    {0x0402,
     QT_TRANSLATE_NOOP(
         "Failure", "asks who is printing, which this program cannot prove (not authenticated)")},
    {0x0403, QT_TRANSLATE_NOOP("Failure", "does not let this user do that (not authorized)")},
    {0x0404, QT_TRANSLATE_NOOP("Failure", "cannot do that (not possible)")},
    {0x0405, QT_TRANSLATE_NOOP("Failure", "gave up waiting for the rest of the request (timeout)")},
    {0x0406, QT_TRANSLATE_NOOP("Failure", "has no such printer (not found)")},
    {0x0407, QT_TRANSLATE_NOOP("Failure", "no longer has that printer (gone)")},
    {0x0408, QT_TRANSLATE_NOOP("Failure", "cannot take a job this large (request too large)")},
    {0x0409, QT_TRANSLATE_NOOP("Failure", "cannot take a value this long (value too long)")},
    {0x040A,
     QT_TRANSLATE_NOOP("Failure", "does not take PDF documents (document format not supported)")},
    {0x040B,
     QT_TRANSLATE_NOOP("Failure", "does not take the job's settings (attributes not supported)")},
    {0x040C, QT_TRANSLATE_NOOP("Failure",
                               "does not take the printer's address (URI scheme not supported)")},
    {0x040D, QT_TRANSLATE_NOOP(
                 "Failure", "does not take the request's character set (charset not supported)")},
    {0x040E,
     QT_TRANSLATE_NOOP("Failure", "finds the job's settings in conflict (conflicting attributes)")},
    {0x040F, QT_TRANSLATE_NOOP("Failure",
                               "does not take compressed documents (compression not supported)")},
    {0x0410, QT_TRANSLATE_NOOP("Failure", "could not uncompress the document (compression error)")},
    {0x0411, QT_TRANSLATE_NOOP("Failure", "could not read the document (document format error)")},
    {0x0412, QT_TRANSLATE_NOOP("Failure", "could not fetch the document (document access error)")},
    {0x0500, QT_TRANSLATE_NOOP("Failure", "failed inside (internal error)")},
    {0x0501,
     QT_TRANSLATE_NOOP("Failure", "does not do what this program asked (operation not supported)")},
    {0x0502, QT_TRANSLATE_NOOP("Failure", "is not available now (service unavailable)")},
    {0x0503,
     QT_TRANSLATE_NOOP("Failure",
                       "does not speak this program's version of IPP (version not supported)")},
    {0x0504, QT_TRANSLATE_NOOP("Failure", "reports a fault in the printer (device error)")},
    {0x0505, QT_TRANSLATE_NOOP("Failure", "had a passing fault: try again (temporary error)")},
    {0x0506,
     QT_TRANSLATE_NOOP("Failure", "says the printer does not take jobs now (not accepting jobs)")},
    {0x0507, QT_TRANSLATE_NOOP("Failure", "is busy: try again later (busy)")},
    {0x0508, QT_TRANSLATE_NOOP("Failure", "canceled the job (job canceled)")},
    {0x0509,
     QT_TRANSLATE_NOOP(
         "Failure", "does not take jobs of several documents (multiple documents not supported)")},
    {0x050A,
     QT_TRANSLATE_NOOP("Failure", "says the printer is switched off (printer deactivated)")},
    {0x050B, QT_TRANSLATE_NOOP("Failure", "has too many jobs to take one more (too many jobs)")},
    {0x050C,
     QT_TRANSLATE_NOOP("Failure", "has too many documents to take one more (too many documents)")},
};

// The HTTP statuses of a refusal of the whole request, before IPP.
constexpr StatusWords kHttpWords[] = {
    {400, QT_TRANSLATE_NOOP("Failure", "did not understand the request (HTTP 400)")},
    {401, QT_TRANSLATE_NOOP("Failure", "asks for a password, which this program cannot give")},
    {403, QT_TRANSLATE_NOOP("Failure", "does not let this computer print")},
    {404, QT_TRANSLATE_NOOP("Failure", "has no print service at that address (HTTP 404)")},
    {405, QT_TRANSLATE_NOOP("Failure", "does not take print requests (HTTP 405)")},
    {413, QT_TRANSLATE_NOOP("Failure", "cannot take a job this large (HTTP 413)")},
    {426, QT_TRANSLATE_NOOP("Failure",
                            "takes only encrypted connections, which this program cannot make")},
    {500, QT_TRANSLATE_NOOP("Failure", "failed inside (internal error, HTTP 500)")},
    {501, QT_TRANSLATE_NOOP("Failure", "does not take print requests (HTTP 501)")},
    {502, QT_TRANSLATE_NOOP("Failure", "could not reach the print server behind it (HTTP 502)")},
    {503, QT_TRANSLATE_NOOP("Failure", "is busy or not available now (HTTP 503)")},
    {504,
     QT_TRANSLATE_NOOP("Failure", "could not reach the print server behind it in time (HTTP 504)")},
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
    return Tr(words);
  }
  const QString code = QStringLiteral("IPP status 0x") +
                       QString::number(status, 16).rightJustified(4, QLatin1Char('0')).toUpper();
  if (status >= 0x0400 && status < 0x0500) {
    //: After "The print server at HOST "; %1 is the status ("IPP status 0x0420")
    return QCoreApplication::translate("Failure", "refused the request (%1)").arg(code);
  }
  if (status >= 0x0500 && status < 0x0600) {
    return QCoreApplication::translate("Failure", "failed (%1)").arg(code);
  }
  return QCoreApplication::translate("Failure",
                                     "answered with a status this program does not know (%1)")
      .arg(code);
}

QString HttpWords(int status) {
  if (const char* words = WordsOf(kHttpWords, std::size(kHttpWords), status)) {
    return Tr(words);
  }
  const QString code = QStringLiteral("HTTP %1").arg(status);
  if (status >= 300 && status < 400) {
    return QCoreApplication::translate(
               "Failure",
               "sent this program to another address (a redirect, %1), which it does not follow")
        .arg(code);
  }
  if (status >= 400 && status < 500) {
    return QCoreApplication::translate("Failure", "refused the request (%1)").arg(code);
  }
  if (status >= 500 && status < 600) {
    return QCoreApplication::translate("Failure", "failed (%1)").arg(code);
  }
  return QCoreApplication::translate("Failure", "answered without a print server's reply (%1)")
      .arg(code);
}

}  // namespace

QString PrinterNotValidText() {
  return QCoreApplication::translate("Card", SourceOf(Text::CardPrinterNotValid).english);
}

namespace {

// The printer's own refusals, as the printers word them (printing/canvas.h), marked here so that
// they are shown in the desktop's language.
constexpr const char* kPrinterRefusals[] = {
    QT_TRANSLATE_NOOP("Printer", "There is no default printer currently selected"),
    QT_TRANSLATE_NOOP("Printer", "Printing in progress"),
    QT_TRANSLATE_NOOP("Printer", "Printer is not currently printing"),
};
static_assert(std::string_view(kPrinterRefusals[0]) == kNoDefaultPrinter);
static_assert(std::string_view(kPrinterRefusals[1]) == kPrintingInProgress);
static_assert(std::string_view(kPrinterRefusals[2]) == kNotPrinting);

}  // namespace

QString FailureText(const std::exception& error) {
  if (const auto* pdf = dynamic_cast<const PdfTargetError*>(&error)) {
    return pdf->Failure().Sentence();
  }
  if (dynamic_cast<const PrinterError*>(&error) != nullptr) {
    // The printer's own texts, and the print server's outcome in its words (translated where it
    // is worded).
    for (const char* refusal : kPrinterRefusals) {
      if (std::string_view(error.what()) == refusal) {
        return QCoreApplication::translate("Printer", refusal);
      }
    }
    return ExceptionMessage(error);
  }
  if (dynamic_cast<const std::logic_error*>(&error) != nullptr) {
    return Tr(kProgramFault);
  }
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
    return Tr(QT_TRANSLATE_NOOP("Failure", "There was not enough memory to make the cards"));
  }
  return ExceptionMessage(error);
}

QString ServerFailureText(const ServerStatus& status, const QString& host) {
  //: %1 is the print server's address, %2 what it did ("does not answer")
  const auto at = [&](const QString& what) {
    return QCoreApplication::translate("Failure", "The print server at %1 %2")
        .arg(Escaped(host), what);
  };
  switch (status.outcome) {
    case ServerOutcome::Ok:
      return {};
    case ServerOutcome::NotFound:
      return PrinterNotValidText();
    case ServerOutcome::Refused:
      if (status.httpStatus != 0) {
        return at(HttpWords(status.httpStatus));
      }
      if (!status.said.isEmpty()) {
        return Escaped(status.said);
      }
      return at(IppWords(status.ippStatus));
    case ServerOutcome::NotRunning:
      return QCoreApplication::translate("Failure", "No print server is running at %1")
          .arg(Escaped(host));
    case ServerOutcome::NoAnswer:
      //: After "The print server at HOST "
      return at(Tr(QT_TRANSLATE_NOOP("Failure", "does not answer")));
    case ServerOutcome::Closed:
      return at(Tr(QT_TRANSLATE_NOOP("Failure", "closed the connection")));
    case ServerOutcome::NotAPrintServer:
      return at(Tr(QT_TRANSLATE_NOOP(
          "Failure", "answered with something that is not a print server's reply")));
    case ServerOutcome::BadPort:
      //: %1 is the print server's address, %2 the port it gives
      return QCoreApplication::translate(
                 "Failure",
                 "The print server is set to %1, whose port %2 is not a port number "
                 "(1 to 65535)")
          .arg(Escaped(host), Shown(status.said));
    case ServerOutcome::Unconfirmed:
      //: What was sent, in "The job sent to PRINTER, but the print server did not confirm it"
      return UnconfirmedJobText(Tr(QT_TRANSLATE_NOOP("Failure", "The job")), status.said);
  }
  return {};
}

QString UnconfirmedJobText(const QString& what, const QString& printer) {
  //: %1 is what was sent ("14 cards", "Guides"), %2 the printer's name
  return QCoreApplication::translate("Failure",
                                     "%1 sent to %2, but the print server did not confirm it: "
                                     "look at the queue before printing again")
      .arg(what, Shown(printer));
}

}  // namespace ostrana
