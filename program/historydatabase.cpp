/*
 * Stores a record of each send in an SQLite file in the home folder and reads it back. record()
 * writes a List row, whose generated Bianhao then keys the rows of every other table through their
 * ID column. For program kinds it also writes a program copy file, all in one transaction. load(),
 * values() and listing() read records back by that number, and deleteAll() empties the tables and
 * the copy folder. Every call after a failed open returns the stored open error.
 */
#include "program/historydatabase.h"

#include "program/tableconnection.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

using historytables::Table;

// What SQLite said, without the driver's own words around it when there is.
QString messageOf(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// Runs `sql` with `values` bound in order.
Result<void> run(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    // Any prepare or exec failure comes back as SQLite's message; values are bound by position, so
    // their order must match the marks.
    if (!query.prepare(sql))
        return fail(messageOf(query.lastError()));
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        return fail(messageOf(query.lastError()));
    return {};
}

const Table &tableNamed(const QString &name)
{
    // An unknown name asserts in a debug build and otherwise falls back to the list table.
    for (const Table &table : historytables::tables()) {
        if (table.name == name)
            return table;
    }
    Q_ASSERT_X(false, "tableNamed", "not a history table");
    return historytables::listTable();
}

QString insertStatement(const Table &table)
{
    // One mark per column: a table with three columns gets VALUES (?,?,?).
    const QStringList marks(table.columns.size(), QStringLiteral("?"));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table.name, table.columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

// The columns of a table after its ID, for the rows of one record.
QString selectStatement(const Table &table)
{
    // ORDER BY rowid returns a record's rows in the order they were inserted.
    return QStringLiteral("SELECT %1 FROM %2 WHERE ID = ? ORDER BY rowid")
        .arg(table.columns.join(QLatin1Char(',')), table.name);
}

// After next() found no row: the error, or nothing when there was simply none.
template <typename T> Result<std::optional<T>> endWithoutRow(const QSqlQuery &query)
{
    if (query.lastError().isValid())
        return fail(messageOf(query.lastError()));
    return std::optional<T>();
}

QString idText(qint64 bianhao)
{
    return QString::number(bianhao);
}

HistoryCross crossOf(const QSqlQuery &query, int first)
{
    // Reads three columns from first on: the Sn text, then two flags read back from their stored
    // text.
    return {query.value(first).toString(), historyBoolFromText(query.value(first + 1).toString()),
            historyBoolFromText(query.value(first + 2).toString())};
}

} // namespace

HistoryDatabase::HistoryDatabase(const HomeFolder &home)
    : m_home(home)
    , m_connection(
          std::make_unique<TableConnection>(home.file(fileName()), TableConnection::Access::ReadWrite))
{
    // Open errors and schema errors both land in m_openError, which isOpen() and every query
    // method test.
    if (!m_connection->isOpen())
        m_openError = m_connection->openError();
    else
        prepare();
}

HistoryDatabase::~HistoryDatabase() = default;

QString HistoryDatabase::programCopyPath(const HomeFolder &home, qint64 bianhao)
{
    // Bianhao 42 gives the file 42.db in the copy folder of the home folder, with native
    // separators.
    return QDir::toNativeSeparators(
        home.file(copyFolder() + QLatin1Char('/') + idText(bianhao) + QStringLiteral(".db")));
}

bool HistoryDatabase::isOpen() const
{
    return m_openError.isEmpty();
}

QSqlDatabase HistoryDatabase::connection() const
{
    return m_connection->database();
}

// A file that cannot be switched to write-ahead mode (read-only) still reads.
bool HistoryDatabase::prepare()
{
    QSqlQuery query(m_connection->database());
    query.exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
    query.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    // Every schema statement must succeed; the first failure becomes the open error.
    for (const QString &statement : historytables::schemaStatements()) {
        if (!query.exec(statement)) {
            m_openError = messageOf(query.lastError());
            return false;
        }
    }
    return true;
}

Result<qint64> HistoryDatabase::record(const QString &datatime, const QString &name,
                                       const historytables::SendValues &values,
                                       const ProgramCopyWriter &writeCopy)
{
    if (!isOpen())
        return fail(m_openError);
    QSqlDatabase db = m_connection->database();
    if (!db.transaction())
        return fail(messageOf(db.lastError()));

    QString copyPath;
    QSqlQuery query(db);
    // Finishing the query first releases its statement so the rollback can end the transaction.
    // The copy file is removed only once copyPath is set, that is once its writing has begun.
    const auto rollBack = [&](const Error &error) -> Result<qint64> {
        query.finish();
        db.rollback();
        if (!copyPath.isEmpty())
            QFile::remove(copyPath);
        return Failure{error};
    };

    if (Result<void> listed = run(query, insertStatement(historytables::listTable()),
                                  {historyKindCode(values.kind), datatime, name});
        !listed)
        return rollBack(listed.error());
    // The List row's generated key numbers the record; the other tables receive it as text in
    // their first column.
    const qint64 bianhao = query.lastInsertId().toLongLong();
    const bool fullSend = isProgramKind(values.kind);
    // Only program kinds get a copy path, and the rows are built with it, so they name the file
    // before it exists.
    const QString path = fullSend ? programCopyPath(m_home, bianhao) : QString();
    for (const historytables::Row &row : historytables::rowsOf(values, path)) {
        QVariantList bound{idText(bianhao)};
        for (const QString &value : row.values)
            bound.append(value);
        if (Result<void> inserted = run(query, insertStatement(tableNamed(row.table)), bound); !inserted)
            return rollBack(inserted.error());
    }
    // The copy is written last but before the commit, so a failed copy or a failed commit rolls
    // back every row and removes the file.
    if (fullSend) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        copyPath = path;
        const Result<void> copied =
            writeCopy ? writeCopy(path) : fail(QStringLiteral("there is no program to copy"));
        if (!copied) {
            return rollBack({QStringLiteral("the program copy %1 could not be written: %2")
                                 .arg(path, copied.error().message)});
        }
    }
    query.finish();
    if (!db.commit())
        return rollBack({messageOf(db.lastError())});
    return bianhao;
}

