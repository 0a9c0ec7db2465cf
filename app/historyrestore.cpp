/*
 * Turns a history record into either a restore of its stored values or a repeat of its send.
 * restoreRecord dispatches on the record's kind: brightness values go to the settings file, hours
 * text to the schedule holder, and program records open their copy through the program file
 * actions before their brightness and periods follow. Each refusal shows a warning with the
 * record's date and the reason and yields false.
 */
#include "app/historyrestore.h"

#include "app/programfileactions.h"
#include "app/scheduleholder.h"
#include "app/settings/inifile.h"
#include "program/programmodel.h"
#include "schedule/brightness.h"

#include <QDir>
#include <QMessageBox>

HistorySend historySendOf(const HistoryRecord &record)
{
    // Starts as a normal program send to the record's crosses; only the kind, and for special
    // programs the program, change below. A record whose kind does not read is repeated as a clock
    // send.
    HistorySend send{PendingSendKind::Program, Program::Normal, record.serials()};
    switch (record.kind().value_or(HistoryKind::Clock)) {
    case HistoryKind::Clock:
        send.kind = PendingSendKind::Clock;
        break;
    case HistoryKind::Brightness:
        send.kind = PendingSendKind::Brightness;
        break;
    case HistoryKind::OpeningHours:
        send.kind = PendingSendKind::OpeningHours;
        break;
    case HistoryKind::NormalProgram:
        break;
    case HistoryKind::SpecialProgram:
        send.program = Program::Special;
        break;
    }
    return send;
}

HistoryRestore::HistoryRestore(Parts parts, SendStarter startSend)
    : m_parts(std::move(parts))
    , m_startSend(std::move(startSend))
{
    Q_ASSERT(m_parts.programs && m_parts.programFiles && m_parts.schedules);
}

bool HistoryRestore::restoreRecord(const HistoryRecord &record)
{
    const std::optional<HistoryKind> kind = record.kind();
    if (!kind)
        return refuse(record, m_parts.messages(MessageId::HistoryUnknownKind).arg(record.id));
    switch (*kind) {
    case HistoryKind::Clock:
        return true; // the crosses are all it needs
    case HistoryKind::Brightness:
        if (!record.bright)
            return refuse(record, m_parts.messages(MessageId::HistoryNoBrightness));
        // Brightness records always go to the normal program's brightness settings.
        return storeBrightness(*record.bright, Program::Normal) || refuse(record, cannotStoreBrightness());
    case HistoryKind::OpeningHours:
        return restoreHours(record.normalPeriod) ||
               refuse(record, m_parts.messages(MessageId::HistoryHoursDamaged));
    case HistoryKind::NormalProgram:
    case HistoryKind::SpecialProgram:
        // The kind chooses the program slot, Normal or Special, whose copy, brightness and periods
        // are restored.
        return restoreProgram(record, programOfKind(*kind));
    }
    return false;
}

void HistoryRestore::repeatRecord(const HistoryRecord &record)
{
    m_startSend(historySendOf(record));
}

// The copy is opened first: it replaces the program only once it has been
// read whole, so a copy that is missing or damaged leaves the program being
// edited, its schedule and its brightness as they were.
bool HistoryRestore::restoreProgram(const HistoryRecord &record, Program program)
{
    if (!record.path)
        return refuse(record, m_parts.messages(MessageId::HistoryNoCopy));
    ProgramModel &programs = *m_parts.programs;
    // CurrentProgram tells which program the copy is opened into; when the copy cannot be opened
    // the former program is chosen again and no box is shown here.
    const Program previous = programs.CurrentProgram;
    programs.CurrentProgram = program;
    if (!m_parts.programFiles->openHistoryProgram(*record.path)) {
        programs.CurrentProgram = previous;
        return false;
    }
    const std::optional<HistoryBrightness> &brightness =
        program == Program::Normal ? record.bright : record.bright2;
    // A brightness that cannot be stored is reported, yet the program stays restored and true is
    // returned.
    if (brightness && !storeBrightness(*brightness, program))
        refuse(record, cannotStoreBrightness());
    // The normal program takes the opening hours, the special one its special periods; their
    // results are not checked.
    if (program == Program::Normal)
        restoreHours(record.normalPeriod);
    else
        restoreSpecialPeriods(record.specialPeriod);
    m_parts.schedules->showBrightnessOf(programKindOf(program));
    return true;
}

Result<void> HistoryRestore::storeBrightness(const HistoryBrightness &values, Program program)
{
    const IniFile settings(m_parts.home.settingsFile());
    // The edit collects the values and commit writes them to the settings file; its result is the
    // method's.
    IniFile::Edit edit(settings);
    saveBrightnessValues(edit, programKindOf(program), values.automatic, values.level);
    return edit.commit();
}

QString HistoryRestore::cannotStoreBrightness() const
{
    return m_parts.messages(MessageId::HistoryBrightnessNotStored)
        .arg(QDir::toNativeSeparators(m_parts.home.settingsFile()));
}

bool HistoryRestore::restoreHours(const std::optional<QString> &hoursText)
{
    // A record without hours text fails without asking the schedule holder.
    return hoursText && m_parts.schedules->restoreHours(*hoursText);
}

// The special periods tell the user when a date of the text does not read.
bool HistoryRestore::restoreSpecialPeriods(const std::optional<QString> &specialHoursText)
{
    return specialHoursText && m_parts.schedules->restoreSpecialPeriods(*specialHoursText);
}

bool HistoryRestore::refuse(const HistoryRecord &record, const QString &reason)
{
    QMessageBox::warning(m_parts.dialogParent, m_parts.messages(MessageId::SystemTitle),
                         m_parts.messages(MessageId::HistoryNotRestored).arg(record.datatime, reason));
    return false;
}
