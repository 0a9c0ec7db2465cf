#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>

// The two checksums of the cross's line protocol. Both take the bytes exactly
// as they go on the wire (before any escaping). Kept free of framing so that
// the cross's side (the simulator) can check frames with the same arithmetic
// without reusing the editor's frame builders.

// The 8-bit sum: byte values added modulo 256. Command frames carry it after
// the data they define, and schedules and program items are acknowledged by it.
std::uint8_t sum8(QByteArrayView bytes);

// CRC-16/XMODEM: polynomial 0x1021, initial value 0, no reflection, no final
// XOR, most significant bit first. Fed incrementally with update(), read with
// digest(). Check values: "123456789" gives 0x31C3, "abc" gives 0x9DD6.
class Crc16Xmodem
{
public:
    static constexpr std::uint16_t Polynomial = 0x1021;

    void update(std::uint8_t byte);
    void update(QByteArrayView bytes);
    std::uint16_t digest() const { return m_crc; }

    // The same value computed one bit at a time, the way the protocol defines
    // it; the table-driven update() must always agree with it.
    static std::uint16_t bitwise(QByteArrayView bytes);

private:
    std::uint16_t m_crc = 0;
};

// CRC-16/XMODEM of a whole byte string, table-driven.
std::uint16_t crc16(QByteArrayView bytes);

// The CRC as it follows a block body on the wire: high byte first.
QByteArray crc16Bytes(std::uint16_t crc);
