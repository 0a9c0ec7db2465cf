/*
 * Holds the six special instants and keeps them in time order. chooseDate and chooseField apply a
 * change to a copy and run chainOrder from the changed instant. chainOrder works on a further
 * copy: it raises any instant that is earlier than the one before it, and it commits only if every
 * field it compared read as a number.
 */
#include "schedule/specialperiods.h"

#include <QtGlobal>

namespace {

// The sort key of an instant: its date with a full year, then hour and minute.
qint64 sortKey(const SpecialPeriods &periods, int instant, FieldNumbers &number)
{
    const QDate &date = periods.date(instant);
    // The key is year*10000 + month*100 + day, followed by hour*100 + minute, so a larger key is a
    // later instant as long as hours and minutes are in range.
    const qint64 day = qint64(date.year()) * 10000 + date.month() * 100 + date.day();
    return day * 10000 + number(periods.hour(instant)) * 100 + number(periods.minute(instant));
}

bool isStartField(int index)
{
    return (index - 1) % 4 < 2; // fields 1, 2, 5, 6, 9, 10
}

} // namespace

SpecialPeriods SpecialPeriods::startingOn(const QDate &today)
{
    SpecialPeriods periods;
    periods.m_dates.fill(today);
    periods.m_fields.fill(QStringLiteral("00"));
    return periods;
}

const QDate &SpecialPeriods::date(int instant) const
{
    Q_ASSERT(instant >= 1 && instant <= Instants);
    return m_dates[instant - 1];
}

void SpecialPeriods::setDate(int instant, const QDate &date)
{
    Q_ASSERT(instant >= 1 && instant <= Instants);
    m_dates[instant - 1] = date;
}

const QString &SpecialPeriods::field(int index) const
{
    Q_ASSERT(index >= 1 && index <= Fields);
    return m_fields[index - 1];
}

void SpecialPeriods::setField(int index, const QString &value)
{
    Q_ASSERT(index >= 1 && index <= Fields);
    m_fields[index - 1] = value;
}

bool SpecialPeriods::notUsed(int row) const
{
    Q_ASSERT(row >= 1 && row <= Rows);
    return m_notUsed[row - 1];
}

void SpecialPeriods::setNotUsed(int row, bool notUsed)
{
    Q_ASSERT(row >= 1 && row <= Rows);
    m_notUsed[row - 1] = notUsed;
}

Result<void> SpecialPeriods::chooseDate(int instant, const QDate &date)
{
    SpecialPeriods changed = *this;
    changed.setDate(instant, date);
    const Result<void> result = changed.chainOrder(instant);
    if (result)
        *this = changed;
    return result;
}

Result<void> SpecialPeriods::chooseField(int index, const QString &value)
{
    SpecialPeriods changed = *this;
    changed.setField(index, value);
    if (isStartField(index)) {
        // Index 6 gives start 5, so fields 7 and 8 copy fields 5 and 6, and row 2 ends where it
        // starts.
        const int start = index - (index - 1) % 4; // the row's start hour
        changed.setField(start + 2, changed.field(start));
        changed.setField(start + 3, changed.field(start + 1));
    }
    // (index + 1) / 2 is the instant a field belongs to: fields 5 and 6 belong to instant 3.
    const Result<void> result = changed.chainOrder((index + 1) / 2);
    if (result)
        *this = changed;
    return result;
}

Result<void> SpecialPeriods::chainOrder(int from)
{
    SpecialPeriods changed = *this;
    FieldNumbers number;
    // Instant b is moved up to instant a when a is the later one.
    const auto order = [&](int a, int b) {
        if (sortKey(changed, a, number) > sortKey(changed, b, number)) {
            changed.setDate(b, changed.date(a));
            changed.setField(2 * b - 1, changed.hour(a));
            changed.setField(2 * b, changed.minute(a));
        }
    };
    // For each i, the next instant is raised to i if it is earlier, and i is raised to the one
    // before it. The second check covers an instant chosen earlier than its predecessor.
    for (int i = from; i <= Instants; ++i) {
        if (i < Instants)
            order(i, i + 1);
        if (i > 1)
            order(i - 1, i);
    }
    // A non-numeric field among those compared leaves *this unchanged and reports the first bad
    // text.
    if (!number.ok())
        return number.result();
    *this = changed;
    return {};
}
