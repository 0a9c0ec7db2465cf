#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <compare>
#include <optional>

// A local date and time to the minute, as a clock on the wall shows it and as
// the crosses keep their periods: no time zone, no seconds. Two wall times
// compare by date, then by time of day, whatever daylight saving does.
class WallTime
{
public:
    WallTime() = default; // not valid
    WallTime(const QDate &date, int hour, int minute);

    // The date and time `moment` shows, in its own zone; seconds are dropped,
    // not rounded, so 07:59:59 is still 07:59.
    static WallTime of(const QDateTime &moment);
    // "dd-MM-yyyy HH:MM" or "YYYY-MM-DDTHH:MM"; nothing for any other text.
    static std::optional<WallTime> fromText(const QString &text);

    bool isValid() const { return m_date.isValid(); }
    const QDate &date() const { return m_date; }
    int hour() const { return m_minuteOfDay / 60; }
    int minute() const { return m_minuteOfDay % 60; }

    WallTime addDays(int days) const
    {
        return isValid() ? WallTime(m_date.addDays(days), m_minuteOfDay) : *this;
    }
    WallTime addMinutes(qint64 minutes) const;
    // Minutes from this time to `later` (negative when `later` is earlier).
    qint64 minutesTo(const WallTime &later) const { return later.key() - key(); }

    // "YYYY-MM-DDTHH:MM"
    QString isoText() const;
    // "dd-MM-yyyy HH:MM"
    QString dayFirstText() const;

    std::strong_ordering operator<=>(const WallTime &other) const { return key() <=> other.key(); }
    bool operator==(const WallTime &other) const { return key() == other.key(); }

private:
    WallTime(const QDate &date, int minuteOfDay)
        : m_date(date)
        , m_minuteOfDay(minuteOfDay)
    {
    }
    qint64 key() const { return isValid() ? m_date.toJulianDay() * 1440 + m_minuteOfDay : -1; }

    QDate m_date;
    int m_minuteOfDay = 0;
};
