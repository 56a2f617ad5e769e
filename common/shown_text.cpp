#include "common/shown_text.h"

#include <QCoreApplication>
#include <QList>

namespace ostrana {

bool MustEscape(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
         c == 0x200F || c == 0xFEFF || (c >= 0xD800 && c <= 0xDFFF);
}

namespace {

constexpr int kMaxShown = 200;

// How a shell must be given a value to take it as one word, as it is.
enum class Quoting {
  None,    // plain: only characters the shell takes as they are
  Single,  // 'text', a quote in it as '\''
  Ansi,    // $'text', with \xNN and \uNNNN for what must not reach a terminal as it is
};

// A character the shell takes as it is, outside quotes: letters and digits of any script and
// the marks that never mean anything to it.
bool PlainInShell(char32_t c) {
  if (c >= 0x80) {
    return !QChar::isSpace(c);
  }
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         QStringLiteral("%+,-./:=@_^").contains(QChar(c));
}

// The characters of `value`, a byte of a file name that is not UTF-8 (U+DC80 + byte) as that
// byte, cut after kMaxShown; `cut` tells whether it was.
QList<char32_t> CharactersOf(const QString& value, bool& cut) {
  QList<char32_t> chars;
  for (qsizetype i = 0; i < value.size(); ++i) {
    char32_t c = value[i].unicode();
    if (value[i].isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(value[i], value[i + 1]);
      ++i;
    }
    if (chars.size() == kMaxShown) {
      cut = true;
      break;
    }
    chars.append(c);
  }
  return chars;
}

bool IsByte(char32_t c) {
  return c >= 0xDC80 && c <= 0xDCFF;
}

QString EscapeOf(char32_t c) {
  if (IsByte(c)) {
    c -= 0xDC00;
  }
  const int width = c <= 0xFF ? 2 : 4;
  return (c <= 0xFF ? QStringLiteral("\\x") : QStringLiteral("\\u")) +
         QStringLiteral("%1").arg(static_cast<uint>(c), width, 16, QLatin1Char('0')).toUpper();
}

// The text with what must not reach a terminal escaped and the backslash doubled, cut after
// kMaxShown characters.
QString EscapedText(const QString& text) {
  QString out;
  bool cut = false;
  for (const char32_t c : CharactersOf(text, cut)) {
    if (IsByte(c) || MustEscape(c)) {
      out += EscapeOf(c);
    } else if (c == u'\\') {
      out += QStringLiteral("\\\\");
    } else {
      out += QString::fromUcs4(&c, 1);
    }
  }
  if (cut) {
    out += QChar(0x2026);  // an ellipsis
  }
  return out;
}

}  // namespace

QString Shown(const QString& value) {
  bool cut = false;
  const QList<char32_t> chars = CharactersOf(value, cut);
  Quoting quoting = value.isEmpty() ? Quoting::Single : Quoting::None;
  for (const char32_t c : chars) {
    if (IsByte(c) || MustEscape(c)) {
      quoting = Quoting::Ansi;
      break;
    }
    if (!PlainInShell(c)) {
      quoting = Quoting::Single;
    }
  }
  QString out;
  for (const char32_t c : chars) {
    if (quoting == Quoting::Ansi && (IsByte(c) || MustEscape(c))) {
      out += EscapeOf(c);
    } else if (quoting == Quoting::Ansi && (c == u'\'' || c == u'\\')) {
      out += QLatin1Char('\\');
      out += QChar(c);
    } else if (quoting == Quoting::Single && c == u'\'') {
      out += QStringLiteral("'\\''");
    } else {
      out += QString::fromUcs4(&c, 1);
    }
  }
  // The ellipsis of a value cut short stands outside its quotes: it is not part of the value.
  const QString ellipsis = cut ? QString(QChar(0x2026)) : QString();
  switch (quoting) {
    case Quoting::None:
      return out + ellipsis;
    case Quoting::Single:
      return QLatin1Char('\'') + out + QLatin1Char('\'') + ellipsis;
    case Quoting::Ansi:
      break;
  }
  return QStringLiteral("$'") + out + QLatin1Char('\'') + ellipsis;
}

QString Escaped(const QString& text) {
  return EscapedText(text);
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
