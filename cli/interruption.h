// The command line interrupted (Ctrl-C, SIGTERM, its terminal closed) while it writes: a job or a
// movement file is stopped before it is finished and discarded whole, so that a file being
// written leaves an earlier file exactly as it was and nothing beside it, and nothing half drawn
// reaches a printer. The program then ends as the signal would have ended it. Before the work
// starts, and once it is being finished and sent, the signal ends the program at once, as usual;
// a file taking its target's place holds it off until it is in place, and from then on until
// the program ends, which then ends with its own exit status. A signal that the program
// was started with ignored (under nohup, or by a parent that ignores SIGINT) stays ignored.
#pragma once

#include <csignal>

namespace ostrana::cli {

// SIGINT, SIGTERM and SIGHUP caught while this object lives, except those that are ignored.
class Interruption {
 public:
  Interruption();
  ~Interruption();
  Interruption(const Interruption&) = delete;
  Interruption& operator=(const Interruption&) = delete;

  // From Stoppable(true) on, a signal is only noted, for the work to stop at its next check;
  // from Stoppable(false) on, it ends the program at once again.
  void Stoppable(bool stoppable);
  // The signal noted since this object was made; 0 when none was.
  int StoppedBy() const;
  // Ends the program as the noted signal would have; returns when none was noted.
  void EndIfStopped() const;

 private:
  struct sigaction saved_[3];
  bool caught_[3] = {};
};

}  // namespace ostrana::cli
