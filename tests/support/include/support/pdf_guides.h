// Reads the pair guide cards back from the text of a printed guides job.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace ostrana::testing {

// The guide cards on pages as PdfPageTexts gives them, by the pair their heading names ("3", or
// "3 N/S" in a two-winner section): each card's lines from its "Pair ..." heading down, every run
// of blanks squeezed to one ("2 5 E/W 9 11-12"), empty lines left out. Cards side by side on a
// page are told apart by where their headings start. Under the column names, a line that starts
// with no number is read with the row above it ("1 Sit out Boards 7-8 are not played: pass them
// to Table 3."), as a sit-out's row wraps what it says of the boards at its table.
QMap<QString, QStringList> PdfGuideCardsByName(const QStringList& pageTexts);

// The same for a one-winner section, by pair number.
QMap<int, QStringList> PdfGuideCards(const QStringList& pageTexts);

}  // namespace ostrana::testing
