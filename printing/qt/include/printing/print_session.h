// The window's print session: the current printer (the one chosen in "Set Up Printer", else the
// system's default, looked up for each job), one press at a time, the print server's client, and
// the notices of the faces that stood in. Every job and every question to the print server runs
// on one long-lived worker, so the window's thread never waits on either; the session tells the
// window what came of them through its signals. The preview's pages are drawn there too, and only
// played back on the window's thread. A press under way can be cancelled; destroying the session
// stops what runs at once: a job under way is discarded and nothing more is sent. In the program,
// a task that does not come to its stop within kEndBound (a movement worked out before its first
// page is drawn) is abandoned with the process, which ends at once; elsewhere (a test) the session
// waits for it.
#pragma once

#include <QMetaType>
#include <QObject>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "printing/bounded_call.h"
#include "printing/dispatch.h"
#include "printing/preview_pages.h"
#include "printing/print_server.h"
#include "printing/printer_choice.h"
#include "printing/qt_canvas.h"

namespace ostrana {

class PrintWorker;

class PrintSession : public QObject {
  Q_OBJECT
 public:
  // How long the session, once destroyed, waits for the task under way to come to its stop.
  static constexpr std::chrono::milliseconds kEndBound{500};

  explicit PrintSession(QObject* parent = nullptr);
  ~PrintSession() override;

  // Whether a session destroyed with a task that does not stop within kEndBound ends the process
  // at once (the program's window, which is closing) or waits for the task (the default).
  static void EndTheProcessWhenStuck(bool end);

  // What "Set Up Printer" chose; none: the system's default printer.
  const std::optional<PrinterChoice>& Choice() const { return choice_; }
  // Makes `choice` the current printer for the jobs to come.
  void Choose(PrinterChoice choice);

  // Whether a press is under way: a job prints, or a question to the print server awaits its
  // answer. A press meanwhile is refused.
  bool Busy() const { return busy_; }

  // Prints `job` on the current printer, on its own paper or on `page` when given (the page a
  // preview showed): Started now, then Finished or Failed. Throws PrinterError
  // (kPrintingInProgress) while busy. The print server's address is the one libcups names on
  // this thread now, and every question of the job to it, from finding the printer to the
  // submission, shares one bound.
  void Print(Job job, std::optional<QPageLayout> page = std::nullopt);

  // Asks the print server within the bound whether it answers, for the setup dialog, which asks
  // Qt's printer support without a bound of its own; then `open` is called with how it answered
  // and that answer in the user's words. Throws while busy.
  void AskForSetup(std::function<void(const ServerStatus& status, const QString& words)> open);
  // Finds the page the current printer prints on (its paper, orientation, margins and
  // resolution), asking the print server within the bound for a queue's; without a printer at all
  // (no default, or no print server running) the page of Qt's own PDF printer. Then `show` is
  // called with it, or Failed is signalled. Throws while busy.
  void AskForPage(std::function<void(const PrinterChoice& page)> show);
  // Draws the preview of `job` on the worker: on the current printer's page (found as AskForPage
  // finds it), or on `layout` when given, at that page's resolution. PreviewStarted now, Progress
  // as its pages are drawn, then `show` is called with the pages, or Failed or Cancelled is
  // signalled. Throws while busy.
  void Preview(Job job, std::optional<QPageLayout> layout,
               std::function<void(const PreviewPages& pages)> show);

  // Stops the press under way (a job between its pages or inside one, a question to the print
  // server at once): nothing of a job is sent, no preview is shown, and Cancelled is signalled.
  // Does nothing when no press is under way.
  void Cancel();
  // Stops everything the worker runs, for good: the program is ending. Nothing more is signalled.
  void Stop();

  // Notes faces that stood in on a job drawn elsewhere (the preview's pages), for the notice.
  void NoteFonts(const std::vector<FontSubstitution>& found);

 signals:
  void Started(JobPages what);
  void Finished(const JobReport& report);
  // The words the user reads, without the full stop.
  void Failed(const QString& words);
  // A press cancelled by the user: the words the status line shows.
  void Cancelled(const QString& words);
  // The preview of a job of these pages is being drawn.
  void PreviewStarted(JobPages what);
  // The pages of the job or preview under way that are drawn so far.
  void Progress(int pages);
  // A press began or ended.
  void BusyChanged(bool busy);
  // Faces that stood in for the cards' own, each named once while the session lives: the lines
  // of one notice, each a sentence.
  void FontsStoodIn(const QStringList& lines);

 private:
  // Starts a press with a stop of its own; throws PrinterError (kPrintingInProgress) while one is
  // under way.
  void BeginPress();
  // Ends the press: the window may press again.
  void EndPress();
  // A client for the press: the server libcups names on this thread, its calls stopped with the
  // press.
  std::shared_ptr<PrintServer> NewServer() const;
  // Whether the press's task is to stop: cancelled, or the worker ending.
  std::function<bool()> PressStopped() const;
  // Tells the window of the pages drawn, as often as its event loop takes them.
  std::function<void(int pages)> PressProgress();
  // Runs `answer` on this object's thread, once the event loop comes to it.
  void Answer(std::function<void()> answer);

  std::optional<PrinterChoice> choice_;
  bool busy_ = false;
  std::shared_ptr<CallStop> pressStop_;  // the press under way's, pulled to cancel it
  std::shared_ptr<std::atomic<int>> pagesDrawn_;
  std::set<QString> facesNoticed_;
  std::unique_ptr<PrintWorker> worker_;
};

}  // namespace ostrana

Q_DECLARE_METATYPE(ostrana::JobReport)
