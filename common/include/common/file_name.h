// A file name is bytes: whatever the file system allows, UTF-8 or not. As a QString it is its
// UTF-8 text, with each byte that is not part of valid UTF-8 kept as the lone surrogate U+DC80 +
// byte (as Python's "surrogateescape" keeps it), so that the bytes come back as they were given
// and Shown() shows such a byte as "\xE9". Qt's own conversion would make every such byte U+FFFD,
// and two names one.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace ostrana {

// The name's bytes as text.
QString FileNameOf(QByteArrayView bytes);

// The bytes of a name that FileNameOf made, or of any text (as UTF-8).
QByteArray FileNameBytes(const QString& name);

}  // namespace ostrana
