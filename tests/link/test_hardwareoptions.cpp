// The port window's hardware options as bytes: each value twice after its
// code, and the acknowledgement the cross gives for it.

#include "link/framecodec.h"
#include "link/hardwareoptions.h"
#include "tests/link/linktestprint.h"

#include <gtest/gtest.h>

namespace {

// One serial serves every case, so the payload prefix is always FF 00 followed by "LD010-0006".
const QString kSerial = QStringLiteral("LD010-0006");

TEST(HardwareOptions, ValuesGoTwiceAfterTheirCodeWithTheirAcknowledgement)
{
    // Negative temperatures go out as two's-complement bytes: −3 is FD and −10 is F6.
    const struct {
        HardwareOption option;
        int value;
        const char *data; // code and the two bytes
        std::uint8_t answer;
    } cases[] = {
        {HardwareOption::Outline, 0, "E0 00 00", 0xAA},
        {HardwareOption::Outline, 1, "E0 01 01", 0xAA},
        {HardwareOption::Temperature, -3, "E1 FD FD", 0xAA},
        {HardwareOption::Temperature, -10, "E1 F6 F6", 0xAA},
        {HardwareOption::Temperature, -1, "E1 FF FF", 0xAA},
        {HardwareOption::Temperature, 0, "E1 00 00", 0xAA},
        {HardwareOption::Temperature, 10, "E1 0A 0A", 0xAA},
        {HardwareOption::DriverStyle, 0, "A3 01 01", 0x01}, // DM13
        {HardwareOption::DriverStyle, 1, "A3 02 02", 0x02}, // 595
        {HardwareOption::Rotation, 0, "AB 00 00", 0x00},
        {HardwareOption::Rotation, 1, "AB 01 01", 0x01},
        {HardwareOption::Rotation, 2, "AB 03 03", 0x03}, // the third choice is the cross's code 3
    };
    for (const auto &c : cases) {
        const QByteArray payload = hardwarePayload(kSerial, c.option, c.value);
        const QString name = hardwareOptionName(c.option) + QLatin1Char(' ') + QString::number(c.value);
        // Payload layout: FF 00, the serial, the option code, then the value byte twice.
        EXPECT_EQ(payload, QByteArray::fromHex("FF00") + "LD010-0006" + QByteArray::fromHex(c.data))
            << name.toStdString();
        EXPECT_EQ(expectedHardwareAnswer(c.option, c.value), c.answer) << name.toStdString();
        // The link computes the same answer from the payload alone.
        EXPECT_EQ(expectedAcknowledgement(payload), c.answer) << name.toStdString();
    }
}

TEST(HardwareOptions, ValuesOutOfRangeGiveNoBytes)
{
    const struct {
        HardwareOption option;
        int below;
        int above;
    } cases[] = {
        {HardwareOption::Outline, -1, 2},
        {HardwareOption::Temperature, -11, 11},
        {HardwareOption::DriverStyle, -1, 2},
        {HardwareOption::Rotation, -1, 3},
    };
    for (const auto &c : cases) {
        for (const int value : {c.below, c.above}) {
            // An out-of-range value gives neither a value byte nor a payload, so nothing can be
            // sent.
            EXPECT_FALSE(hardwareValueByte(c.option, value).has_value()) << value;
            EXPECT_TRUE(hardwarePayload(kSerial, c.option, value).isEmpty()) << value;
        }
        // The range lies one step inside the rejected values, for example −10 to 10 for
        // temperature.
        const HardwareValueRange range = hardwareValueRange(c.option);
        EXPECT_EQ(range.minimum, c.below + 1);
        EXPECT_EQ(range.maximum, c.above - 1);
    }
}

} // namespace
