/*
 * Measures how much a serial-link send costs beyond the time the 9600-baud line itself needs.
 * PacedSimulator starts veltrano-sim in pacing mode and reads the device it announces. PacedLine
 * gives that device to a fixed port selection and wraps the real serial port and clock in counting
 * versions. Each round of measure clears the counters, times the send by wall clock, and sets the
 * result against lineBound: the byte time of everything written and read, plus the summed pauses.
 * The round with the median ratio is returned.
 */
#include "bench/linetime.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <vector>

PacedSimulator::PacedSimulator(const QStringList &arguments)
{
    // The simulator is looked for beside the running benchmark, and the pacing and idle-exit
    // options are appended to the caller's arguments.
    m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/veltrano-sim"),
                    arguments + QStringList{QStringLiteral("--pace"), QStringLiteral("--exit-after-idle"),
                                            QStringLiteral("600")});
    // The wait for a "port <device>" line is capped at 5 s in total, and other lines are skipped.
    // If nothing matches in time, m_device stays empty, which ready() reports as not started.
    const QDeadlineTimer deadline(5000);
    while (m_device.isEmpty() && !deadline.hasExpired()) {
        // Lines already buffered are read without blocking, and each wait gets only what is left
        // of the 5 s.
        if (!m_process.canReadLine() && !m_process.waitForReadyRead(int(deadline.remainingTime())))
            break;
        const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
        // mid(5) drops the "port " prefix, so "port /dev/pts/3" gives "/dev/pts/3".
        if (line.startsWith(QLatin1String("port ")))
            m_device = line.mid(5);
    }
}

PacedSimulator::~PacedSimulator()
{
    m_process.terminate();
    // If the simulator ignores the polite stop for 5 s, it is killed.
    if (!m_process.waitForFinished(5000))
        m_process.kill();
}

QString PacedSimulator::error() const
{
    // readAllStandardError is non-const and consumes the buffer, so a second call shows only newer
    // output.
    return m_process.errorString() + QLatin1Char(' ') +
           QString::fromLocal8Bit(const_cast<QProcess &>(m_process).readAllStandardError());
}

bool CountingPort::writeByte(std::uint8_t byte)
{
    const bool written = m_port.writeByte(byte);
    // Only bytes the wrapped port accepted are counted.
    m_written += written ? 1 : 0;
    return written;
}

std::optional<QByteArray> CountingPort::read(int count)
{
    std::optional<QByteArray> bytes = m_port.read(count);
    // A failed read adds nothing to the count.
    if (bytes)
        m_read += bytes->size();
    return bytes;
}

void CountingClock::pause(std::chrono::milliseconds duration)
{
    m_paused += duration;
    m_clock.pause(duration);
}

int linetime::roundsArgument(int argc, char **argv, int fallback)
{
    // A first argument that is not a number converts to 0 and is raised to 1, as is a negative
    // one: "abc" and "-5" both give 1.
    return argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : fallback;
}

std::chrono::microseconds lineBound(const CountingPort &port, const CountingClock &clock)
{
    // ByteTime is 10'000'000/9600 = 1041 µs by integer division, so 10 bytes written, 5 read and
    // 20 ms paused give 15 × 1041 + 20000 = 35615 µs.
    return (port.written() + port.read()) * linetime::ByteTime + clock.paused();
}

// m_simulator is declared before m_ports, so it has started and device() is filled in when
// fixedDevice reads it.
PacedLine::PacedLine(const QString &serial)
    : m_simulator({QStringLiteral("--serial"), serial})
    , m_ports(PortSelection::fixedDevice(m_simulator.device()))
{
}

bool PacedLine::ready(const char *program) const
{
    if (!m_simulator.device().isEmpty())
        return true;
    QTextStream(stderr) << program << ": the virtual cross did not start: " << m_simulator.error() << '\n';
    return false;
}

std::optional<LineMeasure> PacedLine::measure(int rounds, const std::function<QString()> &send,
                                              QString &error)
{
    std::vector<LineMeasure> runs;
    for (int round = 0; round < rounds; ++round) {
        // Clearing the counters each round makes the bound cover this round only.
        m_port.reset();
        m_clock.reset();
        QElapsedTimer wall;
        wall.start();
        error = send();
        const double measured = double(wall.nsecsElapsed()) / 1e6;
        if (!error.isEmpty())
            return std::nullopt;
        // The bound is in microseconds, so dividing by 1000 puts it in the same milliseconds as
        // measuredMs.
        runs.push_back({measured, double(lineBound(m_port, m_clock).count()) / 1000.0,
                        m_port.written() + m_port.read()});
    }
    // With rounds of at least 1, as roundsArgument gives, the middle element after sorting by
    // ratio is index 4 of 9. For an even count, it is the upper of the two middle rounds.
    std::sort(runs.begin(), runs.end(),
              [](const LineMeasure &a, const LineMeasure &b) { return a.ratio() < b.ratio(); });
    return runs[runs.size() / 2];
}
