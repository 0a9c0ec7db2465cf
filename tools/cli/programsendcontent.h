#pragma once

#include "app/settings/homefolder.h"
#include "link/sendplan.h"
#include "program/programitem.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What `frames program` and `send program` send: a program file opened into
// the home folder as the editor opens one, with the brightness and hours the
// settings then hold, checked whole for the chosen crosses.

struct ProgramSendRequest {
    QString file;
    QStringList serials; // in selection order
    Program program = Program::Normal;
    QString syncIdentifier = QStringLiteral("00000-0000");
    QString language;                     // empty: the settings' language
    std::optional<QList<int>> animations; // instead of the crosses' catalogue
    QDateTime at;                         // invalid: now; the day of the special periods
    QString port;                         // send only
};

// "6,11,17": the numbers of an animation list; nothing when one is not a
// whole number from 1 to 255.
std::optional<QList<int>> parseAnimationList(const QString &text);

struct ProgramSendPreparation {
    // Fails when the file is refused, the special periods do not read, or
    // the program cannot be sent whole (an item's code or picture).
    Result<SendContent> content;
    QStringList warnings; // what opening the file could not write (pictures, settings)
};

ProgramSendPreparation programSendContent(const HomeFolder &home, const ProgramSendRequest &request);
