#include "support/pdf_reader.h"

#include <QProcess>
#include <QRegularExpression>
#include <cstdio>

namespace ostrana::testing {

namespace {

// Runs a poppler tool and returns its standard output; a null array when it fails.
QByteArray RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // A stuck tool must not hang the test run.
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    std::fprintf(stderr, "%s failed: %s %s\n", qPrintable(program),
                 qPrintable(process.errorString()), process.readAllStandardError().constData());
    return {};
  }
  QByteArray out = process.readAllStandardOutput();
  if (out.isNull()) {
    out = QByteArray("");
  }
  return out;
}

}  // namespace

int PdfPageCount(const QString& path) {
  const QByteArray info = RunTool(QStringLiteral("pdfinfo"), {path});
  static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)\\s*$"),
                                        QRegularExpression::MultilineOption);
  const QRegularExpressionMatch match = pages.match(QString::fromUtf8(info));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PdfPageSize(const QString& path) {
  const QByteArray info = RunTool(QStringLiteral("pdfinfo"), {path});
  static const QRegularExpression size(QStringLiteral("^Page size:\\s+([0-9.]+ x [0-9.]+) pts"),
                                       QRegularExpression::MultilineOption);
  return size.match(QString::fromUtf8(info)).captured(1);
}

QStringList PdfPageTexts(const QString& path) {
  const QByteArray text =
      RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                            QStringLiteral("UTF-8"), path, QStringLiteral("-")});
  if (text.isNull()) {
    return {};
  }
  // Every page ends in a form feed, so the piece after the last one is not a page.
  QStringList pages = QString::fromUtf8(text).split(QChar(u'\f'));
  if (!pages.isEmpty() && pages.last().isEmpty()) {
    pages.removeLast();
  }
  return pages;
}

QList<PdfWord> PdfWords(const QString& path) {
  const QByteArray html =
      RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                            QStringLiteral("UTF-8"), path, QStringLiteral("-")});
  QList<PdfWord> words;
  if (html.isNull()) {
    return words;
  }
  // <page ...> opens each page; each word is <word xMin="." yMin="." xMax="." yMax=".">text</word>.
  static const QRegularExpression item(
      QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                     "yMax=\"([0-9.]+)\">([^<]*)</word>"));
  int page = -1;
  for (const QRegularExpressionMatch& match : item.globalMatch(QString::fromUtf8(html))) {
    if (match.captured(5).isNull() && match.captured(1).isNull()) {
      ++page;
      continue;
    }
    PdfWord word;
    word.page = page;
    word.left = match.captured(1).toDouble();
    word.top = match.captured(2).toDouble();
    word.right = match.captured(3).toDouble();
    word.bottom = match.captured(4).toDouble();
    word.text = match.captured(5);
    word.text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    words.append(word);
  }
  return words;
}

}  // namespace ostrana::testing
