#pragma once

#include "program/programitem.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The kind of a send record: the `ID` column of `List`, stored as text.
enum class HistoryKind {
    Clock = 0,          // "0"
    Brightness = 1,     // "1"
    OpeningHours = 2,   // "2"
    NormalProgram = 4,  // "4": full send of the normal program
    SpecialProgram = 5, // "5": full send of the special program
};

QString historyKindCode(HistoryKind kind);
// Nothing for a code no send writes.
std::optional<HistoryKind> historyKindFromCode(const QString &code);
bool isProgramKind(HistoryKind kind);
// The program a full send record belongs to; Program::None for the others.
Program programOfKind(HistoryKind kind);

// The names the records get, by kind: the captions of what the user chose for
// the clock, brightness and hours sends, and the program names of the message
// table. Single quotes are taken out when a name is stored.
struct HistoryNames {
    QString clock;          // the main window's clock menu entry
    QString brightness;     // the brightness window's caption
    QString openingHours;   // the opening-hours window's caption
    QString normalProgram;  // message ProgramName
    QString specialProgram; // message ProgramCName

    QString nameOf(HistoryKind kind) const;
};

// "yyyy-MM-dd HH:mm:ss": sorts as text in time order.
QString historyDateText(const QDateTime &time);
// The user's short date and long time, as `SYNtime` keeps the moment.
QString historyLocalTimeText(const QDateTime &time);
// Booleans are kept as the decimal text of -1 (true) and 0 (false).
QString historyBoolText(bool value);
bool historyBoolFromText(const QString &text);

// One cross of a record (`Sn`).
struct HistoryCross {
    QString serial;
    bool selected = true; // SnSelect, always true when written
    bool master = false;  // the crosses were to be synchronised

    bool operator==(const HistoryCross &) const = default;
};

// The brightness values of a record: level and automatic as stored.
struct HistoryBrightness {
    QString level;     // `Bright`
    QString automatic; // `Brightauto`

    bool operator==(const HistoryBrightness &) const = default;
};

// A record as the history window opens it: the row of `List` and what the
// other tables hold for it.
struct HistoryRecord {
    qint64 bianhao = 0;
    QString id; // the kind code as stored
    QString datatime;
    QString name;
    QList<HistoryCross> crosses;              // in recorded order
    std::optional<QString> synTime;           // `SYNtime.Datatimes`
    std::optional<HistoryBrightness> bright;  // `Bright`: the normal program's
    std::optional<HistoryBrightness> bright2; // `Bright2`: the special program's
    std::optional<QString> normalPeriod;      // `NormalTimePeriod.time1`
    std::optional<QString> specialPeriod;     // `SpecialTimePeriod.time1`
    std::optional<QString> path;              // `Program.Path`

    std::optional<HistoryKind> kind() const { return historyKindFromCode(id); }
    QStringList serials() const;
};
