#include "common/section_text.h"

namespace ostrana {

bool IsPrintableLatin1(char32_t c) {
  return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF);
}

QChar SectionCapital(QChar letter) {
  const QChar capital = letter.toUpper();
  return capital.unicode() <= 0xFF ? capital : letter;
}

}  // namespace ostrana
