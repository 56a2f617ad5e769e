// The command line's front door: the program's arguments to the parser, then the action they ask
// for: the help text, the version, the printer list or the printing of a set.
#include "cli/command_line.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

#include "common/file_name.h"
#include "common/standard_descriptors.h"
#include "messages.h"
#include "ostrana/program.h"
#include "printing/dispatch.h"
#include "printing/languages.h"

namespace ostrana {

int RunCommandLine(const QStringList& args) {
  const CliParse parse = ParseCommandLine(args);
  // Help, the version and the printer list are written to standard output alone.
  const bool toOutput = parse.action == CliAction::Help || parse.action == CliAction::Version ||
                        parse.action == CliAction::ListPrinters;
  if (toOutput && StandardOutputClosed()) {
    return cli::OutputClosed();
  }
  switch (parse.action) {
    case CliAction::Error:
      cli::WriteLine(stderr, parse.error);
      return parse.status;
    case CliAction::Help:
      cli::Write(stdout, CommandLineHelp());
      return kExitPrinted;
    case CliAction::Version:
      cli::WriteLine(stdout, QStringLiteral("ostrana ") + QLatin1String(kProgramVersion));
      return kExitPrinted;
    case CliAction::ListPrinters:
      return cli::ListPrinters();
    case CliAction::ListMovements:
      return cli::ListMovements();
    case CliAction::Print:
      return RunCliRequest(parse.request);
  }
  return kExitBadInput;
}

namespace {

QtMessageHandler gQtHandler = nullptr;

// Qt's own warnings (no runtime folder, a font replaced) are not for the user of a command line,
// whose standard error carries one line for a refusal; critical and fatal messages still show.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtCriticalMsg && type != QtFatalMsg) {
    return;
  }
  if (gQtHandler != nullptr) {
    gQtHandler(type, context, message);
  } else {
    cli::WriteLine(stderr, qFormatLogMessage(type, context, message));
  }
}

// Whether the command draws pages or reaches the printers, which need Qt Gui on its offscreen
// platform; the others (the help, the version, a refusal, the movement library, a movement file
// checked or written) need Qt Core alone. Qt Gui's platform costs such a command more than its
// own work: it loads a plugin, and on exit its font database loads fontconfig's whole
// configuration only to free it.
bool NeedsQtGui(const CliParse& parse) {
  if (parse.action == CliAction::ListPrinters) {
    return true;
  }
  return parse.action == CliAction::Print &&
         (parse.request.Job == CliJob::Cards || parse.request.Job == CliJob::Guides);
}

}  // namespace

int RunCommandLine(int& argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES")) {
    gQtHandler = qInstallMessageHandler(KeepQtQuiet);
  }
  // The application sees the program's name alone, and the offscreen platform whatever
  // QT_QPA_PLATFORM says: the command line shows no window, and none of its arguments is Qt's.
  QStringList args;
  for (int i = 0; i < argc; ++i) {
    args.append(FileNameOf(argv[i]));  // a file name among them is kept byte for byte
  }
  // The parse is pure: the one that chooses the application is its own, and the command parses
  // again within the application.
  if (!NeedsQtGui(ParseCommandLine(args))) {
    char* appArgv[] = {argv[0], nullptr};
    int appArgc = 1;
    const QCoreApplication app(appArgc, appArgv);
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    InstallTranslations();  // the messages and the help in the desktop's language
    return RunCommandLine(args);
  }
  char platform[] = "-platform";
  char offscreen[] = "offscreen";
  char* appArgv[] = {argv[0], platform, offscreen, nullptr};
  int appArgc = 3;
  const QGuiApplication app(appArgc, appArgv);
  QGuiApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  // The messages and the help in the desktop's language.
  InstallTranslations();
  return RunCommandLine(args);
}

}  // namespace ostrana
