#include "common/movement_title.h"

#include <QFileInfo>
#include <QList>

#include "common/section_text.h"

namespace ostrana {

std::string MovementFileTitle(const QString& path) {
  QString title;
  for (const uint c : QFileInfo(path).completeBaseName().toUcs4()) {
    if (title.size() == kMaxTitleLength) {
      break;
    }
    title += IsPrintableLatin1(c) ? QChar(static_cast<char16_t>(c)) : QChar(u'?');
  }
  return title.toLatin1().toStdString();
}

std::optional<std::string> TitleAsGiven(const QString& given, QString& problem,
                                        const std::function<QString(const QString&)>& shown) {
  const QList<uint> chars = given.toUcs4();
  if (chars.isEmpty()) {
    problem = QStringLiteral("is empty");
    return std::nullopt;
  }
  if (std::optional<QString> why = UnprintableText(chars, kMaxTitleLength, shown)) {
    problem = *why;
    return std::nullopt;
  }
  return given.toLatin1().toStdString();
}

}  // namespace ostrana
