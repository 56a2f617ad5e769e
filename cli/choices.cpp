#include "choices.h"

#include <QCoreApplication>
#include <QStringList>

#include "movements/library.h"
#include "movements/movement_tables.h"
#include "printing/papers.h"

namespace ostrana::cli {

QString HowellLabel(int pairs) {
  return QString::fromUtf8(HowellTablesLabel(pairs));
}

QString HowellChoices() {
  //: The numbers of tables a command takes: %1 to %2 whole tables, %3 to %4 half tables ("2½"),
  //: %5.5 the first half table written with a point
  return QCoreApplication::translate("CommandLine", "%1 to %2, or a half table %3 to %4 (or %5.5)")
      .arg(kMinLibraryHowellPairs / 2)
      .arg(kMaxLibraryHowellPairs / 2)
      .arg(QString::fromUtf8(TablesLabel(kMinLibraryHowellPairs / 2, true)))
      .arg(QString::fromUtf8(TablesLabel((kMaxLibraryHowellPairs - 1) / 2, true)))
      .arg(kMinLibraryHowellPairs / 2);
}

QString MitchellChoices() {
  return QCoreApplication::translate("CommandLine", "%1 to %2, or a half table %3 to %4 (or %5.5)")
      .arg(kMinMitchellTables)
      .arg(kMaxLibraryMitchellTables)
      .arg(QString::fromUtf8(TablesLabel(kMinMitchellMovementTables, true)))
      .arg(QString::fromUtf8(TablesLabel(kMaxLibraryMitchellTables - 1, true)))
      .arg(kMinMitchellMovementTables);
}

QString PaperChoices() {
  QStringList names;
  for (const Paper& paper : kPapers) {
    names.append(QLatin1String(paper.name));
  }
  const QString last = names.takeLast();
  if (names.isEmpty()) {
    return last;
  }
  //: The end of the list of papers: %1 those before the last ("A4, Letter"), %2 the last
  return QCoreApplication::translate("CommandLine", "%1 or %2").arg(names.join(u", "), last);
}

}  // namespace ostrana::cli
