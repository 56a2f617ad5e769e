// The command line interrupted (Ctrl-C, SIGTERM, its terminal closed) while a job is under way:
// the job stops at its next page break and is discarded whole, so that a PDF being written leaves
// an earlier file exactly as it was and no temporary file, and nothing half drawn reaches a
// printer. The program then ends as the signal would have ended it. Before the job opens, and
// once it is being finished and sent, the signal ends the program at once, as usual.
#pragma once

#include <csignal>

#include "printing/canvas.h"

namespace ostrana::cli {

// The job's printer, with the signals caught while this object lives.
class InterruptiblePrinter : public Printer {
 public:
  explicit InterruptiblePrinter(Printer& printer);
  ~InterruptiblePrinter() override;
  InterruptiblePrinter(const InterruptiblePrinter&) = delete;
  InterruptiblePrinter& operator=(const InterruptiblePrinter&) = delete;

  void BeginDoc() override;
  Canvas& GetCanvas() override { return printer_.GetCanvas(); }
  int PageWidth() const override { return printer_.PageWidth(); }
  int PageHeight() const override { return printer_.PageHeight(); }
  int DotsPerInch() const override { return printer_.DotsPerInch(); }
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;
  bool Printing() const override { return printer_.Printing(); }

  // The signal that stopped the job; 0 when none did.
  int StoppedBy() const;
  // Ends the program as the signal that stopped the job would have; returns when none did.
  void EndIfStopped() const;

 private:
  // Throws when a signal has come since the job opened.
  void StopIfInterrupted() const;

  Printer& printer_;
  struct sigaction saved_[3];
};

}  // namespace ostrana::cli
