#pragma once

#include "app/settings/homefolder.h"
#include "app/settings/result.h"
#include "link/crossmodel.h"

#include <QHash>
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
    // .ini files whose names give no serial number; a name that is not valid
    // UTF-8 is shown with its other bytes as \xNN.
    QStringList skipped;
};

// The serial number a file name gives: its first 10 characters, in front of
// the extension, when they are a serial number (isSerialNumber). Nothing for
// any other name, so that such a file never reaches a frame.
std::optional<QString> serialOfFileName(const QString &fileName);

KnownCrossListing listKnownCrosses(const HomeFolder &home);
// listKnownCrosses(), with a warning on the error output for each skipped file.
QList<KnownCross> KnownCrosses(const HomeFolder &home);
QStringList serialsOf(const QList<KnownCross> &crosses);

bool readUsing(const KnownCross &cross);
// A file that could not be written keeps its old value.
Result<void> writeUsing(const KnownCross &cross, bool ticked);

// Remembers the ticks of a confirmed choice (serial number -> ticked) in the
// files of those crosses. Only a file whose `using` value differs is written;
// the others are left untouched, as are crosses the choice did not list (a
// large pharmacy chain knows a thousand crosses). Returns the files that
// could not be written.
QStringList rememberUsing(const QList<KnownCross> &crosses, const QHash<QString, bool> &ticks);

// What a serial number says about a cross before it is added or listed.
struct CrossDescription {
    QString serial;
    QString modelCode;
    CrossClass crossClass = CrossClass::Other;
};
CrossDescription describeCross(const QString &serial);

// Why a serial number typed by the user does not become a known cross.
enum class CrossAddRefusal {
    NotASerialNumber, // not ten printable ASCII characters without a space
    NotAFileName,     // a / or \ cannot be part of the cross's file name
    AlreadyKnown,     // a file already gives this serial number
    NotWritten,       // the cross's file could not be written
};

// The refusal addKnownCross() would give, without writing anything: what the
// known-crosses window shows while the serial number is typed.
std::optional<CrossAddRefusal> refusalToAdd(const HomeFolder &home, const QString &serial);
// Makes a cross known: `Regedit/<serial>.ini` with `using` false, the folder
// made when missing. Nothing is written when it is refused.
Result<KnownCross, CrossAddRefusal> addKnownCross(const HomeFolder &home, const QString &serial);

enum class CrossRemoveRefusal {
    NotKnown,   // no file gives this serial number
    NotRemoved, // a file of the cross could not be deleted
};

// The files that give this serial number (a cross may have more than one:
// "LD010-0006.ini" and "LD010-0006 old.ini").
QList<KnownCross> filesOfCross(const HomeFolder &home, const QString &serial);
// Deletes every file giving this serial number, so that the cross is no
// longer known.
Result<void, CrossRemoveRefusal> removeKnownCross(const HomeFolder &home, const QString &serial);
