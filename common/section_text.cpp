#include "common/section_text.h"

#include <QCoreApplication>
#include <algorithm>

namespace ostrana {

int VisibleLength(const QList<uint>& chars) {
  const std::u32string text(chars.begin(), chars.end());
  return ostrana::VisibleLength(text);
}

std::optional<QString> UnprintableText(const QList<uint>& chars, qsizetype most,
                                       const std::function<QString(const QString&)>& shown) {
  if (const int length = VisibleLength(chars); length > most) {
    //: What is wrong with a title or section letters, after the option and its value ("--title
    //: TEXT "): %1 the characters given, %2 the most there may be
    return QCoreApplication::translate("Texts", "has %1 characters: at most %2")
        .arg(length)
        .arg(most);
  }
  for (const uint c : chars) {
    if (!IsPrintableCharacter(c)) {
      const char32_t bad = c;
      //: After the option and its value ("--title TEXT "): %1 is the character
      return QCoreApplication::translate("Texts", "has a character the cards cannot print (%1)")
          .arg(shown(QString::fromUcs4(&bad, 1)));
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
  QList<uint> capitals;
  for (const uint c : chars) {
    const char32_t capital = SectionLetterCapital(c);
    if (capital == 0) {
      const char32_t bad = c;
      //: After "--section TEXT ": %1 is the letter
      return QCoreApplication::translate(
                 "Texts",
                 "has a letter with no capital of its own (%1): section letters are printed as "
                 "capitals")
          .arg(shown(QString::fromUcs4(&bad, 1)));
    }
    capitals.append(capital);
  }
  if (!chars.isEmpty() && std::all_of(chars.begin(), chars.end(), IsBlankCharacter)) {
    //: After "--section TEXT "
    return QCoreApplication::translate("Texts",
                                       "is blank: give the section letters, or '' for none");
  }
  letters =
      QString::fromUcs4(reinterpret_cast<const char32_t*>(capitals.constData()), capitals.size())
          .toStdString();
  return std::nullopt;
}

}  // namespace ostrana
