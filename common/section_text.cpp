#include "common/section_text.h"

#include <algorithm>

namespace ostrana {

std::optional<QString> UnprintableText(const QList<uint>& chars, qsizetype most,
                                       const std::function<QString(const QString&)>& shown) {
  if (chars.size() > most) {
    return QStringLiteral("has %1 characters: at most %2").arg(chars.size()).arg(most);
  }
  for (const uint c : chars) {
    if (!IsPrintableLatin1(c)) {
      const char32_t bad = c;
      return QStringLiteral("has a character the cards cannot print (") +
             shown(QString::fromUcs4(&bad, 1)) +
             QStringLiteral("): use printable Latin-1 characters");
    }
  }
  return std::nullopt;
}

std::optional<QString> SectionLetters(const QString& text,
                                      const std::function<QString(const QString&)>& shown,
                                      std::string& letters) {
  const QList<uint> chars = text.toUcs4();
  if (std::optional<QString> why = UnprintableText(chars, kMaxSectionLength, shown)) {
    return why;
  }
  std::string capitals;
  for (const uint c : chars) {
    const char32_t capital = SectionLetterCapital(c);
    if (capital == 0) {
      const char32_t bad = c;
      return QStringLiteral("has a letter with no Latin-1 capital (") +
             shown(QString::fromUcs4(&bad, 1)) +
             QStringLiteral("): section letters are printed as capitals");
    }
    capitals += static_cast<char>(capital);
  }
  if (!chars.isEmpty() && std::all_of(chars.begin(), chars.end(), IsLatin1Blank)) {
    return QStringLiteral("is blank: give the section letters, or '' for none");
  }
  letters = capitals;
  return std::nullopt;
}

}  // namespace ostrana
