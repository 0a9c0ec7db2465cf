#pragma once

#include "duty/walltime.h"

#include <QString>

// One on-duty period of the rota: from `start` (included) to `end` (not
// included), with a note for the pharmacist. Two periods where one ends at the
// minute the other starts do not overlap.
struct DutyPeriod {
    WallTime start;
    WallTime end;
    QString note;

    bool overlaps(const DutyPeriod &other) const { return start < other.end && other.start < end; }
    bool endedAt(const WallTime &now) const { return end <= now; }
    bool runsAt(const WallTime &now) const { return start <= now && now < end; }
    // The same minutes, whatever the notes say.
    bool sameTimes(const DutyPeriod &other) const { return start == other.start && end == other.end; }

    bool operator==(const DutyPeriod &other) const = default;
};

// Why a period is not taken into the rota.
enum class PeriodFault {
    NotATime,         // a start or an end that does not read as a date and time; `detail` is the text
    MissingField,     // a line without both a start and an end
    EndNotAfterStart, // it ends before it starts, or at the same minute
    OverlapsRota,     // it overlaps `other`, a period of the rota
    OverlapsImport,   // it overlaps `other`, taken from line `otherLine` of the same file
    NotACalendar,     // the file is no iCalendar file
    CalendarError,    // the calendar library could not read it; `detail` says what
    UnknownTimeZone,  // a time zone the file names and neither it nor the system defines; `detail`
    NoStart,          // an event without a start
};

// A period refused, with the line of the file it came from (0 when it was
// typed) and why.
struct PeriodRefusal {
    int line = 0;
    PeriodFault fault = PeriodFault::NotATime;
    QString detail;
    DutyPeriod other;
    int otherLine = 0;

    bool operator==(const PeriodRefusal &other) const = default;
};

// A refusal on `line` (0: not from a file), with its detail text.
PeriodRefusal refusalOn(int line, PeriodFault fault, const QString &detail = QString());
// An overlap with `other`, which comes from `otherLine` of the same file when that is not 0.
PeriodRefusal overlapOn(int line, const DutyPeriod &other, int otherLine = 0);

// The reason in English, for the command line: "it ends before it starts".
QString refusalText(const PeriodRefusal &refusal);
// "line 3: ..." when the refusal names a line, else the reason alone.
QString refusalLine(const PeriodRefusal &refusal);
