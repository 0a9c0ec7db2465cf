#pragma once

#include "schedule/specialperiods.h"
#include "schedule/weekhours.h"

#include <QString>

#include <optional>

// The hour and minute fields that reach a frame are digits of fixed width on
// the wire. A value read from a damaged settings file ("ab", "123", a line of
// control bytes) must never get there: it would send letters, change the
// length of the text or put the frame's end marker inside its data.
//
// A field is sendable when it is one or two decimal digits, 0..23 for an hour
// and 0..59 for a minute. Only the fields a send carries are checked: the
// periods of days that are not non-stop, the switch-off fields when the
// switch-off is in use, and the fields of the special instants sent. Values
// are otherwise kept as read, so correct files behave as they always did.

enum class TimeFieldKind { Hour, Minute };

bool isSendableTimeField(const QString &text, TimeFieldKind kind);

// The first field a send would carry that cannot be sent, with its key.
struct UnsendableField {
    QString key; // "starth1.1", "NormalCloseth", "SpecialTime3"
    QString value;
    TimeFieldKind kind = TimeFieldKind::Hour;

    // "opening hours: starth1.1 = "ab" is not an hour"
    QString message() const;
};

std::optional<UnsendableField> firstUnsendableField(const WeekHours &week);
std::optional<UnsendableField> firstUnsendableField(const SpecialPeriods &periods);

// One field: set when a send would carry it and it cannot be sent. The
// windows show such a field empty and marked.
std::optional<UnsendableField> unsendableDayField(const WeekHours &week, int day, DayField field);
std::optional<UnsendableField> unsendableSwitchOffField(const WeekHours &week, SwitchOffField field);
// The end fields of a row that is not used are not sent: the start goes twice.
std::optional<UnsendableField> unsendableSpecialField(const SpecialPeriods &periods, int index);
