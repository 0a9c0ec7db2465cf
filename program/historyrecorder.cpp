/*
 * Records each send in the history database, turning a send entry into the record's kind, stored
 * name and per-table values. The database is opened on the first record, kept open, and dropped
 * after a failure so the next record reopens it. After a committed record, an optional observer
 * receives the new Bianhao.
 */
#include "program/historyrecorder.h"

#include "program/historydatabase.h"

#include <QDir>

HistoryRecorder::HistoryRecorder(const HomeFolder &home, NameSource names, ProgramCopyWriter writeCopy)
    : m_home(home)
    , m_names(std::move(names))
    , m_writeCopy(std::move(writeCopy))
{
}

HistoryRecorder::~HistoryRecorder() = default;

Result<void> HistoryRecorder::record(const SendHistoryEntry &sent)
{
    // A copy, so a missing send time can be filled without changing the caller's entry; that one
    // time then feeds both `Datatime` and `SYNtime`.
    SendHistoryEntry entry = sent;
    if (!entry.sentAt.isValid())
        entry.sentAt = QDateTime::currentDateTime();
    const HistoryKind kind = historyKindOf(entry);
    HistoryDatabase::ProgramCopyWriter writeCopy;
    // The lambda holds `entry` by reference, which is valid only while this call runs; it is
    // handed to the database only for the record below. Without a writer, the database gets an
    // empty one.
    if (m_writeCopy)
        writeCopy = [this, &entry](const QString &path) { return m_writeCopy(path, entry); };

    if (!m_database)
        m_database = std::make_unique<HistoryDatabase>(m_home);
    const Result<qint64> recorded =
        m_database->record(historyDateText(entry.sentAt), storedHistoryName(m_names().nameOf(kind)),
                           sendValuesOf(entry), writeCopy);
    if (!recorded) {
        m_database.reset(); // the next send opens the file afresh
        return fail(
            QStringLiteral("The send could not be recorded in the send history %1: %2. Nothing was sent.")
                .arg(QDir::toNativeSeparators(m_home.file(HistoryDatabase::fileName())),
                     recorded.error().message));
    }
    // Reached only after the record committed, so the observer never sees a Bianhao that was
    // rolled back.
    if (m_recorded)
        m_recorded(*recorded);
    return {};
}

HistoryKind historyKindOf(const SendHistoryEntry &entry)
{
    switch (entry.kind) {
    case PendingSendKind::Program:
        return entry.program == Program::Special ? HistoryKind::SpecialProgram : HistoryKind::NormalProgram;
    case PendingSendKind::Clock:
        return HistoryKind::Clock;
    case PendingSendKind::Brightness:
        return HistoryKind::Brightness;
    case PendingSendKind::OpeningHours:
        return HistoryKind::OpeningHours;
    }
    // Only a value outside the enum reaches here, and it is recorded as Clock.
    return HistoryKind::Clock;
}

historytables::SendValues sendValuesOf(const SendHistoryEntry &entry)
{
    historytables::SendValues values;
    values.kind = historyKindOf(entry);
    for (const QString &serial : entry.crosses)
        values.crosses.append({serial, true, entry.synchronised});
    values.synTime = historyLocalTimeText(entry.sentAt);
    // Numbers become decimal text, e.g. level 7 and automatic 1 give "7" and "1".
    values.brightness = {QString::number(entry.brightLevel), QString::number(entry.brightAutomatic)};
    values.hoursText = entry.hoursText;
    values.specialHoursText = entry.specialHoursText;
    return values;
}

QString storedHistoryName(QString name)
{
    // Removes every single quote, e.g. "Heures d'ouverture" becomes "Heures douverture".
    return name.remove(QLatin1Char('\''));
}
