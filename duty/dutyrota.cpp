/*
 * Keeps the rota sorted by start with no overlaps. add asks refusalOf first and inserts only when
 * nothing is refused. removeStartingAt and find scan the whole list.
 */
#include "duty/dutyrota.h"

#include <algorithm>

std::optional<PeriodRefusal> DutyRota::refusalOf(const DutyPeriod &period) const
{
    // Written as "not less than" so that a period whose start equals its end is refused too.
    if (!(period.start < period.end))
        return refusalOn(0, PeriodFault::EndNotAfterStart);
    for (const DutyPeriod &held : m_periods) {
        if (held.overlaps(period))
            return overlapOn(0, held);
    }
    return std::nullopt;
}

Result<void, PeriodRefusal> DutyRota::add(const DutyPeriod &period)
{
    if (auto refusal = refusalOf(period))
        return Failure<PeriodRefusal>{*refusal};
    // The binary search needs m_periods already sorted by start, and the insert keeps it so.
    const auto place =
        std::upper_bound(m_periods.begin(), m_periods.end(), period,
                         [](const DutyPeriod &a, const DutyPeriod &b) { return a.start < b.start; });
    m_periods.insert(place, period);
    return {};
}

bool DutyRota::removeStartingAt(const WallTime &start)
{
    // Two valid periods that do not overlap cannot share a start, so in a rota this removes 0 or 1
    // period.
    return m_periods.removeIf([&](const DutyPeriod &period) { return period.start == start; }) > 0;
}

const DutyPeriod *DutyRota::find(const DutyPeriod &period) const
{
    for (const DutyPeriod &held : m_periods) {
        if (held.sameTimes(period))
            return &held;
    }
    return nullptr;
}
