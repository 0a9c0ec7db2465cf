#pragma once

#include "duty/dutyperiod.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <ostream>

// "2027-01-12T08:00" as a wall time; the test fails on any other text.
inline WallTime at(const char *iso)
{
    const std::optional<WallTime> time = WallTime::fromText(QString::fromLatin1(iso));
    EXPECT_TRUE(time) << iso;
    return time.value_or(WallTime());
}

inline DutyPeriod period(const char *start, const char *end, const char *note = "")
{
    return {at(start), at(end), QString::fromUtf8(note)};
}

// "START END NOTE" of a period, to compare lists of them in one line.
inline QString periodText(const DutyPeriod &period)
{
    return period.start.isoText() + ' ' + period.end.isoText() +
           (period.note.isEmpty() ? "" : ' ' + period.note);
}

inline void PrintTo(const WallTime &time, std::ostream *out)
{
    *out << time.isoText().toStdString();
}

inline void PrintTo(const DutyPeriod &period, std::ostream *out)
{
    *out << periodText(period).toStdString();
}

inline void PrintTo(const PeriodRefusal &refusal, std::ostream *out)
{
    *out << refusalLine(refusal).toStdString();
}
