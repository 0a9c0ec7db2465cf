#pragma once

#include <QDateTime>

#include <chrono>

// Time as the link sees it: a monotonic millisecond count for time limits, a
// pause, and the local date and time that the clock command sends. Tests give
// a clock whose pause only moves its own time forward, so nothing sleeps.
class LinkClock
{
public:
    virtual ~LinkClock() = default;

    virtual std::chrono::milliseconds elapsed() const = 0;
    virtual void pause(std::chrono::milliseconds duration) = 0;
    virtual QDateTime localNow() const = 0;
};

// The real clock. The link runs on its own thread (or in the command-line
// tool), so a pause may block that thread.
class SystemClock final : public LinkClock
{
public:
    SystemClock();

    std::chrono::milliseconds elapsed() const override;
    void pause(std::chrono::milliseconds duration) override;
    QDateTime localNow() const override { return QDateTime::currentDateTime(); }

private:
    std::chrono::steady_clock::time_point m_start;
};
