#pragma once

#include "schedule/weekhours.h"

#include <QString>

#include <optional>

// The text image of a week, kept with programs and send records: 56 two-
// character fields (period 1 of days 1..7, then period 2, each start hour,
// start minute, end hour, end minute), the seven non-stop flags, the switch-off
// flag and the close and restart hour and minute.
namespace hourstext {
constexpr int Length = 128;
constexpr int NonStopAt = 112;
constexpr int SwitchOffAt = 119;
} // namespace hourstext

QString buildHoursText(const WeekHours &week);

// The week of a text built by buildHoursText; nothing when the text is too
// short to hold one.
std::optional<WeekHours> parseHoursText(const QString &text);

// What the opening-hours commands send: 16 digits per day for Monday to
// Sunday, and the switch-off and switch-on times ("2400" when not in use).
struct WeekSendFields {
    QString timeness;
    QString timeStop;
    QString timeStart;
};

WeekSendFields buildWeekSendFields(const WeekHours &week);
