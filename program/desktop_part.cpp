// Loading the program's parts: each a module beside the program, opened once, the first time one
// of its entry points is needed, and kept until the program ends.
#include "program/desktop_part.h"

#include <dlfcn.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <optional>
#include <utility>

#include "ostrana/program.h"

namespace ostrana::desktop {
namespace {

// A part once loaded, or why it could not be: in the user's words, a failure with its full stop
// ("the printers cannot be reached: PATH: ...; reinstall ostrana.").
template <typename PartT>
struct Loaded {
  const PartT* part = nullptr;
  QString problem;
};

// What a part is to the user: what cannot be reached without it, and the part's name.
struct PartKind {
  const char* path;   // from the program's folder
  const char* entry;  // the module's exported function
  const char* reached;
  const char* name;
};
constexpr PartKind kDesktop{kDesktopPartPath, kDesktopPartEntry,
                            QT_TRANSLATE_NOOP("Program", "the window"),
                            QT_TRANSLATE_NOOP("Program", "desktop part")};
constexpr PartKind kPrinters{kPrintersPartPath, kPrintersPartEntry,
                             QT_TRANSLATE_NOOP("Program", "the printers"),
                             QT_TRANSLATE_NOOP("Program", "printers part")};

// The words of a part's problem in the messages' language: the printers part is loaded once the
// application has its translations; the desktop part, before it, is told in English.
QString Tr(const char* text) {
  return QCoreApplication::translate("Program", text);
}

template <typename PartT>
Loaded<PartT> Load(const PartKind& kind) {
  const QString path = PartPath(kind.path);
  const auto missing = [&kind](const QString& why) {
    //: %1 what is missing ("the printers"), %2 why, naming the file
    return Loaded<PartT>{
        nullptr, Tr(QT_TRANSLATE_NOOP("Program", "%1 cannot be reached: %2; reinstall ostrana."))
                     .arg(Tr(kind.reached), why)};
  };
  void* module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    // The loader's words name the file and what is wrong with it.
    return missing(QString::fromLocal8Bit(::dlerror()));
  }
  using Entry = const PartT* (*)();
  const auto entry = reinterpret_cast<Entry>(::dlsym(module, kind.entry));
  const PartT* part = entry != nullptr ? entry() : nullptr;
  if (part == nullptr) {
    //: %1 the file, %2 the part ("printers part")
    return missing(
        Tr(QT_TRANSLATE_NOOP("Program", "%1 is not the program's %2")).arg(path, Tr(kind.name)));
  }
  if (QByteArray(part->version) != kProgramVersion) {
    return missing(
        //: %1 the file, %2 its version, %3 the program's
        Tr(QT_TRANSLATE_NOOP("Program", "%1 belongs to Ostrana %2, not to this Ostrana %3"))
            .arg(path, QString::fromUtf8(part->version), QString::fromLatin1(kProgramVersion)));
  }
  return {part, {}};
}

const Loaded<DesktopPart>& Desktop() {
  static const Loaded<DesktopPart> loaded = Load<DesktopPart>(kDesktop);
  return loaded;
}

const Loaded<PrintersPart>& PrintersModule() {
  static const Loaded<PrintersPart> loaded = Load<PrintersPart>(kPrinters);
  return loaded;
}

// The exit status when the part is missing: as for a printer that failed.
constexpr int kPartMissing = 1;

// Whether the platform that QT_QPA_PLATFORM names ("xcb", "wayland-egl", "xcb:option") finds
// the display it needs in the environment; `missing` names the variable when it does not.
bool FindsItsDisplay(const QString& platform, QString& missing) {
  const QString name = platform.section(u':', 0, 0).trimmed();
  if (name == QStringLiteral("xcb")) {
    missing = QStringLiteral("DISPLAY");
    return !qEnvironmentVariableIsEmpty("DISPLAY");
  }
  if (name.startsWith(QStringLiteral("wayland"))) {
    // Without WAYLAND_DISPLAY a Wayland client connects to wayland-0 in the runtime folder.
    missing = QStringLiteral("WAYLAND_DISPLAY");
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") &&
            QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") +
                              QStringLiteral("/wayland-0")));
  }
  return true;  // a platform that needs no display, or one that Qt tells about itself
}

// Why the window has no display to open on, when the environment shows it before Qt tries: no
// platform that QT_QPA_PLATFORM lists finds its display; without it, neither X11's nor Wayland's
// is named.
std::optional<QString> MissingDisplay() {
  const QString platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (platforms.trimmed().isEmpty()) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
      return QStringLiteral("DISPLAY is not set");
    }
    return std::nullopt;
  }
  QString first;
  for (const QString& platform : platforms.split(u';', Qt::SkipEmptyParts)) {
    QString missing;
    if (FindsItsDisplay(platform, missing)) {
      return std::nullopt;
    }
    if (first.isEmpty()) {
      first = missing;
    }
  }
  return first + QStringLiteral(" is not set");
}

}  // namespace

QString PartPath(const char* partPath) {
  // The program's own file with its links followed: the part lies beside the file, not a link.
  const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
  return QDir::cleanPath(QFileInfo(program).absolutePath() + u'/' + QString::fromLatin1(partPath));
}

int RunWindow(int& argc, char** argv) {
  if (const std::optional<QString> why = MissingDisplay()) {
    const QByteArray line = (NoDisplayLine(*why) + u'\n').toUtf8();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    return kNoDisplay;
  }
  const Loaded<DesktopPart>& loaded = Desktop();
  if (loaded.part == nullptr) {
    const QByteArray line = (QStringLiteral("ostrana: ") + loaded.problem + u'\n').toUtf8();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    return kPartMissing;
  }
  return loaded.part->runWindow(argc, argv, &WindowPrinters);
}

JobResult RunQueueJob(const Job& job, const JobTarget& target, const JobHooks& hooks) {
  const Loaded<PrintersPart>& loaded = PrintersModule();
  if (loaded.part == nullptr) {
    JobResult result;
    result.fault = JobResult::Fault::Failed;
    result.words = loaded.problem;
    return result;
  }
  return loaded.part->runQueueJob(job, target, hooks);
}

PrinterList ListPrinters() {
  const Loaded<PrintersPart>& loaded = PrintersModule();
  if (loaded.part == nullptr) {
    return {{}, {}, loaded.problem};
  }
  return loaded.part->listPrinters();
}

std::unique_ptr<Printers> WindowPrinters(PrintersHost host, QString& problem) {
  const Loaded<PrintersPart>& loaded = PrintersModule();
  if (loaded.part == nullptr) {
    problem = loaded.problem;
    return nullptr;
  }
  return loaded.part->makeWindowPrinters(std::move(host));
}

}  // namespace ostrana::desktop
