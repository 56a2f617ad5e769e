// What "Set Up Printer" chose, as a value: a print queue with the settings chosen for it, or a
// PDF file. Taken from the setup dialog when the user confirms it, and copied into each job.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <optional>

#include "printing/pdf_printer.h"

namespace ostrana {

// The sides a job prints on, as the setup dialog offers them: automatic is two-sided, turned on
// the long edge of the page as it is read.
enum class Sides { OneSided, Automatic, LongEdge, ShortEdge };

struct PrinterChoice {
  // The queue ("queue" or "queue/instance"); empty for a PDF file.
  QString printer;
  // The PDF file; empty for a queue.
  QString pdfFile;
  // The paper, its orientation and its margins.
  QPageLayout layout = StartingPdfLayout();
  // Device units per inch of a PDF file's pages; a queue's pages take the queue's own.
  int resolution = kPdfResolution;
  int copies = 1;
  bool collate = false;
  // The sides chosen; none: the queue's own default, for a queue nobody chose settings for.
  std::optional<Sides> duplex;
  // The print dialog's own options for the queue, alternately a name and its value.
  QStringList dialogOptions;

  bool IsPdfFile() const { return !pdfFile.isEmpty(); }
};

}  // namespace ostrana
