// A private CUPS scheduler for tests of real printing: cupsd under its own configuration in a
// temporary folder, reachable only through a Unix socket there, run as an unprivileged user.
// Queues are raw and print to /dev/null; the spooled documents are kept for the test to read.
#pragma once

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <vector>

namespace ostrana::testing {

// One job as the scheduler lists it.
struct CupsJob {
  int id = 0;
  QString queue;
  QString
      state;  // pending, pending-held, processing, processing-stopped, canceled, aborted, completed
  int documentCount = 0;
  QString name;           // job-name, as the scheduler names the job
  QStringList documents;  // the spooled files, in order
};

class CupsServer {
 public:
  // The programs come from the environment (OSTRANA_CUPSD, OSTRANA_LPADMIN, OSTRANA_CUPSDISABLE,
  // OSTRANA_CUPSREJECT, OSTRANA_IPPTOOL), set by the build; each falls back to its plain name.
  CupsServer();
  ~CupsServer();  // stops the scheduler
  CupsServer(const CupsServer&) = delete;
  CupsServer& operator=(const CupsServer&) = delete;

  // Whether cupsd is installed at all; without it the tests that need it fail.
  static bool Installed();

  // Where clients reach the scheduler. The socket path is fixed for the object's life.
  QString SocketPath() const;
  // Points libcups at this scheduler (CUPS_SERVER) and clears what could name another default
  // printer. libcups reads the server name once, so call this before any print code runs.
  void PointClientsHere() const;

  // Starts the scheduler and waits until it answers; throws std::runtime_error with its log when
  // it does not. Queues and jobs of an earlier run of the same object are kept.
  void Start();
  // Stops the scheduler and waits for it to exit (killed if it does not stop in time).
  void Stop();
  bool Running() const;
  // Stops the scheduler and forgets every queue and job; the next Start() begins afresh.
  void Reset();

  // Queue administration; each throws std::runtime_error with the tool's message on failure.
  void AddQueue(const QString& name);  // enabled, accepting, raw, to /dev/null
  // Enabled, accepting, to /dev/null, with a model of its own that prints on both sides (long
  // and short edge), so that clients offer duplex for it; documents pass to it unfiltered.
  void AddDuplexQueue(const QString& name);
  void DeleteQueue(const QString& name);
  // Stopped ("paused"): jobs are taken and held, not printed; `reason`, when given, is its
  // printer-state-message, as `cupsdisable -r` sets it.
  void DisableQueue(const QString& name, const QString& reason = {});
  void RejectJobs(const QString& name);  // refuses new jobs
  void SetDefault(const QString& name);  // the server's default destination
  // A default of the queue's own, as its administrator sets it: "sides-default=one-sided".
  void SetQueueDefault(const QString& name, const QString& option);

  // Every job the scheduler knows of, completed ones included, in id order.
  std::vector<CupsJob> Jobs() const;
  // Every attribute the scheduler holds for the job, by name; a value of several parts is
  // joined with commas, as ipptool shows it.
  QMap<QString, QString> JobAttributes(int id) const;
  // Polls until no job is pending or processing; false when the deadline passes first.
  bool WaitUntilJobsSettle(std::chrono::milliseconds deadline = std::chrono::seconds(20)) const;

  // The scheduler's error log and its console output, for failure messages.
  QString Log() const;

 private:
  void WriteConfiguration();
  // Runs a client tool against this scheduler; its standard output, or throws.
  QString RunTool(const QString& program, const QStringList& arguments) const;

  QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/ostrana-cups-XXXXXX")};
  QString root_;
  std::unique_ptr<QProcess> cupsd_;
  bool configured_ = false;
};

}  // namespace ostrana::testing
