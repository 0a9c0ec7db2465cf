/*
 * Parses, builds, shifts and prints wall times. A wall time is a QDate plus minutes since
 * midnight. Comparison and minutesTo go through key(), which is the Julian day times 1440 plus
 * those minutes, so crossing midnight or a month end is plain arithmetic. fromText trims the text
 * and tries the day-first form before the ISO form. Both patterns are anchored and have fixed
 * digit counts.
 */
#include "duty/walltime.h"

#include <QRegularExpression>

namespace {

// The two ways a time is written: the pharmacy's "12-01-2027 08:00" and the
// ISO form of exports and scripts, "2027-01-12T08:00".
const QRegularExpression &dayFirstForm()
{
    static const QRegularExpression form(QStringLiteral("^(\\d{2})-(\\d{2})-(\\d{4}) (\\d{2}):(\\d{2})$"));
    return form;
}

const QRegularExpression &isoForm()
{
    static const QRegularExpression form(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2})$"));
    return form;
}

std::optional<WallTime> fromParts(int year, int month, int day, int hour, int minute)
{
    // QDate rejects days such as 31-02; the \d{2} patterns already keep hour and minute from being
    // negative.
    const QDate date(year, month, day);
    if (!date.isValid() || hour > 23 || minute > 59)
        return std::nullopt;
    return WallTime(date, hour, minute);
}

} // namespace

WallTime::WallTime(const QDate &date, int hour, int minute)
    : m_date(date)
    , m_minuteOfDay(hour * 60 + minute)
{
    Q_ASSERT(hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59);
}

WallTime WallTime::of(const QDateTime &moment)
{
    // An invalid moment gives the default wall time, which is not valid and whose key is -1.
    if (!moment.isValid())
        return WallTime();
    return WallTime(moment.date(), moment.time().hour(), moment.time().minute());
}

std::optional<WallTime> WallTime::fromText(const QString &text)
{
    const QString trimmed = text.trimmed();
    QRegularExpressionMatch match = dayFirstForm().match(trimmed);
    if (match.hasMatch()) {
        return fromParts(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt(),
                         match.captured(4).toInt(), match.captured(5).toInt());
    }
    match = isoForm().match(trimmed);
    if (match.hasMatch()) {
        return fromParts(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                         match.captured(4).toInt(), match.captured(5).toInt());
    }
    return std::nullopt;
}

WallTime WallTime::addMinutes(qint64 minutes) const
{
    if (!isValid())
        return *this;
    const qint64 total = m_minuteOfDay + minutes;
    // Floor division sends negative totals to the day before. A total of -30 gives days -1 and
    // minute 1410, which is 23:30 of the previous day.
    const qint64 days = total >= 0 ? total / 1440 : -((-total + 1439) / 1440);
    // Uses the private constructor, which takes minutes since midnight directly.
    return WallTime(m_date.addDays(days), int(total - days * 1440));
}

QString WallTime::isoText() const
{
    // Hour and minute are padded to two digits, so 8:05 prints as "T08:05".
    return QStringLiteral("%1T%2:%3")
        .arg(m_date.toString(QStringLiteral("yyyy-MM-dd")))
        .arg(hour(), 2, 10, QLatin1Char('0'))
        .arg(minute(), 2, 10, QLatin1Char('0'));
}

QString WallTime::dayFirstText() const
{
    return QStringLiteral("%1 %2:%3")
        .arg(m_date.toString(QStringLiteral("dd-MM-yyyy")))
        .arg(hour(), 2, 10, QLatin1Char('0'))
        .arg(minute(), 2, 10, QLatin1Char('0'));
}
