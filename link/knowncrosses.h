#pragma once

#include "app/settings/homefolder.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The crosses this installation knows: one settings file per cross in the
// home folder's `Regedit` folder, named by the cross's serial number. Each
// file's `system`/`using` key remembers whether the cross was ticked the last
// time the known-crosses window was confirmed.
struct KnownCross {
    QString serial; // the first 10 characters of the file name
    QString file;   // the cross's settings file

    bool operator==(const KnownCross &) const = default;
};

struct KnownCrossListing {
    QList<KnownCross> crosses; // in the order the file system lists them
    QStringList skipped;       // .ini files whose names give no serial number
};

// The serial number a file name gives: its first 10 characters, all in front
// of the extension and each one a byte the frames can carry. Nothing for any
// other name, so that such a file never reaches a frame.
std::optional<QString> serialOfFileName(const QString &fileName);

KnownCrossListing listKnownCrosses(const HomeFolder &home);
// listKnownCrosses(), with a warning on the error output for each skipped file.
QList<KnownCross> KnownCrosses(const HomeFolder &home);
QStringList serialsOf(const QList<KnownCross> &crosses);

bool readUsing(const KnownCross &cross);
// False when the file could not be written; it then keeps its old value.
bool writeUsing(const KnownCross &cross, bool ticked);
