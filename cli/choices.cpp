#include "choices.h"

#include "movements/movement_tables.h"

namespace ostrana::cli {
namespace {

struct Paper {
  const char* name;
  QPageSize::PageSizeId id;
};
constexpr Paper kPapers[] = {{"A4", QPageSize::A4},
                             {"Letter", QPageSize::Letter},
                             {"Legal", QPageSize::Legal},
                             {"A5", QPageSize::A5}};

}  // namespace

QString HowellLabel(int howellIndex) {
  return QString::fromLatin1(HowellTableLabelAt(howellIndex));
}

QString HowellChoices() {
  QString text;
  for (int i = 0; i < kHowellConfigCount; ++i) {
    if (i > 0) {
      text += i + 1 == kHowellConfigCount ? QStringLiteral(" or ") : QStringLiteral(", ");
    }
    text += HowellLabel(i);
    if (i == 1) {
      text += QStringLiteral(" (or 2.5)");
    }
  }
  return text;
}

QString MitchellChoices() {
  return QStringLiteral("%1 to %2").arg(kMinMitchellTables).arg(kMaxMitchellTables);
}

std::optional<QPageSize::PageSizeId> PaperNamed(const QString& name) {
  for (const Paper& paper : kPapers) {
    if (name.compare(QLatin1String(paper.name), Qt::CaseInsensitive) == 0) {
      return paper.id;
    }
  }
  return std::nullopt;
}

QString PaperName(QPageSize::PageSizeId id) {
  for (const Paper& paper : kPapers) {
    if (paper.id == id) {
      return QString::fromLatin1(paper.name);
    }
  }
  return QPageSize::name(id);
}

}  // namespace ostrana::cli
