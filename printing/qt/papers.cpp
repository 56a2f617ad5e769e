#include "printing/papers.h"

namespace ostrana {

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

}  // namespace ostrana
