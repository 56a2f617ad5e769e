#include "window/application.h"

#include <QMessageBox>
#include <QStringDecoder>
#include <QWidget>
#include <cstring>

namespace ostrana {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // The name is what the taskbar shows and what the error boxes are captioned with. It is not set
  // as the display name, which some platforms append to every window's caption.
  setApplicationName(QString::fromLatin1(kApplicationTitle));
  // Matches the window to its desktop entry and icon on Wayland and KDE.
  setDesktopFileName(QStringLiteral("org.ostrana.Ostrana"));
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowException(std::current_exception());
    return true;
  }
}

QString ExceptionMessage(const std::exception& error) {
  // Our own messages are Latin-1; the library's may be UTF-8.
  const char* what = error.what();
  const QByteArray bytes(what, static_cast<qsizetype>(std::strlen(what)));
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8(bytes);
  return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString ErrorBoxText(const QString& message) {
  if (message.isEmpty() || message.endsWith(QLatin1Char('.'))) {
    return message;
  }
  return message + QLatin1Char('.');
}

void Application::ShowException(std::exception_ptr error) {
  QString message;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    message = ExceptionMessage(e);
  } catch (...) {
    message = QStringLiteral("Unknown error");
  }
  QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle),
                  ErrorBoxText(message), QMessageBox::Ok, QApplication::activeWindow());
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
