/*
 * Checks the CRC-16/XMODEM and 8-bit sum helpers against fixed values, including the standard
 * check value 0x31C3 for "123456789". The second test also requires crc16 to match
 * Crc16Xmodem::bitwise for every single byte and for data fed in two pieces.
 */
#include "link/checksum.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

TEST(Checksum, Crc16XmodemCheckValuesTableAndBitwise)
{
    const struct {
        QByteArray text;
        std::uint16_t crc;
    } cases[] = {{"123456789", 0x31C3},
                 {"abc", 0x9DD6},
                 {"", 0x0000},
                 {QByteArray("\x01\x61\x62\x63\xE1\x00\x00", 7), 0xAA89}};
    for (const auto &c : cases) {
        EXPECT_EQ(crc16(c.text), c.crc) << c.text.toHex().constData();
        EXPECT_EQ(Crc16Xmodem::bitwise(c.text), c.crc) << c.text.toHex().constData();
    }
}

TEST(Checksum, TableAgreesWithBitwiseForEveryByteAndIncrementalFeeding)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray one(1, char(byte));
        ASSERT_EQ(crc16(one), Crc16Xmodem::bitwise(one)) << byte;
        all.append(char(byte));
    }
    Crc16Xmodem pieces;
    // 100 bytes then the remaining 156 must give the same digest as one pass over all 256, so the
    // running state has to carry across update calls.
    pieces.update(QByteArrayView(all).first(100));
    pieces.update(QByteArrayView(all).sliced(100));
    EXPECT_EQ(pieces.digest(), Crc16Xmodem::bitwise(all));
    // crc16Bytes puts the high byte first: 0xAA89 becomes AA then 89.
    EXPECT_EQ(crc16Bytes(0xAA89), QByteArray("\xAA\x89"));
}

TEST(Checksum, Sum8WrapsModulo256)
{
    EXPECT_EQ(sum8("00000-0000"), 0xDD);
    EXPECT_EQ(sum8("2400"), 0xC6);
    // 0xFF + 0x02 = 0x101, and only the low byte 0x01 is kept.
    EXPECT_EQ(sum8(QByteArray("\xFF\x02", 2)), 0x01);
    EXPECT_EQ(sum8(""), 0x00);
}

} // namespace
