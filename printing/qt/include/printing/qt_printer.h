// The printer over Qt for a job on a print queue or a print preview, drawn with the Qt canvas in
// the device's units. It joins the canvas and the print-server client; a PDF file is PdfPrinter's.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

#include "printing/canvas.h"
#include "printing/job_options.h"
#include "printing/pdf_printer.h"
#include "printing/print_server.h"
#include "printing/qt_canvas.h"

class QFile;
class QPdfWriter;
class QPrinter;

namespace ostrana {

// One printer: where its jobs go, and at most one open job.
//
// Where a job goes (a PDF file is PdfPrinter's):
// - a print queue (QueueOutput): all or nothing. The pages are drawn by Qt's PDF writer, on the
//   queue's paper at its resolution, into a private spool file, and EndDoc hands the file to the
//   queue through the print server with the job's options. A refusal is a PrinterError in the
//   server's words; a paused queue takes the job and holds it, which LastSubmission tells. Abort
//   sends nothing. The spool file is removed on every path. Qt's
//   printer plugin is never asked anything;
// - the device that Qt's print preview paints: the preview's pages, with none of a printer's
//   checks, and nothing sent.
//
// The printer never runs the event loop of its own accord: between pages it calls the callback
// its owner gives it (SetBetweenPages).
class QtPrinter : public Printer {
 public:
  // A print queue, with the client of the user action the job belongs to: the job shares its
  // budget with what the action asked before.
  struct QueueOutput {
    QString printer;  // "queue" or "queue/instance"
    QPageLayout layout;
    int resolution = kPdfResolution;
    JobOptions options;
    std::shared_ptr<PrintServer> server;  // the client that asked for the queue, and sends the job
  };
  // A job on `settings`' queue as the server described it: the paper of the settings, the
  // queue's resolution, the options of the settings.
  static QueueOutput QueueOutputOf(const PrinterChoice& settings, const QueueReply& queue,
                                   std::shared_ptr<PrintServer> server);

  // Prints every job on the queue, through the output's client.
  explicit QtPrinter(QueueOutput output);
  // Paints the pages of Qt's print preview on `device`, the one that the preview hands to its
  // paintRequested signal: nothing is printed or sent. The caller keeps the device alive while
  // this object lives; a job on it while the preview does not paint it is a fault of the caller's
  // (std::logic_error).
  explicit QtPrinter(QPrinter& previewDevice);
  ~QtPrinter() override;
  QtPrinter(const QtPrinter&) = delete;
  QtPrinter& operator=(const QtPrinter&) = delete;

  void BeginDoc() override;
  Canvas& GetCanvas() override;
  int PageWidth() const override;
  int PageHeight() const override;
  int DotsPerInch() const override;
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;
  // From BeginDoc until EndDoc has finished the job or Abort has discarded it.
  bool Printing() const override { return jobOpen_; }

  // Whether the printer paints a print preview now rather than a printer or file.
  bool PaintsPreview() const;

  // Called after each new page of a job, while the job is open; none: nothing is called. It may
  // throw to stop the job, which is then discarded.
  void SetBetweenPages(std::function<void()> betweenPages);

  // The faces that stood in for the ones the cards asked for, in every job of this printer.
  FontSubstitutions& Substitutions() { return substitutions_; }

  // What the print server said of the last job handed to it: taken, on a paused queue or not,
  // or how it failed; none before a job was handed over.
  const std::optional<PrintServer::SubmitReply>& LastSubmission() const { return submitted_; }

 private:
  // Opens the job's spool file for the queue; throws PrinterError when it cannot be made.
  void OpenSpool(const QueueOutput& output);
  // Ends the painter, which finishes the job's pages; false when the device failed.
  bool ClosePainter();
  // Forgets the job: its spool file.
  void EndJob();

  std::optional<QueueOutput> queueOutput_;
  QPrinter* previewDevice_ = nullptr;
  std::function<void()> betweenPages_;
  FontSubstitutions substitutions_;

  // The open job.
  // The spool file of a job for a queue, in a folder only this user can enter.
  std::unique_ptr<QTemporaryDir> spoolDir_;
  std::unique_ptr<QFile> spoolFile_;
  std::unique_ptr<QPdfWriter> spoolWriter_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<QtCanvas> canvas_;
  bool jobOpen_ = false;
  std::optional<PrintServer::SubmitReply> submitted_;
};

}  // namespace ostrana
