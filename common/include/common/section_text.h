// Section letters and titles as a user writes them, in the window or on the command line: a few
// printable Latin-1 characters (the cards print 8-bit Latin-1 text), section letters as capitals.
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "movements/movement_tables.h"  // the section letters' rule

namespace ostrana {

// Why a text of `chars` cannot be printed on the cards as it is given: more than `most`
// characters ("has 4 characters: at most 3"), or one outside printable Latin-1, shown by `shown`;
// nothing when it can.
std::optional<QString> UnprintableText(const QList<uint>& chars, qsizetype most,
                                       const std::function<QString(const QString&)>& shown);

// The section letters of `text` as the cards print them (capitals, in Latin-1) in `letters`; or,
// leaving `letters` alone, why `text` cannot be them: UnprintableText's reasons, a small letter
// with no Latin-1 capital ('\u00DF', '\u00FF', '\u00B5'), or blanks alone.
std::optional<QString> SectionLetters(const QString& text,
                                      const std::function<QString(const QString&)>& shown,
                                      std::string& letters);

}  // namespace ostrana
