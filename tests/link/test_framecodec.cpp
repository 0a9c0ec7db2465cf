/*
 * Pins the byte layout of what the link sends and reads. A block frame is a body (address,
 * command, data) followed by its CRC-16, escaped and enclosed in 7E bytes. A command frame is a
 * payload starting FF 00 with the serial, a code and data, wrapped in 55 FF 55 before and FF 28
 * after. Further tests cover the firmware and animation block headers, the acknowledgement
 * expected for a payload, recognising block answers by command, length and leading byte, and
 * reading four version bytes.
 */
#include "link/checksum.h"
#include "link/framecodec.h"
#include "tests/link/linktestprint.h"

#include <gtest/gtest.h>

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the spaces in the expected
// strings are ignored.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

TEST(FrameCodec, WorkedBlockExampleGoesOnTheWireByteForByte)
{
    // The CRC over 01 61 62 63 E1 00 00 is AA89, the value test_checksum also checks.
    EXPECT_EQ(blockFrame("abc", BlockCommand::BeginUpgrade, emptyBlockData()),
              hex("7E 01 61 62 63 E1 00 00 AA 89 7E"));
    EXPECT_EQ(hexText(blockFrame("abc", BlockCommand::BeginUpgrade, emptyBlockData())),
              "7E 01 61 62 63 E1 00 00 AA 89 7E");
}

TEST(FrameCodec, EveryMarkerByteIsEscapedWhereverItOccurs)
{
    const struct {
        std::uint8_t byte;
        const char *sentAs;
    } cases[] = {{0x7D, "7D E1"}, {0x7E, "7D E2"}, {0x55, "7D E3"}, {0xFF, "7D E4"},
                 {0xF0, "7D E5"}, {0xA5, "7D E6"}, {0xA6, "7D E7"}};
    for (const auto &c : cases) {
        // Each marker appears twice between plain bytes, so it must be escaped at every position,
        // and unescaping must restore the body.
        const QByteArray body = QByteArray("\x10", 1) + char(c.byte) + char(c.byte) + '\x20';
        const QByteArray pair = hex(c.sentAs);
        EXPECT_EQ(escapeBlockBody(body), QByteArray("\x10", 1) + pair + pair + '\x20') << c.sentAs;
        EXPECT_EQ(unescapeBlockBody(escapeBlockBody(body)), body) << c.sentAs;
    }
    // Bytes next to each marker value pass through unchanged.
    const QByteArray plain = hex("01 02 7C 7F 54 56 A4 A7 EF F1 FE");
    EXPECT_EQ(escapeBlockBody(plain), plain);
}

TEST(FrameCodec, MarkersInsideTheCrcAreEscapedToo)
{
    // Find data whose CRC carries a marker byte, then check the whole frame.
    for (int value = 0; value < 0x10000; ++value) {
        // Tries every two-byte data value until the CRC's high byte is 7E or its low byte is F0.
        const QByteArray data = QByteArray(1, char(value >> 8)) + char(value & 0xFF);
        const QByteArray body = blockBody("LD010-0006", BlockCommand::FirmwareBlock, data);
        const std::uint16_t crc = crc16(body);
        if ((crc >> 8) != 0x7E && (crc & 0xFF) != 0xF0)
            continue;
        const QByteArray frame = blockFrame("LD010-0006", BlockCommand::FirmwareBlock, data);
        // Drops the opening and closing 7E. 7D is not in the list below because every escape
        // begins with it.
        const QByteArrayView inner = QByteArrayView(frame).sliced(1, frame.size() - 2);
        for (const char marker : {'\x7E', '\x55', '\xFF', '\xF0', '\xA5', '\xA6'})
            EXPECT_FALSE(inner.contains(marker)) << hexText(frame).toStdString();
        // Unescaping gives the body followed by the CRC, high byte first.
        EXPECT_EQ(unescapeBlockBody(inner), body + crc16Bytes(crc));
        return;
    }
    // Reached only if none of the 65536 data values gives such a CRC.
    FAIL() << "no CRC with a marker byte found";
}

