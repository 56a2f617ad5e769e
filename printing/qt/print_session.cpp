#include "printing/print_session.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QScopeGuard>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

#include "common/error_text.h"
#include "print_worker.h"
#include "printing/failure_text.h"
#include "printing/font_coverage.h"
#include "printing/pdf_printer.h"
#include "printing/qt_device.h"
#include "printing/qt_printer.h"
#include "printing/queue_job.h"
#include "stoppable_printer.h"

namespace ostrana {

namespace {

// The page the current printer prints on, found on the worker. Without a printer at all (no
// default, or no print server running), the page Qt's own PDF printer has: the cards are shown,
// and printing them says what is missing.
PrinterChoice PageOf(const std::optional<PrinterChoice>& choice, PrintServer& server) {
  QString name;
  if (choice) {
    name = choice->printer;
  } else {
    const DefaultPrinterReply found = server.DefaultPrinter();
    if (found.status.outcome == ServerOutcome::NotRunning ||
        (found.status.Ok() && found.name.isEmpty())) {
      return PrinterChoice();
    }
    server.ThrowIfFailed(found.status);
    name = found.name;
  }
  const QueueReply queue = server.Queue(name);
  server.ThrowIfFailed(queue.status);
  PrinterChoice page = choice ? *choice : DefaultChoiceFor(name, queue);
  page.resolution = ResolutionOf(queue);
  return page;
}

// The words of a press the user cancelled.
QString CancelledText(bool preview) {
  return preview ? QCoreApplication::translate("Report", "Preview cancelled")
                 : QCoreApplication::translate("Report", "Printing cancelled: nothing was printed");
}

}  // namespace

PrintSession::PrintSession(QObject* parent)
    : QObject(parent), worker_(std::make_unique<PrintWorker>()) {
  // The session's jobs for print queues are run here, where the print server's client is.
  SetQueueRunner(&RunQueueJob);
}

namespace {
std::atomic<bool> endWhenStuck{false};
}  // namespace

void PrintSession::EndTheProcessWhenStuck(bool end) {
  endWhenStuck = end;
}

PrintSession::~PrintSession() {
  // Stops the task under way and joins the worker; what it answers is never delivered. A task
  // that does not come to its stop in time is still working out what it draws: the program is
  // ending, and ends now, rather than go on unseen.
  Stop();
  if (endWhenStuck && !worker_->Finish(kEndBound)) {
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
  }
  worker_.reset();
}

void PrintSession::Stop() {
  if (pressStop_) {
    pressStop_->Pull();
  }
  worker_->Finish(std::chrono::milliseconds(0));
  // What the tasks still answer is never delivered.
  QObject::disconnect(this, nullptr, nullptr, nullptr);
}

void PrintSession::Cancel() {
  if (busy_ && pressStop_) {
    pressStop_->Pull();
  }
}

void PrintSession::Choose(PrinterChoice choice) {
  choice_ = std::move(choice);
}

void PrintSession::BeginPress() {
  if (busy_) {
    // One press at a time: the printer of an open job cannot change under it either.
    throw PrinterError(kPrintingInProgress);
  }
  busy_ = true;
  pressStop_ = std::make_shared<CallStop>();
  pagesDrawn_ = std::make_shared<std::atomic<int>>(-1);
  emit BusyChanged(true);
}

void PrintSession::EndPress() {
  busy_ = false;
  emit BusyChanged(false);
}

std::shared_ptr<PrintServer> PrintSession::NewServer() const {
  return std::make_shared<PrintServer>(PrintServerBound(), pressStop_);
}

std::function<bool()> PrintSession::PressStopped() const {
  return [press = pressStop_, worker = worker_->Stop()] {
    return press->Pulled() || worker->Pulled();
  };
}

std::function<void(int pages)> PrintSession::PressProgress() {
  // One report waits for the event loop at a time; it reads the count as it then stands.
  return [this, drawn = pagesDrawn_](int pages) {
    if (drawn->exchange(pages) < 0) {
      Answer([this, drawn] {
        const int now = drawn->exchange(-1);
        if (busy_ && now >= 0) {
          emit Progress(now);
        }
      });
    }
  };
}

void PrintSession::Answer(std::function<void()> answer) {
  QMetaObject::invokeMethod(this, std::move(answer), Qt::QueuedConnection);
}

void PrintSession::Print(Job job, std::optional<QPageLayout> page) {
  BeginPress();
  const JobPages what = job.pages;
  JobTarget target = JobTarget::Of(choice_);
  target.page = std::move(page);
  worker_->Post([this, job = std::move(job), target = std::move(target), server = NewServer(),
                 stopped = PressStopped(), progress = PressProgress(),
                 press = pressStop_](const CallStop&) {
    JobHooks hooks;
    hooks.stop = stopped;
    hooks.pageDone = progress;
    hooks.server = server;
    JobResult result = RunJob(job, target, hooks);
    const bool cancelled = press->Pulled();
    Answer([this, result = std::move(result), cancelled] {
      EndPress();
      NoteFonts(result.fonts);
      if (result.report) {
        emit Finished(*result.report);
      } else if (cancelled) {
        emit Cancelled(CancelledText(false));
      } else {
        emit Failed(result.words);
      }
    });
  });
  emit Started(what);
}

void PrintSession::AskForSetup(
    std::function<void(const ServerStatus& status, const QString& words)> open) {
  BeginPress();
  worker_->Post([this, open = std::move(open), server = NewServer()](const CallStop&) {
    const ServerStatus status = server->Printers().status;
    const QString words = ServerFailureText(status, server->Host());
    Answer([this, open, status, words] {
      EndPress();
      open(status, words);
    });
  });
}

void PrintSession::AskForPage(std::function<void(const PrinterChoice& page)> show) {
  if (choice_ && choice_->IsPdfFile()) {
    if (busy_) {
      throw PrinterError(kPrintingInProgress);
    }
    show(*choice_);  // a PDF file's page needs no print server
    return;
  }
  BeginPress();
  worker_->Post(
      [this, show = std::move(show), choice = choice_, server = NewServer()](const CallStop&) {
        std::optional<PrinterChoice> page;
        QString failure;
        try {
          page = PageOf(choice, *server);
        } catch (const std::exception& error) {
          failure = FailureText(error);
        }
        Answer([this, show, page, failure] {
          EndPress();
          if (page) {
            show(*page);
          } else {
            emit Failed(failure);
          }
        });
      });
}

void PrintSession::Preview(Job job, std::optional<QPageLayout> layout,
                           std::function<void(const PreviewPages& pages)> show) {
  BeginPress();
  const JobPages what = job.pages;
  worker_->Post([this, job = std::move(job), layout = std::move(layout), show = std::move(show),
                 choice = choice_, server = NewServer(), stopped = PressStopped(),
                 progress = PressProgress(), press = pressStop_](const CallStop&) {
    std::optional<PreviewPages> pages;
    QString failure;
    try {
      // A character no font has is refused before a page is drawn, as a print of the job is.
      if (std::optional<QString> why = NoFontPrintsJob(job)) {
        failure = *why;
      } else {
        PrinterChoice page = choice && choice->IsPdfFile() ? *choice : PageOf(choice, *server);
        if (layout) {
          page.layout = *layout;
        }
        pages = DrawPreviewPages(job, page, stopped, progress);
      }
    } catch (const JobStopped&) {
    } catch (const std::exception& error) {
      failure = FailureText(error);
    }
    const bool cancelled = press->Pulled();
    Answer([this, show, pages = std::move(pages), failure, cancelled] {
      EndPress();
      if (pages) {
        NoteFonts(pages->fonts);
        show(*pages);
      } else if (cancelled) {
        emit Cancelled(CancelledText(true));
      } else {
        emit Failed(failure);
      }
    });
  });
  emit PreviewStarted(what);
}

void PrintSession::NoteFonts(const std::vector<FontSubstitution>& found) {
  QStringList lines;
  for (const FontSubstitution& substitution : found) {
    if (!facesNoticed_.insert(substitution.asked).second) {
      continue;
    }
    QString line = FontSubstitutionText(substitution);
    line[0] = line[0].toUpper();
    lines << ErrorBoxText(line);
  }
  if (!lines.isEmpty()) {
    emit FontsStoodIn(lines);
  }
}

}  // namespace ostrana
