#pragma once

#include "app/settings/homefolder.h"
#include "program/historyrecord.h"
#include "program/historytables.h"
#include "program/sendhistory.h"

#include <functional>
#include <memory>

class HistoryDatabase;

// The send history behind the send: each send is recorded in history.db of
// the home folder, with its program copy for a full send, in one transaction
// committed before the send writes its first frame. The editor and
// veltrano-cli record through it alike.
//
// It does not show anything: an error goes back to the send, which shows it
// and ends. The file stays open between records, on the thread that records
// first: every record must be made on that thread.
class HistoryRecorder final : public SendHistoryRecorder
{
public:
    // The names of the records at the moment of a send (windows' captions and
    // message texts may change with the language).
    using NameSource = std::function<HistoryNames()>;
    // Writes the program of a full send as a program file at `path`.
    using ProgramCopyWriter = std::function<Result<void>(const QString &path, const SendHistoryEntry &entry)>;

    HistoryRecorder(const HomeFolder &home, NameSource names, ProgramCopyWriter writeCopy = {});
    ~HistoryRecorder() override;

    Result<void> record(const SendHistoryEntry &entry) override;

    // Called with the new Bianhao after every record (the history window
    // shows it at once).
    void setRecordedObserver(std::function<void(qint64)> observer) { m_recorded = std::move(observer); }

private:
    HomeFolder m_home;
    NameSource m_names;
    ProgramCopyWriter m_writeCopy;
    std::function<void(qint64)> m_recorded;
    // Kept open between sends: closing the last connection folds the
    // write-ahead log back into the file, which costs more than the record.
    std::unique_ptr<HistoryDatabase> m_database;
};

// The record kind of a send.
HistoryKind historyKindOf(const SendHistoryEntry &entry);
// What a send stores besides its `List` row.
historytables::SendValues sendValuesOf(const SendHistoryEntry &entry);
// A record's name: single quotes are taken out.
QString storedHistoryName(QString name);
