#include "printing/print_session.h"

#include <QMetaObject>
#include <QScopeGuard>
#include <exception>
#include <utility>

#include "common/error_text.h"
#include "print_worker.h"
#include "printing/failure_text.h"
#include "printing/pdf_printer.h"
#include "printing/qt_device.h"
#include "printing/qt_printer.h"
#include "printing/queue_job.h"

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

}  // namespace

PrintSession::PrintSession(QObject* parent)
    : QObject(parent), worker_(std::make_unique<PrintWorker>()) {
  // The session's jobs for print queues are run here, where the print server's client is.
  SetQueueRunner(&RunQueueJob);
}

PrintSession::~PrintSession() {
  // Stops the task under way and joins the worker; what it answers is never delivered.
  worker_.reset();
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
}

std::shared_ptr<PrintServer> PrintSession::NewServer() const {
  return std::make_shared<PrintServer>(PrintServerBound(), worker_->Stop());
}

void PrintSession::Answer(std::function<void()> answer) {
  QMetaObject::invokeMethod(this, std::move(answer), Qt::QueuedConnection);
}

void PrintSession::Print(Job job, std::optional<QPageLayout> page) {
  BeginPress();
  const JobPages what = job.pages;
  JobTarget target = JobTarget::Of(choice_);
  target.page = std::move(page);
  worker_->Post([this, job = std::move(job), target = std::move(target),
                 server = NewServer()](const CallStop& stop) {
    JobHooks hooks;
    hooks.stop = [&stop] { return stop.Pulled(); };
    hooks.server = server;
    JobResult result = RunJob(job, target, hooks);
    Answer([this, result = std::move(result)] {
      busy_ = false;
      NoteFonts(result.fonts);
      if (result.report) {
        emit Finished(*result.report);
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
      busy_ = false;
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
          busy_ = false;
          if (page) {
            show(*page);
          } else {
            emit Failed(failure);
          }
        });
      });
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
