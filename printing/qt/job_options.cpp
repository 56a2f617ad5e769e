#include "printing/job_options.h"

namespace ostrana {

JobOptions JobOptionsOf(const PrinterChoice& choice) {
  JobOptions options;
  auto add = [&options](const QByteArray& name, const QByteArray& value) {
    options.append(qMakePair(name, value));
  };
  add("media", choice.layout.pageSize().key().toLocal8Bit());
  if (choice.copies > 1) {
    add("copies", QByteArray::number(choice.copies));
    if (choice.collate) {
      add("Collate", "True");
    }
  }
  const bool portrait = choice.layout.orientation() == QPageLayout::Portrait;
  // Without a choice of sides the queue prints on its own default ones.
  if (choice.duplex) {
    switch (*choice.duplex) {
      case Sides::OneSided:
        add("sides", "one-sided");
        break;
      case Sides::Automatic:
        add("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
      case Sides::LongEdge:
        add("sides", "two-sided-long-edge");
        break;
      case Sides::ShortEdge:
        add("sides", "two-sided-short-edge");
        break;
    }
  }
  if (!portrait) {
    // Exactly as Qt sends it; libcups makes the empty value the boolean false. The pages are
    // landscape in the document itself.
    add("landscape", "");
  }
  for (qsizetype i = 0; i + 1 < choice.dialogOptions.size(); i += 2) {
    add(choice.dialogOptions[i].toLocal8Bit(), choice.dialogOptions[i + 1].toLocal8Bit());
  }
  return options;
}

}  // namespace ostrana
