// veltrano-cli frames program: the bytes of a program file's full send, in
// wire order, each setting line as `frame` prints it, the program transfers
// payload by payload.

#include "tests/support/clirun.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Serials of the two crosses addressed; the first also serves as the --id in the sync frames of
// the wire-order test.
const QString kFirst = QStringLiteral("LD010-0006");
const QString kSecond = QStringLiteral("LD010-0007");
// A fixed send time, passed as --at to both `frames program` and `frame clock`, so the clock
// frames match line for line.
const QString kAt = QStringLiteral("2026-03-01T07:05:09");

// Spaced upper-case hex, the form in which the CLI prints each frame, so a byte string can be
// compared with an output line: "AB" gives "41 42".
QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// A home folder with a demo program file (an animation, the time, the date,
// the temperature, a text and a two-line text).
class CliProgramFrames : public ::testing::Test
{
protected:
    enum class Which { Normal, Special }; // the program file

    // The settings give the animation list 6,9, the language FRANCAIS and a switch-off at 19:30.
    // `program demo` then writes the normal file, and with --special it writes the special one.
    // The empty flag picks Which::Normal because its first character is the terminator. A failed
    // demo run stops the test at once.
    void SetUp() override
    {
        testsupport::writeBytes(home.filePath("vividivu.ini"),
                                "[AnimationList]\nLDList=6,9\n[Language]\nLanguage=FRANCAIS\n"
                                "[time]\nNormalCheck=1\nNormalCloseth=19\nNormalClosetm=30\n");
        for (const char *special : {"", "--special"}) {
            QStringList arguments{"program", "demo", programFile(*special ? Which::Special : Which::Normal),
                                  "--class", "HD"};
            if (*special)
                arguments << special;
            const CliRun demo = runCli(arguments, home.path());
            ASSERT_EQ(demo.status, 0) << demo.err.toStdString();
        }
    }

    QString programFile(Which program) const
    {
        return home.filePath(program == Which::Special ? "special.db" : "normal.db");
    }

    // Every frames run carries the fixed time kAt, and the special file is read with --special;
    // the test's own arguments follow these.
    CliRun frames(const QStringList &arguments, Which program = Which::Normal)
    {
        QStringList all{"frames", "program", programFile(program), "--at", kAt};
        if (program == Which::Special)
            all << "--special";
        return runCli(all + arguments, home.path());
    }

    // What `frame KIND` prints for a cross with the settings as they stand.
    QString settingFrame(const QStringList &arguments)
    {
        const CliRun run = runCli(QStringList{"frame"} + arguments, home.path());
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        // value(0) gives an empty string when nothing is printed, so a failing run makes the
        // comparison fail instead of reading out of range.
        return run.lines().value(0);
    }

    QTemporaryDir home;
};

// The payload lines of one program transfer, from its preamble on.
QStringList transferAt(const QStringList &lines, int preamble)
{
    QStringList transfer;
    for (int i = preamble + 1; i < lines.size() && lines[i] != "FF 28"; ++i)
        transfer.append(lines[i]);
    return transfer;
}

int byteOf(const QString &line, int index)
{
    // A field past the end of the line gives an empty string, which parses as 0.
    return line.split(' ').value(index).toInt(nullptr, 16);
}

TEST_F(CliProgramFrames, AFullSendToTwoCrossesInWireOrder)
{
    const CliRun run = frames({"--serial", kFirst, "--serial", kSecond, "--id", kFirst});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    ASSERT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QStringList lines = run.lines();

    // Both sync frames come first, one per cross, before any per-cross frame.
    QStringList expected = {settingFrame({"sync", "--serial", kFirst, "--id", kFirst}),
                            settingFrame({"sync", "--serial", kSecond, "--id", kFirst})};
    // Index of the next expected output line, just past the two syncs.
    int line = 2;
    for (const QString &serial : {kFirst, kSecond}) {
        // Nine lines per cross: clock, brightness, then hours, switch-off and switch-on each
        // followed by FF 28, then the preamble "55 FF 55".
        expected << settingFrame({"clock", "--serial", serial, "--at", kAt})
                 << settingFrame({"brightness", "--serial", serial, "--program", "normal", "--level", "auto"})
                 << settingFrame({"hours", "--serial", serial, "--program", "normal"}) << "FF 28"
                 << settingFrame({"switch-off", "--serial", serial}) << "FF 28"
                 << settingFrame({"switch-on", "--serial", serial}) << "FF 28"
                 << "55 FF 55";
        // line now points one past the preamble: for the first cross 2 + 9 = 11, with the preamble
        // at 10.
        line += 9;
        // The payloads are taken from the output itself and checked field by field below, not
        // built independently.
        const QStringList transfer = transferAt(lines, line - 1);
        expected << transfer << "FF 28";
        // Skips the payloads and their closing FF 28 to reach the second cross's clock frame.
        line += int(transfer.size()) + 1;

        // Six items, the texts page by page, numbered from 1.
        ASSERT_GE(transfer.size(), 6);
        const QString address = "FF 00 " + hexOf(serial.toLatin1());
        int sequence = 0;
        for (const QString &payload : transfer) {
            EXPECT_TRUE(payload.startsWith(address)) << payload.toStdString();
            EXPECT_TRUE(payload.endsWith("FF 27")) << payload.toStdString();
            // A payload starts a new item unless byte 39 is 0xF5 or above and byte 40 has a
            // non-zero low nibble. Such a payload continues the item before it and keeps its
            // number at byte 12, so the pages of one text share a number.
            const int code = byteOf(payload, 39);
            if (code < 0xF5 || byteOf(payload, 40) % 16 == 0)
                ++sequence;
            EXPECT_EQ(byteOf(payload, 12), sequence) << payload.toStdString();
        }
        EXPECT_EQ(sequence, 6);
        EXPECT_EQ(byteOf(transfer[0], 39), 6); // position 1 of the list, FRANCAIS: unchanged
        EXPECT_EQ(byteOf(transfer[1], 39), 0xF3);
        EXPECT_EQ(byteOf(transfer[2], 39), 0xF2);
        EXPECT_EQ(byteOf(transfer[3], 39), 0xF4);
    }
    // After both crosses comes one closing line, "Startdisplay" in hex.
    expected << hexOf("Startdisplay");
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(lines.at(6).endsWith("A5 31 39 33 30 CD FF 28")) << lines.at(6).toStdString(); // 19:30
}

