#include "common/file_name.h"

namespace ostrana {
namespace {

// The first byte of a UTF-8 sequence of `length` bytes, and the range its second byte may take
// so that the sequence is neither overlong, nor a surrogate, nor past U+10FFFF.
struct Lead {
  unsigned char first, last;  // the lead bytes
  int length;
  unsigned char low, high;  // the second byte
};
constexpr Lead kLeads[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// The length of the valid UTF-8 sequence at `at`, or 0.
int SequenceAt(QByteArrayView bytes, qsizetype at) {
  const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char first = byte(at);
  if (first < 0x80) {
    return 1;
  }
  for (const Lead& lead : kLeads) {
    if (first < lead.first || first > lead.last) {
      continue;
    }
    if (at + lead.length > bytes.size() || byte(at + 1) < lead.low || byte(at + 1) > lead.high) {
      return 0;
    }
    for (int i = 2; i < lead.length; ++i) {
      if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) {
        return 0;
      }
    }
    return lead.length;
  }
  return 0;
}

constexpr char16_t kEscapedByte = 0xDC00;

}  // namespace

QString FileNameOf(QByteArrayView bytes) {
  QString name;
  name.reserve(bytes.size());
  for (qsizetype at = 0; at < bytes.size();) {
    if (const int length = SequenceAt(bytes, at)) {
      name += QString::fromUtf8(bytes.sliced(at, length));
      at += length;
    } else {
      name += QChar(static_cast<char16_t>(kEscapedByte + static_cast<unsigned char>(bytes[at])));
      ++at;
    }
  }
  return name;
}

QByteArray FileNameBytes(const QString& name) {
  QByteArray bytes;
  bytes.reserve(name.size());
  for (qsizetype i = 0; i < name.size(); ++i) {
    const QChar c = name[i];
    if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
      bytes += QStringView(name).sliced(i, 2).toUtf8();
      ++i;
    } else if (c.unicode() >= kEscapedByte + 0x80 && c.unicode() <= kEscapedByte + 0xFF) {
      bytes += static_cast<char>(c.unicode() - kEscapedByte);
    } else {
      bytes += QStringView(&c, 1).toUtf8();
    }
  }
  return bytes;
}

}  // namespace ostrana