TEST(FrameCodec, UnescapingRejectsUnknownAndTruncatedEscapes)
{
    // E2 stands for 7E and E7 for A6. E0 and E8 are outside the escape codes, and a 7D at the end
    // has no code byte, so each of them gives no result.
    EXPECT_EQ(unescapeBlockBody(hex("01 7D E2 7D E7")), hex("01 7E A6"));
    EXPECT_FALSE(unescapeBlockBody(hex("01 7D E8")).has_value());
    EXPECT_FALSE(unescapeBlockBody(hex("01 7D E0")).has_value());
    EXPECT_FALSE(unescapeBlockBody(hex("01 7D")).has_value());
}

TEST(FrameCodec, CommandFramesCarryPreambleMarkerAddressCodeDataTrailer)
{
    // The data ends in DD, which is sum8 of "00000-0000" as test_checksum shows, and the caller
    // supplies it.
    const QByteArray payload = commandPayload("LD010-0006", CommandCode::SyncGroup, "00000-0000\xDD");
    // wrapCommand adds 55 FF 55 before a payload that itself starts FF 00, and FF 28 after it.
    EXPECT_EQ(hexText(wrapCommand(payload)), "55 FF 55 FF 00 4C 44 30 31 30 2D 30 30 30 36 A0 "
                                             "30 30 30 30 30 2D 30 30 30 30 DD FF 28");
    // One byte per character: its low 8 bits, no code-page conversion.
    EXPECT_EQ(wireBytes(QString(QChar(0x1234)) + QChar(0xE9)), hex("34 E9"));
}

TEST(FrameCodec, ConfigurationFramesAreCompleteAsWritten)
{
    // In the frame, 12 follows the four values and equals their sum: 1 + 3 + 2 + 12 = 18 = 0x12.
    const ConfigurationValues values{1, 3, 2, 12};
    EXPECT_EQ(hexText(configurationWriteFrame("LD010-0006", values)),
              "55 FF 55 FF 00 4C 44 30 31 30 2D 30 30 30 36 A8 01 03 02 0C 12 FF 28");
    // The read-back request carries code A9 and no data.
    EXPECT_EQ(hexText(configurationReadBackFrame("LD010-0006")),
              "55 FF 55 FF 00 4C 44 30 31 30 2D 30 30 30 36 A9 FF 28");
    EXPECT_EQ(ConfigurationValues().bytes(), hex("00 01 02 06"));
}

// The acknowledgement is derived from the payload alone. A bare "A3 01" without the FF 00 and
// serial layout gets AA, even though A3 is the driver style code in test_hardwareoptions.
TEST(FrameCodec, ExpectedAcknowledgementOfAPayload)
{
    const struct {
        QByteArray payload;
        std::uint8_t acknowledgement;
    } cases[] = {
        {commandPayload("LD010-0006", CommandCode::DriverStyle, hex("02 02")), 0x02},
        {commandPayload("LD010-0006", CommandCode::Rotation, hex("03 03")), 0x03},
        {commandPayload("LD010-0006", CommandCode::TemperatureCorrection, hex("FD FD")), 0xAA},
        {commandPayload("LD010-0006", CommandCode::Clock,
                        "\x09"
                        "026030170705"),
         0xAA},
        {hex("A3 01"), 0xAA},
    };
    for (const auto &c : cases)
        EXPECT_EQ(expectedAcknowledgement(c.payload), c.acknowledgement) << hexText(c.payload).toStdString();
}

TEST(FrameCodec, FirmwareBlocksOf1020BytesWithAShortLastBlock)
{
    // A byte pattern of i × 7 makes a wrong offset show up as wrong data.
    QByteArray file(2041, '\0');
    for (int i = 0; i < file.size(); ++i)
        file[i] = char(i * 7);
    // Blocks hold 1020 bytes: 2040 fills two exactly, 2041 needs a third, and an empty file has
    // none.
    EXPECT_EQ(firmwareBlockCount(2040), 2);
    EXPECT_EQ(firmwareBlockCount(2041), 3);
    EXPECT_EQ(firmwareBlockCount(0), 0);

    // Block 1 of the 2040-byte prefix is a full block.
    const QByteArray second = firmwareBlockData(file.first(2040), 1);
    EXPECT_EQ(second.first(6), hex("04 00 00 00 03 FC")); // 1024, offset 1020
    EXPECT_EQ(second.sliced(6), file.sliced(1020, 1020));

    const QByteArray third = firmwareBlockData(file, 2);
    // The last block holds 1 byte, so its first field is 1 + 4 = 5 (00 05), and its offset is 2040
    // = 0x07F8.
    EXPECT_EQ(third, hex("00 05 00 00 07 F8") + file.sliced(2040));
}

