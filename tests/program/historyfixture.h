#pragma once

#include "program/historymessages.h"
#include "program/historyrecorder.h"
#include "program/sendhistory.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

// Sends as the send hands them to the history, and a recorder that takes
// them into a home folder, for the tests of the history and its users.
namespace historyfixture {

inline QDateTime at(int day, int hour = 7, int minute = 5, int second = 9)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute, second));
}

inline SendHistoryEntry
send(PendingSendKind kind, Program program = Program::Normal, QDateTime sentAt = at(1),
     QStringList crosses = {QStringLiteral("LD010-0006"), QStringLiteral("LD010-0007")})
{
    SendHistoryEntry entry;
    entry.kind = kind;
    entry.program = program;
    entry.sentAt = std::move(sentAt);
    entry.crosses = std::move(crosses);
    entry.synchronised = true;
    entry.brightAutomatic = 2;
    entry.brightLevel = 3;
    entry.hoursText = QStringLiteral("hours-text");
    entry.specialHoursText = QStringLiteral("special-text");
    return entry;
}

inline HistoryNames names()
{
    return {QStringLiteral("SET TIME"), QStringLiteral("Luminosite"), QStringLiteral("Heures d'ouverture"),
            QStringLiteral("Programme d'ete"), QStringLiteral("Programme de garde")};
}

// Records `entry` with the names above; a full send's copy is an empty file.
inline void record(const HomeFolder &home, const SendHistoryEntry &entry)
{
    HistoryRecorder recorder(home, &names, [](const QString &path, const SendHistoryEntry &) {
        QFile copy(path);
        return copy.open(QIODevice::WriteOnly) ? Result<void>() : fail(copy.errorString());
    });
    const Result<void> recorded = recorder.record(entry);
    ASSERT_TRUE(recorded) << recorded.error().message.toStdString();
}

} // namespace historyfixture
