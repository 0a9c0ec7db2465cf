/*
 * Reads and writes the rota as an SQLite table through TableConnection. readRota opens the file
 * read-only and checks its layout with layoutError. It then builds the rota row by row through
 * readRows and addRow, so every row must pass DutyRota::add, and the first bad row fails the whole
 * read. writeRota creates a ReplacementFile and writes every row into its temporary path with
 * writeRows, in one transaction. It closes the connection and only then commits the replacement
 * over path.
 */
#include "duty/rotafile.h"

#include "program/tableconnection.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace rotafile {

namespace {

const QStringList &columnNames()
{
    static const QStringList names = {QStringLiteral("start"), QStringLiteral("end"), QStringLiteral("note")};
    return names;
}

QString tableName()
{
    return QStringLiteral("duty");
}

QString notARotaFile()
{
    return QStringLiteral("not a rota file");
}

// SQLite's code for a file that is not a database at all.
constexpr const char *SqliteNotADatabase = "26";

QString messageOf(const QSqlError &error)
{
    // The driver's own message is preferred; error.text() is used when the database gave none.
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

QString damaged(const QSqlError &error)
{
    return QStringLiteral("the file is damaged (%1)").arg(messageOf(error));
}

// Empty when the file holds the table with every column.
QString layoutError(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    // Reading sqlite_master is the first access to the file, so a file that is no SQLite database
    // fails here with code 26.
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        return query.lastError().nativeErrorCode() == QLatin1String(SqliteNotADatabase)
                   ? notARotaFile()
                   : damaged(query.lastError());
    }
    bool found = false;
    // The table name is compared without regard to case, as SQLite treats names.
    while (query.next())
        found = found || query.value(0).toString().compare(tableName(), Qt::CaseInsensitive) == 0;
    // A read error partway through the list shows only after next() stops.
    if (query.lastError().isValid())
        return damaged(query.lastError());
    if (!found)
        return notARotaFile();
    // table_info gives one row per column, with the column name in field 1. Extra columns are
    // allowed; only missing ones fail.
    query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(tableName()));
    QStringList present;
    while (query.next())
        present.append(query.value(1).toString());
    for (const QString &column : columnNames()) {
        if (!present.contains(column, Qt::CaseInsensitive))
            return QStringLiteral("column %1 missing").arg(column);
    }
    return QString();
}

// The period of one row, or why the row breaks the rota.
QString addRow(DutyRota &rota, const QSqlQuery &query, int row)
{
    DutyPeriod period;
    // Columns 0 and 1 are start and end, in the order of the SELECT in readRows.
    for (int column = 0; column < 2; ++column) {
        const QString text = query.value(column).toString();
        const std::optional<WallTime> time = WallTime::fromText(text);
        if (!time)
            return QStringLiteral("row %1: %2 \"%3\" is not a date and time")
                .arg(row)
                .arg(columnNames()[column], text);
        (column == 0 ? period.start : period.end) = *time;
    }
    period.note = query.value(2).toString();
    // add applies the rota's rules, so a stored row that overlaps an earlier row, or does not end
    // after it starts, fails the read with its row number.
    if (const Result<void, PeriodRefusal> added = rota.add(period); !added)
        return QStringLiteral("row %1: %2").arg(row).arg(refusalText(added.error()));
    return QString();
}

Result<DutyRota> readRows(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Rows come back in insertion order, which writeRows makes time order; add would sort them in
    // any case.
    if (!query.exec(QStringLiteral("SELECT \"start\", \"end\", \"note\" FROM \"%1\" ORDER BY rowid")
                        .arg(tableName())))
        return fail(QStringLiteral("the table cannot be read (%1)").arg(messageOf(query.lastError())));
    DutyRota rota;
    // Row numbers in messages count from 1 in reading order, whatever the rowid values are.
    for (int row = 1; query.next(); ++row) {
        const QString error = addRow(rota, query, row);
        if (!error.isEmpty())
            return fail(error);
    }
    // A damaged file shows only when a page that is not there is reached.
    if (query.lastError().isValid())
        return fail(damaged(query.lastError()));
    return rota;
}

Result<void> writeRows(QSqlDatabase db, const DutyRota &rota)
{
    QSqlQuery query(db);
    // A new file thrown away when anything fails needs no journal on disk;
    // the commit itself is synced.
    for (const char *pragma : {"PRAGMA journal_mode = MEMORY", "PRAGMA synchronous = FULL"})
        query.exec(QLatin1String(pragma));
    // No primary key is declared, so the implicit rowid keeps insertion order for readRows.
    if (!query.exec(QStringLiteral("CREATE TABLE \"%1\" (\"start\" TEXT NOT NULL, \"end\" TEXT NOT NULL, "
                                   "\"note\" TEXT NOT NULL)")
                        .arg(tableName())))
        return fail(messageOf(query.lastError()));
    // All inserts share one transaction. A failing insert returns before the commit, and writeRota
    // then never commits the replacement file.
    if (!db.transaction())
        return fail(messageOf(db.lastError()));
    if (!query.prepare(QStringLiteral("INSERT INTO \"%1\" (\"start\", \"end\", \"note\") VALUES (?, ?, ?)")
                           .arg(tableName())))
        return fail(messageOf(query.lastError()));
    for (const DutyPeriod &period : rota.periods()) {
        query.bindValue(0, period.start.isoText());
        query.bindValue(1, period.end.isoText());
        // The note column is NOT NULL, so a null QString is stored as an empty string.
        query.bindValue(2, period.note.isNull() ? QStringLiteral("") : period.note);
        if (!query.exec())
            return fail(messageOf(query.lastError()));
    }
    if (!db.commit())
        return fail(messageOf(db.lastError()));
    return {};
}

} // namespace

Result<DutyRota> readRota(const QString &path)
{
    const QFileInfo file(path);
    // A missing file is not an error; it reads as an empty rota.
    if (!file.exists())
        return DutyRota();
    if (!file.isFile())
        return fail(notARotaFile());
    TableConnection connection(path, TableConnection::Access::ReadOnly);
    if (!connection.isOpen())
        return fail(connection.openError());
    const QString layout = layoutError(connection.database());
    if (!layout.isEmpty())
        return fail(layout);
    return readRows(connection.database());
}

Result<void> writeRota(const QString &path, const DutyRota &rota)
{
    ReplacementFile file(path);
    if (Result<void> created = file.create(); !created)
        return created;
    {
        // The inner scope closes the connection before file.commit() moves the temporary file into
        // place.
        TableConnection connection(file.temporaryPath(), TableConnection::Access::ReadWrite);
        if (!connection.isOpen())
            return fail(connection.openError());
        if (Result<void> written = writeRows(connection.database(), rota); !written)
            return written;
    }
    return file.commit();
}

} // namespace rotafile