Result<std::optional<HistoryRecord>> HistoryDatabase::load(qint64 bianhao) const
{
    if (!isOpen())
        return fail(m_openError);
    QSqlQuery query(m_connection->database());
    if (Result<void> ran =
            run(query, QStringLiteral("SELECT ID, Datatime, Name FROM List WHERE Bianhao = ?"), {bianhao});
        !ran)
        return Failure{ran.error()};
    if (!query.next())
        return endWithoutRow<HistoryRecord>(query);
    HistoryRecord record;
    record.bianhao = bianhao;
    record.id = query.value(0).toString();
    record.datatime = query.value(1).toString();
    record.name = query.value(2).toString();

    // The tables after the first are read with the same query. Sn appends every row, while the
    // single-valued fields keep their first row only.
    for (const Table &table : historytables::tables().mid(1)) {
        if (Result<void> ran = run(query, selectStatement(table), {idText(bianhao)}); !ran)
            return Failure{ran.error()};
        while (query.next()) {
            const auto text = [&query](int column) { return query.value(column).toString(); };
            // Column 0 of each row is the ID, so the values start at column 1.
            if (table.name == QLatin1String("Sn"))
                record.crosses.append(crossOf(query, 1));
            else if (table.name == QLatin1String("SYNtime") && !record.synTime)
                record.synTime = text(1);
            else if (table.name == QLatin1String("Bright") && !record.bright)
                record.bright = HistoryBrightness{text(1), text(2)};
            else if (table.name == QLatin1String("Bright2") && !record.bright2)
                record.bright2 = HistoryBrightness{text(1), text(2)};
            else if (table.name == QLatin1String("NormalTimePeriod") && !record.normalPeriod)
                record.normalPeriod = text(1);
            else if (table.name == QLatin1String("SpecialTimePeriod") && !record.specialPeriod)
                record.specialPeriod = text(1);
            else if (table.name == QLatin1String("Program") && !record.path)
                record.path = text(1);
        }
    }
    return std::optional<HistoryRecord>(record);
}

