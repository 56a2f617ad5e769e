#include "choices.h"

#include <iterator>

#include "movements/library.h"
#include "movements/movement_tables.h"
#include "printing/papers.h"

namespace ostrana::cli {

QString HowellLabel(int pairs) {
  return QString::fromUtf8(HowellTablesLabel(pairs));
}

QString HowellChoices() {
  return QStringLiteral("%1 to %2, or a half table %3 to %4 (or %5.5)")
      .arg(kMinLibraryHowellPairs / 2)
      .arg(kMaxLibraryHowellPairs / 2)
      .arg(QString::fromUtf8(TablesLabel(kMinLibraryHowellPairs / 2, true)))
      .arg(QString::fromUtf8(TablesLabel((kMaxLibraryHowellPairs - 1) / 2, true)))
      .arg(kMinLibraryHowellPairs / 2);
}

QString MitchellChoices() {
  return QStringLiteral("%1 to %2, or a half table %3 to %4 (or %5.5)")
      .arg(kMinMitchellTables)
      .arg(kMaxLibraryMitchellTables)
      .arg(QString::fromUtf8(TablesLabel(kMinMitchellMovementTables, true)))
      .arg(QString::fromUtf8(TablesLabel(kMaxLibraryMitchellTables - 1, true)))
      .arg(kMinMitchellMovementTables);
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
