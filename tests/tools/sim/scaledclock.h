#pragma once

#include "link/clock.h"
#include "link/serialport.h"

#include <QDateTime>

#include <algorithm>
#include <chrono>
#include <thread>

// Real time, run faster: the link sees `factor` milliseconds for every real
// one, so its 5000 ms acknowledgement limit passes in 5000 / factor real ms
// and its pauses shrink alike. The simulator's delays are real, so a delay
// of d real ms is d x factor ms to the link. Lets the time limits be tested
// against a real line without waiting for them.
class ScaledClock final : public LinkClock
{
public:
    explicit ScaledClock(int factor)
        : m_factor(factor)
    {
    }

    std::chrono::milliseconds elapsed() const override { return m_real.elapsed() * m_factor; }
    void pause(std::chrono::milliseconds duration) override
    {
        std::this_thread::sleep_for(std::chrono::microseconds(duration) / m_factor);
    }
    QDateTime localNow() const override { return QDateTime::currentDateTime(); }

    // Real milliseconds for a number of the link's.
    std::chrono::milliseconds real(std::chrono::milliseconds link) const { return link / m_factor; }

private:
    int m_factor;
    SystemClock m_real;
};

// Real time for the link's waits on the line, while its fixed pauses (200 ms
// before each operation, the seconds a cross is left after an upgrade) pass
// at once: the time they stand for is added to the clock instead of slept.
// The link's waits for answers block on the port in real time, so an answer
// is awaited as long as it would be.
class FastForwardClock final : public LinkClock
{
public:
    std::chrono::milliseconds elapsed() const override { return m_real.elapsed() + m_skipped; }
    void pause(std::chrono::milliseconds duration) override
    {
        if (duration <= kLongestRealPause)
            std::this_thread::sleep_for(duration);
        else
            m_skipped += duration;
    }
    QDateTime localNow() const override { return QDateTime::currentDateTime(); }

    std::chrono::milliseconds skipped() const { return m_skipped; }

private:
    static constexpr std::chrono::milliseconds kLongestRealPause{2};

    SystemClock m_real;
    std::chrono::milliseconds m_skipped{0};
};

// A real port for a link on a ScaledClock: its blocking waits are the link's
// limits in real time, so a 5000 ms limit is a 5000 / factor ms wait.
class ScaledPort final : public SerialPort
{
public:
    ScaledPort(SerialPort &port, int factor)
        : m_port(port)
        , m_factor(factor)
    {
    }

    bool open(const QString &deviceName) override { return m_port.open(deviceName); }
    bool configure() override { return m_port.configure(); }
    bool writeByte(std::uint8_t byte) override { return m_port.writeByte(byte); }
    std::optional<int> bytesWaiting() override { return m_port.bytesWaiting(); }
    std::optional<int> waitForBytes(int count, std::chrono::milliseconds limit) override
    {
        return m_port.waitForBytes(count, std::max(limit / m_factor, std::chrono::milliseconds(1)));
    }
    std::optional<QByteArray> read(int count) override { return m_port.read(count); }
    void purgeInput() override { m_port.purgeInput(); }
    void close() override { m_port.close(); }
    bool isOpen() const override { return m_port.isOpen(); }
    QString errorString() const override { return m_port.errorString(); }

private:
    SerialPort &m_port;
    int m_factor;
};
