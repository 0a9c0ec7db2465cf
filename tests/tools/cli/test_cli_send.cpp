// veltrano-cli send and version against a pseudo-terminal: the test holds the
// far end of the line and plays a cross that answers, stays silent, or
// disappears like an adapter pulled out.

#include "tests/support/clirun.h"
#include "tests/support/testsupport.h"

#include <QByteArray>
#include <QDate>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <stdlib.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// How the fake cross answers once a frame is complete; each test picks one.
enum class CrossBehaviour {
    Acknowledge,   // 0xAA after every command frame
    EchoSum,       // the byte before the trailer, as a cross acknowledges schedules
    Silent,        // never answers
    AnswerVersion, // a version answer 19 08 26 00 after a block frame
    Unplug,        // closes its end when a command frame is complete
};

// Holds the master side of a pseudo-terminal whose slave path the CLI gets as --port. It reads the
// master on its own thread, stores every byte and answers according to CrossBehaviour. If opening,
// granting or unlocking fails, device() stays empty, and every test asserts on that first.
class PseudoTerminalCross
{
public:
    explicit PseudoTerminalCross(CrossBehaviour behaviour)
        : m_behaviour(behaviour)
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        // The editor's process must not inherit this end, or closing it
        // here would not look like an adapter pulled out.
        if (m_master >= 0)
            fcntl(m_master, F_SETFD, FD_CLOEXEC);
        if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0)
            m_device = QString::fromLocal8Bit(ptsname(m_master));
        // The reader starts once m_master and m_device are set in the constructor body.
        m_reader = std::thread([this] { serve(); });
    }

    ~PseudoTerminalCross()
    {
        // The reader sees m_stop within one 20 ms poll; joining before closing keeps it from using
        // a closed descriptor.
        m_stop = true;
        m_reader.join();
        if (m_master >= 0)
            ::close(m_master);
    }

    const QString &device() const { return m_device; }

    QByteArray received() const
    {
        // Returns a copy taken under the lock, since the reader thread appends at the same time.
        std::lock_guard lock(m_mutex);
        return m_received;
    }

private:
    void serve()
    {
        while (!m_stop && m_master >= 0) {
            pollfd pending{m_master, POLLIN, 0};
            // The 20 ms timeout lets the loop notice m_stop. A wake-up without readable data, such
            // as a hang-up when the CLI closes its end, is skipped, so one cross can serve several
            // CLI runs in turn.
            if (::poll(&pending, 1, 20) <= 0 || !(pending.revents & POLLIN))
                continue;
            char buffer[256];
            const ssize_t count = ::read(m_master, buffer, sizeof buffer);
            if (count <= 0)
                continue; // the editor's side is closed between operations
            std::lock_guard lock(m_mutex);
            m_received.append(buffer, count);
            // answer() runs with the lock held and looks at everything received so far.
            answer();
        }
    }

    void answer()
    {
        // Both checks look at the end of the whole buffer, so a frame split over several reads is
        // recognised when its last bytes arrive. A lone 7E, the opening of a block, does not count
        // as its end.
        const bool commandEnd = m_received.endsWith("\xFF\x28");
        const bool blockEnd = m_received.size() > 1 && m_received.endsWith('\x7E');
        switch (m_behaviour) {
        case CrossBehaviour::Acknowledge:
            if (commandEnd)
                (void)!::write(m_master, "\xAA", 1);
            return;
        case CrossBehaviour::EchoSum:
            if (commandEnd && m_received.size() > 2)
                (void)!::write(m_master, m_received.constData() + m_received.size() - 3, 1);
            return;
        case CrossBehaviour::Silent:
            return;
        case CrossBehaviour::AnswerVersion:
            if (blockEnd) {
                // 20 bytes: 7E, 14 zero bytes, 19 08 26 and two zero bytes.
                const QByteArray version =
                    "\x7E" + QByteArray(14, '\0') + "\x19\x08\x26" + QByteArray(2, '\0');
                (void)!::write(m_master, version.constData(), version.size());
            }
            return;
        case CrossBehaviour::Unplug:
            if (commandEnd) {
                ::close(m_master);
                // Setting -1 ends the serve loop and keeps the destructor from closing the
                // descriptor again.
                m_master = -1;
            }
            return;
        }
    }

    CrossBehaviour m_behaviour;
    int m_master = -1;
    QString m_device;
    // Atomic because the test thread writes it while the reader reads it.
    std::atomic<bool> m_stop{false};
    // mutable so that received(), a const method, can lock it; it guards m_received.
    mutable std::mutex m_mutex;
    QByteArray m_received;
    std::thread m_reader;
};

