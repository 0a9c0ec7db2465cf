#pragma once

#include "app/settings/homefolder.h"
#include "app/settings/result.h"
#include "link/upgradepackage.h"

#include <QString>
#include <QtGlobal>

// Unpacking an upgrade package (a ZIP archive named "<package name>.cross")
// into UpGrade/<package name>/ of the home folder.
//
// A package comes from outside and ends up in a cross's firmware, so it is
// checked whole before anything is written: every entry must stay inside its
// folder (no absolute path, no "..", no drive or backslash), no entry may be
// a symbolic link, and the number and sizes of the entries are bounded. The
// entries are then written into a temporary folder beside the packages and
// moved into place only when every one of them was read back intact; a
// package refused at any point leaves UpGrade/ as it was.

struct ArchiveLimits {
    int maxEntries = 10000;
    qint64 maxEntryBytes = qint64(64) * 1024 * 1024;
    qint64 maxTotalBytes = qint64(512) * 1024 * 1024;
};

// UpGrade/ of the home folder, where packages are unpacked.
QString upgradeFolder(const HomeFolder &home);
// The archive's file name without its extension: "Spring2026" for
// ".../Spring2026.cross".
QString packageNameOf(const QString &archivePath);
// Ok when an entry name may be unpacked; else why not.
Result<void> checkEntryName(const QString &name);

// Unpacks the archive, replacing an earlier unpacking of the same package;
// when it is refused, the error says why, naming the file.
Result<UpgradePackage> unpackPackage(const QString &archivePath, const HomeFolder &home,
                                     const ArchiveLimits &limits = {});
