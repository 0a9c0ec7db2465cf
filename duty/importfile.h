#pragma once

#include "app/settings/result.h"
#include "duty/rotaimport.h"

#include <QString>
#include <QTimeZone>

// A rota file to import, read as what it is: an iCalendar file (named .ics
// or .ical, or starting with BEGIN:VCALENDAR) through readCalendarRota, any
// other as CSV through readCsvRota (UTF-8, else Windows-1252). Fails only
// when the file cannot be read at all.
Result<ImportRead> readImportFile(const QString &path, const QTimeZone &local, const WallTime &now);
