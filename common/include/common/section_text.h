// Section letters and titles as a user writes them, in the window or on the command line: a few
// printable characters of any script, in UTF-8 as the cards print them, section letters as
// capitals. Whether an installed font draws them is told when a job prints
// (printing/qt/font_coverage.h).
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "movements/movement_tables.h"  // the section letters' rule

namespace ostrana {

// The characters of `chars` as a reader counts them: combining marks are not counted.
int VisibleLength(const QList<uint>& chars);

// Why a text of `chars` cannot be printed on the cards as it is given: more than `most`
// characters as VisibleLength counts them ("has 4 characters: at most 3"), or one that no text
// may hold (IsPrintableCharacter), shown by `shown`; nothing when it can.
std::optional<QString> UnprintableText(const QList<uint>& chars, qsizetype most,
                                       const std::function<QString(const QString&)>& shown);

// The section letters of `text` as the cards print them (capitals, in UTF-8) in `letters`; or,
// leaving `letters` alone, why `text` cannot be them: UnprintableText's reasons, a small letter
// with no capital of its own ('\u00DF', '\u00B5', SectionLetterCapital), or blanks alone.
std::optional<QString> SectionLetters(const QString& text,
                                      const std::function<QString(const QString&)>& shown,
                                      std::string& letters);

}  // namespace ostrana
