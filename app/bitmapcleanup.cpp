/*
 * Removes the bitmap files of one folder and counts only the removals that succeed.
 */
#include "app/bitmapcleanup.h"

#include <QDir>
#include <QFile>

int deleteBitmaps(const QString &folder)
{
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.bmp")});
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    int removed = 0;
    for (const QString &name : dir.entryList()) {
        // A file that cannot be removed is skipped and not counted.
        if (QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}
