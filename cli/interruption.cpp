#include "interruption.h"

#include <stdexcept>

namespace ostrana::cli {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Whether a job is open and can still be stopped, and the signal that came meanwhile.
volatile std::sig_atomic_t gStoppable = 0;
volatile std::sig_atomic_t gSignal = 0;

extern "C" void OnInterrupt(int signal) {
  if (gStoppable != 0) {
    gSignal = signal;
    return;
  }
  // Nothing to discard: the default action, once this handler returns.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

InterruptiblePrinter::InterruptiblePrinter(Printer& printer) : printer_(printer) {
  gStoppable = 0;
  gSignal = 0;
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // the job goes on to its next page break undisturbed
  for (int i = 0; i < 3; ++i) {
    sigaction(kSignals[i], &action, &saved_[i]);
  }
}

InterruptiblePrinter::~InterruptiblePrinter() {
  gStoppable = 0;
  for (int i = 0; i < 3; ++i) {
    sigaction(kSignals[i], &saved_[i], nullptr);
  }
}

void InterruptiblePrinter::StopIfInterrupted() const {
  if (gSignal != 0) {
    throw std::runtime_error("interrupted");
  }
}

void InterruptiblePrinter::BeginDoc() {
  // Stoppable from before the job opens, so that no temporary file of it is ever left behind; a
  // signal while the job opens stops it at the first page break.
  gStoppable = 1;
  try {
    printer_.BeginDoc();
  } catch (...) {
    gStoppable = 0;
    throw;
  }
}

void InterruptiblePrinter::NewPage() {
  printer_.NewPage();
  StopIfInterrupted();
}

void InterruptiblePrinter::EndDoc() {
  gStoppable = 0;
  StopIfInterrupted();
  printer_.EndDoc();
}

void InterruptiblePrinter::Abort() {
  gStoppable = 0;
  printer_.Abort();
}

int InterruptiblePrinter::StoppedBy() const {
  return gSignal;
}

void InterruptiblePrinter::EndIfStopped() const {
  const int signal = gSignal;
  if (signal == 0) {
    return;
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace ostrana::cli
