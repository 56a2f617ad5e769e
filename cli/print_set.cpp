// Printing a set: the checks of where the job goes, the job itself, and for a PDF the temporary
// file beside it that is renamed into place once the job is complete.
#include "print_set.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include "choices.h"
#include "cli/command_line.h"
#include "common/error_text.h"
#include "director_kit.h"
#include "messages.h"
#include "movements/movement_tables.h"
#include "printing/guide_pages.h"
#include "printing/qt_printer.h"

namespace ostrana {
namespace {

using cli::BadInput;
using cli::Failed;
using cli::HowellLabel;
using cli::PaperName;
using cli::Shown;
using cli::WriteLine;

// Where a PDF goes: the final path, and the temporary file beside it that the job writes.
struct PdfTarget {
  QString path;  // the file renamed into place; a link's target rather than the link
  std::unique_ptr<QTemporaryFile> temp;
};

// Checks the PDF's path and creates the temporary file beside it; an error message on failure.
std::optional<QString> PreparePdf(const QString& given, PdfTarget& target) {
  QFileInfo info(given);
  target.path = info.absoluteFilePath();
  // The file a chain of links ends in is the one replaced, not a link on the way.
  for (int hops = 0; info.isSymLink() && !info.symLinkTarget().isEmpty() && hops < 40; ++hops) {
    target.path = info.symLinkTarget();
    info = QFileInfo(target.path);
  }
  const QString cannot = QStringLiteral("cannot write ") + Shown(given) + QStringLiteral(": ");
  if (info.isDir()) {
    return cannot + QStringLiteral("it is a folder; give the PDF a file name");
  }
  // A device, a pipe or a socket would be replaced by the renamed file, not written to.
  if (info.exists() && !info.isFile()) {
    return cannot + QStringLiteral("it is not a regular file; give the PDF a file name");
  }
  const QString folderPath = info.absolutePath();
  const QFileInfo folder(folderPath);
  if (!folder.exists()) {
    return cannot + QStringLiteral("the folder ") + Shown(folderPath) +
           QStringLiteral(" does not exist");
  }
  if (!folder.isDir()) {
    return cannot + Shown(folderPath) + QStringLiteral(" is not a folder");
  }
  if (info.exists() && !info.isWritable()) {
    return cannot + QStringLiteral("the file is read-only");
  }
  // Hidden, in the same folder, so that the final rename stays on one file system.
  target.temp = std::make_unique<QTemporaryFile>(folderPath + QStringLiteral("/.") +
                                                 info.fileName() + QStringLiteral(".XXXXXX"));
  if (!target.temp->open()) {
    target.temp.reset();
    return cannot + QStringLiteral("the folder ") + Shown(folderPath) +
           QStringLiteral(" is not writable");
  }
  target.temp->close();
  return std::nullopt;
}

// A finished PDF ends with its end-of-file marker; a job whose writes failed part way does not.
bool PdfIsComplete(QFile& file) {
  const qint64 size = file.size();
  if (size < 8 || !file.seek(size > 64 ? size - 64 : 0)) {
    return false;
  }
  return file.readAll().contains("%%EOF");
}

// The mode a new file gets: what the user's umask leaves of read and write for everyone.
QFileDevice::Permissions NewFilePermissions() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  QFileDevice::Permissions permissions;
  const mode_t mode = 0666 & ~mask;
  if (mode & S_IRUSR)
    permissions |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
  if (mode & S_IWUSR)
    permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
  if (mode & S_IRGRP)
    permissions |= QFileDevice::ReadGroup;
  if (mode & S_IWGRP)
    permissions |= QFileDevice::WriteGroup;
  if (mode & S_IROTH)
    permissions |= QFileDevice::ReadOther;
  if (mode & S_IWOTH)
    permissions |= QFileDevice::WriteOther;
  return permissions;
}

// Puts the finished temporary file in the place of the PDF; an error message on failure.
std::optional<QString> CommitPdf(const QString& given, PdfTarget& target) {
  const QString cannot = QStringLiteral("cannot write ") + Shown(given) + QStringLiteral(": ");
  const QString tempPath = target.temp->fileName();
  {
    QFile file(tempPath);
    if (!file.open(QIODevice::ReadOnly) || !PdfIsComplete(file)) {
      return cannot + QStringLiteral("the PDF could not be written completely");
    }
    if (::fsync(file.handle()) != 0) {
      return cannot + QString::fromLocal8Bit(std::strerror(errno));
    }
  }
  const QFileInfo existing(target.path);
  QFile::setPermissions(tempPath,
                        existing.exists() ? existing.permissions() : NewFilePermissions());
  if (std::rename(QFile::encodeName(tempPath).constData(),
                  QFile::encodeName(target.path).constData()) != 0) {
    return cannot + QString::fromLocal8Bit(std::strerror(errno));
  }
  target.temp->setAutoRemove(false);
  return std::nullopt;
}

// What was printed: "3 Howell cards for 2½ tables", "1 Mitchell card (table 8)".
QString Describe(const CliRequest& request) {
  const TableRange tables = TablesToPrint(request.Mode, request.Values);
  const int cards = tables.last - tables.first + 1;
  QString what = QStringLiteral("%1 %2 card%3")
                     .arg(cards)
                     .arg(request.Mode == Mode::HowellSet ? QStringLiteral("Howell")
                                                          : QStringLiteral("Mitchell"),
                          cards == 1 ? QString() : QStringLiteral("s"));
  if (request.Mode == Mode::HowellSet) {
    what += QStringLiteral(" for ") + HowellLabel(request.Values.howellIndex) +
            QStringLiteral(" tables");
  } else if (request.Mode == Mode::OneMitchellCard) {
    what += QStringLiteral(" (table %1)").arg(tables.last);
  } else {
    what +=
        QStringLiteral(" for %1 tables").arg(MitchellTableCountAt(request.Values.mitchellIndex));
  }
  return what;
}

// Points the device at the request's printer, or at a new temporary file beside the PDF, and
// sets the paper; a refusal when the printer or the PDF's path does not take the job.
std::optional<QString> ChooseOutput(const CliRequest& request, QPrinter& device, PdfTarget& pdf) {
  switch (request.Output) {
    case CliOutput::NamedPrinter: {
      const QStringList names = QPrinterInfo::availablePrinterNames();
      if (!names.contains(request.PrinterName)) {
        return QStringLiteral("no printer is named ") + Shown(request.PrinterName) +
               (names.isEmpty() ? QStringLiteral(": there are no printers")
                                : QStringLiteral(" (see ostrana --list-printers)"));
      }
      device.setPrinterName(request.PrinterName);
      break;
    }
    case CliOutput::Pdf:
      if (auto error = PreparePdf(request.PdfPath, pdf)) {
        return error;
      }
      device.setOutputFormat(QPrinter::PdfFormat);
      device.setOutputFileName(pdf.temp->fileName());
      break;
    case CliOutput::DefaultPrinter:
      break;
  }
  if (request.Paper && !device.setPageSize(QPageSize(*request.Paper))) {
    return QStringLiteral("the printer ") + Shown(device.printerName()) +
           QStringLiteral(" does not take ") + PaperName(*request.Paper) + QStringLiteral(" paper");
  }
  return std::nullopt;
}

}  // namespace

