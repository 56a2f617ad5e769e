// The window's print session: the current printer (the one chosen in "Set Up Printer", else the
// system's default, looked up for each job), one press at a time, the print server's client, and
// the notices of the faces that stood in. Every job and every question to the print server runs
// on one long-lived worker, so the window's thread never waits on either; the session tells the
// window what came of them through its signals. Destroying the session stops what runs at once:
// a job under way is discarded and nothing more is sent.
#pragma once

#include <QMetaType>
#include <QObject>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "printing/dispatch.h"
#include "printing/print_server.h"
#include "printing/printer_choice.h"
#include "printing/qt_canvas.h"

namespace ostrana {

class PrintWorker;

class PrintSession : public QObject {
  Q_OBJECT
 public:
  explicit PrintSession(QObject* parent = nullptr);
  ~PrintSession() override;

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

  // Notes faces that stood in on a job drawn elsewhere (the preview's pages), for the notice.
  void NoteFonts(const std::vector<FontSubstitution>& found);

 signals:
  void Started(JobPages what);
  void Finished(const JobReport& report);
  // The words the user reads, without the full stop.
  void Failed(const QString& words);
  // Faces that stood in for the cards' own, each named once while the session lives: the lines
  // of one notice, each a sentence.
  void FontsStoodIn(const QStringList& lines);

 private:
  // Starts a press; throws PrinterError (kPrintingInProgress) while one is under way.
  void BeginPress();
  // A client for the press: the server libcups names on this thread, its calls stopped with the
  // worker.
  std::shared_ptr<PrintServer> NewServer() const;
  // Runs `answer` on this object's thread, once the event loop comes to it.
  void Answer(std::function<void()> answer);

  std::optional<PrinterChoice> choice_;
  bool busy_ = false;
  std::set<QString> facesNoticed_;
  std::unique_ptr<PrintWorker> worker_;
};

}  // namespace ostrana

Q_DECLARE_METATYPE(ostrana::JobReport)
