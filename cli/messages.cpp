#include "messages.h"

#include <QByteArray>
#include <QCoreApplication>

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
  return Failed(QCoreApplication::translate("CommandLine", "standard output is closed"));
}

QString PdfKind() {
  //: What a file holds, in "give the PDF a file name"
  return QCoreApplication::translate("CommandLine", "PDF");
}

QString PdfContent() {
  //: What is written, in "cannot write the PDF to standard output: ..."
  return QCoreApplication::translate("CommandLine", "the PDF");
}

QString MovementFileKind() {
  //: What a file holds, in "give the movement file a file name"
  return QCoreApplication::translate("CommandLine", "movement file");
}

QString MovementContent() {
  //: What is written, in "cannot write the movement to standard output: ..."
  return QCoreApplication::translate("CommandLine", "the movement");
}

int NotWritten(const WholeFile& file, const QString& given, const WholeFile::Failure& failure,
               const QString& kind, const QString& content) {
  using enum WholeFile::Problem;
  //: %1 what was to be written ("the PDF"), %2 why it was not ("Broken pipe")
  const QString text =
      file.IsStandardOutput()
          ? QCoreApplication::translate("CommandLine", "cannot write %1 to standard output: %2")
                .arg(content, failure.Text(kind, Shown))
          //: %1 the file's path, %2 why it was not written ("the file is read-only")
          : QCoreApplication::translate("CommandLine", "cannot write %1: %2")
                .arg(Shown(given), failure.Text(kind, Shown));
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
    WriteLine(stderr,
              Prefixed(QCoreApplication::translate("CommandLine", "there are no printers")));
    return kExitPrinted;
  }
  // The server's names are shown as the report line shows a printer: escaped, on one line each.
  for (const QString& name : printers.names) {
    //: A line of --list-printers: %1 is the default printer's name
    WriteLine(stdout,
              name == printers.defaultName
                  ? QCoreApplication::translate("CommandLine", "%1 (default)").arg(Shown(name))
                  : Shown(name));
  }
  return kExitPrinted;
}

int ListMovements() {
  for (const LibraryEntry& e : LibraryListing()) {
    //: A line of "ostrana movements": %1 the movement's name, %2 tables, %3 pairs, %4 rounds, %5
    //: boards a round, %6 the movement's description
    const char* line =
        e.winners == 1
            ? QT_TRANSLATE_NOOP("CommandLine",
                                "%1: %2 tables, %3 pairs, %4 rounds of %5 boards, one winner. %6.")
            : QT_TRANSLATE_NOOP(
                  "CommandLine",
                  "%1: %2 tables, %3 pairs, %4 rounds of %5 boards, two winners. %6.");
    WriteLine(stdout,
              QCoreApplication::translate("CommandLine", line)
                  .arg(QString::fromUtf8(e.name), QString::number(e.tables),
                       QString::number(e.pairs), QString::number(e.rounds),
                       QString::number(e.boardsPerRound), QString::fromUtf8(e.description)));
  }
  return kExitPrinted;
}

void WarnOfSubstitution(const FontSubstitution& substitution) {
  //: %1 says which font stands in for which
  WriteLine(stderr, Prefixed(QCoreApplication::translate("CommandLine", "warning: %1")
                                 .arg(FontSubstitutionText(substitution))));
}

}  // namespace ostrana::cli
