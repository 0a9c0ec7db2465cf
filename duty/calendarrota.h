#pragma once

#include "duty/rotaimport.h"

#include <QByteArray>
#include <QTimeZone>

// How far ahead a recurring event is expanded.
constexpr int RecurrenceDays = 400;

// A rota from an iCalendar file (read by libical, which unfolds lines and
// knows the time zones): every VEVENT from DTSTART to DTEND (or DTSTART plus
// DURATION), its SUMMARY as the note. Times in UTC or in a named zone are
// converted into `local`; floating times are taken as they are; an all-day
// event from day D1 to day D2 runs from D1 00:00 to D2 00:00 (one day when it
// has no end). An event with an RRULE gives each occurrence, less its EXDATEs,
// that has not ended at `now` and starts within RecurrenceDays of it.
//
// Each period carries the line of its BEGIN:VEVENT; a refused event names the
// line of the property at fault when there is one.
ImportRead readCalendarRota(const QByteArray &text, const QTimeZone &local, const WallTime &now);
