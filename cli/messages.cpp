#include "messages.h"

#include <QByteArray>

#include "cli/command_line.h"
#include "common/error_text.h"
#include "movements/library.h"
#include "printing/dispatch.h"
#include "printing/failure_text.h"
#include "printing/qt_canvas.h"

namespace ostrana::cli {

QString Prefixed(const QString& text) {
  return QStringLiteral("ostrana: ") + text;
}

void Write(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  std::fflush(stream);
}

void WriteLine(std::FILE* stream, const QString& line) {
  Write(stream, line + QLatin1Char('\n'));
}

int BadInput(const QString& text) {
  WriteLine(stderr, Prefixed(text));
  return kExitBadInput;
}

int Failed(const QString& text) {
  WriteLine(stderr, Prefixed(text));
  return kExitPrinterFailure;
}

int OutputClosed() {
  return Failed(QStringLiteral("standard output is closed"));
}

int NotWritten(const WholeFile& file, const QString& given, const WholeFile::Failure& failure,
               const QString& kind, const QString& content) {
  using enum WholeFile::Problem;
  const QString text =
      QStringLiteral("cannot write ") +
      (file.IsStandardOutput() ? content + QStringLiteral(" to standard output") : Shown(given)) +
      QStringLiteral(": ") + failure.Text(kind, Shown);
  switch (failure.problem) {
    case WriteFailed:
    case Incomplete:
    case ReplaceFailed:
      return Failed(text);
    default:
      // The target is refused before anything is written.
      return BadInput(text);
  }
}

QString ErrorLine(const std::exception& error) {
  return ErrorBoxText(FailureText(error)).simplified();
}

int ListPrinters() {
  const PrinterList printers = ::ostrana::ListPrinters();
  if (!printers.failure.isEmpty()) {
    return Failed(ErrorBoxText(printers.failure).simplified());
  }
  if (printers.names.isEmpty()) {
    WriteLine(stderr, Prefixed(QStringLiteral("there are no printers")));
    return kExitPrinted;
  }
  // The server's names are shown as the report line shows a printer: escaped, on one line each.
  for (const QString& name : printers.names) {
    WriteLine(stdout, name == printers.defaultName ? Shown(name) + QStringLiteral(" (default)")
                                                   : Shown(name));
  }
  return kExitPrinted;
}

int ListMovements() {
  for (const LibraryEntry& e : LibraryListing()) {
    WriteLine(
        stdout,
        QString::fromUtf8(e.name) + QStringLiteral(": ") + QString::number(e.tables) +
            QStringLiteral(" tables, ") + QString::number(e.pairs) + QStringLiteral(" pairs, ") +
            QString::number(e.rounds) + QStringLiteral(" rounds of ") +
            QString::number(e.boardsPerRound) + QStringLiteral(" boards, ") +
            (e.winners == 1 ? QStringLiteral("one winner. ") : QStringLiteral("two winners. ")) +
            QString::fromUtf8(e.description) + QLatin1Char('.'));
  }
  return kExitPrinted;
}

void WarnOfSubstitution(const FontSubstitution& substitution) {
  WriteLine(stderr, Prefixed(QStringLiteral("warning: ") + FontSubstitutionText(substitution)));
}

}  // namespace ostrana::cli
