#include "printing/font_coverage.h"

#include <QFont>
#include <QFontDatabase>
#include <QMutex>
#include <QMutexLocker>
#include <QRawFont>
#include <unordered_map>

#include "movements/texts.h"

namespace ostrana {
namespace {

// Whether some installed family has the character: the cards' own faces first, then every
// family, each answer kept for the process.
bool AnyFontHas(char32_t c) {
  // The ASCII graphics are in every face the cards may be set in.
  if (c >= 0x20 && c <= 0x7E) {
    return true;
  }
  static QMutex mutex;
  static std::unordered_map<char32_t, bool> known;
  const QMutexLocker lock(&mutex);
  if (const auto it = known.find(c); it != known.end()) {
    return it->second;
  }
  QStringList families = {QStringLiteral("Arial"), QStringLiteral("Times New Roman")};
  families += QFontDatabase::families();
  bool has = false;
  for (const QString& family : families) {
    if (QRawFont::fromFont(QFont(family)).supportsCharacter(static_cast<uint>(c))) {
      has = true;
      break;
    }
  }
  known.emplace(c, has);
  return has;
}

}  // namespace

std::optional<char32_t> CharacterNoFontHas(const QString& text) {
  for (const uint c : text.toUcs4()) {
    // A blank draws nothing: no font needs it.
    if (!QChar::isSpace(c) && !AnyFontHas(c)) {
      return static_cast<char32_t>(c);
    }
  }
  return std::nullopt;
}

std::optional<QString> NoFontPrints(const QString& text) {
  const std::optional<char32_t> c = CharacterNoFontHas(text);
  if (!c) {
    return std::nullopt;
  }
  const QString code =
      QStringLiteral("U+%1").arg(static_cast<uint>(*c), 4, 16, QLatin1Char('0')).toUpper();
  return QString::fromStdString(Say(Text::NoFontPrints, {code.toStdString()}));
}

std::optional<QString> NoFontPrintsJob(const Job& job) {
  if (std::optional<QString> why = NoFontPrints(QString::fromStdString(job.title.Said()))) {
    return why;
  }
  for (const Section& section : job.movement.sections) {
    if (std::optional<QString> why = NoFontPrints(QString::fromStdString(section.name))) {
      return why;
    }
  }
  // The players' names go on the guide cards and the starting places.
  for (const auto& names : job.names.sections) {
    for (const auto& [pair, name] : names) {
      if (std::optional<QString> why = NoFontPrints(QString::fromStdString(name))) {
        return why;
      }
    }
  }
  return std::nullopt;
}

}  // namespace ostrana
