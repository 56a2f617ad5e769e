// The movements' configurations and the papers as the command line names them, for the parser,
// the help text and the line that says what was printed.
#pragma once

#include <QPageSize>
#include <QString>
#include <optional>

namespace ostrana::cli {

// The tables of a Howell of `pairs` pairs, "2" to "7" with "½" for the half tables.
QString HowellLabel(int pairs);

// "2 to 15, or a half table 2½ to 14½ (or 2.5)": the library's Howells.
QString HowellChoices();

// "2 to 30, or a half table 3½ to 29½ (or 3.5)": the Mitchell's table counts, the classic card
// of 2 tables included.
QString MitchellChoices();

// "A4, Letter, Legal or A5": the paper sizes the command line offers.
QString PaperChoices();

}  // namespace ostrana::cli
