// The desktop part's side: its entry points, the one symbol the module exports. The window's
// program starts here: the application with its title, the main window, then the event loop until
// the window is closed. The window's printers come from the printers part, which the window has
// loaded once it has painted: nothing of Qt's printer support or libcups is loaded, and nothing
// asks the print server, before the window is shown. A display that the environment names but that
// cannot be reached ends the start in one line, as a display that is not named does.
#include <unistd.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdio>
#include <utility>

#include "ostrana/program.h"
#include "printing/printers.h"
#include "program/desktop_part.h"
#include "window/application.h"
#include "window/main_window.h"

namespace {

// What the platform said while the application was made, held back: said on a start that goes
// on, or the reason of one that ends.
struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};
QList<HeldMessage> gHeld;
QtMessageHandler gEarlier = nullptr;

void Say(QtMsgType type, const char* category, const QString& text) {
  const QMessageLogContext context(nullptr, 0, nullptr, category);
  if (gEarlier != nullptr) {
    gEarlier(type, context, text);
  } else {
    std::fputs((qFormatLogMessage(type, context, text) + u'\n').toLocal8Bit().constData(), stderr);
  }
}

// While the application is made: the platform's messages are held, and the fatal one that ends
// a start without a platform becomes the window's one line, with the platform's first words as
// the reason ("could not connect to display :9").
void HoldStartMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    QString why = gHeld.isEmpty() ? text : gHeld.first().text;
    why = why.simplified();
    if (why.endsWith(u'.')) {
      why.chop(1);
    }
    if (!why.isEmpty()) {
      why[0] = why[0].toLower();
    }
    std::fputs((ostrana::desktop::NoDisplayLine(why) + u'\n').toUtf8().constData(), stderr);
    std::fflush(stderr);
    ::_exit(ostrana::desktop::kNoDisplay);
  }
  if (QByteArray(context.category).startsWith("qt.qpa")) {
    gHeld.append({type, context.category, text});
    return;
  }
  Say(type, context.category, text);
}

int RunWindow(int& argc, char** argv, ostrana::PrintersSource printers) {
  gEarlier = qInstallMessageHandler(HoldStartMessages);
  ostrana::Application app(argc, argv);
  qInstallMessageHandler(gEarlier);
  for (const HeldMessage& held : std::exchange(gHeld, {})) {
    Say(held.type, held.category.constData(), held.text);
  }
  ostrana::SetPrintersSource(printers);
  ostrana::MainWindow window;
  window.show();
  return ostrana::Application::exec();
}

constexpr ostrana::DesktopPart kPart{ostrana::kProgramVersion, &RunWindow};

}  // namespace

extern "C" __attribute__((visibility("default"))) const ostrana::DesktopPart*
ostrana_desktop_part() {
  return &kPart;
}
