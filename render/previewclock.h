#pragma once

#include <QDateTime>
#include <QElapsedTimer>

#include <QtGlobal>

// Time as the preview sees it: a millisecond tick count for hold times, and
// the local date and time the clock and date faces show. The editor uses the
// system's clock; the command line and the tests a clock that moves only when
// told to, so that stepping the player never waits for real time.
class PreviewClock
{
public:
    virtual ~PreviewClock() = default;

    virtual qint64 nowMs() const = 0;
    virtual QDateTime localNow() const = 0;
};

// A clock that stands still until advanced: the player's timers are stepped
// by hand and each step moves it by the timer's interval.
class ManualPreviewClock final : public PreviewClock
{
public:
    explicit ManualPreviewClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(12, 0)))
        : m_start(std::move(start))
    {
    }

    qint64 nowMs() const override { return m_elapsedMs; }
    QDateTime localNow() const override { return m_start.addMSecs(m_elapsedMs); }

    void advance(qint64 ms) { m_elapsedMs += ms; }

private:
    QDateTime m_start;
    qint64 m_elapsedMs = 0;
};

// The system's clock: a monotonic tick count and the local time.
class SystemPreviewClock final : public PreviewClock
{
public:
    SystemPreviewClock() { m_ticks.start(); }

    qint64 nowMs() const override { return m_ticks.elapsed(); }
    QDateTime localNow() const override { return QDateTime::currentDateTime(); }

private:
    QElapsedTimer m_ticks;
};
