/*
 * Runs an in-memory port on the fake clock. Each byte written can fire answer rules and the far
 * end, which schedule incoming bytes at a later clock time. Reads see only the bytes whose time
 * has come. Time moves only in waitForBytes, which advances to the awaited byte, the limit or the
 * unplug, whichever comes first. From unplugAt on, calls fail until open() clears it.
 */
#include "tests/link/fakeserial.h"

#include <algorithm>

void FakePort::answerAfter(QByteArray trigger, QByteArray answer, milliseconds delay, int times)
{
    m_rules.push_back({std::move(trigger), std::move(answer), delay, times});
}

void FakePort::setFarEnd(std::function<QByteArray(const QByteArray &)> farEnd, milliseconds delay)
{
    m_farEnd = std::move(farEnd);
    m_farEndDelay = delay;
}

void FakePort::arrive(const QByteArray &bytes, milliseconds at)
{
    for (const char byte : bytes)
        m_incoming.push_back({at, byte});
    // The sort is stable, so same-time bytes keep their scheduled order; read() takes the front of
    // this queue as the arrived bytes.
    std::stable_sort(m_incoming.begin(), m_incoming.end(),
                     [](const Incoming &a, const Incoming &b) { return a.at < b.at; });
}

QByteArray FakePort::written() const
{
    return m_written;
}

bool FakePort::open(const QString &deviceName)
{
    openedDevices.append(deviceName);
    openTimes.push_back(m_clock.elapsed());
    if (refuseOpen) {
        m_error = QStringLiteral("No such file or directory");
        return false;
    }
    if (denyAccess) {
        m_error = QStringLiteral("Permission denied");
        return false;
    }
    // Opening after the unplug time plugs the device back in; an unplug still ahead stays
    // scheduled.
    if (gone())
        unplugAt.reset(); // plugged in again
    m_open = true;
    return true;
}

bool FakePort::writeByte(std::uint8_t byte)
{
    // failWriteAfter counts every successful write since construction, not since the last open.
    if (!m_open || gone() || (failWriteAfter && int(writes.size()) >= *failWriteAfter)) {
        m_error = QStringLiteral("Input/output error");
        return false;
    }
    writes.push_back({m_clock.elapsed(), byte});
    m_written.append(char(byte));
    for (Rule &rule : m_rules) {
        // Triggers match the end of the whole line, so one can span several writes; a rule with
        // times 0 is spent.
        if (rule.times == 0 || !m_written.endsWith(rule.trigger))
            continue;
        arrive(rule.answer, m_clock.elapsed() + rule.delay);
        if (rule.times > 0)
            --rule.times;
    }
    if (m_farEnd) {
        // The far end gets the whole line on every byte and must track what it has already taken.
        const QByteArray answer = m_farEnd(m_written);
        if (!answer.isEmpty())
            arrive(answer, m_clock.elapsed() + m_farEndDelay);
    }
    return true;
}

int FakePort::arrivedCount() const
{
    return int(std::count_if(m_incoming.begin(), m_incoming.end(),
                             [this](const Incoming &in) { return in.at <= m_clock.elapsed(); }));
}

std::optional<int> FakePort::bytesWaiting()
{
    if (!m_open || gone()) {
        m_error = QStringLiteral("the device is gone");
        return std::nullopt;
    }
    return arrivedCount();
}

std::optional<int> FakePort::waitForBytes(int count, milliseconds limit)
{
    ++waits;
    if (!m_open || gone()) {
        m_error = QStringLiteral("the device is gone");
        return std::nullopt;
    }
    milliseconds until = m_clock.elapsed() + limit;
    // If the count-th byte is scheduled, the wait ends at its arrival. For example, at 100ms with
    // bytes due at 120 and 150, waiting for 2 with a 500ms limit moves the clock to 150.
    if (count >= 1 && count <= int(m_incoming.size()))
        until = std::min(until, std::max(m_clock.elapsed(), m_incoming[count - 1].at));
    if (unplugAt)
        until = std::min(until, std::max(m_clock.elapsed(), *unplugAt));
    m_clock.pause(until - m_clock.elapsed());
    // This fails if the wait reached the unplug time.
    return bytesWaiting();
}

std::optional<QByteArray> FakePort::read(int count)
{
    if (!m_open || gone())
        return std::nullopt;
    // Bytes scheduled for later stay queued.
    const int available = std::min(count, arrivedCount());
    QByteArray bytes;
    for (int i = 0; i < available; ++i)
        bytes.append(m_incoming[i].byte);
    m_incoming.erase(m_incoming.begin(), m_incoming.begin() + available);
    return bytes;
}

void FakePort::purgeInput()
{
    ++purges;
    // Only bytes already arrived are dropped; answers scheduled for later still come.
    m_incoming.erase(m_incoming.begin(), m_incoming.begin() + arrivedCount());
}
