/*
 * Computes the line protocol's two checksums: a byte sum modulo 256, and a CRC-16 whose update()
 * advances one byte per lookup in a 256-entry table. The table is built at compile time by the
 * same eight-step shift that bitwise() runs per byte, which is why the two must agree. crc16()
 * feeds a fresh accumulator, and crc16Bytes() lays the result out high byte first.
 */
#include "link/checksum.h"

namespace {

// Eight MSB-first steps: a set top bit shifts out and XORs the polynomial in, a clear one only
// shifts.
constexpr std::uint16_t shiftOneByte(std::uint16_t crc)
{
    for (int bit = 0; bit < 8; ++bit)
        crc = (crc & 0x8000) ? static_cast<std::uint16_t>((crc << 1) ^ Crc16Xmodem::Polynomial)
                             : static_cast<std::uint16_t>(crc << 1);
    return crc;
}

// Entry i is byte i shifted through a zero register, so one lookup replaces eight shift steps.
constexpr std::array<std::uint16_t, 256> makeTable()
{
    std::array<std::uint16_t, 256> table{};
    for (int index = 0; index < 256; ++index)
        table[index] = shiftOneByte(static_cast<std::uint16_t>(index << 8));
    return table;
}

constexpr std::array<std::uint16_t, 256> kCrcTable = makeTable();

} // namespace

std::uint8_t sum8(QByteArrayView bytes)
{
    std::uint8_t sum = 0;
    for (const char byte : bytes)
        sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(byte));
    return sum;
}

void Crc16Xmodem::update(std::uint8_t byte)
{
    // XORing the input byte into the register's high byte and shifting eight times equals this
    // lookup, because the low byte only moves up.
    m_crc = static_cast<std::uint16_t>((m_crc << 8) ^ kCrcTable[((m_crc >> 8) ^ byte) & 0xFF]);
}

void Crc16Xmodem::update(QByteArrayView bytes)
{
    for (const char byte : bytes)
        update(static_cast<std::uint8_t>(byte));
}

std::uint16_t Crc16Xmodem::bitwise(QByteArrayView bytes)
{
    std::uint16_t crc = 0;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint16_t>(static_cast<std::uint8_t>(byte) << 8);
        crc = shiftOneByte(crc);
    }
    return crc;
}

std::uint16_t crc16(QByteArrayView bytes)
{
    Crc16Xmodem crc;
    crc.update(bytes);
    return crc.digest();
}

QByteArray crc16Bytes(std::uint16_t crc)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(crc >> 8));
    bytes.append(static_cast<char>(crc & 0xFF));
    return bytes;
}
