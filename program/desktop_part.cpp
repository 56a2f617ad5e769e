// Loading the desktop part: the module beside the program, opened once, the first time one of its
// entry points is needed, and kept until the program ends.
#include "program/desktop_part.h"

#include <dlfcn.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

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

// The part, or null once its problem has been said.
const DesktopPart* Part() {
  static const Loaded loaded = Load();
  if (loaded.part == nullptr) {
    const QByteArray line = QStringLiteral(
                                "ostrana: the window and the printers cannot be reached: %1; "
                                "reinstall ostrana\n")
                                .arg(loaded.problem)
                                .toUtf8();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
  }
  return loaded.part;
}

// The exit status when the part is missing: as for a printer that failed.
constexpr int kPartMissing = 1;

}  // namespace

QString PartPath() {
  // The program's own file with its links followed: the part lies beside the file, not a link.
  const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
  return QDir::cleanPath(QFileInfo(program).absolutePath() + u'/' +
                         QString::fromLatin1(kDesktopPartPath));
}

int RunWindow(int& argc, char** argv) {
  const DesktopPart* part = Part();
  return part != nullptr ? part->runWindow(argc, argv) : kPartMissing;
}

int PrintToQueue(const CliRequest& request, const Job& job, QString& where) {
  const DesktopPart* part = Part();
  return part != nullptr ? part->printToQueue(request, job, where) : kPartMissing;
}

int ListPrinters() {
  const DesktopPart* part = Part();
  return part != nullptr ? part->listPrinters() : kPartMissing;
}

}  // namespace ostrana::desktop
