// Text between the platform layer's 8-bit strings (UTF-8 bytes) and Qt's UTF-16 strings.
#pragma once

#include "upp/core/string.h"

#include <QByteArray>
#include <QString>

namespace Upp {

inline QString ToQString(const String& text) {
    return QString::fromUtf8(text.Begin(), text.GetCount());
}

inline String FromQString(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return String(bytes.constData(), static_cast<int>(bytes.size()));
}

} // namespace Upp
