#pragma once

#include "app/i18n/messagecatalogue.h"
#include "app/settings/homefolder.h"
#include "app/settings/result.h"
#include "program/programitem.h"
#include "program/sendkind.h"
#include "ui/tfrmhistory.h"

#include <QStringList>

#include <functional>

class ProgramFileActions;
class ProgramModel;
class QWidget;
class ScheduleHolder;

// A send started from the history: the kind of send of a record, to be sent
// to the crosses the user ticks among the record's crosses (the known-crosses
// window is always shown, listing them, the first one ticked).
struct HistorySend {
    PendingSendKind kind = PendingSendKind::Program;
    Program program = Program::Normal;
    QStringList crosses;

    bool operator==(const HistorySend &) const = default;
};

// The send a record of the history repeats.
HistorySend historySendOf(const HistoryRecord &record);

// How the editor takes a record of the history back. Restoring puts the
// values of its kind where the send reads them: a brightness record's values
// become the normal program's brightness, an hours record's text the
// opening hours, and a full send brings back its brightness, its
// schedule and its program copy as the program being edited. Repeating then
// starts the send of its kind, through `startSend`.
class HistoryRestore final : public HistoryRecordTarget
{
public:
    struct Parts {
        HomeFolder home;
        ProgramModel *programs = nullptr;
        ProgramFileActions *programFiles = nullptr;
        ScheduleHolder *schedules = nullptr;
        QWidget *dialogParent = nullptr; // of the boxes telling why a record cannot be restored
        MessageTextLookup messages = builtInMessageText;
    };
    using SendStarter = std::function<void(const HistorySend &)>;

    HistoryRestore(Parts parts, SendStarter startSend);

    bool restoreRecord(const HistoryRecord &record) override;
    void repeatRecord(const HistoryRecord &record) override;

private:
    bool restoreProgram(const HistoryRecord &record, Program program);
    Result<void> storeBrightness(const HistoryBrightness &values, Program program);
    QString cannotStoreBrightness() const;
    bool restoreHours(const std::optional<QString> &hoursText);
    bool restoreSpecialPeriods(const std::optional<QString> &specialHoursText);
    bool refuse(const HistoryRecord &record, const QString &reason);

    Parts m_parts;
    SendStarter m_startSend;
};
