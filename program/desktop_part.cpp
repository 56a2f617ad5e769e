// Loading the desktop part: the module beside the program, opened once, the first time one of its
// entry points is needed, and kept until the program ends.
#include "program/desktop_part.h"

#include <dlfcn.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <optional>

#include "ostrana/program.h"

namespace ostrana::desktop {
namespace {

// The part once loaded, or why it could not be.
struct Loaded {
  const DesktopPart* part = nullptr;
  QString problem;
};

Loaded Load() {
  const QString path = PartPath();
  void* module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    // The loader's words name the file and what is wrong with it.
    return {nullptr, QString::fromLocal8Bit(::dlerror())};
  }
  const auto entry = reinterpret_cast<DesktopPartEntry>(::dlsym(module, kDesktopPartEntry));
  const DesktopPart* part = entry != nullptr ? entry() : nullptr;
  if (part == nullptr) {
    return {nullptr, path + QStringLiteral(" is not the program's desktop part")};
  }
  if (QByteArray(part->version) != kProgramVersion) {
    return {nullptr, path + QStringLiteral(" belongs to Ostrana %1, not to this Ostrana %2")
                                .arg(QString::fromUtf8(part->version),
                                     QString::fromLatin1(kProgramVersion))};
  }
  return {part, {}};
}

// The part once loaded, or why it could not be.
const Loaded& Part() {
  static const Loaded loaded = Load();
  return loaded;
}

// Why the part is missing, in the user's words: a failure, with its full stop.
QString MissingPart(const Loaded& loaded) {
  return QStringLiteral("the window and the printers cannot be reached: %1; reinstall ostrana.")
      .arg(loaded.problem);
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

QString PartPath() {
  // The program's own file with its links followed: the part lies beside the file, not a link.
  const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
  return QDir::cleanPath(QFileInfo(program).absolutePath() + u'/' +
                         QString::fromLatin1(kDesktopPartPath));
}

int RunWindow(int& argc, char** argv) {
  if (const std::optional<QString> why = MissingDisplay()) {
    const QByteArray line = (NoDisplayLine(*why) + u'\n').toUtf8();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    return kNoDisplay;
  }
  const Loaded& loaded = Part();
  if (loaded.part == nullptr) {
    const QByteArray line = (QStringLiteral("ostrana: ") + MissingPart(loaded) + u'\n').toUtf8();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    return kPartMissing;
  }
  return loaded.part->runWindow(argc, argv);
}

JobResult RunQueueJob(const Job& job, const JobTarget& target, const JobHooks& hooks) {
  const Loaded& loaded = Part();
  if (loaded.part == nullptr) {
    JobResult result;
    result.fault = JobResult::Fault::Failed;
    result.words = MissingPart(loaded);
    return result;
  }
  return loaded.part->runQueueJob(job, target, hooks);
}

PrinterList ListPrinters() {
  const Loaded& loaded = Part();
  if (loaded.part == nullptr) {
    return {{}, {}, MissingPart(loaded)};
  }
  return loaded.part->listPrinters();
}

}  // namespace ostrana::desktop
