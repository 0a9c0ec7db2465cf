/*
 * Opens a rota file and checks that it is a regular file of at most 16 MiB. It then reads the file
 * whole and hands the bytes either to the calendar reader or, once decoded to text, to the CSV
 * reader. Only failures to reach the bytes come back as errors; faults inside the file travel in
 * the ImportRead.
 */
#include "duty/importfile.h"

#include "app/settings/textencoding.h"
#include "duty/calendarrota.h"
#include "duty/csvrota.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A rota of a year is a few hundred lines; anything far larger is no rota.
constexpr qint64 LargestFile = 16 * 1024 * 1024;

bool isCalendar(const QString &path, const QByteArray &bytes)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("ics") || suffix == QLatin1String("ical"))
        return true;
    // Only the first 64 bytes are checked, with whitespace trimmed. A UTF-8 byte order mark is
    // dropped and case is ignored, so "begin:vcalendar" also counts.
    QByteArray start = bytes.left(64).trimmed();
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    return start.toUpper().startsWith("BEGIN:VCALENDAR");
}

} // namespace

Result<ImportRead> readImportFile(const QString &path, const QTimeZone &local, const WallTime &now)
{
    QFile file(path);
    // Checked before opening so that a folder or a missing path gets a plain message instead of a
    // QFile error.
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("%1: no such file").arg(path));
    if (file.size() > LargestFile)
        return fail(QStringLiteral("%1: too large for a rota").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (isCalendar(path, bytes))
        return readCalendarRota(bytes, local, now);
    return readCsvRota(decodeText(bytes).text);
}
