// The one stop of a job, for both front ends: the front end is asked after each new page, and
// once more before the job is sent, whether to go on. A job stopped is discarded whole.
#pragma once

#include <functional>
#include <stdexcept>

#include "printing/canvas.h"

namespace ostrana {

// Thrown where the front end stops the job: the job is discarded whole.
class JobStopped : public std::runtime_error {
 public:
  JobStopped() : std::runtime_error("The job was stopped") {}
};

// A job's printer, asking the front end after each new page and before the job is sent
// whether to go on.
class StoppablePrinter final : public PrinterInFront {
 public:
  StoppablePrinter(Printer& printer, const std::function<bool()>& stop)
      : PrinterInFront(printer), stop_(stop) {}

  void NewPage() override {
    PrinterInFront::NewPage();
    StopIfAsked();
  }
  void EndDoc() override {
    StopIfAsked();
    PrinterInFront::EndDoc();
  }

 private:
  void StopIfAsked() const {
    if (stop_ && stop_()) {
      throw JobStopped();
    }
  }

  const std::function<bool()>& stop_;
};

}  // namespace ostrana
