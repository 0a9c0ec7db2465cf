#include "bench/linetime.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

PacedSimulator::PacedSimulator(const QStringList &arguments)
{
    m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/veltrano-sim"),
                    arguments + QStringList{QStringLiteral("--pace"), QStringLiteral("--exit-after-idle"),
                                            QStringLiteral("600")});
    const QDeadlineTimer deadline(5000);
    while (m_device.isEmpty() && !deadline.hasExpired()) {
        if (!m_process.canReadLine() && !m_process.waitForReadyRead(int(deadline.remainingTime())))
            break;
        const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
        if (line.startsWith(QLatin1String("port ")))
            m_device = line.mid(5);
    }
}

PacedSimulator::~PacedSimulator()
{
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
}

QString PacedSimulator::error() const
{
    return m_process.errorString() + QLatin1Char(' ') +
           QString::fromLocal8Bit(const_cast<QProcess &>(m_process).readAllStandardError());
}

bool CountingPort::writeByte(std::uint8_t byte)
{
    const bool written = m_port.writeByte(byte);
    m_written += written ? 1 : 0;
    return written;
}

std::optional<QByteArray> CountingPort::read(int count)
{
    std::optional<QByteArray> bytes = m_port.read(count);
    if (bytes)
        m_read += bytes->size();
    return bytes;
}

void CountingClock::pause(std::chrono::milliseconds duration)
{
    m_paused += duration;
    m_clock.pause(duration);
}

std::chrono::microseconds lineBound(const CountingPort &port, const CountingClock &clock)
{
    return (port.written() + port.read()) * linetime::ByteTime + clock.paused();
}
