#pragma once

#include "link/clock.h"
#include "link/linkresult.h"
#include "link/serialport.h"

#include <QByteArray>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// A clock whose pauses only move its own time: tests never sleep.
class FakeClock final : public LinkClock
{
public:
    milliseconds elapsed() const override { return m_now; }
    void pause(milliseconds duration) override { m_now += duration; }
    QDateTime localNow() const override { return local; }

    QDateTime local{QDate(2026, 3, 1), QTime(7, 5, 9)};

private:
    milliseconds m_now{0};
};

// An in-memory serial port on a fake clock. Bytes "arrive" at a time of that
// clock; answer rules let the far end react to what was written.
class FakePort final : public SerialPort
{
public:
    explicit FakePort(FakeClock &clock)
        : m_clock(clock)
    {
    }

    // Script.
    bool refuseOpen = false;
    bool denyAccess = false; // the device is there, the user may not open it
    bool refuseConfigure = false;
    std::optional<int> failWriteAfter;    // bytes written successfully before writes fail
    std::optional<milliseconds> unplugAt; // gone from then until the next open()

    // Whenever the bytes written so far end with `trigger`, `answer` arrives
    // `delay` later; `times` < 0 answers every time.
    void answerAfter(QByteArray trigger, QByteArray answer, milliseconds delay = 0ms, int times = -1);
    // A far end that reads the line itself: after every byte written it is
    // given everything written so far, and what it returns arrives `delay` later.
    void setFarEnd(std::function<QByteArray(const QByteArray &written)> farEnd, milliseconds delay);
    void arrive(const QByteArray &bytes, milliseconds at);

    // What happened.
    struct Write {
        milliseconds at;
        std::uint8_t byte;
    };
    std::vector<Write> writes;
    QStringList openedDevices;
    std::vector<milliseconds> openTimes;
    int purges = 0;
    int waits = 0; // calls of waitForBytes
    QByteArray written() const;

    bool open(const QString &deviceName) override;
    bool configure() override { return !refuseConfigure; }
    bool writeByte(std::uint8_t byte) override;
    std::optional<int> bytesWaiting() override;
    // Moves the fake clock on to the arrival of the count-th byte, or by the
    // limit, or to the moment the port is unplugged: nothing sleeps.
    std::optional<int> waitForBytes(int count, milliseconds limit) override;
    std::optional<QByteArray> read(int count) override;
    void purgeInput() override;
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    QString errorString() const override { return m_error; }
    bool accessDenied() const override { return denyAccess; }

private:
    struct Rule {
        QByteArray trigger;
        QByteArray answer;
        milliseconds delay;
        int times;
    };
    struct Incoming {
        milliseconds at;
        char byte;
    };

    bool gone() const { return unplugAt && m_clock.elapsed() >= *unplugAt; }
    int arrivedCount() const;

    FakeClock &m_clock;
    std::vector<Rule> m_rules;
    std::function<QByteArray(const QByteArray &)> m_farEnd;
    milliseconds m_farEndDelay{0};
    std::vector<Incoming> m_incoming; // ordered by arrival
    QByteArray m_written;
    bool m_open = false;
    QString m_error;
};

// Records what the link reports.
class RecordingReporter final : public LinkReporter
{
public:
    void progress(int percent) override { progressSteps.push_back(percent); }
    void tryFailed(int attempt, const LinkResult &result) override
    {
        failedTries.emplace_back(attempt, outcomeOf(result));
    }
    void stepFinished(const QString &step, const LinkResult &result) override
    {
        steps.push_back({step, outcomeOf(result)});
    }

    struct Step {
        QString name;
        LinkOutcome outcome;
        bool operator==(const Step &) const = default;
    };
    std::vector<int> progressSteps;
    std::vector<std::pair<int, LinkOutcome>> failedTries;
    std::vector<Step> steps;
};
