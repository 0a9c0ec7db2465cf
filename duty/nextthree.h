#pragma once

#include "duty/dutyrota.h"
#include "schedule/specialperiods.h"

#include <QList>

#include <optional>

// What the crosses are given of the rota: the periods that have not ended at
// `now`, in time order, the first three. One already running starts at `now`,
// so that no date in the past is sent.
QList<DutyPeriod> nextThree(const DutyRota &rota, const WallTime &now);

// When the next three change by the clock alone: the end of the first of them
// (nothing when the rota holds no period that has not ended).
std::optional<WallTime> nextChange(const DutyRota &rota, const WallTime &now);

// The three rows of the special periods that carry `periods` (at most three,
// in time order, as nextThree gives them): row r holds period r, minutes as
// they are; the rows left over are marked not used and both their instants
// take the end of the last period used, as the ordering of the instants would
// make them. Nothing when `periods` is empty: the rota then has nothing to say.
std::optional<SpecialPeriods> specialPeriodsOf(const QList<DutyPeriod> &periods);

// Whether special periods sent earlier (as a send record keeps them) still
// carry the next three of the rota at `now`: the same periods in the used
// rows, in order, none more. A row sent while its period was running starts
// later than the period; it still matches when it started no later than
// `now`. A field that is no number matches nothing.
bool carriesNextThree(const SpecialPeriods &sent, const DutyRota &rota, const WallTime &now);
