#include "print_worker.h"

#include <utility>

namespace ostrana {

PrintWorker::PrintWorker() : thread_([this] { Run(); }) {}

PrintWorker::~PrintWorker() {
  if (thread_.joinable()) {
    Finish(std::chrono::milliseconds::max());
  }
}

bool PrintWorker::Finish(std::chrono::milliseconds within) {
  std::deque<Task> dropped;
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
    dropped.swap(tasks_);
  }
  stop_->Pull();
  posted_.notify_all();
  {
    std::unique_lock lock(mutex_);
    const auto done = [this] { return ended_; };
    if (within == std::chrono::milliseconds::max()) {
      endedSignal_.wait(lock, done);
    } else if (!endedSignal_.wait_for(lock, within, done)) {
      return false;
    }
  }
  if (thread_.joinable()) {
    thread_.join();
  }
  return true;
}

void PrintWorker::Post(Task task) {
  {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  posted_.notify_one();
}

void PrintWorker::Run() {
  for (;;) {
    Task task;
    {
      std::unique_lock lock(mutex_);
      posted_.wait(lock, [this] { return ending_ || !tasks_.empty(); });
      if (ending_) {
        ended_ = true;
        endedSignal_.notify_all();
        return;
      }
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    task(*stop_);
  }
}

}  // namespace ostrana
