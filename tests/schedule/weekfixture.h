#pragma once

#include "schedule/weekhours.h"

#include <QString>
#include <QStringList>

// A day written as its eight fields separated by blanks, in the order
// S1h S1m E1h E1m S2h S2m E2h E2m: "09 00 12 00 14 00 18 00".
inline void setDay(WeekHours &week, int day, const QString &fields)
{
    const QStringList values = fields.split(QLatin1Char(' '));
    for (int i = 0; i < WeekHours::FieldsPerDay; ++i)
        week.setField(day, static_cast<DayField>(i), values.value(i));
}

inline QString dayText(const WeekHours &week, int day)
{
    QStringList values;
    for (int i = 0; i < WeekHours::FieldsPerDay; ++i)
        values << week.field(day, static_cast<DayField>(i));
    return values.join(QLatin1Char(' '));
}

// "18:00 09:00": close time, then restart time.
inline QString switchOffText(const WeekHours &week)
{
    return week.switchOff(SwitchOffField::CloseHour) + ':' + week.switchOff(SwitchOffField::CloseMinute) +
           ' ' + week.switchOff(SwitchOffField::RestartHour) + ':' +
           week.switchOff(SwitchOffField::RestartMinute);
}
