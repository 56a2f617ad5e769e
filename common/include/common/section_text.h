// Section letters as a user writes them, in the window or on the command line: at most three
// printable Latin-1 characters (the cards print 8-bit Latin-1 text), letters as capitals.
#pragma once

#include <QChar>

#include "movements/movement_tables.h"  // kMaxSectionLength

namespace ostrana {

// The ASCII graphics and blank, and the upper half from the no-break space.
bool IsPrintableLatin1(char32_t c);

// The letter's capital; the letter itself when its capital lies outside Latin-1 ('ÿ', 'µ') or is
// two letters ('ß'), so that the text stays printable.
QChar SectionCapital(QChar letter);

}  // namespace ostrana
