// veltrano-cli send against a pseudo-terminal: the test holds the far end of
// the line and plays a cross that answers 0xAA to every command frame, or one
// that never answers.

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

class PseudoTerminalCross {
public:
    explicit PseudoTerminalCross(bool answers)
        : m_answers(answers) {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0)
            m_device = QString::fromLocal8Bit(ptsname(m_master));
        m_reader = std::thread([this] { serve(); });
    }

    ~PseudoTerminalCross() {
        m_stop = true;
        m_reader.join();
        if (m_master >= 0)
            ::close(m_master);
    }

    const QString &device() const { return m_device; }

    QByteArray received() const {
        std::lock_guard lock(m_mutex);
        return m_received;
    }

private:
    void serve() {
        while (!m_stop && m_master >= 0) {
            pollfd pending{m_master, POLLIN, 0};
            if (::poll(&pending, 1, 20) <= 0 || !(pending.revents & POLLIN))
                continue;
            char buffer[256];
            const ssize_t count = ::read(m_master, buffer, sizeof buffer);
            if (count <= 0)
                continue; // the editor's side is closed between operations
            std::lock_guard lock(m_mutex);
            m_received.append(buffer, count);
            if (m_answers && m_received.endsWith("\xFF\x28"))
                (void)!::write(m_master, "\xAA", 1);
        }
    }

    bool m_answers;
    int m_master = -1;
    QString m_device;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QByteArray m_received;
    std::thread m_reader;
};

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun runCli(const QStringList &arguments) {
    QTemporaryDir home;
    QProcess cli;
    cli.start(testsupport::binaryDir() + QStringLiteral("/veltrano-cli"),
              QStringList{"--home", home.path()} + arguments);
    cli.waitForFinished(30000);
    return {cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1,
            QString::fromUtf8(cli.readAllStandardOutput()),
            QString::fromUtf8(cli.readAllStandardError())};
}

TEST(CliSend, ClockAcknowledgedByTheCrossExitsZero) {
    PseudoTerminalCross cross(true);
    ASSERT_FALSE(cross.device().isEmpty());
    const QDate today = QDate::currentDate();
    const CliRun run =
        runCli({"send", "clock", "--port", cross.device(), "--serial", "LD010-0006"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "clock LD010-0006: ok\n");

    // The frame on the line: preamble, address, 0xDA, 13 clock bytes, trailer.
    const QByteArray frame = cross.received();
    ASSERT_EQ(frame.size(), 31) << frame.toHex(' ').constData();
    EXPECT_TRUE(frame.startsWith(QByteArray("\x55\xFF\x55\xFF\x00", 5) + "LD010-0006\xDA"));
    EXPECT_TRUE(frame.endsWith("\xFF\x28"));
    const QByteArray date = frame.mid(17, 7);
    const QDate sent(2000 + date.mid(1, 2).toInt(), date.mid(3, 2).toInt(), date.mid(5, 2).toInt());
    EXPECT_LE(std::abs(sent.daysTo(today)), 1) << date.constData();
}

TEST(CliSend, SilentCrossFailsWithAClearMessageAfterTheAcknowledgementLimit) {
    PseudoTerminalCross cross(false);
    ASSERT_FALSE(cross.device().isEmpty());
    const CliRun run =
        runCli({"send", "clock", "--port", cross.device(), "--serial", "LD010-0006"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(
        run.err,
        "veltrano-cli send clock: clock LD010-0006: no answer in time (nothing within 5000 ms)\n");
}

TEST(CliSend, DeviceThatDoesNotExistFailsAtOnce) {
    const CliRun run = runCli(
        {"send", "sync", "--port", "/dev/veltrano-no-such-device", "--serial", "LD010-0006"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "veltrano-cli send sync: sync LD010-0006: cannot open the serial port "
                       "(/dev/veltrano-no-such-device: No such file or directory)\n");
}

} // namespace
