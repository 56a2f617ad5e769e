// The printer over Qt: QPrinter at high resolution, drawn with the Qt canvas in the printer's
// device units.
#pragma once

#include <QPainter>
#include <QPrinter>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "printing/canvas.h"
#include "printing/print_server.h"
#include "printing/qt_canvas.h"

namespace ostrana {

// The program's one printer object: the current printer (the one last chosen in the setup
// dialog, else the system's default) and at most one open job on it.
//
// A job for a print queue is all or nothing. Qt's CUPS engine would submit the job itself when
// the painter ends, ignore the spooler's answer and send even a discarded job, so the job is
// drawn by that engine (with the queue's page setup) into a private temporary file instead, and
// EndDoc hands the file to the queue through PrintServer with the options Qt would have sent.
// BeginDoc's check of the queue and EndDoc's submission share one PrintServer budget. A refusal
// is a PrinterError (PrintServer::ThrowIfFailed says which): the queue gone is kPrinterNotValid,
// the scheduler unreachable kPrintServerNotRunning, one that does not answer in time "The print
// server at HOST does not answer", any other refusal in the spooler's own words. A stopped
// queue, which would hold the job unprinted without a word, is refused as kPrinterNotValid.
// Abort sends nothing. The temporary file is removed on every path.
class QtPrinter : public Printer {
 public:
  // Prints on a device of its own, set up for the system's default printer.
  QtPrinter();
  // Prints on `device`, which the caller owns and keeps alive while this object lives; the
  // device's setup is used as it is at each BeginDoc. A device that Qt's print preview hands to
  // its paintRequested signal is recognised by itself, with no flag: while the preview paints,
  // the device's paint engine is the preview's (QPaintEngine::Picture), and a job on it draws
  // the preview's pages with none of a printer's checks (a preview without printers is no
  // "no default printer" failure) and sends nothing. When the user prints from the preview the
  // same device is a real printer or PDF file again and is printed to as such.
  explicit QtPrinter(QPrinter& device);
  ~QtPrinter() override;
  QtPrinter(const QtPrinter&) = delete;
  QtPrinter& operator=(const QtPrinter&) = delete;

  void BeginDoc() override;
  Canvas& GetCanvas() override;
  int PageWidth() const override;
  int PageHeight() const override;
  int DotsPerInch() const override { return device_.resolution(); }
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;
  // From BeginDoc until EndDoc has submitted the job or Abort has discarded it.
  bool Printing() const override { return jobOpen_; }

  // The device and its settings, for the setup dialog and for choosing PDF output.
  QPrinter& Device() { return device_; }

  // Whether the device paints a print preview now rather than a printer or file.
  bool PaintsPreview() const;

  // The faces that stood in for the ones the cards asked for, in every job of this printer.
  FontSubstitutions& Substitutions() { return substitutions_; }

  // The client the next job on a print queue talks through, so that it shares that client's
  // budget with what the caller asked it before in the same user action. Taken by the next
  // BeginDoc and dropped when that job ends; without one a job has a client of its own.
  void SetPrintServer(std::shared_ptr<PrintServer> server);

 private:
  // Throws the failure that stops a job from opening on the device as it is set up now.
  void CheckDeviceCanOpen();
  // Ends the painter, which finishes the job on the device; false when the device failed.
  bool ClosePainter();
  // Points a queue's device at a new private spool file for the job about to begin.
  void OpenSpoolFile();
  // Points the device back at its queue, removes the spool file with its folder, and forgets the
  // job's print server.
  void DropSpoolFile();
  // Hands the finished spool file to the queue; throws the spooler's refusal.
  void SubmitSpoolFile();

  std::unique_ptr<QPrinter> ownDevice_;  // null when printing on a caller's device
  QPrinter& device_;
  FontSubstitutions substitutions_;
  std::shared_ptr<PrintServer> nextServer_;
  std::shared_ptr<PrintServer> server_;  // the open job's, for a queue
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<QtCanvas> canvas_;
  QString jobFile_;  // the PDF file of the open job, when printing to a file
  // The open job's spool file, when printing to a queue, in a folder only this user can enter.
  std::unique_ptr<QTemporaryDir> spoolDir_;
  QString spoolFile_;
  bool jobOpen_ = false;
};

}  // namespace ostrana
