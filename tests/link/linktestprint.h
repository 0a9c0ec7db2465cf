#pragma once

#include "link/framecodec.h"

#include <QByteArray>
#include <QString>

#include <ostream>

// Readable failure messages: texts as text, byte strings as wire hex.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << '[' << hexText(bytes).toStdString() << ']';
}
