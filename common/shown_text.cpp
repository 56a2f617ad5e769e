#include "common/shown_text.h"

#include <QCoreApplication>

namespace ostrana {

bool MustEscape(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
         c == 0x200F || c == 0xFEFF || (c >= 0xD800 && c <= 0xDFFF);
}

namespace {

constexpr int kMaxShown = 200;

// The value with what must not reach a terminal escaped, the backslash doubled and, when
// `quotes`, the quote escaped; `escaped` tells whether anything was, or a blank is in it.
QString EscapedText(const QString& value, bool quotes, bool& escaped) {
  QString out;
  int count = 0;
  for (qsizetype i = 0; i < value.size(); ++i) {
    char32_t c = value[i].unicode();
    if (value[i].isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(value[i], value[i + 1]);
      ++i;
    }
    if (++count > kMaxShown) {
      out += QChar(0x2026);  // an ellipsis
      break;
    }
    // A byte of a file name that is not UTF-8 (common/file_name.h) is shown as the byte.
    const bool byte = c >= 0xDC80 && c <= 0xDCFF;
    if (byte) {
      c -= 0xDC00;
    }
    if (byte || MustEscape(c)) {
      const int width = c <= 0xFF ? 2 : 4;
      out += (c <= 0xFF ? QStringLiteral("\\x") : QStringLiteral("\\u")) +
             QStringLiteral("%1").arg(static_cast<uint>(c), width, 16, QLatin1Char('0')).toUpper();
      escaped = true;
    } else if ((quotes && c == u'\'') || c == u'\\') {
      out += QLatin1Char('\\');
      out += QChar(c);
      escaped = true;
    } else {
      if (QChar::isSpace(c)) {
        escaped = true;
      }
      out += QString::fromUcs4(&c, 1);
    }
  }
  return out;
}

}  // namespace

QString Shown(const QString& value) {
  bool quote = value.isEmpty();
  const QString out = EscapedText(value, true, quote);
  return quote ? QLatin1Char('\'') + out + QLatin1Char('\'') : out;
}

QString Escaped(const QString& text) {
  bool escaped = false;
  return EscapedText(text, false, escaped);
}

QString OneLine(const QString& text) {
  QString line;
  for (const QChar c : text) {
    line += MustEscape(c.unicode()) ? QChar(u' ') : c;
  }
  return line;
}

QString CountedText(const char* context, const char* plural, const char* one, int n) {
  const QString given = QCoreApplication::translate(context, plural, nullptr, n);
  const QString number = QString::number(n);
  if (n == 1 && given == QString::fromUtf8(plural).replace(QStringLiteral("%n"), number)) {
    return QString::fromUtf8(one).replace(QStringLiteral("%n"), number);
  }
  return given;
}

}  // namespace ostrana
