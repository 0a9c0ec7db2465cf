/*
 * Works out what an import would do without changing the rota, then applies it. planImport sorts
 * each read period into present, added or refused. It checks the rota's rules first and clashes
 * with periods already added from the file second. applyImport then adds the accepted periods,
 * which planImport checked against the same rota and against each other.
 */
#include "duty/rotaimport.h"

#include <algorithm>

namespace {

std::optional<PeriodRefusal> clashWithFile(const ImportedPeriod &candidate,
                                           const QList<ImportedPeriod> &taken)
{
    for (const ImportedPeriod &earlier : taken) {
        if (earlier.period.overlaps(candidate.period)) {
            return overlapOn(candidate.line, earlier.period, earlier.line);
        }
    }
    return std::nullopt;
}

bool listedAlready(const ImportedPeriod &candidate, const QList<ImportedPeriod> &taken)
{
    return std::any_of(taken.begin(), taken.end(), [&](const ImportedPeriod &earlier) {
        return earlier.period.sameTimes(candidate.period);
    });
}

} // namespace

ImportPlan planImport(const DutyRota &rota, const ImportRead &read)
{
    ImportPlan plan;
    plan.refused = read.refused;
    for (const ImportedPeriod &candidate : read.periods) {
        // The same times are already in the rota, so the period stays there whatever its note
        // says.
        if (rota.find(candidate.period)) {
            plan.present.append(candidate);
            continue;
        }
        // A second listing of a period already added is dropped silently; it is neither added nor
        // refused.
        if (listedAlready(candidate, plan.added))
            continue;
        std::optional<PeriodRefusal> refusal = rota.refusalOf(candidate.period);
        if (refusal)
            refusal->line = candidate.line;
        else
            refusal = clashWithFile(candidate, plan.added);
        if (refusal)
            plan.refused.append(*refusal);
        else
            plan.added.append(candidate);
    }
    // A stable sort keeps refusals from the file and refusals from the rules for the same line in
    // their present order.
    std::stable_sort(plan.refused.begin(), plan.refused.end(),
                     [](const PeriodRefusal &a, const PeriodRefusal &b) { return a.line < b.line; });
    return plan;
}

void applyImport(DutyRota &rota, const ImportPlan &plan)
{
    for (const ImportedPeriod &taken : plan.added) {
        const Result<void, PeriodRefusal> added = rota.add(taken.period);
        Q_ASSERT(added);
    }
}
