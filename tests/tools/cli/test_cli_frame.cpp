// veltrano-cli frame: frames printed as they go on the wire, with the
// schedule texts built from the home folder's settings.

#include "link/checksum.h"
#include "tests/support/clirun.h"
#include "tests/support/testsupport.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the bytes the frame command prints, one frame per line as spaced capital hex, and how it
// fails: status 1 with a plain message when settings or a clock cannot be encoded, status 2 with a
// usage error for bad options. Each run goes through frame(), which gives the command a fresh
// temporary home folder. It writes a vividivu.ini there only when settings are given, so every
// case sees only the keys it names. scheduleFrame() builds the expected schedule frame without the
// tool, so whole frames are compared, header and checksum included.
CliRun frame(const QStringList &arguments, const QByteArray &settings = {})
{
    // The folder lives until frame() returns, after runCli has handed back its result, and
    // QTemporaryDir removes it then.
    QTemporaryDir home;
    // An empty array leaves the home folder without vividivu.ini, so the command falls back to its
    // defaults; that is how switch-off gets its 2400 text.
    if (!settings.isEmpty())
        testsupport::writeBytes(home.filePath("vividivu.ini"), settings);
    return runCli(QStringList{"frame"} + arguments, home.path());
}

// The command frame of a schedule text, as the cross must receive it.
QString scheduleFrame(const char *code, const QByteArray &text)
{
    // Header bytes, the serial as text, the one command byte from the hex in `code`, the schedule
    // text, then one checksum byte over the text alone, and the FF 28 tail; char() narrows sum8's
    // result to a single byte.
    const QByteArray frame = QByteArray::fromHex("55FF55FF00") + "LD010-0006" + QByteArray::fromHex(code) +
                             text + char(sum8(text)) + QByteArray::fromHex("FF28");
    // toHex(' ') puts one space between bytes, toUpper gives the capital digits the tool prints,
    // and the newline ends the line as the tool's output does.
    return QString::fromLatin1(frame.toHex(' ').toUpper()) + '\n';
}

// The serial that scheduleFrame puts after the header, so its ten bytes sit in every expected
// frame of this file that uses it.
const QStringList kSerial = {"--serial", "LD010-0006"};

// Options alone, with no settings file: clock, brightness and config-read frames use the 55 FF 55
// FF 00 header and FF 28 tail, while block prints a frame between 7E bytes.
TEST(CliFrame, SettingFramesFromOptions)
{
    const struct {
        QStringList arguments;
        QString out;
    } cases[] = {
        {QStringList{"clock", "--at", "2026-03-01T07:05:09"} + kSerial,
         "55 FF 55 FF 00 4C 44 30 31 30 2D 30 30 30 36 DA 09 30 32 36 30 33 30 31 37 30 37 30 35 "
         "FF 28\n"},
        // Without seconds, as every command takes --at: 0 s.
        {QStringList{"clock", "--at", "2099-12-31T23:59"} + kSerial,
         "55 FF 55 FF 00 4C 44 30 31 30 2D 30 30 30 36 DA 00 30 39 39 31 32 33 31 34 32 33 35 39 "
         "FF 28\n"},
        {QStringList{"brightness", "--program", "normal", "--level", "high"} + kSerial,
         "55 FF 55 FF 00 4C 44 30 31 30 2D 30 30 30 36 DC 33 FF 27 FF 28\n"},
        {QStringList{"config-read"} + kSerial, "55 FF 55 FF 00 4C 44 30 31 30 2D 30 30 30 36 A9 FF 28\n"},
        // CRC 0x7ED3 (computed independently): its high byte goes escaped.
        {QStringList{"block", "--command", "E3", "--serial", "LD010-0004"},
         "7E 01 4C 44 30 31 30 2D 30 30 30 34 E3 00 00 7D E2 D3 7E\n"},
    };
    // Each case runs in its own home folder, so no case sees another's files.
    for (const auto &c : cases) {
        const CliRun run = frame(c.arguments);
        // The error text is streamed only when the status is wrong, to show why the tool refused.
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), c.out.toStdString());
    }
}

