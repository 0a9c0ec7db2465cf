#pragma once

#include "app/settings/homefolder.h"
#include "app/settings/result.h"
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

    // Writes the program copy of a full send at `path`.
    using ProgramCopyWriter = std::function<Result<void>(const QString &path)>;
    // Adds a record in one transaction: its `List` row (which gives the new
    // `Bianhao`), the rows of its kind and, for a full send, the program copy.
    // Any failure rolls everything back and removes the copy; the new
    // `Bianhao` when committed.
    Result<qint64> record(const QString &datatime, const QString &name,
                          const historytables::SendValues &values, const ProgramCopyWriter &writeCopy);

    // The record with its values; nothing when there is none.
    Result<std::optional<HistoryRecord>> load(qint64 bianhao) const;
    // The newest record of a kind by `Datatime` (the larger `Bianhao` between
    // equal times); nothing when there is none.
    Result<std::optional<qint64>> newest(HistoryKind kind) const;
    // Every record, newest `Bianhao` first, with its crosses.
    Result<QList<HistoryListing>> listing() const;
    // Every value stored for a record, table by table in their order; the
    // key columns of the tables other than `List` are left out; nothing when
    // there is no such record.
    Result<std::optional<QList<HistoryValue>>> values(qint64 bianhao) const;

    // Empties every table in one transaction, then removes every file below
    // the copy folder (its folders stay).
    Result<void> deleteAll();

private:
    bool prepare();

    HomeFolder m_home;
    std::unique_ptr<TableConnection> m_connection;
    QString m_openError;
};
