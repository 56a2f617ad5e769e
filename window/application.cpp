#include "window/application.h"

#include <QMessageBox>
#include <QWidget>

#include "common/error_text.h"
#include "ostrana/program.h"
#include "printing/failure_text.h"
#include "printing/languages.h"

namespace ostrana {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // The name is what the taskbar shows and what the error boxes are captioned with. It is not set
  // as the display name, which some platforms append to every window's caption.
  setApplicationName(QString::fromLatin1(kApplicationTitle));
  // Matches the window to its desktop entry and icon on Wayland and KDE.
  setDesktopFileName(QString::fromLatin1(kApplicationId));
  // The window, its messages and Qt's own dialogs in the desktop's language.
  InstallTranslations();
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowException(std::current_exception());
    return true;
  }
}

void Application::ShowException(std::exception_ptr error) {
  QString words;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    words = FailureText(e);
  } catch (...) {
    words = tr("Unknown error");
  }
  ShowError(words);
}

void Application::ShowError(const QString& words) {
  QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle),
                  ErrorBoxText(words), QMessageBox::Ok, QApplication::activeWindow());
  box.setObjectName(QStringLiteral("ErrorBox"));
  box.exec();
}

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    Application::ShowException(std::current_exception());
  }
}

}  // namespace ostrana