// The schedule commands read their texts from the [time] keys; keys left out fall back to
// defaults, such as 0900 to 1700 for both periods of a normal day.
TEST(CliFrame, ScheduleTextsComeFromTheSettings)
{
    // One normal day: two periods of start and end, HHMM each, with the defaults 0900-1700 twice.
    const QByteArray plainDay = "0900170009001700";
    // No settings file at all: switch-off sends 2400.
    EXPECT_EQ(frame(QStringList{"switch-off"} + kSerial).out, scheduleFrame("A5", "2400"));
    // NormalCheck=1 with 9 hours and 30 minutes gives 0930 for switch-on.
    EXPECT_EQ(frame(QStringList{"switch-on"} + kSerial,
                    "[time]\nNormalCheck=1\nNormalStartth=9\nNormalStarttm=30\n")
                  .out,
              scheduleFrame("A6", "0930"));
    // Seven days of 16 characters: non-stop1=1 makes day 1 00002359 23590000, starth2.2=8 moves
    // day 2's second start to 0800, days 3 to 6 keep the defaults, and endm7.1=45 makes day 7's
    // first end 1745.
    EXPECT_EQ(frame(QStringList{"hours", "--program", "normal"} + kSerial,
                    "[time]\nnon-stop1=1\nstarth2.2=8\nendm7.1=45\n")
                  .out,
              scheduleFrame("DB", QByteArray("00002359") + "23590000" + "0900170008001700" +
                                      plainDay.repeated(4) + "0900174509001700"));

    // The 2013 date and the entries without a date of their own come out as the day the test runs,
    // so the expectation is built from the current date.
    const QByteArray today = QDate::currentDate().toString("yyyyMMdd").toLatin1();
    // Each dd-MM-yyyy date with its hour and minute keys becomes yyyyMMddHHmm: 01-06-2099 with 08
    // and 30 gives 209906010830. The 2013 date keeps its 0715 but takes today's date; the fourth
    // entry also shows 0715, and the fifth and sixth show 0000.
    EXPECT_EQ(frame(QStringList{"hours", "--program", "special"} + kSerial,
                    "[time]\nSpecialTimeYear1=01-06-2099\nSpecialTime1=08\nSpecialTime2=30\n"
                    "SpecialTimeYear2=02-06-2099\nSpecialTime3=18\nSpecialTime4=00\n"
                    "SpecialTimeYear3=01-01-2013\nSpecialTime5=07\nSpecialTime6=15\n"
                    "SpecialTimeYear4=03-06-2099\nSpecialTimeCheck2=1\n")
                  .out,
              scheduleFrame("DD", QByteArray("209906010830") + "209906021800" + today + "0715" + today +
                                      "0715" + today + "0000" + today + "0000"));
}

// Status 1 marks settings or values that cannot be encoded, with a message naming the command;
// status 2 marks bad options, with usageError's text.
TEST(CliFrame, UnreadableSettingsAndBadOptionsAreRefused)
{
    // 31-02-2099 is no calendar date, so the hours text cannot be built and the message gives the
    // expected dd-MM-yyyy form.
    const CliRun badDate = frame(QStringList{"hours", "--program", "special"} + kSerial,
                                 "[time]\nSpecialTimeYear2=31-02-2099\n");
    EXPECT_EQ(badDate.status, 1);
    EXPECT_EQ(badDate.err, "veltrano-cli frame hours: dd-MM-yyyy\n");

    // A year the cross cannot keep: its frame would be short.
    const CliRun oldClock = frame(QStringList{"clock", "--at", "0999-12-31T23:59"} + kSerial);
    EXPECT_EQ(oldClock.status, 1);
    EXPECT_EQ(oldClock.err, "veltrano-cli frame clock: the clock reads 0999-12-31 23:59:00; a cross keeps the "
                            "years 2000 to 2099 only\n");
    // A refused frame prints nothing on standard output.
    EXPECT_TRUE(oldClock.out.isEmpty());

    // Each reason is wrapped by usageError with "frame" and the command name: 300 is over 255,
    // LD010-006 has nine characters, a space stands where T belongs, and switch-on takes no
    // --program.
    const struct {
        QStringList arguments;
        QString reason;
    } cases[] = {
        {{"config", "--values", "0,1,2,300", "--serial", "LD010-0006"},
         "--values must be four numbers 0..255 separated by commas"},
        {{"sync", "--serial", "LD010-006"}, "--serial must be a 10-character serial number such as LD010-0006"},
        {{"clock", "--serial", "LD010-0006"}, "--at is needed"},
        {{"clock", "--at", "2026-03-01 07:05", "--serial", "LD010-0006"},
         "--at must be a local time YYYY-MM-DDTHH:MM[:SS]"},
        {{"sync", "--id", "LD010 0006", "--serial", "LD010-0006"},
         "--id must be 10 printable ASCII characters without a space"},
        {{"switch-on", "--program", "normal", "--serial", "LD010-0006"}, "unknown option --program"},
    };
    for (const auto &c : cases) {
        const CliRun run = frame(c.arguments);
        // arguments[0] is the command, which usageError names after "frame".
        EXPECT_EQ(run.status, 2) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.err.toStdString(), usageError("frame " + c.arguments[0], c.reason).toStdString());
    }
}

