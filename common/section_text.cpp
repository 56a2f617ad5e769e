#include "common/section_text.h"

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

QChar SectionCapital(QChar letter) {
  const QChar capital = letter.toUpper();
  return capital.unicode() <= 0xFF ? capital : letter;
}

}  // namespace ostrana
