#include "duty/nextthree.h"

#include "schedule/scheduleresult.h"

namespace {

void setInstant(SpecialPeriods &special, int instant, const WallTime &time)
{
    special.setDate(instant, time.date());
    special.setField(2 * instant - 1, twoDigits(time.hour()));
    special.setField(2 * instant, twoDigits(time.minute()));
}

} // namespace

QList<DutyPeriod> nextThree(const DutyRota &rota, const WallTime &now)
{
    QList<DutyPeriod> next;
    for (const DutyPeriod &period : rota.periods()) {
        if (period.endedAt(now))
            continue;
        DutyPeriod sent = period;
        if (sent.start < now)
            sent.start = now;
        next.append(sent);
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
        const DutyPeriod &period = used ? periods[row - 1] : periods.last();
        setInstant(special, 2 * row - 1, used ? period.start : period.end);
        setInstant(special, 2 * row, period.end);
        special.setNotUsed(row, !used);
    }
    return special;
}
