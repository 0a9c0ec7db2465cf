/*
 * Builds refusals for duty periods and turns them into English text for the command line.
 * refusalOn and overlapOn fill a PeriodRefusal. overlapOn chooses the fault from otherLine: a
 * positive line means the clash is with an earlier period of the same file, and 0 or less means a
 * period already in the rota. refusalText maps each fault to its sentence. refusalLine puts the
 * line number in front when there is one.
 */
#include "duty/dutyperiod.h"

namespace {

// Both ends are in ISO form, for example "2027-01-12T08:00 to 2027-01-12T20:00".
QString periodText(const DutyPeriod &period)
{
    return QStringLiteral("%1 to %2").arg(period.start.isoText(), period.end.isoText());
}

} // namespace

PeriodRefusal refusalOn(int line, PeriodFault fault, const QString &detail)
{
    PeriodRefusal refusal;
    refusal.line = line;
    refusal.fault = fault;
    refusal.detail = detail;
    return refusal;
}

PeriodRefusal overlapOn(int line, const DutyPeriod &other, int otherLine)
{
    // otherLine 3 gives OverlapsImport, while the default 0 gives OverlapsRota, which is what
    // DutyRota::refusalOf gets.
    PeriodRefusal refusal =
        refusalOn(line, otherLine > 0 ? PeriodFault::OverlapsImport : PeriodFault::OverlapsRota);
    refusal.other = other;
    refusal.otherLine = otherLine;
    return refusal;
}

QString refusalText(const PeriodRefusal &refusal)
{
    switch (refusal.fault) {
    case PeriodFault::NotATime:
        return QStringLiteral("\"%1\" is not a date and time (dd-MM-yyyy HH:MM or YYYY-MM-DDTHH:MM)")
            .arg(refusal.detail);
    case PeriodFault::MissingField:
        return QStringLiteral("a start and an end are needed (start;end;note)");
    case PeriodFault::EndNotAfterStart:
        return QStringLiteral("it does not end after it starts");
    case PeriodFault::OverlapsRota:
        return QStringLiteral("it overlaps the period %1 of the rota").arg(periodText(refusal.other));
    case PeriodFault::OverlapsImport:
        // The first arg fills %1 with the period text and the second fills %2 with the line
        // number.
        return QStringLiteral("it overlaps the period %1 of line %2")
            .arg(periodText(refusal.other))
            .arg(refusal.otherLine);
    case PeriodFault::NotACalendar:
        return QStringLiteral("not an iCalendar file (BEGIN:VCALENDAR missing)");
    case PeriodFault::CalendarError:
        return QStringLiteral("the calendar cannot be read (%1)").arg(refusal.detail);
    case PeriodFault::UnknownTimeZone:
        return QStringLiteral("unknown time zone \"%1\"").arg(refusal.detail);
    case PeriodFault::NoStart:
        return QStringLiteral("the event has no start (DTSTART)");
    }
    // Reached only for a value outside the named faults, since every named case returns above.
    return QString();
}

QString refusalLine(const PeriodRefusal &refusal)
{
    if (refusal.line <= 0)
        return refusalText(refusal);
    return QStringLiteral("line %1: %2").arg(refusal.line).arg(refusalText(refusal));
}