// The port window commands put the value twice after the command byte. A negative temperature is
// one byte in two's complement, -3 as FD and -10 as F6. Driver and rotation go out one higher than
// given: 0 as 01, 1 as 02 and 2 as 03.
TEST(CliFrame, PortWindowOptionsCarryTheirValueTwice)
{
    // Header and serial shared by every case; only the command byte and the value differ.
    const QString address = "55 FF 55 FF 00 4C 44 30 31 30 2D 30 30 30 36 ";
    // Both --value -3 and --value=-10 are tested, so a negative value is read both as the next
    // argument and joined with =.
    const struct {
        QStringList arguments;
        QString data;
    } cases[] = {
        {{"outline", "--value", "1"}, "E0 01 01"},    {{"temperature", "--value", "-3"}, "E1 FD FD"},
        {{"temperature", "--value=-10"}, "E1 F6 F6"}, {{"driver", "--value", "1"}, "A3 02 02"},
        {{"driver", "--value", "0"}, "A3 01 01"},     {{"rotation", "--value", "2"}, "AB 03 03"},
    };
    for (const auto &c : cases) {
        const CliRun run = frame(c.arguments + kSerial);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, address + c.data + " FF 28\n") << c.arguments.join(' ').toStdString();
    }
}

// Out-of-range, non-numeric and missing values, and --value on a command that takes none, all end
// with status 2.
TEST(CliFrame, PortWindowValuesOutOfRangeExitTwo)
{
    const struct {
        QStringList arguments;
        const char *err;
    } cases[] = {
        {{"outline", "--value", "2"}, "--value of outline must be 0 or 1"},
        {{"temperature", "--value", "11"}, "--value of temperature must be -10..10"},
        {{"temperature", "--value", "-11"}, "--value of temperature must be -10..10"},
        {{"driver", "--value", "DM13"}, "--value of driver must be 0 (DM13) or 1 (595)"},
        {{"rotation", "--value", "3"}, "--value of rotation must be 0, 1 or 2"},
        {{"rotation"}, "--value is needed"},
        {{"clock", "--value", "1", "--at", "2026-03-01T07:05:09"}, "unknown option --value"},
    };
    for (const auto &c : cases) {
        const CliRun frameRun = frame(c.arguments + kSerial);
        EXPECT_EQ(frameRun.status, 2) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(frameRun.err, usageError("frame " + c.arguments[0], c.err));
    }
    // send refuses the same before any port is opened.
    QTemporaryDir home;
    const CliRun send =
        runCli({"send", "rotation", "--value", "3", "--port", "/dev/veltrano-none", "--serial", "LD010-0006"},
               home.path());
    // A failed port would give a different message; this usage error shows the value check comes
    // first.
    EXPECT_EQ(send.status, 2);
    EXPECT_EQ(send.err, usageError("send rotation", "--value of rotation must be 0, 1 or 2"));
}

} // namespace
