#pragma once

#include <QByteArray>
#include <QString>

// The settings and language files come from Windows installations as well as
// from ours: a file is taken as UTF-8 when its bytes are valid UTF-8, and as
// Windows-1252 otherwise. Whatever was read is written back the same way, so a
// file never changes encoding behind its owner's back.
enum class TextEncoding { Utf8, Utf8WithBom, Windows1252 };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

DecodedText decodeText(const QByteArray &bytes);

// Encodes text in the requested encoding. Windows-1252 cannot hold every
// character; when the text has one it cannot hold, the text is written as UTF-8
// instead (losing a character would be worse than changing encoding) and
// `actual` says so.
QByteArray encodeText(const QString &text, TextEncoding requested, TextEncoding *actual = nullptr);

bool isValidUtf8(const QByteArray &bytes);
