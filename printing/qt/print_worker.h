// One long-lived thread that does the window's printing: it asks the print server, draws the jobs
// and sends them, one task at a time in the order given, so that the window's thread never waits
// on the server or on a job. Made with the window's session and joined with it: the task under
// way is stopped at once (its print-server calls end, and it sends nothing more), and those still
// waiting are dropped. The owner may bound the wait for the task under way (Finish).
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "printing/bounded_call.h"

namespace ostrana {

class PrintWorker {
 public:
  // Runs on the worker's thread; `stop` is pulled when the worker ends, and is what the task's
  // print-server calls and page breaks watch.
  using Task = std::function<void(const CallStop& stop)>;

  PrintWorker();
  ~PrintWorker();
  PrintWorker(const PrintWorker&) = delete;
  PrintWorker& operator=(const PrintWorker&) = delete;

  // Runs `task` once those before it have run.
  void Post(Task task);
  // Pulls the stop, drops the tasks still waiting and waits up to `within` for the task under way
  // to return: whether the thread has ended (and is joined). Once it is false, the task still runs
  // and the worker cannot be destroyed before it returns.
  bool Finish(std::chrono::milliseconds within);
  // The stop that the tasks watch, for the print-server clients made for them.
  std::shared_ptr<const CallStop> Stop() const { return stop_; }

 private:
  void Run();

  std::shared_ptr<CallStop> stop_ = std::make_shared<CallStop>();
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<Task> tasks_;
  bool ending_ = false;
  bool ended_ = false;  // the thread's loop has returned
  std::condition_variable endedSignal_;
  std::thread thread_;  // last: started once everything it uses is made
};

}  // namespace ostrana
