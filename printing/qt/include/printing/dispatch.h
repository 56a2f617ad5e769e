// The one way a job is printed, for both front ends: a job value and where it goes, in; what it
// printed, or what went wrong in the user's words, out. A PDF file is written here with Qt Gui
// alone; a print queue's jobs are run by the queue runner that the desktop part sets, so that a
// program writing a PDF file never loads Qt's printer support or the print server's client.
//
// The values that cross into the desktop part are plain: no exception, no object of the part's.
#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/whole_file.h"
#include "printing/job.h"
#include "printing/printer_choice.h"
#include "printing/qt_canvas.h"

namespace ostrana {

class PrintServer;

// Where a job goes: a PDF file, a print queue by name, or (neither) the default printer.
struct JobTarget {
  QString pdfFile;  // as given; "-" is standard output
  QString printer;  // "queue" or "queue/instance"
  // The settings chosen for it in the setup; none: the printer's own (a PDF file's: A4 portrait).
  std::optional<PrinterChoice> settings;
  // A queue named by the user, refused unless the print server lists it.
  bool mustBeListed = false;
  // The page a preview showed, over the printer's own.
  std::optional<QPageLayout> page;

  // The printer the setup chose (a queue or a PDF file), or none: the default printer.
  static JobTarget Of(const std::optional<PrinterChoice>& choice);
};

// What a finished job did.
struct JobReport {
  enum class To { Printer, File };
  JobPages what = JobPages::TableCards;
  int pages = 0;        // the pages printed
  int cards = 0;        // the cards on them
  To to = To::Printer;  // where they went
  QString where;        // the printer's name, or the file's path as given
  // For a queue that is paused (it holds the job until it is resumed): why, in the server's
  // words, empty where it gave none; none for a queue that prints.
  std::optional<QString> paused;
  ChosenNames chosen;  // for JobPages::Chosen: the cards it printed, as the director names them
  // For JobPages::TableCards: the tables nobody sits at, which have no card ("9", "B:9").
  std::vector<std::string> noCard;

  // The report of `job`, printed as `printed` on `where`.
  static JobReport Of(const Job& job, const PrintedJob& printed, To to, const QString& where);
};

// The line that says what a job did, for the status line and the command line: "14 cards printed
// on office", "Guides written to club.pdf", "14 cards sent to office (the queue is paused:
// REASON)", "Cards for tables 4 and 9, guide cards for pairs 7NS and 2EW printed on office".
QString ReportText(const JobReport& report);

// What came of a job.
struct JobResult {
  enum class Fault {
    None,     // printed: `report` says what and where
    Refused,  // the target cannot take the job (no such printer, a paper it does not take, a
              // file that cannot be made): nothing was begun
    Failed,   // the printer, the file or the program failed
    Stopped,  // stopped between pages: nothing of it was sent
  };
  Fault fault = Fault::None;
  std::optional<JobReport> report;
  QString words;  // for a fault: the user's words, without the full stop
  // For a PDF file that could not be written: what went wrong with it, for the command line's
  // words, which name the file as it was given.
  std::optional<WholeFile::Failure> fileFailure;
  std::vector<FontSubstitution> fonts;  // the faces that stood in for the cards' own
};

// What the front end lends a job while it runs.
struct JobHooks {
  // Asked after each new page and once more before the job is sent; true stops the job.
  std::function<bool()> stop;
  // Told of each face that stands in, as soon as it is found.
  std::function<void(const FontSubstitution&)> fontFound;
  // The print server's client for a queue's job: its bound and its stop; none: a client of its
  // own, with the program's bound.
  std::shared_ptr<PrintServer> server;
};

// Prints `job` on `target`.
JobResult RunJob(const Job& job, const JobTarget& target, const JobHooks& hooks = {});

// Runs a job on a print queue: the desktop part's, set by the program at its start.
using QueueRunner = JobResult (*)(const Job& job, const JobTarget& target, const JobHooks& hooks);
void SetQueueRunner(QueueRunner runner);

// The printers the print server offers, and its default among them; or, when the server could
// not say, the words that tell why (without the full stop).
struct PrinterList {
  QStringList names;
  QString defaultName;
  QString failure;
};

// Asks the print server for its printers: the desktop part's, set by the program at its start.
using PrinterLister = PrinterList (*)();
void SetPrinterLister(PrinterLister lister);
PrinterList ListPrinters();

}  // namespace ostrana
