// Reads a PDF file back with poppler-utils, for tests of real printed output.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ostrana::testing {

// The number of pages that pdfinfo reports; -1 when the file cannot be read.
int PdfPageCount(const QString& path);

// The size of the first page as pdfinfo reports it, in points: "612 x 792"; empty when the file
// cannot be read.
QString PdfPageSize(const QString& path);

// The text of each page as pdftotext -layout lays it out, one entry per page; empty when the
// file cannot be read.
QStringList PdfPageTexts(const QString& path);

// A word as pdftotext -bbox finds it on a page: its text and its box, in points from the page's
// top left. Its height is that of its font's line: the type it is printed in.
struct PdfWord {
  int page = 0;  // from 0
  QString text;
  double left = 0, top = 0, right = 0, bottom = 0;
  double Height() const { return bottom - top; }
};

// Every word of every page, in the order pdftotext reads them; empty when the file cannot be
// read.
QList<PdfWord> PdfWords(const QString& path);

}  // namespace ostrana::testing
