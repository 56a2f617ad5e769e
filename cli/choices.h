// The movements' configurations and the papers as the command line names them, for the parser,
// the help text and the line that says what was printed.
#pragma once

#include <QPageSize>
#include <QString>
#include <optional>

namespace ostrana::cli {

// The tables of a Howell of `pairs` pairs, "2" to "7" with "½" for the half tables.
QString HowellLabel(int pairs);

// "2, 2½ (or 2.5), 3, 3½, ... 6½ or 7".
QString HowellChoices();

// "2 to 18": the Mitchell movement's table counts.
QString MitchellChoices();

// "A4, Letter, Legal or A5": the paper sizes the command line offers.
QString PaperChoices();

}  // namespace ostrana::cli
