#pragma once

#include "link/checksum.h"

#include <QByteArray>
#include <QString>

// Line bytes written out by hand for the simulator's tests, the way the
// protocol describes them; deliberately not the editor's frame builders.
namespace crossbytes {

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

inline QByteArray preamble()
{
    return hex("55 FF 55");
}

// FF 00, address, code, data.
inline QByteArray payload(const QString &address, std::uint8_t code, const QByteArray &data)
{
    return hex("FF 00") + address.toLatin1() + char(code) + data;
}

// A whole setting command: preamble, payload, trailer.
inline QByteArray command(const QString &address, std::uint8_t code, const QByteArray &data)
{
    return preamble() + payload(address, code, data) + hex("FF 28");
}

inline QByteArray withSum(const QByteArray &text)
{
    return text + char(sum8(text));
}

// 7E, the escaped body with its CRC, 7E.
inline QByteArray block(const QString &address, std::uint8_t command, const QByteArray &data)
{
    const QByteArray body = QByteArray(1, '\x01') + address.toLatin1() + char(command) + data;
    const std::uint16_t crc = crc16(body);
    const QByteArray withCrc = body + char(crc >> 8) + char(crc & 0xFF);
    QByteArray escaped(1, '\x7E');
    const QByteArray special = hex("7D 7E 55 FF F0 A5 A6");
    for (const char byte : withCrc) {
        const qsizetype index = special.indexOf(byte);
        escaped += index < 0 ? QByteArray(1, byte) : QByteArray(1, '\x7D') + char(0xE1 + index);
    }
    return escaped + '\x7E';
}

// The 26 record bytes of a program item before its code: date window (15),
// time flag, four zeros, check, in effect, out effect, speed, pause, showlab.
inline QByteArray itemRecord(std::uint8_t inEffect, std::uint8_t outEffect)
{
    return QByteArray(15, '\x11') + '\x01' + QByteArray(4, '\0') + '\0' + char(inEffect) + char(outEffect) +
           '\x05' + '\x03' + '\x00';
}

} // namespace crossbytes
