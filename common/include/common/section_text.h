// Section letters and titles as a user writes them, in the window or on the command line: a few
// printable Latin-1 characters (the cards print 8-bit Latin-1 text), section letters as capitals.
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "movements/movement_tables.h"  // kMaxSectionLength, IsPrintableLatin1

namespace ostrana {

// Why a text of `chars` cannot be printed on the cards as it is given: more than `most`
// characters ("has 4 characters: at most 3"), or one outside printable Latin-1, shown by `shown`;
// nothing when it can.
std::optional<QString> UnprintableText(const QList<uint>& chars, qsizetype most,
                                       const std::function<QString(const QString&)>& shown);

// The letter's capital; the letter itself when its capital lies outside Latin-1 ('ÿ', 'µ') or is
// two letters ('ß'), so that the text stays printable.
QChar SectionCapital(QChar letter);

}  // namespace ostrana
