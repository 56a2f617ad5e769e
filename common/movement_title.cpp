#include "common/movement_title.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QList>

#include "common/section_text.h"

namespace ostrana {

std::string MovementFileTitle(const QString& path) {
  QList<uint> title;
  int length = 0;
  for (const uint c : QFileInfo(path).completeBaseName().toUcs4()) {
    const bool mark = IsCombiningMark(c);
    if (!mark && length == kMaxTitleLength) {
      break;
    }
    length += mark ? 0 : 1;
    // A byte of a name that is not UTF-8 (common/file_name.h) is no character: "?" stands in.
    const bool byte = c >= 0xDC80 && c <= 0xDCFF;
    title.append(IsPrintableCharacter(c) && !byte ? c : uint{u'?'});
  }
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(title.constData()), title.size())
      .toStdString();
}

std::optional<std::string> TitleAsGiven(const QString& given, QString& problem,
                                        const std::function<QString(const QString&)>& shown) {
  const QList<uint> chars = given.toUcs4();
  if (chars.isEmpty()) {
    //: What is wrong with a title, after "--title '' "
    problem = QCoreApplication::translate("Texts", "is empty");
    return std::nullopt;
  }
  if (std::optional<QString> why = UnprintableText(chars, kMaxTitleLength, shown)) {
    problem = *why;
    return std::nullopt;
  }
  return given.toStdString();
}

}  // namespace ostrana
