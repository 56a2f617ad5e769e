#include "printing/window_printers.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <optional>
#include <utility>

#include "common/shown_text.h"
#include "printing/preview_pages.h"
#include "printing/print_session.h"
#include "printing/qt_device.h"

namespace ostrana {

namespace {

// The dialogs' texts are the window's own, translated with its other texts.
QString WindowText(const char* text) {
  return QCoreApplication::translate("ostrana::MainWindow", text);
}

// The setup dialog, which checks a PDF file's name before Qt's own dialog opens the file to see
// whether it can be written: opening a named pipe waits until something reads it, and a folder or
// a device is no PDF file. Only a regular file or a new name is taken. Qt's OK button runs Qt's
// check ahead of accept(), so the button is made to run this one first.
class SetupDialog : public QPrintDialog {
 public:
  SetupDialog(QPrinter* printer, QWidget* parent, void (*showError)(const QString& words))
      : QPrintDialog(printer, parent), showError_(showError) {
    auto* buttons = findChild<QDialogButtonBox*>();
    if (buttons == nullptr) {
      return;
    }
    disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
      if (RefusedFile()) {
        return;
      }
      // Qt's own check of the fields, which accepts the dialog when they hold.
      if (!QMetaObject::invokeMethod(this, "_q_checkFields")) {
        QPrintDialog::accept();
      }
    });
  }

  void accept() override {
    if (!RefusedFile()) {
      QPrintDialog::accept();
    }
  }

 private:
  // Whether the PDF file's name is that of something other than a regular file: then the error
  // box says so.
  bool RefusedFile() const {
    const auto* file = findChild<QLineEdit*>(QStringLiteral("filename"));
    if (file == nullptr || !file->isEnabled() || file->text().isEmpty()) {
      return false;
    }
    const QFileInfo chosen(file->text());
    if (!chosen.exists() || chosen.isFile()) {
      return false;
    }
    //: %1 is the file name typed in the print dialog
    showError_(QCoreApplication::translate(
                   "ostrana::MainWindow",
                   "%1 is not a regular file (it is a folder, a pipe or a device): "
                   "choose another name for the PDF file")
                   .arg(Shown(file->text())));
    return true;
  }

  void (*showError_)(const QString& words);
};

// A handler that tells the window, where it listens.
template <typename... Values>
auto Tell(const std::function<void(Values...)>& told) {
  return [&told](Values... values) {
    if (told) {
      told(values...);
    }
  };
}

class SessionPrinters : public Printers {
 public:
  explicit SessionPrinters(PrintersHost host) : host_(std::move(host)) {
    QObject::connect(&session_, &PrintSession::Failed, &session_, Tell(host_.failed));
    QObject::connect(&session_, &PrintSession::FontsStoodIn, &session_, Tell(host_.fontsStoodIn));
    QObject::connect(&session_, &PrintSession::Started, &session_, Tell(host_.started));
    QObject::connect(&session_, &PrintSession::PreviewStarted, &session_,
                     Tell(host_.previewStarted));
    QObject::connect(&session_, &PrintSession::Progress, &session_, Tell(host_.progress));
    QObject::connect(&session_, &PrintSession::BusyChanged, &session_, Tell(host_.busyChanged));
    QObject::connect(&session_, &PrintSession::Cancelled, &session_, Tell(host_.cancelled));
    QObject::connect(&session_, &PrintSession::Finished, &session_, Tell(host_.finished));
  }

  PrintSession& Session() { return session_; }

  bool Busy() const override { return session_.Busy(); }
  void Print(Job job) override { session_.Print(std::move(job)); }
  void Cancel() override { session_.Cancel(); }
  void Stop() override { session_.Stop(); }

  // The system's print dialog as a setup dialog. It works on a copy of the current settings,
  // which replace them only when the user confirms. The dialog asks Qt's printer support for the
  // printers and their settings with no time limit, so it opens on them only once the print
  // server has answered within the bound; when it does not, the user is told, and the dialog
  // opens without printers, offering a PDF file.
  void SetUp() override {
    session_.AskForSetup([this](const ServerStatus& status, const QString& words) {
      host_.runHandler([&] { OpenSetup(status, words); });
    });
  }

  void Preview(Job job) override {
    session_.Preview(job, std::nullopt, [this, job](const PreviewPages& pages) {
      host_.runHandler([&] { ShowPreview(pages, job); });
    });
  }

