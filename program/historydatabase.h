#pragma once

#include "app/settings/homefolder.h"
#include "program/historyrecord.h"
#include "program/historytables.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TableConnection;

// The row of `List` a record starts with, and its crosses (`history list`).
struct HistoryListing {
    qint64 bianhao = 0;
    QString id;
    QString datatime;
    QString name;
    QList<HistoryCross> crosses;
};

// One value stored for a record: `history show` prints them.
struct HistoryValue {
    QString table;
    QString column;
    QString value;

    bool operator==(const HistoryValue &) const = default;
};

template <typename T> struct HistoryResult {
    std::optional<T> value;
    QString error; // set when value is empty because something failed
};

// One open of the send history, history.db in the home folder: created with
// its tables on first use. Each object has a connection of its own, removed
// when it goes; every statement binds its values.
//
// The file is in write-ahead mode so that a window reading the list never
// keeps a send from being recorded.
class HistoryDatabase
{
public:
    explicit HistoryDatabase(const HomeFolder &home);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase &) = delete;
    HistoryDatabase &operator=(const HistoryDatabase &) = delete;

    static QString fileName() { return QStringLiteral("history.db"); }
    static QString copyFolder() { return QStringLiteral("temp"); }
    // Where the program copy of record `bianhao` is written.
    static QString programCopyPath(const HomeFolder &home, qint64 bianhao);

    bool isOpen() const;
    // Why the file could not be opened or prepared.
    const QString &openError() const { return m_openError; }
    // For a query model of the list; valid while this object lives.
    QSqlDatabase connection() const;

    // Writes the program copy of a full send at `path`; returns the error,
    // empty when it was written.
    using ProgramCopyWriter = std::function<QString(const QString &path)>;
    // Adds a record in one transaction: its `List` row (which gives the new
    // `Bianhao`), the rows of its kind and, for a full send, the program copy.
    // Any failure rolls everything back and removes the copy; the new
    // `Bianhao` when committed.
    HistoryResult<qint64> record(const QString &datatime, const QString &name,
                                 const historytables::SendValues &values, const ProgramCopyWriter &writeCopy);

    // The record with its values; no value and no error when there is none.
    HistoryResult<HistoryRecord> load(qint64 bianhao) const;
    // The newest record of a kind by `Datatime` (the larger `Bianhao` between
    // equal times); no value and no error when there is none.
    HistoryResult<qint64> newest(HistoryKind kind) const;
    // Every record, newest `Bianhao` first, with its crosses.
    HistoryResult<QList<HistoryListing>> listing() const;
    // Every value stored for a record, table by table in their order; the
    // key columns of the tables other than `List` are left out.
    HistoryResult<QList<HistoryValue>> values(qint64 bianhao) const;

    // Empties every table in one transaction, then removes every file below
    // the copy folder (its folders stay). Returns the error, empty when done.
    QString deleteAll();

private:
    bool prepare();

    HomeFolder m_home;
    std::unique_ptr<TableConnection> m_connection;
    QString m_openError;
};
