#pragma once

#include "app/settings/result.h"
#include "duty/dutyperiod.h"

#include <QList>

#include <optional>

// The pharmacy's on-duty rota: periods in time order, none overlapping, each
// ending after it starts. Every change goes through the rules, so a rota can
// never hold a period they refuse.
class DutyRota
{
public:
    const QList<DutyPeriod> &periods() const { return m_periods; }
    bool isEmpty() const { return m_periods.isEmpty(); }

    // Why `period` cannot join the rota, or nothing when it can.
    std::optional<PeriodRefusal> refusalOf(const DutyPeriod &period) const;
    // Adds `period` in its place in time order, or says why not and changes nothing.
    Result<void, PeriodRefusal> add(const DutyPeriod &period);
    // Removes the period that starts at `start`; false when none does.
    bool removeStartingAt(const WallTime &start);
    // The period with the same start and end, if the rota holds one.
    const DutyPeriod *find(const DutyPeriod &period) const;

    bool operator==(const DutyRota &other) const = default;

private:
    QList<DutyPeriod> m_periods;
};
