#include "tests/printing/pdf_reader.h"

namespace ostrana::testing {

int PdfPageCount(const QString&) { return -1; }
QStringList PdfPageTexts(const QString&) { return {}; }

}  // namespace ostrana::testing
