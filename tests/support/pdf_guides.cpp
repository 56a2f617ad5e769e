#include "support/pdf_guides.h"

#include <QList>
#include <QRegularExpression>

namespace ostrana::testing {

QMap<QString, QStringList> PdfGuideCardsByName(const QStringList& pageTexts) {
  // A line of headings alone: "Pair 1      Pair 2", "Pair 1 N/S      Pair 2 N/S".
  static const QRegularExpression headings(
      QStringLiteral("^\\s*Pair \\d+(?: N/S| E/W)?(?:\\s+Pair \\d+(?: N/S| E/W)?)*\\s*$"));
  static const QRegularExpression heading(QStringLiteral("Pair (\\d+(?: N/S| E/W)?)"));
  // A text on a line: words one blank apart.
  static const QRegularExpression text(QStringLiteral("\\S+( \\S+)*"));
  // A column's text may start a little left of its heading where the layout rounds.
  constexpr qsizetype kSlack = 2;
  static const QString kColumnNames = QStringLiteral("Round Table Seat Against Boards");

  QMap<QString, QStringList> cards;
  for (const QString& page : pageTexts) {
    QList<qsizetype> starts;  // where each card of the current row of cards starts
    QStringList pairs;
    for (const QString& line : page.split(QChar(u'\n'))) {
      if (headings.match(line).hasMatch()) {
        starts.clear();
        pairs.clear();
        for (auto it = heading.globalMatch(line); it.hasNext();) {
          const QRegularExpressionMatch m = it.next();
          starts.append(m.capturedStart());
          pairs.append(m.captured(1));
        }
      }
      if (starts.isEmpty()) {
        continue;
      }
      QList<QStringList> parts(starts.size());
      for (auto it = text.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        qsizetype column = 0;
        while (column + 1 < starts.size() && m.capturedStart() + kSlack >= starts[column + 1]) {
          ++column;
        }
        parts[column].append(m.captured());
      }
      for (qsizetype c = 0; c < starts.size(); ++c) {
        if (parts[c].isEmpty()) {
          continue;
        }
        QStringList& card = cards[pairs[c]];
        const QString row = parts[c].join(QChar(u' '));
        // Below the column names, a line that starts with no number goes on the row above it:
        // what a sit-out's row says of the boards at its table, wrapped.
        const bool below = card.contains(kColumnNames);
        if (below && !row.front().isDigit() && card.last() != kColumnNames) {
          card.last() += QChar(u' ') + row;
        } else {
          card.append(row);
        }
      }
    }
  }
  return cards;
}

QMap<int, QStringList> PdfGuideCards(const QStringList& pageTexts) {
  QMap<int, QStringList> cards;
  const QMap<QString, QStringList> named = PdfGuideCardsByName(pageTexts);
  for (auto it = named.begin(); it != named.end(); ++it) {
    cards.insert(it.key().toInt(), it.value());
  }
  return cards;
}

}  // namespace ostrana::testing
