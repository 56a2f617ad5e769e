#include "choices.h"

#include <iterator>

#include "movements/movement_tables.h"
#include "printing/papers.h"

namespace ostrana::cli {

QString HowellLabel(int pairs) {
  return QString::fromLatin1(HowellTablesLabel(pairs));
}

QString HowellChoices() {
  QString text;
  for (int pairs = kMinHowellPairs; pairs <= kMaxHowellPairs; ++pairs) {
    if (pairs > kMinHowellPairs) {
      text += pairs == kMaxHowellPairs ? QStringLiteral(" or ") : QStringLiteral(", ");
    }
    text += HowellLabel(pairs);
    if (pairs == kMinHowellPairs + 1) {
      text += QStringLiteral(" (or 2.5)");
    }
  }
  return text;
}

QString MitchellChoices() {
  return QStringLiteral("%1 to %2").arg(kMinMitchellTables).arg(kMaxMitchellTables);
}

QString PaperChoices() {
  QString text;
  const auto count = static_cast<int>(std::size(kPapers));
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      text += i + 1 == count ? QStringLiteral(" or ") : QStringLiteral(", ");
    }
    text += QLatin1String(kPapers[i].name);
  }
  return text;
}

}  // namespace ostrana::cli
