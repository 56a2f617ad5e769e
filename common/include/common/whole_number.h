// Whole numbers as a user writes them, in a spin edit or on the command line.
#pragma once

#include <QString>
#include <optional>

namespace ostrana {

// Reads text as a decimal whole number: an optional '+' or '-', then one or more ASCII digits,
// nothing else. A number beyond the 32-bit range reads as the nearest end of that range, so a
// huge number is taken as "very large" rather than as garbage or an overflow. Nothing when the
// text is not a whole number.
std::optional<int> ReadWholeNumber(const QString& text);

}  // namespace ostrana
