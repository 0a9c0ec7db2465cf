#pragma once

#include "app/settings/programkind.h"
#include "link/programframes.h"
#include "link/senddatabase.h"
#include "link/settingcommands.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// What one send writes, step by step, before anything is written: the steps
// of a send kind in their order, and the bytes each writes when every answer
// comes at once (what `veltrano-cli frames program` prints).
//
// Full send (kind 0): the synchronisation group to every cross; then per
// cross the clock, the brightness, the opening hours, for the normal program
// the switch-off and switch-on times, and the program; last "Startdisplay".
// Kind 1 the clock, kind 2 the brightness, kind 3 the opening hours (and the
// switch-off and switch-on times of the normal program) to every cross.

enum class SendStep { Sync, Clock, Brightness, Hours, SwitchOff, SwitchOn, Program, StartDisplay };

// "sync", "clock", "brightness", "hours", "switch-off", "switch-on",
// "program", "startdisplay".
QString sendStepName(SendStep step);

// Everything a send needs, gathered on the window's side before the first
// frame: the crosses in selection order and the texts the brightness and
// hours windows prepared, and for a full send the program, read and checked.
struct SendContent {
    PendingSendKind kind = PendingSendKind::Program;
    ProgramKind program = ProgramKind::Normal;
    QStringList crosses;
    QString syncIdentifier = QStringLiteral("00000-0000");
    QByteArray brightness; // brightness payload tail (DC digit FF 27, or DE digit)
    QByteArray timeness;   // opening hours or special periods
    QByteArray timeStop;   // daily switch-off
    QByteArray timeStart;  // daily switch-on
    PreparedProgram items; // full send only
};

// The crosses and texts of a send record (at most its 61 crosses).
SendContent contentOfRecord(const SendDatabase &record, PendingSendKind kind, ProgramKind program,
                            const QString &syncIdentifier);

struct PlannedStep {
    SendStep step = SendStep::Sync;
    QString serial; // empty for "Startdisplay", which every cross hears

    bool operator==(const PlannedStep &) const = default;
};

QList<PlannedStep> plannedSteps(const SendContent &content);

// The command and the text of a schedule step (hours, switch-off, switch-on).
ScheduleCommand scheduleCommandOf(SendStep step, ProgramKind program);
QByteArray scheduleTextOf(const SendContent &content, SendStep step);

// The 12 bytes written raw at the end of a full send.
QByteArray startDisplayWord();

// The bytes of a step when every answer comes at the first try, one entry
// per line: a setting command as a whole frame; a schedule transfer as its
// frame and then the trailer FF 28 it writes once more on success; a program
// transfer as the preamble 55 FF 55, every item or page payload and the
// trailer FF 28; "Startdisplay". The clock is that of `clockTime`.
QList<QByteArray> wireLinesOf(const SendContent &content, const PlannedStep &step,
                              const QDateTime &clockTime);