CliRun runCliInEmptyHome(const QStringList &arguments)
{
    // The home folder is removed on return, after the CLI has finished.
    QTemporaryDir home;
    return runCli(arguments, home.path());
}

TEST(CliSend, ClockAcknowledgedByTheCrossExitsZero)
{
    PseudoTerminalCross cross(CrossBehaviour::Acknowledge);
    ASSERT_FALSE(cross.device().isEmpty());
    const QDate today = QDate::currentDate();
    const CliRun run =
        runCliInEmptyHome({"send", "clock", "--port", cross.device(), "--serial", "LD010-0006"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "clock LD010-0006: ok\n");

    // The frame on the line: preamble, address, 0xDA, 13 clock bytes, trailer.
    const QByteArray frame = cross.received();
    // 5 bytes 55 FF 55 FF 00, 10 serial bytes, DA, 13 clock bytes and FF 28: 31 in all.
    ASSERT_EQ(frame.size(), 31) << frame.toHex(' ').constData();
    EXPECT_TRUE(frame.startsWith(QByteArray("\x55\xFF\x55\xFF\x00", 5) + "LD010-0006\xDA"));
    EXPECT_TRUE(frame.endsWith("\xFF\x28"));
    // The clock bytes start at offset 16; offsets 17 to 23 hold one character, then the year,
    // month and day as two-digit text.
    const QByteArray date = frame.mid(17, 7);
    const QDate sent(2000 + date.mid(1, 2).toInt(), date.mid(3, 2).toInt(), date.mid(5, 2).toInt());
    // A day either way covers the CLI and the test reading the date on either side of midnight.
    EXPECT_LE(std::abs(sent.daysTo(today)), 1) << date.constData();
}

TEST(CliSend, SilentCrossFailsWithAClearMessageAfterTheAcknowledgementLimit)
{
    PseudoTerminalCross cross(CrossBehaviour::Silent);
    ASSERT_FALSE(cross.device().isEmpty());
    const CliRun run =
        runCliInEmptyHome({"send", "clock", "--port", cross.device(), "--serial", "LD010-0006"});
    // The silent cross makes the CLI wait out its 5000 ms limit before the status 1 message naming
    // the device.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "veltrano-cli send clock: clock LD010-0006: no answer in time (nothing from " +
                           cross.device() + " within 5000 ms)\n");
}

