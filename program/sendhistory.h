#pragma once

#include "app/settings/result.h"
#include "program/programitem.h"
#include "program/sendkind.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// What the send history keeps of one send, gathered by the send before its
// first frame goes out.
struct SendHistoryEntry {
    PendingSendKind kind = PendingSendKind::Program;
    // The program of a full send; the clock, brightness and hours sends are
    // the normal program's.
    Program program = Program::Normal;
    QDateTime sentAt;          // the local time of the send
    QStringList crosses;       // serial numbers, in selection order
    bool synchronised = false; // the crosses were asked to synchronise
    int brightAutomatic = 1;   // the brightness choice of the program's kind, as stored
    int brightLevel = 1;
    QString hoursText;        // the opening hours as stored (128 characters)
    QString specialHoursText; // the special periods as stored (87 characters)
};

// Records sends. A send calls record() before it writes anything to the port;
// an error ends the send there, with the message shown to the user, so that
// nothing reaches a cross without being in the history.
class SendHistoryRecorder
{
public:
    virtual ~SendHistoryRecorder() = default;

    // Ok when the send is recorded (with its copy of the program for a full
    // send); else the message for the user, shown as it stands: why the send
    // could not be recorded, and that nothing was sent.
    virtual Result<void> record(const SendHistoryEntry &entry) = 0;
};
