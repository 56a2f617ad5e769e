#include "interruption.h"

#include <stdexcept>

#include "common/whole_file.h"

namespace ostrana::cli {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Whether the work under way can still be stopped, and the signal that came meanwhile.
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

Interruption::Interruption() {
  gStoppable = 0;
  gSignal = 0;
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // the work goes on to its next check undisturbed
  for (int i = 0; i < 3; ++i) {
    sigaction(kSignals[i], nullptr, &saved_[i]);
    // Ignored by whoever started the program: ignored it stays.
    caught_[i] = saved_[i].sa_handler != SIG_IGN;
    if (caught_[i]) {
      sigaction(kSignals[i], &action, nullptr);
    }
  }
}

Interruption::~Interruption() {
  gStoppable = 0;
  for (int i = 0; i < 3; ++i) {
    if (caught_[i]) {
      sigaction(kSignals[i], &saved_[i], nullptr);
    }
  }
}

void Interruption::Stoppable(bool stoppable) {
  gStoppable = stoppable ? 1 : 0;
}

int Interruption::StoppedBy() const {
  return gSignal;
}

void Interruption::EndIfStopped() const {
  const int signal = gSignal;
  // Once a file is in place, the program ends as it would have without the signal.
  if (signal == 0 || WholeFile::AnyPlaced()) {
    return;
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace ostrana::cli
