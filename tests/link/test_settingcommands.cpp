/*
 * Checks the setting commands sent to crosses over a serial link. It starts with the pure builders
 * of the clock, sync, brightness, schedule and service payloads, then drives SettingCommands
 * against a fake port on a fake clock. Each fixture test arms the fake port with replies keyed on
 * bytes it must see written, calls one command, and compares the bytes written, the device
 * openings and their times, and the steps the reporter recorded. Input a command refuses must be
 * rejected before any device is opened. Commands sent to every cross of a SendDatabase record
 * carry on past a cross that fails.
 */
#include "link/checksum.h"
#include "link/portdiscovery.h"
#include "link/senddatabase.h"
#include "link/seriallink.h"
#include "link/settingcommands.h"
#include "tests/link/fakeserial.h"
#include "tests/link/linktestprint.h"

#include <gtest/gtest.h>

namespace {

// Parses space-separated hex pairs into bytes; QByteArray::fromHex skips characters that are not
// hex digits, so the spaces in the literals do no harm.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Bytes the fake ports wait for before replying in most tests; schedule frames are also followed
// on the wire by a separate copy of these bytes, as the hours test shows.
const QByteArray kTrailer = hex("FF 28");

TEST(SettingFrames, ClockDataFromTheLocalTime)
{
    // Each case pairs a local time with 13 expected bytes: one byte whose two hex digits are the
    // seconds' decimal digits (9 s gives 0x09, 59 s gives 0x59), then the year's last three
    // digits, month, day, the weekday as one digit with Monday 1 and Sunday 7 (2026-03-01 is a
    // Sunday, hence "7"), hour and minute.
    const struct {
        QDateTime at;
        QByteArray data;
    } cases[] = {
        {{QDate(2026, 3, 1), QTime(7, 5, 9)},
         QByteArray("\x09") + "026"
                              "03"
                              "01"
                              "7"
                              "07"
                              "05"},
        {{QDate(2026, 3, 2), QTime(23, 59, 59)},
         QByteArray("\x59") + "026"
                              "03"
                              "02"
                              "1"
                              "23"
                              "59"},
        {{QDate(1999, 12, 31), QTime(0, 0, 37)},
         QByteArray("\x37") + "999"
                              "12"
                              "31"
                              "5"
                              "00"
                              "00"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(clockData(c.at), c.data) << c.at.toString(Qt::ISODate).toStdString();
        // 1 + 3 + 2 + 2 + 1 + 2 + 2 bytes; the length holds for 1999 too, because the year is cut
        // to "999".
        EXPECT_EQ(clockData(c.at).size(), 13);
    }
    // The third byte from the end is a digit, so the clock expects 0xAA.
    EXPECT_EQ(expectedAcknowledgement(clockPayload("LD010-0006", cases[0].at)), 0xAA);
}

TEST(SettingFrames, PayloadsOfSyncBrightnessAndSchedules)
{
    // The sync payload is FF 00, the serial's bytes, A0, the ten bytes of
    // unsynchronisedIdentifier() and DD.
    EXPECT_EQ(hexText(syncGroupPayload("LD010-0006", unsynchronisedIdentifier())),
              "FF 00 4C 44 30 31 30 2D 30 30 30 36 A0 30 30 30 30 30 2D 30 30 30 30 DD");
    // A normal program's brightness tail is four bytes starting DC and ending FF 27, while a
    // special program's is two bytes starting DE; the second byte varies with the level.
    EXPECT_EQ(brightnessTail(ProgramKind::Normal, BrightnessLevel::High), hex("DC 33 FF 27"));
    EXPECT_EQ(brightnessTail(ProgramKind::Normal, BrightnessLevel::Automatic), hex("DC 30 FF 27"));
    EXPECT_EQ(brightnessTail(ProgramKind::Special, BrightnessLevel::Normal), hex("DE 32"));
    // brightnessPayload puts the tail, as given, after FF 00 and the serial.
    EXPECT_EQ(brightnessPayload("LD010-0006", hex("DE 32")), hex("FF 00") + "LD010-0006" + hex("DE 32"));
    // switchTimeUnused() gives the text "2400", framed between A5 and C6 for a switch-off.
    EXPECT_EQ(schedulePayload("LD010-0006", ScheduleCommand::SwitchOff, switchTimeUnused()),
              hex("FF 00") + "LD010-0006" + hex("A5") + "2400" + hex("C6"));
    EXPECT_EQ(serviceSequence().size(), 7);
}

// Members are built in declaration order, so the clock exists before the port, and the port,
// selection and reporter exist before the link and commands they are given. All of them share one
// FakeClock, so every time the port records is on that clock.
class SettingCommandsTest : public ::testing::Test
{
protected:
    FakeClock clock;
    FakePort port{clock};
    PortSelection ports = PortSelection::fixedDevice(QStringLiteral("/dev/ttyUSB0"));
    RecordingReporter reporter;
    SerialLink link{port, clock, ports, reporter};
    SettingCommands commands{link, ports, clock, reporter};

    // A record for two crosses whose fields pass the commands' checks: 112 zero digits of normal
    // hours, 4-digit switch times, and a brightness tail that is sent as it stands.
    SendDatabase twoCrosses() const
    {
        SendDatabase record;
        record.Count = 2;
        record.Number[0] = QStringLiteral("LD010-0006");
        record.Number[1] = QStringLiteral("LD010-0007");
        record.Brightness = hex("DC 31 FF 27");
        record.Timeness = QByteArray(112, '0');
        record.TimeStop = "2400";
        record.TimeStart = "2400";
        return record;
    }
};

TEST_F(SettingCommandsTest, ClockIsBuiltAtSendingTimeAndAcknowledgedBy0xAA)
{
    // Set before the call because the expected frame is built from clock.local, so the command
    // must read the clock at sending time.
    clock.local = QDateTime(QDate(2026, 3, 2), QTime(23, 59, 59));
    // The fake port replies AA 50 ms after kTrailer is written, the acknowledgement a clock frame
    // with a digit third from the end expects.
    port.answerAfter(kTrailer, hex("AA"), 50ms);
    EXPECT_TRUE(commands.sendClock("LD010-0006").ok());
    EXPECT_EQ(port.written(), wrapCommand(clockPayload("LD010-0006", clock.local)));
    EXPECT_EQ(reporter.steps,
              (std::vector<RecordingReporter::Step>{{"clock LD010-0006", LinkOutcome::Done}}));
}

TEST_F(SettingCommandsTest, ClockOutsideTheYearsACrossKeepsIsRefusedBeforeThePortIsOpened)
{
    // Accepted years are 2000 to 2099 inclusive: both ends pass, 1999-12-31 23:59:59 fails by one
    // second, and a default QDateTime, which is invalid, is refused too.
    const struct {
        QDateTime local;
        LinkOutcome outcome;
    } cases[] = {
        {{QDate(999, 12, 31), QTime(12, 0)}, LinkOutcome::NotSendable},
        {{QDate(1999, 12, 31), QTime(23, 59, 59)}, LinkOutcome::NotSendable},
        {{QDate(2100, 1, 1), QTime(0, 0)}, LinkOutcome::NotSendable},
        {{}, LinkOutcome::NotSendable},
        {{QDate(2000, 1, 1), QTime(0, 0)}, LinkOutcome::Done},
        {{QDate(2099, 12, 31), QTime(23, 59, 59)}, LinkOutcome::Done},
    };
    // Armed once for every case; only the Done cases open the port and use it.
    port.answerAfter(kTrailer, hex("AA"), 10ms);
    for (const auto &c : cases) {
        clock.local = c.local;
        const int opened = int(port.openedDevices.size());
        const LinkResult result = commands.sendClock("LD010-0006");
        EXPECT_EQ(outcomeOf(result), c.outcome) << c.local.toString(Qt::ISODate).toStdString();
        // Whether the count of opened devices grew must match success, which shows each refusal
        // happens before a device is opened.
        EXPECT_EQ(port.openedDevices.size() > opened, c.outcome == LinkOutcome::Done);
    }
    clock.local = cases[1].local;
    EXPECT_EQ(commands.sendClock("LD010-0006").error().detail,
              "the clock reads 1999-12-31 23:59:59; a cross keeps the years 2000 to 2099 only");
}

TEST_F(SettingCommandsTest, ScheduleTextThatIsNotTheDigitsOfItsCommandIsRefusedBeforeThePortIsOpened)
{
    // Normal hours need 112 digits and special hours 72, the lengths the hours test sends. So 112
    // bytes ending in letters, 113 digits and 71 digits all fail. A 4-byte switch text holding the
    // trailer bytes, an empty text and a million digits fail as well.
    const struct {
        ScheduleCommand command;
        QByteArray text;
    } cases[] = {
        {ScheduleCommand::NormalHours, QByteArray(110, '0') + "ab"},
        {ScheduleCommand::NormalHours, QByteArray(113, '0')},
        {ScheduleCommand::SpecialHours, QByteArray(71, '0')},
        {ScheduleCommand::SwitchOff, QByteArray("24\xFF\x28")},
        {ScheduleCommand::SwitchOn, QByteArray()},
        {ScheduleCommand::SwitchOn, QByteArray(1000000, '1')},
    };
    for (const auto &c : cases) {
        const LinkResult result = commands.sendSchedule("LD010-0006", c.command, c.text);
        // Only the first 20 bytes, in hex, label a failing case, which keeps the million-byte case
        // readable.
        EXPECT_EQ(outcomeOf(result), LinkOutcome::NotSendable) << c.text.left(20).toHex().constData();
    }
    EXPECT_TRUE(port.openedDevices.isEmpty());
    EXPECT_EQ(commands.sendSchedule("LD010-0006", ScheduleCommand::SwitchOff, "24").error().detail,
              "the switch-off text must be 4 digits");
    // A refused command is still reported, as a step named after the command and the serial.
    EXPECT_EQ(reporter.steps.back(),
              (RecordingReporter::Step{"switch-off LD010-0006", LinkOutcome::NotSendable}));
}

TEST_F(SettingCommandsTest, RecordCommandsReachEveryCrossAndAFailureDoesNotStopTheNext)
{
    const SendDatabase record = twoCrosses();
    // The first cross stays silent; the second answers.
    port.answerAfter(wrapCommand(syncGroupPayload("LD010-0007", "LD010-0006")), hex("AA"), 10ms);
    // One silent cross makes the all-cross result false, yet the second cross is still sent.
    EXPECT_FALSE(commands.sendSyncGroupToAll(record, "LD010-0006"));
    // Both frames go out in record order, the silent cross's frame first.
    EXPECT_EQ(port.written(), wrapCommand(syncGroupPayload("LD010-0006", "LD010-0006")) +
                                  wrapCommand(syncGroupPayload("LD010-0007", "LD010-0006")));
    EXPECT_EQ(reporter.steps,
              (std::vector<RecordingReporter::Step>{{"sync LD010-0006", LinkOutcome::NoAnswer},
                                                    {"sync LD010-0007", LinkOutcome::Done}}));
}

TEST_F(SettingCommandsTest, BrightnessTextOfTheRecordGoesUnchanged)
{
    port.answerAfter(kTrailer, hex("AA"), 10ms);
    // The record's Brightness bytes DC 31 FF 27 become each cross's tail unchanged, so the two
    // frames differ only in the serial.
    EXPECT_TRUE(commands.sendBrightnessToAll(twoCrosses()));
    EXPECT_EQ(port.written(), wrapCommand(brightnessPayload("LD010-0006", hex("DC 31 FF 27"))) +
                                  wrapCommand(brightnessPayload("LD010-0007", hex("DC 31 FF 27"))));
}

TEST_F(SettingCommandsTest, NormalHoursAreFollowedBySwitchOffAndSwitchOnSpecialHoursAreNot)
{
    SendDatabase record = twoCrosses();
    // Count limits the loop to the first serial, though Number still holds two.
    record.Count = 1;
    const QByteArray hours = schedulePayload("LD010-0006", ScheduleCommand::NormalHours, record.Timeness);
    const QByteArray off = schedulePayload("LD010-0006", ScheduleCommand::SwitchOff, "2400");
    const QByteArray on = schedulePayload("LD010-0006", ScheduleCommand::SwitchOn, "2400");
    // The hours frame is acknowledged by one byte, sum8 of the schedule text, while switch-off and
    // switch-on are acknowledged by C6.
    port.answerAfter(hours + kTrailer, QByteArray(1, char(sum8(record.Timeness))), 10ms);
    port.answerAfter(off + kTrailer, hex("C6"), 10ms);
    port.answerAfter(on + kTrailer, hex("C6"), 10ms);
    EXPECT_TRUE(commands.sendHoursToAll(record, ProgramKind::Normal));
    // With normal hours, each schedule frame is followed by an extra kTrailer, and switch-off then
    // switch-on follow the hours, using the record's "2400" times.
    EXPECT_EQ(port.written(),
              wrapCommand(hours) + kTrailer + wrapCommand(off) + kTrailer + wrapCommand(on) + kTrailer);

    // A fresh port, link and commands, so written() holds the special run alone; 72 digits replace
    // the 112 of normal hours, and no switch frames follow.
    FakePort special(clock);
    SerialLink specialLink(special, clock, ports, reporter);
    SettingCommands specialCommands(specialLink, ports, clock, reporter);
    record.Timeness = QByteArray(72, '1');
    const QByteArray periods = schedulePayload("LD010-0006", ScheduleCommand::SpecialHours, record.Timeness);
    special.answerAfter(periods + kTrailer, QByteArray(1, char(sum8(record.Timeness))), 10ms);
    EXPECT_TRUE(specialCommands.sendHoursToAll(record, ProgramKind::Special));
    EXPECT_EQ(special.written(), wrapCommand(periods) + kTrailer);
}

TEST_F(SettingCommandsTest, ConfigurationIsWrittenThenReadBackAfter100ms)
{
    // The reply to the read-back frame is values.bytes(), so the cross returns what was written.
    const ConfigurationValues values{1, 2, 2, 12};
    const QByteArray readBack = configurationReadBackFrame("LD010-0006");
    port.answerAfter(readBack, values.bytes(), 200ms);
    EXPECT_TRUE(commands.setConfiguration("LD010-0006", values).ok());
    EXPECT_EQ(port.written(), configurationWriteFrame("LD010-0006", values) + readBack);
    ASSERT_EQ(port.openTimes.size(), 2u);
    // port.writes holds one timed entry per byte, so entry size - 1 of the write frame is the
    // moment its last byte went out.
    const milliseconds writeEnd = port.writes[configurationWriteFrame("LD010-0006", values).size() - 1].at;
    // The second opening, for the read-back, comes 300 ms after that byte, which the test writes
    // as 100 ms plus 200 ms.
    EXPECT_EQ(port.openTimes[1] - writeEnd, 100ms + 200ms);

    FakePort wrong(clock);
    SerialLink wrongLink(wrong, clock, ports, reporter);
    SettingCommands wrongCommands(wrongLink, ports, clock, reporter);
    // A read-back that differs from the values written turns the write into WrongAnswer.
    wrong.answerAfter(readBack, hex("01 02 02 09"), 200ms);
    EXPECT_EQ(outcomeOf(wrongCommands.setConfiguration("LD010-0006", values)), LinkOutcome::WrongAnswer);
}

TEST_F(SettingCommandsTest, ServiceSequenceIsWrittenRawTwelveTimesEachWithItsOwnOpening)
{
    EXPECT_TRUE(commands.sendServiceSequence().ok());
    // The sequence goes raw, with no framing, so written() is exactly serviceSequence() twelve
    // times over.
    EXPECT_EQ(port.written(), serviceSequence().repeated(12));
    EXPECT_EQ(port.openedDevices.size(), 12);
    // Consecutive openings are 200 ms apart on the fake clock; starting at 1 lets each opening be
    // compared with the one before.
    for (size_t i = 1; i < port.openTimes.size(); ++i)
        EXPECT_EQ(port.openTimes[i] - port.openTimes[i - 1], 200ms);
}

TEST_F(SettingCommandsTest, HardwareOptionsWaitForTheirOwnAcknowledgement)
{
    // Each option waits for its own reply: AA for Temperature and Outline, 02 for DriverStyle 1
    // and 03 for Rotation 2. The other bytes tried give WrongAnswer.
    const struct {
        HardwareOption option;
        int value;
        const char *answer;
        LinkOutcome outcome;
    } cases[] = {
        {HardwareOption::Temperature, -3, "AA", LinkOutcome::Done},
        {HardwareOption::Temperature, -3, "FD", LinkOutcome::WrongAnswer}, // not an echo: 0xAA
        {HardwareOption::Outline, 1, "AA", LinkOutcome::Done},
        {HardwareOption::DriverStyle, 1, "02", LinkOutcome::Done},
        {HardwareOption::DriverStyle, 1, "AA", LinkOutcome::WrongAnswer}, // the cross echoes 02
        {HardwareOption::Rotation, 2, "03", LinkOutcome::Done},
        {HardwareOption::Rotation, 2, "02", LinkOutcome::WrongAnswer},
    };
    for (const auto &c : cases) {
        // A fresh port, link and commands per case keep written() and the armed reply to this case
        // alone. The reporter is shared, so its last step belongs to the last case.
        FakePort cross(clock);
        SerialLink crossLink(cross, clock, ports, reporter);
        SettingCommands crossCommands(crossLink, ports, clock, reporter);
        cross.answerAfter(kTrailer, hex(c.answer), 30ms);
        const QString name = hardwareOptionName(c.option) + " answered " + c.answer;
        EXPECT_EQ(outcomeOf(crossCommands.sendHardwareOption("LD010-0006", c.option, c.value)), c.outcome)
            << name.toStdString();
        EXPECT_EQ(cross.written(), wrapCommand(hardwarePayload("LD010-0006", c.option, c.value)))
            << name.toStdString();
    }
    EXPECT_EQ(reporter.steps.back(),
              (RecordingReporter::Step{"rotation LD010-0006", LinkOutcome::WrongAnswer}));
}

TEST_F(SettingCommandsTest, HardwareValueOutOfRangeWritesNothingAndFails)
{
    // Rotation 3 is refused, unlike the value 2 accepted above.
    const LinkResult result = commands.sendHardwareOption("LD010-0006", HardwareOption::Rotation, 3);
    EXPECT_FALSE(result.ok());
    // Nothing is opened or written, yet one step is still reported under the option's name.
    EXPECT_TRUE(port.openedDevices.isEmpty());
    EXPECT_TRUE(port.written().isEmpty());
    ASSERT_EQ(reporter.steps.size(), 1u);
    EXPECT_EQ(reporter.steps[0].name, "rotation LD010-0006");
}

} // namespace
