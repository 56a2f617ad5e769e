// Reads a PDF file back with poppler-utils, for tests of real printed output.
#pragma once

#include <QString>
#include <QStringList>

namespace ostrana::testing {

int PdfPageCount(const QString& path);             // from pdfinfo
QStringList PdfPageTexts(const QString& path);      // pdftotext, one entry per page

}  // namespace ostrana::testing
