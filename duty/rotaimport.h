#pragma once

#include "duty/dutyrota.h"

#include <QList>

// A period read from a file, with the line it starts on.
struct ImportedPeriod {
    int line = 0;
    DutyPeriod period;

    bool operator==(const ImportedPeriod &other) const = default;
};

// What a file holds: the periods it gives, in file order, and the lines that
// give none, with why.
struct ImportRead {
    QList<ImportedPeriod> periods;
    QList<PeriodRefusal> refused;
};

// What an import would do to a rota. Nothing changes until it is applied.
struct ImportPlan {
    QList<ImportedPeriod> added;   // new periods, taken by applyImport
    QList<ImportedPeriod> present; // the same start and end are in the rota already: left as they are
    QList<PeriodRefusal> refused;  // refused by the file or by the rules, in line order

    bool refusedAny() const { return !refused.isEmpty(); }
};

// Checks every period of `read` against the rota and the periods of the file
// taken before it (a file that lists one period twice gives it once).
ImportPlan planImport(const DutyRota &rota, const ImportRead &read);
// Adds the periods the plan takes; the plan must come from this rota as it is.
void applyImport(DutyRota &rota, const ImportPlan &plan);
