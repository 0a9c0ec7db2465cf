/*
 * Turns the rota into the special periods sent to the crosses, and checks whether a set sent
 * earlier still matches. nextThree picks the first SpecialPeriods::Rows periods that have not
 * ended, and a running one is clipped to start at now. nextChange is the end of the first of them.
 * specialPeriodsOf lays them out in rows. carriesNextThree reads the sent rows back through
 * instantOf and compares them with the rota through sentAs.
 */
#include "duty/nextthree.h"

#include "schedule/scheduleresult.h"

namespace {

void setInstant(SpecialPeriods &special, int instant, const WallTime &time)
{
    // Instant i keeps its hour in field 2i-1 and its minute in field 2i, so instant 3 uses fields
    // 5 and 6.
    special.setDate(instant, time.date());
    special.setField(2 * instant - 1, twoDigits(time.hour()));
    special.setField(2 * instant, twoDigits(time.minute()));
}

// Instant `instant` of special periods as a wall time; nothing when a field is no number.
std::optional<WallTime> instantOf(const SpecialPeriods &special, int instant)
{
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = special.hour(instant).toInt(&hourOk);
    const int minute = special.minute(instant).toInt(&minuteOk);
    // An invalid date also counts as unreadable, so that row matches nothing.
    if (!hourOk || !minuteOk || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        !special.date(instant).isValid())
        return std::nullopt;
    return WallTime(special.date(instant), hour, minute);
}

// A period as sent matches the rota's when it ends with it and starts with
// it, or later while it ran but not after `now`.
bool sentAs(const DutyPeriod &period, const WallTime &sentStart, const WallTime &sentEnd, const WallTime &now)
{
    if (sentEnd != period.end)
        return false;
    // Example: a period from 08:00 to 20:00, sent at 10:00 as 10:00 to 20:00, still matches at
    // 15:00, because 10:00 is after 08:00, not after now and before the end.
    return sentStart == period.start ||
           (period.start < sentStart && sentStart <= now && sentStart < period.end);
}

} // namespace

QList<DutyPeriod> nextThree(const DutyRota &rota, const WallTime &now)
{
    QList<DutyPeriod> next;
    for (const DutyPeriod &period : rota.periods()) {
        if (period.endedAt(now))
            continue;
        DutyPeriod sent = period;
        // Clipping keeps the sent start out of the past; sentAs later accepts this later start.
        if (sent.start < now)
            sent.start = now;
        next.append(sent);
        // Periods are in time order, so stopping after Rows periods keeps the earliest ones.
        if (next.size() == SpecialPeriods::Rows)
            break;
    }
    return next;
}

std::optional<WallTime> nextChange(const DutyRota &rota, const WallTime &now)
{
    const QList<DutyPeriod> next = nextThree(rota, now);
    if (next.isEmpty())
        return std::nullopt;
    return next.first().end;
}

std::optional<SpecialPeriods> specialPeriodsOf(const QList<DutyPeriod> &periods)
{
    Q_ASSERT(periods.size() <= SpecialPeriods::Rows);
    if (periods.isEmpty())
        return std::nullopt;
    SpecialPeriods special = SpecialPeriods::startingOn(periods.first().start.date());
    for (int row = 1; row <= SpecialPeriods::Rows; ++row) {
        const bool used = row <= periods.size();
        // Rows past the list reuse the last period. With two periods, row 3 gets both of its
        // instants at the end of period 2 and is marked not used.
        const DutyPeriod &period = used ? periods[row - 1] : periods.last();
        setInstant(special, 2 * row - 1, used ? period.start : period.end);
        setInstant(special, 2 * row, period.end);
        special.setNotUsed(row, !used);
    }
    return special;
}

bool carriesNextThree(const SpecialPeriods &sent, const DutyRota &rota, const WallTime &now)
{
    QList<DutyPeriod> next;
    for (const DutyPeriod &period : rota.periods()) {
        // Unlike nextThree, this keeps starts as the rota holds them; sentAs allows for the
        // clipped start.
        if (!period.endedAt(now) && next.size() < SpecialPeriods::Rows)
            next.append(period);
    }
    int used = 0;
    for (int row = 1; row <= SpecialPeriods::Rows; ++row) {
        if (sent.notUsed(row))
            continue;
        const auto start = instantOf(sent, 2 * row - 1);
        const auto end = instantOf(sent, 2 * row);
        if (!start || !end || used >= next.size() || !sentAs(next[used], *start, *end, now))
            return false;
        ++used;
    }
    // Also false when the rota now has more periods to carry than the used rows, for example a
    // period added since the send.
    return used == next.size();
}
