#pragma once

#include "app/settings/inifile.h"
#include "schedule/scheduleresult.h"
#include "schedule/specialperiods.h"
#include "schedule/weekhours.h"

#include <QDate>

// The week and the special periods in section `time` of vividivu.ini, as the
// opening-hours editor and the special-periods window read and write them.
//
// These readers have their own defaults (09:00-17:00, no non-stop, today's
// date); the settings object TIniOptions reads the same keys with others.
// Hour and minute fields are read as text and written back as they are, so a
// value written as an integer (9) by that object reads here as "9".

WeekHours loadWeekHours(const IniValues &settings);
// The keys a field is stored under: "starth1.1", "NormalCloseth", "SpecialTime3".
QString weekFieldKey(int day, DayField field);
QString switchOffKey(SwitchOffField field);
QString specialFieldKey(int index);

void saveWeekHours(const WeekHours &week, IniFile::Edit &edit);

// Reads the special periods into `periods`. A date that is missing or earlier
// than `today` becomes `today`. A date that does not read as "dd-MM-yyyy"
// stops the load with the message "dd-MM-yyyy" and leaves `periods` as it was.
Result<void> loadSpecialPeriods(const IniValues &settings, const QDate &today, SpecialPeriods &periods);
void saveSpecialPeriods(const SpecialPeriods &periods, IniFile::Edit &edit);
