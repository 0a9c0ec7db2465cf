#pragma once

#include "schedule/specialperiods.h"

#include <QString>

// The text image of the special periods, kept with special programs and send
// records: the six dates as "dd-MM-yyyy", the twelve fields of two characters
// and the three not-used flags.
namespace specialhourstext {
constexpr int Length = 87;
constexpr int FieldsAt = 60;
constexpr int FlagsAt = 84;
// How a date is written, and the whole message when one does not read back.
inline QString dateFormat()
{
    return QStringLiteral("dd-MM-yyyy");
}
} // namespace specialhourstext

QString buildSpecialHoursText(const SpecialPeriods &periods);

// What a text restores to. Only a text holding a "-" is a schedule; any other
// (an empty text of a program saved without one) leaves the periods alone.
struct SpecialRestore {
    enum class Outcome { NotASchedule, Restored, Failed };
    Outcome outcome = Outcome::NotASchedule;
    SpecialPeriods periods;
    QString message; // for Failed: "time:", the text, a line break, "dd-MM-yyyy"
};

SpecialRestore parseSpecialHoursText(const QString &text);

// What the special-periods command sends: per instant the date as "yyyyMMdd",
// the hour and the minute. The end of a row that is not used repeats its start.
QString buildSpecialTimeness(const SpecialPeriods &periods);