TEST_F(CliProgramFrames, TheAnimationCodeFollowsTheListTheLanguageAndAnFpCross)
{
    struct Case {
        QStringList arguments;
        int code;
    };
    // Only the first payload after the first preamble is checked, so each case varies just the
    // arguments that pick the animation code.
    const Case cases[] = {
        {{"--serial", kFirst}, 6},
        {{"--serial", kFirst, "--language", "ENGLISH"}, 82},
        {{"--serial", kFirst, "--animations", "17,4", "--language", "NEDERLANDS"}, 89},
        {{"--serial", kFirst, "--serial", "FP010-0001", "--language", "ENGLISH"}, 1},
    };
    for (const Case &c : cases) {
        const CliRun run = frames(c.arguments);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QStringList lines = run.lines();
        // indexOf gives -1 when no preamble is printed, and the assert below stops on that.
        const int preamble = int(lines.indexOf("55 FF 55"));
        ASSERT_GE(preamble, 0);
        EXPECT_EQ(byteOf(lines.at(preamble + 1), 39), c.code) << c.arguments.join(' ').toStdString();
    }
}

TEST_F(CliProgramFrames, TheSpecialProgramHasItsPeriodsAndNoSwitchTimes)
{
    const CliRun run = frames({"--serial", kFirst}, Which::Special);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = run.lines();
    // sync, clock, brightness, the special periods and their FF 28, then the program.
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(byteOf(lines[3], 15), 0xDD);
    EXPECT_EQ(lines[4], "FF 28");
    EXPECT_EQ(lines[5], "55 FF 55");
    // The special program's first payload has 100 at byte 12, where the normal program's first
    // item has 1.
    EXPECT_EQ(byteOf(lines[6], 12), 100);
    EXPECT_EQ(lines.last(), hexOf("Startdisplay"));
}

TEST_F(CliProgramFrames, AMissingTextPictureRefusesTheWholeSendNamingTheFile)
{
    // Texts are rendered for ten models; an FP1 cross is sent pictures of its
    // own that nothing makes.
    const CliRun run = frames({"--serial", kFirst, "--serial", "FP110-0001"});
    // The refusal comes before any output: stdout stays empty and the status is 1. Item 5 is the
    // demo file's text.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.startsWith("veltrano-cli frames program: " + programFile(Which::Normal) +
                                   ": the program cannot be sent: item 5 ("))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith("_FP1.bmp is missing\n")) << run.err.toStdString();
}

TEST_F(CliProgramFrames, UsageErrors)
{
    struct Case {
        QStringList arguments;
        QString error;
    };
    const Case cases[] = {
        {{}, "--serial is needed"},
        {{"--serial", "LD010"}, "--serial must be a 10-character serial number such as LD010-0006"},
        {{"--serial", kFirst, "--animations", "6,x"},
         "--animations must be animation numbers separated by commas"},
        {{"--serial", kFirst, "--id", "short"}, "--id must be 10 printable ASCII characters"},
    };
    for (const Case &c : cases) {
        // Each bad argument exits 2 with the usage message for `frames program`.
        const CliRun run = frames(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, usageError("frames program", c.error));
    }
    // `send program` also exits 2 when --port is missing.
    const CliRun send =
        runCli({"send", "program", programFile(Which::Normal), "--serial", kFirst}, home.path());
    EXPECT_EQ(send.status, 2);
    EXPECT_EQ(send.err, usageError("send program", "--port is needed"));
}

} // namespace
