#include "common/error_text.h"

#include <QByteArray>
#include <QStringDecoder>
#include <cstring>

namespace ostrana {

QString ExceptionMessage(const std::exception& error) {
  // Our own messages are UTF-8, and so are most libraries'; bytes that are not are Latin-1.
  const char* what = error.what();
  const QByteArray bytes(what, static_cast<qsizetype>(std::strlen(what)));
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8(bytes);
  return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString SystemWords(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

QString ErrorBoxText(const QString& message) {
  if (message.isEmpty() || message.endsWith(QLatin1Char('.'))) {
    return message;
  }
  return message + QLatin1Char('.');
}

}  // namespace ostrana