TEST(CliSend, AdapterPulledOutDuringTheWaitIsAReportedFailure)
{
    PseudoTerminalCross cross(CrossBehaviour::Unplug);
    ASSERT_FALSE(cross.device().isEmpty());
    const CliRun run =
        runCliInEmptyHome({"send", "clock", "--port", cross.device(), "--serial", "LD010-0006"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith("veltrano-cli send clock: clock LD010-0006: the serial port went away"))
        << run.err.toStdString();
}

TEST(CliSend, ScheduleValuesThatAreNotTimesAreRefusedBeforeAnyFrame)
{
    // The 100000-character value is shown cut to 20 characters plus its length, and a value
    // holding the trailer bytes FF 28 is shown as text.
    const struct {
        QStringList send;
        QByteArray settings;
        const char *error;
    } cases[] = {
        {{"hours", "--program", "normal"},
         "[time]\nstarth1.1=ab\n",
         "opening hours: starth1.1 = \"ab\" is not an hour"},
        {{"hours", "--program", "normal"},
         "[time]\nendh1.1=123\n",
         "opening hours: endh1.1 = \"123\" is not an hour"},
        {{"hours", "--program", "normal"},
         "[time]\nendm4.2=\n",
         "opening hours: endm4.2 = \"\" is not a minute"},
        {{"hours", "--program", "normal"},
         "[time]\nstartm2.1=" + QByteArray(100000, '7') + "\n",
         "opening hours: startm2.1 = \"77777777777777777777... (100000 characters)\" is not a minute"},
        {{"hours", "--program", "normal"},
         "[time]\nendm1.2=\xFF\x28\n",
         "opening hours: endm1.2 = \"\xC3\xBF(\" is not a minute"},
        {{"switch-off"},
         "[time]\nNormalCheck=1\nNormalClosetm=61\n",
         "opening hours: NormalClosetm = \"61\" is not a minute"},
        {{"hours", "--program", "special"},
         "[time]\nSpecialTime5=2 4\n",
         "special periods: SpecialTime5 = \"2 4\" is not an hour"},
    };
    // Each case gets a fresh cross and home, so nothing sent in one case is counted in the next.
    for (const auto &c : cases) {
        PseudoTerminalCross cross(CrossBehaviour::EchoSum);
        ASSERT_FALSE(cross.device().isEmpty());
        QTemporaryDir home;
        testsupport::writeBytes(home.filePath("vividivu.ini"), c.settings);
        const CliRun run = runCli(QStringList{"send"} + c.send +
                                      QStringList{"--port", cross.device(), "--serial", "LD010-0006"},
                                  home.path());
        EXPECT_EQ(run.status, 1) << c.error;
        EXPECT_EQ(run.err, "veltrano-cli send " + c.send[0] + ": " + QString::fromUtf8(c.error) + '\n');
        // Nothing reaches the cross: the settings are checked before any byte is written.
        EXPECT_TRUE(cross.received().isEmpty()) << c.error;
    }
}

TEST(CliSend, CorrectScheduleSettingsAreSentAsReadAndStayAsTheyWere)
{
    PseudoTerminalCross cross(CrossBehaviour::EchoSum);
    ASSERT_FALSE(cross.device().isEmpty());
    QTemporaryDir home;
    // One-digit values as an integer writer leaves them, a non-stop day with a
    // value that would not do, and an unused switch-off.
    const QByteArray settings = "[time]\r\nstarth1.1=8\r\nendm1.1=5\r\nnon-stop3=1\r\nstarth3.1=xx\r\n"
                                "NormalCheck=0\r\nNormalCloseth=ab\r\n";
    testsupport::writeBytes(home.filePath("vividivu.ini"), settings);
    const CliRun run =
        runCli({"send", "hours", "--program", "normal", "--port", cross.device(), "--serial", "LD010-0006"},
               home.path());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // starth1.1=8 and endm1.1=5 become 0800 and 1705. Day 3 is non-stop, 0000 2359 2359 0000,
    // despite starth3.1=xx. NormalCloseth=ab is not refused while NormalCheck is 0.
    const QByteArray hours = "0800170509001700" + QByteArray("0900170009001700") + "0000235923590000" +
                             QByteArray("0900170009001700").repeated(4);
    EXPECT_TRUE(cross.received().contains(hours)) << cross.received().constData();
    // The file is only read: its CRLF endings and one-digit values come back byte for byte.
    EXPECT_EQ(testsupport::readBytes(home.filePath("vividivu.ini")), settings);
}

TEST(CliVersion, PrintsTheVersionValueAndItsText)
{
    PseudoTerminalCross cross(CrossBehaviour::AnswerVersion);
    ASSERT_FALSE(cross.device().isEmpty());
    const CliRun run = runCliInEmptyHome({"version", "--port", cross.device(), "--serial", "LD010-0006"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // The answer bytes 19 08 26 give the value 190826.
    EXPECT_EQ(run.out, "value 190826\ntext 190826.0\n");
    // The request is a block between 7E bytes that holds the serial as ASCII.
    EXPECT_EQ(cross.received().toHex(' ').toUpper(), "7E 01 4C 44 30 31 30 2D 30 30 30 36 E4 00 00 16 2B 7E");
}

TEST(CliSend, DeviceThatDoesNotExistFailsAtOnce)
{
    const CliRun run = runCliInEmptyHome(
        {"send", "sync", "--port", "/dev/veltrano-no-such-device", "--serial", "LD010-0006"});
    EXPECT_EQ(run.status, 1);
    // The system's error text follows the device path, and stdout stays empty.
    EXPECT_EQ(run.err, "veltrano-cli send sync: sync LD010-0006: cannot open the serial port "
                       "(/dev/veltrano-no-such-device: No such file or directory)\n");
    EXPECT_EQ(run.out, "");
}

// The sends the editor also makes on their own are in the history before
// their frame goes out; the others are not history records.
TEST(CliSend, ClockBrightnessAndHoursSendsAreRecordedInTheHistory)
{
    PseudoTerminalCross cross(CrossBehaviour::Acknowledge);
    ASSERT_FALSE(cross.device().isEmpty());
    QTemporaryDir home;
    // Five sends to one cross and one home, so the history gathers across the runs.
    const QList<QStringList> sends = {{"clock"},
                                      {"brightness", "--program", "normal", "--level", "normal"},
                                      {"hours", "--program", "normal"},
                                      {"sync"},
                                      {"hours", "--program", "special"}};
    // This cross acknowledges every frame with AA, which the hours commands
    // take for a wrong answer: the record is made before the frame all the same.
    for (const QStringList &send : sends)
        runCli(QStringList{"send"} + send + QStringList{"--port", cross.device(), "--serial", "LD010-0006"},
               home.path());

    QStringList records;
    for (const QString &line : runCli({"history", "list"}, home.path()).lines())
        records.append(line.section('\t', 0, 1) + '\t' + line.section('\t', 3));
    // Only clock, brightness and normal hours are recorded, newest first with ids 3, 2 and 1. Each
    // record is followed by a line with the serial. sync and special hours make no record.
    EXPECT_EQ(records, (QStringList{"3\t2\tHeures douverture", "\tLD010-0006\t0", "2\t1\tfrmNewBright",
                                    "\tLD010-0006\t0", "1\t0\tSET TIME", "\tLD010-0006\t0"}));
    const QStringList brightness = runCli({"history", "show", "2"}, home.path()).lines();
    EXPECT_TRUE(brightness.contains("Bright.Bright\t2")) << brightness.join('\n').toStdString();
    EXPECT_TRUE(brightness.contains("Bright.Brightauto\t2"));
    const QStringList hours = runCli({"history", "show", "3"}, home.path()).lines();
    // With no settings file, the hours record holds 14 default 0900-1700 periods, eight zeros and
    // 18000900.
    EXPECT_TRUE(hours.contains("NormalTimePeriod.time1\t" + QStringLiteral("09001700").repeated(14) +
                               "00000000" + "18000900"))
        << hours.join('\n').toStdString();
}

TEST(CliSend, ASendTheHistoryCannotRecordWritesNothingToTheCross)
{
    PseudoTerminalCross cross(CrossBehaviour::Acknowledge);
    ASSERT_FALSE(cross.device().isEmpty());
    QTemporaryDir home;
    const QStringList clock = {"send", "clock", "--port", cross.device(), "--serial", "LD010-0006"};
    ASSERT_EQ(runCli(clock, home.path()).status, 0);
    const QByteArray firstFrame = cross.received();
    ASSERT_FALSE(firstFrame.isEmpty());

    // A write version above 2 in its header: SQLite opens the file read-only.
    QByteArray database = testsupport::readBytes(home.filePath("history.db"));
    // Byte 18 of the SQLite header is the write version.
    database[18] = 3;
    testsupport::writeBytes(home.filePath("history.db"), database);
    const CliRun run = runCli(clock, home.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(
        run.err.startsWith("veltrano-cli send clock: The send could not be recorded in the send history"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("readonly")) << run.err.toStdString();
    // The cross has seen only the first run's frame, because the history write fails before the
    // second frame is sent.
    EXPECT_EQ(cross.received(), firstFrame);
}

} // namespace
