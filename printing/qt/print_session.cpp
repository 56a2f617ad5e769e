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

namespace ostrana {

namespace {

// Thrown between pages when the worker is stopped: the job is discarded.
class JobStopped : public std::exception {
 public:
  const char* what() const noexcept override { return "the job was stopped"; }
};

// The queue that nobody chose: the user's default printer.
QString DefaultPrinterOf(PrintServer& server) {
  const DefaultPrinterReply found = server.DefaultPrinter();
  server.ThrowIfFailed(found.status);
  if (found.name.isEmpty()) {
    throw PrinterError(kNoDefaultPrinter);
  }
  return found.name;
}

// What came of a job on the worker.
struct JobOutcome {
  std::optional<PrintReport> report;  // printed
  QString failure;                    // the user's words, when it failed
  std::vector<FontSubstitution> fonts;
};

// Draws the job on `printer` (a PDF file's or a queue's), watching the stop between pages; the
// pages drawn.
template <typename JobPrinter>
int Draw(const PrintJob& job, JobPrinter& printer, const CallStop& stop, JobOutcome& outcome) {
  int pages = 1;
  printer.SetBetweenPages([&] {
    ++pages;
    if (stop.Pulled()) {
      throw JobStopped();
    }
  });
  const auto noted = qScopeGuard([&] { outcome.fonts = printer.Substitutions().Found(); });
  job.draw(printer);
  return pages;
}

// Prints the job on the worker: on the chosen PDF file, or on the chosen or default queue.
JobOutcome PrintOn(const PrintJob& job, const std::optional<PrinterChoice>& choice,
                   const std::optional<QPageLayout>& page,
                   const std::shared_ptr<PrintServer>& server, const CallStop& stop) {
  JobOutcome outcome;
  try {
    if (choice && choice->IsPdfFile()) {
      PdfPrinter printer(
          PdfOutput{choice->pdfFile, page.value_or(choice->layout), choice->resolution});
      const int pages = Draw(job, printer, stop, outcome);
      outcome.report = PrintReport{job.what, pages, PrintReport::To::File, choice->pdfFile};
    } else {
      const QString name = choice ? choice->printer : DefaultPrinterOf(*server);
      const QueueReply queue = server->Queue(name);
      server->ThrowIfFailed(queue.status);
      PrinterChoice settings = choice ? *choice : DefaultChoiceFor(name, queue);
      if (page) {
        settings.layout = *page;
      }
      QtPrinter printer(QtPrinter::QueueOutputOf(settings, queue, server));
      const int pages = Draw(job, printer, stop, outcome);
      outcome.report = PrintReport{job.what, pages, PrintReport::To::Printer, name};
    }
  } catch (const std::exception& error) {
    outcome.failure = FailureText(error);
  }
  return outcome;
}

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
    : QObject(parent), worker_(std::make_unique<PrintWorker>()) {}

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

void PrintSession::Print(PrintJob job, std::optional<QPageLayout> page) {
  BeginPress();
  const QString what = job.what;
  worker_->Post([this, job = std::move(job), choice = choice_, page = std::move(page),
                 server = NewServer()](const CallStop& stop) {
    JobOutcome outcome = PrintOn(job, choice, page, server, stop);
    Answer([this, outcome = std::move(outcome)] {
      busy_ = false;
      NoteFonts(outcome.fonts);
      if (outcome.report) {
        emit Finished(*outcome.report);
      } else {
        emit Failed(outcome.failure);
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
