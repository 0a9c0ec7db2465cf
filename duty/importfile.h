#pragma once

#include "duty/rotaimport.h"

#include <QString>
#include <QTimeZone>

// A rota file to import, read as what it is: an iCalendar file (named .ics
// or .ical, or starting with BEGIN:VCALENDAR) through readCalendarRota, any
// other as CSV through readCsvRota (UTF-8, else Windows-1252).
struct ImportFileRead {
    ImportRead read;
    QString error; // the file could not be read at all

    bool ok() const { return error.isEmpty(); }
};

ImportFileRead readImportFile(const QString &path, const QTimeZone &local, const WallTime &now);