TEST(FrameCodec, AnimationBlocksCarryTheirHeader)
{
    const QByteArray file(1000, 'x');
    const AnimationBlockHeader header{130, 3, 126};
    // 1000 bytes need two blocks.
    EXPECT_EQ(animationBlockCount(file.size()), 2);
    const QByteArray last = animationBlockData(header, file, 1);
    // n + 18, animation 130, constant, frame 3, mirror 126, file size 1000, offset 980.
    EXPECT_EQ(hexText(last.first(20)), "00 26 00 82 13 12 06 8D 00 03 00 7E 00 00 03 E8 00 00 03 D4");
    EXPECT_EQ(last.sliced(20), file.sliced(980));
}

TEST(FrameCodec, BlockAnswersAndVersionValues)
{
    // Builds a 7E, 14 zero bytes and the tail, cut or padded to length. A 19-byte version answer
    // therefore loses the fourth version byte.
    const auto answer = [](int length, const char *tail) {
        QByteArray bytes = hex("7E") + QByteArray(14, '\0') + hex(tail);
        bytes.resize(length, '\0');
        return bytes;
    };
    // An answer counts only with the leading 7E and the length its command expects. The first
    // three version bytes read as their hex digits (19 08 26 gives 190826), and the fourth as a
    // decimal number after the point (0C gives 12). The 0A case makes the version unreadable, and
    // all FF means no version.
    const struct {
        BlockCommand command;
        QByteArray bytes;
        BlockAnswerKind kind;
        const char *text;
        double value;
    } cases[] = {
        {BlockCommand::BeginUpgrade, answer(19, "00"), BlockAnswerKind::Accepted, "", 0},
        {BlockCommand::FirmwareBlock, answer(19, "01"), BlockAnswerKind::Refused, "", 0},
        {BlockCommand::EndUpgrade, hex("7F") + answer(19, "00").sliced(1), BlockAnswerKind::NotAnAnswer, "",
         0},
        {BlockCommand::AnimationBlock, answer(18, "00"), BlockAnswerKind::NotAnAnswer, "", 0},
        {BlockCommand::VersionQuery, answer(20, "19 08 26 00"), BlockAnswerKind::Accepted, "190826.0",
         190826.0},
        {BlockCommand::VersionQuery, answer(20, "19 04 14 05"), BlockAnswerKind::Accepted, "190414.5",
         190414.5},
        {BlockCommand::VersionQuery, answer(20, "19 04 14 0C"), BlockAnswerKind::Accepted, "190414.12",
         190414.12},
        {BlockCommand::VersionQuery, answer(20, "FF FF FF FF"), BlockAnswerKind::NoVersion, "", 0},
        {BlockCommand::VersionQuery, answer(20, "19 0A 14 05"), BlockAnswerKind::UnreadableVersion, "", 0},
        {BlockCommand::VersionQuery, answer(19, "19 08 26"), BlockAnswerKind::NotAnAnswer, "", 0},
    };
    for (const auto &c : cases) {
        const BlockAnswer result = recogniseBlockAnswer(c.command, c.bytes);
        EXPECT_EQ(result.kind, c.kind) << hexText(c.bytes).toStdString();
        EXPECT_EQ(result.version.text, c.text) << hexText(c.bytes).toStdString();
        EXPECT_DOUBLE_EQ(result.version.value, c.value) << hexText(c.bytes).toStdString();
    }
}

TEST(FrameCodec, FirmwareFileVersionReadsLikeTheAnswer)
{
    // A firmware file holds its version at offset 4, the same place firmwareImage in
    // packagebuilder.h writes it.
    const QByteArray file = hex("00 00 00 00 21 03 15 02 AA BB");
    const VersionResult version = readVersionBytes(file.sliced(4, 4));
    EXPECT_EQ(version.reading, VersionReading::Read);
    EXPECT_EQ(version.version.text, "210315.2");
}

} // namespace