 private:
  void OpenSetup(const ServerStatus& status, const QString& words) {
    // A server that refused the probe is there and answers; any other failure asks nothing more
    // of it. One that is not running at all offers nothing to tell.
    std::optional<NoPrintServerHere> noServer;
    if (!status.Ok() && status.outcome != ServerOutcome::Refused) {
      if (status.outcome != ServerOutcome::NotRunning) {
        host_.showError(words);
      }
      noServer.emplace();
    }
    QPrinter choice(QPrinter::HighResolution);
    if (session_.Choice()) {
      ApplyChoice(*session_.Choice(), choice);
    }
    SetupDialog dialog(&choice, host_.window, host_.showError);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog only chooses the printer here: its confirming button must not promise to print.
    dialog.setWindowTitle(WindowText(QT_TRANSLATE_NOOP("ostrana::MainWindow", "Printer Setup")));
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
      if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) {
        ok->setText(WindowText(QT_TRANSLATE_NOOP("ostrana::MainWindow", "OK")));
      }
    }
    if (dialog.exec() == QDialog::Accepted) {
      session_.Choose(ChoiceOf(choice));
    }
  }

  // Shows the preview of `job`, its pages drawn; its print button prints the same job on the
  // current printer, on the page it shows. A page changed in the preview is drawn again by the
  // session.
  void ShowPreview(const PreviewPages& drawn, const Job& job) {
    const std::unique_ptr<QPrinter> device = PreviewDevice(drawn.page);
    // Destroyed before `device`, which it paints on.
    QPrintPreviewDialog dialog(device.get(), host_.window);
    dialog.setObjectName(QStringLiteral("PreviewDialog"));
    dialog.setWindowTitle(WindowText(QT_TRANSLATE_NOOP("ostrana::MainWindow", "Print Preview")));
    dialog.setWindowModality(Qt::ApplicationModal);
    if (host_.window != nullptr && host_.scaled) {
      if (const QScreen* shown = host_.window->screen()) {
        const QRect available = shown->availableGeometry();
        dialog.resize(std::min(available.width(), host_.scaled(900)),
                      std::min(available.height(), host_.scaled(1000)));
      }
    }
    // Qt calls this for every rendering of the preview: the pages drawn are played back, with no
    // event handled meanwhile. A page changed in the preview (its orientation, its setup) has the
    // session draw them again, and the preview is rendered once more when they are drawn; till
    // then it shows the pages as they were. An error must not leave through Qt's dialog code, so
    // it is shown here.
    PreviewPages pages = drawn;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this, &pages, &job, &dialog](QPrinter* target) {
                       host_.runHandler([&] {
                         if (!pages.Fit(*target) && !session_.Busy()) {
                           QPointer<QPrintPreviewDialog> open(&dialog);
                           session_.Preview(
                               job, target->pageLayout(),
                               [&pages, open](const PreviewPages& again) {
                                 if (open.isNull()) {
                                   return;
                                 }
                                 pages = again;
                                 if (auto* widget = open->findChild<QPrintPreviewWidget*>()) {
                                   widget->updatePreview();
                                 }
                               });
                         }
                         pages.PlayOn(*target);
                       });
                     });
    // The preview's print button prints the job it shows on the current printer, through the
    // session, instead of opening Qt's print dialog: the preview closes once the job is printed,
    // and stays open when it fails.
    // (Qt's own text, looked up in Qt's translation: not one of the program's.)
    const char* const qtContext = "QPrintPreviewDialog";
    const char* const qtPrint = "Print";
    const QString printCaption = QCoreApplication::translate(qtContext, qtPrint);
    for (QAction* print : dialog.findChildren<QAction*>()) {
      if (print->text() != printCaption) {
        continue;
      }
      print->disconnect(&dialog);
      QObject::connect(print, &QAction::triggered, &dialog, [this, print, &job, &device] {
        host_.runHandler([&] {
          session_.Print(job, device->pageLayout());
          print->setEnabled(false);
        });
      });
      QObject::connect(&session_, &PrintSession::Failed, print,
                       [print] { print->setEnabled(true); });
      QObject::connect(&session_, &PrintSession::Cancelled, print,
                       [print] { print->setEnabled(true); });
    }
    QObject::connect(&session_, &PrintSession::Finished, &dialog, &QDialog::accept);
    dialog.exec();
  }

  PrintersHost host_;
  PrintSession session_;
};

}  // namespace

std::unique_ptr<Printers> MakeWindowPrinters(PrintersHost host) {
  return std::make_unique<SessionPrinters>(std::move(host));
}

PrintSession& SessionOf(Printers& printers) {
  return static_cast<SessionPrinters&>(printers).Session();
}

}  // namespace ostrana
