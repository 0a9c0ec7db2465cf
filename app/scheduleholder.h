#pragma once

#include "app/settings/programkind.h"

#include <QString>

// Where the editor holds the schedule and the brightness the user sees: the
// opening hours, the special periods and the brightness shown for the program
// being edited. Program files and the send history read the schedule texts
// from it and hand theirs back to it; the send records the texts in the
// history. The editor's windows hold them (SendWindows).
class ScheduleHolder
{
public:
    virtual ~ScheduleHolder() = default;

    // The texts as the opening-hours and special-periods windows hold them.
    virtual QString hoursText() const = 0;
    virtual QString specialHoursText() const = 0;
    // Reads the opening hours again from the settings.
    virtual void reloadHours() = 0;
    // Take a schedule text back and store it; false when the text is not one
    // (the special periods tell the user why a date does not read).
    virtual bool restoreHours(const QString &hoursText) = 0;
    virtual bool restoreSpecialPeriods(const QString &specialHoursText) = 0;
    // The brightness shown is that of `kind`, read again from the settings.
    virtual void showBrightnessOf(ProgramKind kind) = 0;
};