int RunCliRequest(const CliRequest& request) {
  if (request.Job == CliJob::MovementFile) {
    return cli::WriteMovementFile(request);
  }
  QtPrinter printer;
  PdfTarget pdf;
  if (auto refusal = ChooseOutput(request, printer.Device(), pdf)) {
    return BadInput(*refusal);
  }

  try {
    if (request.Job == CliJob::Guides) {
      PrintGuideJob(printer, request.Values);
    } else {
      PrintCardJob(printer, request.Mode, request.Values);
    }
  } catch (const std::exception& error) {
    // The window's message for the same failure, on one line.
    return Failed(ErrorBoxText(ExceptionMessage(error)).simplified());
  }

  QString where;
  if (request.Output == CliOutput::Pdf) {
    if (auto error = CommitPdf(request.PdfPath, pdf)) {
      return Failed(*error);
    }
    where = QStringLiteral("written to ") + Shown(pdf.path);
  } else {
    where = QStringLiteral("sent to ") + Shown(printer.Device().printerName());
  }
  const QString what =
      request.Job == CliJob::Guides ? cli::DescribeGuides(request) : Describe(request);
  WriteLine(stdout, what + QLatin1Char(' ') + where);
  return kExitPrinted;
}

namespace cli {

int ListPrinters() {
  const QStringList names = QPrinterInfo::availablePrinterNames();
  const QString defaultName = QPrinterInfo::defaultPrinterName();
  for (const QString& name : names) {
    WriteLine(stdout, name == defaultName ? name + QStringLiteral(" (default)") : name);
  }
  if (names.isEmpty()) {
    WriteLine(stderr, Prefixed(QStringLiteral("there are no printers")));
  }
  return kExitPrinted;
}

}  // namespace cli
}  // namespace ostrana
