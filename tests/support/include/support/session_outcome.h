// A job printed through a print session, waited for as the window's event loop waits: what came
// of it, and how long it took.
#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>
#include <utility>

#include "printing/job.h"
#include "printing/print_session.h"

namespace ostrana::testing {

struct SessionOutcome {
  std::optional<JobReport> report;  // the job printed
  std::optional<QString> failure;   // the words of its failure
  std::chrono::milliseconds took{};
};

// Runs the event loop until the session says how its press ended, at most `limit`.
inline SessionOutcome WaitForTheEnd(PrintSession& session,
                                    std::chrono::milliseconds limit = std::chrono::seconds(60)) {
  SessionOutcome outcome;
  QEventLoop loop;
  const QMetaObject::Connection finished =
      QObject::connect(&session, &PrintSession::Finished, &loop, [&](const JobReport& report) {
        outcome.report = report;
        loop.quit();
      });
  const QMetaObject::Connection failed =
      QObject::connect(&session, &PrintSession::Failed, &loop, [&](const QString& words) {
        outcome.failure = words;
        loop.quit();
      });
  QTimer::singleShot(limit, &loop, &QEventLoop::quit);
  loop.exec();
  return outcome;
}

// Prints `job` through the session and waits until it has printed or failed.
inline SessionOutcome PrintAndWait(PrintSession& session, Job job,
                                   std::chrono::milliseconds limit = std::chrono::seconds(60)) {
  const auto start = std::chrono::steady_clock::now();
  session.Print(std::move(job));
  SessionOutcome outcome = WaitForTheEnd(session, limit);
  outcome.took = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  return outcome;
}

}  // namespace ostrana::testing
