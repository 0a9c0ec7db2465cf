#pragma once

#include "link/clock.h"
#include "link/linkresult.h"
#include "link/portdiscovery.h"
#include "link/qtserialport.h"
#include "link/serialport.h"

#include <QProcess>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// What a benchmark of the serial link needs to compare a send with the line
// it runs on: the virtual cross pacing a 9600-baud line both ways, and a port
// and a clock that count what the link writes, reads and pauses. Any send
// (one setting command, a whole program transfer) is measured the same way:
//
//   PacedLine line("LD010-0006");
//   SerialLink link(line.port(), line.clock(), line.ports(), line.reporter());
//   line.measure(rounds, send) runs the send and sets its wall time against
//   lineBound(port, clock), the least it can cost; the time over it is what
//   the link adds.

namespace linetime {
// One byte on the line: a start bit, eight data bits, a stop bit at 9600 baud.
constexpr std::chrono::microseconds ByteTime{10'000'000 / 9600};
// The rounds a benchmark's first argument asks for, else `fallback`.
int roundsArgument(int argc, char **argv, int fallback);
} // namespace linetime

// veltrano-sim --pace, started from the folder of the running program and
// stopped at the end.
class PacedSimulator
{
public:
    explicit PacedSimulator(const QStringList &arguments);
    ~PacedSimulator();

    // Empty when it did not start; error() says why.
    const QString &device() const { return m_device; }
    QString error() const;

private:
    QProcess m_process;
    QString m_device;
};

// A port that counts the bytes written and read through it.
class CountingPort final : public SerialPort
{
public:
    explicit CountingPort(SerialPort &port)
        : m_port(port)
    {
    }

    qint64 written() const { return m_written; }
    qint64 read() const { return m_read; }
    void reset() { m_written = m_read = 0; }

    bool open(const QString &deviceName) override { return m_port.open(deviceName); }
    bool configure() override { return m_port.configure(); }
    bool writeByte(std::uint8_t byte) override;
    std::optional<int> bytesWaiting() override { return m_port.bytesWaiting(); }
    std::optional<int> waitForBytes(int count, std::chrono::milliseconds limit) override
    {
        return m_port.waitForBytes(count, limit);
    }
    std::optional<QByteArray> read(int count) override;
    void purgeInput() override { m_port.purgeInput(); }
    void close() override { m_port.close(); }
    bool isOpen() const override { return m_port.isOpen(); }
    QString errorString() const override { return m_port.errorString(); }

private:
    SerialPort &m_port;
    qint64 m_written = 0;
    qint64 m_read = 0;
};

// The real clock, summing the protocol's pauses.
class CountingClock final : public LinkClock
{
public:
    std::chrono::milliseconds elapsed() const override { return m_clock.elapsed(); }
    void pause(std::chrono::milliseconds duration) override;
    QDateTime localNow() const override { return m_clock.localNow(); }

    std::chrono::milliseconds paused() const { return m_paused; }
    void reset() { m_paused = {}; }

private:
    SystemClock m_clock;
    std::chrono::milliseconds m_paused{0};
};

// The least a send can cost: the line time of every byte written and read,
// and the protocol's pauses.
std::chrono::microseconds lineBound(const CountingPort &port, const CountingClock &clock);

// One round of a send on the paced line.
struct LineMeasure {
    double measuredMs = 0;
    double boundMs = 0;
    qint64 bytes = 0; // written and read
    double ratio() const { return measuredMs / boundMs; }
};

// The paced virtual cross playing one cross, and the counting port and clock
// a send to it goes through, with a reporter that tells nothing.
class PacedLine
{
public:
    explicit PacedLine(const QString &serial);

    // Whether the virtual cross is there; else `program` says on the error
    // output why it did not start.
    bool ready(const char *program) const;

    CountingPort &port() { return m_port; }
    CountingClock &clock() { return m_clock; }
    PortSelection &ports() { return m_ports; }
    LinkReporter &reporter() { return m_reporter; }

    // Runs `send` (which answers what went wrong, empty when nothing did)
    // `rounds` times and gives the median round by ratio; nullopt, with what
    // went wrong in `error`, at the first failure.
    std::optional<LineMeasure> measure(int rounds, const std::function<QString()> &send, QString &error);

private:
    class QuietReporter final : public LinkReporter
    {
    public:
        void progress(int) override {}
        void tryFailed(int, const LinkResult &) override {}
        void stepFinished(const QString &, const LinkResult &) override {}
    };

    PacedSimulator m_simulator;
    QtSerialPort m_serialPort;
    CountingPort m_port{m_serialPort};
    CountingClock m_clock;
    PortSelection m_ports;
    QuietReporter m_reporter;
};
