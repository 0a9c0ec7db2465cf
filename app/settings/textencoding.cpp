/*
 * Detects and converts the encoding of settings text. Reading accepts UTF-8, with or without a
 * leading byte-order mark, and otherwise falls back to Windows-1252, which accepts any byte
 * sequence. Writing uses the requested encoding, moving to plain UTF-8 only when a character has
 * no Windows-1252 byte. The two helpers below are inverses over one table.
 */
#include "app/settings/textencoding.h"

#include <array>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes that
// Windows leaves undefined map to the C1 control of the same value, as Windows
// itself does, so every byte survives a round trip.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

// Each byte becomes one UTF-16 unit. Bytes below 0x80 and from 0xA0 up keep their value, while
// 0x80..0x9F are looked up at index byte minus 0x80.
QString decodeWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte <= 0x9F)
            text.append(QChar(kHighControls[byte - 0x80]));
        else
            text.append(QChar(byte));
    }
    return text;
}

// Direct values are copied and other units are searched in the table. False means the unit, a
// surrogate half for instance, has no single byte.
bool toWindows1252(char16_t unit, char *out)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        *out = static_cast<char>(unit);
        return true;
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == unit) {
            *out = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

} // namespace

bool isValidUtf8(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto *end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p++;
        int continuation = 0;
        char32_t code = 0;
        if (lead < 0x80)
            continue;
        // Lead bytes 0xC0, 0xC1 and those above 0xF4 fall to the rejecting branch. An empty array
        // is valid.
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuation = 1;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuation = 2;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuation = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (end - p < continuation)
            return false;
        for (int i = 0; i < continuation; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i] & 0x3F);
        }
        p += continuation;
        // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
        const bool overlong = (continuation == 2 && code < 0x800) || (continuation == 3 && code < 0x10000);
        if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
    }
    return true;
}

DecodedText decodeText(const QByteArray &bytes)
{
    // A byte-order mark followed by invalid UTF-8 falls through to Windows-1252, which keeps the
    // mark's bytes as three ordinary characters.
    if (bytes.startsWith(kUtf8Bom) && isValidUtf8(bytes))
        return {QString::fromUtf8(bytes.mid(kUtf8Bom.size())), TextEncoding::Utf8WithBom};
    if (isValidUtf8(bytes))
        return {QString::fromUtf8(bytes), TextEncoding::Utf8};
    return {decodeWindows1252(bytes), TextEncoding::Windows1252};
}

QByteArray encodeText(const QString &text, TextEncoding requested, TextEncoding *actual)
{
    if (requested == TextEncoding::Windows1252) {
        // One byte per UTF-16 unit. The loop stops at the first unit with no byte, and the whole
        // text is then encoded as UTF-8 without a mark.
        QByteArray bytes(text.size(), '\0');
        bool representable = true;
        for (qsizetype i = 0; i < text.size() && representable; ++i)
            representable = toWindows1252(text.at(i).unicode(), bytes.data() + i);
        if (representable) {
            if (actual)
                *actual = TextEncoding::Windows1252;
            return bytes;
        }
        requested = TextEncoding::Utf8;
    }
    if (actual)
        *actual = requested;
    const QByteArray utf8 = text.toUtf8();
    return requested == TextEncoding::Utf8WithBom ? kUtf8Bom + utf8 : utf8;
}