Result<std::optional<qint64>> HistoryDatabase::newest(HistoryKind kind) const
{
    if (!isOpen())
        return fail(m_openError);
    QSqlQuery query(m_connection->database());
    // Picks the newest record of a kind: the latest Datatime first, and among equal Datatimes the
    // highest Bianhao.
    if (Result<void> ran = run(query,
                               QStringLiteral("SELECT Bianhao FROM List WHERE ID = ? ORDER BY Datatime DESC, "
                                              "Bianhao DESC LIMIT 1"),
                               {historyKindCode(kind)});
        !ran)
        return Failure{ran.error()};
    if (!query.next())
        return endWithoutRow<qint64>(query);
    return std::optional<qint64>(query.value(0).toLongLong());
}

Result<QList<HistoryListing>> HistoryDatabase::listing() const
{
    if (!isOpen())
        return fail(m_openError);
    QSqlQuery query(m_connection->database());
    query.setForwardOnly(true);
    if (Result<void> ran =
            run(query, QStringLiteral("SELECT ID, Sn, SnSelect, Master FROM Sn ORDER BY rowid"), {});
        !ran)
        return Failure{ran.error()};
    // All Sn rows are grouped by their ID in one pass, so each listed record picks up its crosses
    // without a query of its own. A record with no Sn rows gets an empty list.
    QHash<QString, QList<HistoryCross>> crosses;
    while (query.next())
        crosses[query.value(0).toString()].append(crossOf(query, 1));

    if (Result<void> ran = run(
            query, QStringLiteral("SELECT Bianhao, ID, Datatime, Name FROM List ORDER BY Bianhao DESC"), {});
        !ran)
        return Failure{ran.error()};
    QList<HistoryListing> records;
    // Records come newest number first.
    while (query.next()) {
        const qint64 bianhao = query.value(0).toLongLong();
        records.append({bianhao, query.value(1).toString(), query.value(2).toString(),
                        query.value(3).toString(), crosses.value(idText(bianhao))});
    }
    return records;
}

Result<std::optional<QList<HistoryValue>>> HistoryDatabase::values(qint64 bianhao) const
{
    if (!isOpen())
        return fail(m_openError);
    QSqlQuery query(m_connection->database());
    const Table &list = historytables::listTable();
    if (Result<void> ran =
            run(query, QStringLiteral("SELECT Bianhao, ID, Datatime, Name FROM List WHERE Bianhao = ?"),
                {bianhao});
        !ran)
        return Failure{ran.error()};
    if (!query.next())
        return endWithoutRow<QList<HistoryValue>>(query);
    QList<HistoryValue> values;
    // The list row's key column comes first, matching the order of the SELECT above.
    const QStringList listColumns = QStringList{list.leadingKey} + list.columns;
    for (int column = 0; column < listColumns.size(); ++column)
        values.append({list.name, listColumns.at(column), query.value(column).toString()});

    // Every other table contributes one value per column for each of its rows, in insertion order.
    for (const Table &table : historytables::tables().mid(1)) {
        if (Result<void> ran = run(query, selectStatement(table), {idText(bianhao)}); !ran)
            return Failure{ran.error()};
        while (query.next()) {
            for (int column = 0; column < table.columns.size(); ++column)
                values.append({table.name, table.columns.at(column), query.value(column).toString()});
        }
    }
    return std::optional<QList<HistoryValue>>(values);
}

Result<void> HistoryDatabase::deleteAll()
{
    if (!isOpen())
        return fail(m_openError);
    QSqlDatabase db = m_connection->database();
    if (!db.transaction())
        return fail(messageOf(db.lastError()));
    QSqlQuery query(db);
    // All tables are emptied in one transaction, so one failed delete rolls back the others.
    for (const Table &table : historytables::tables()) {
        if (!query.exec(QStringLiteral("DELETE FROM %1").arg(table.name))) {
            const QString error = messageOf(query.lastError());
            query.finish();
            db.rollback();
            return fail(error);
        }
    }
    query.finish();
    if (!db.commit()) {
        const QString error = messageOf(db.lastError());
        db.rollback();
        return fail(error);
    }

    // Files are removed only after the commit, and removal goes on past failures. Hidden and
    // system files are included, and the folders themselves stay. A file left behind is reported
    // even though the rows are already gone.
    QStringList kept;
    QDirIterator files(m_home.file(copyFolder()), QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        if (!QFile::remove(file))
            kept.append(QDir::toNativeSeparators(file));
    }
    if (kept.isEmpty())
        return {};
    return fail(QStringLiteral("these files could not be removed: %1").arg(kept.join(QStringLiteral(", "))));
}
