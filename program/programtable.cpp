/*
 * Moves program rows between memory and an SQLite file, with columns() as the one list that names,
 * orders and types every column for checking, selecting, creating and inserting. Reading checks
 * the file, the table and each column before selecting all rows by column name. Writing builds a
 * new table in a temporary file beside the target, inserts every row in one transaction, and only
 * then renames the file over the target.
 */
#include "program/programtable.h"

#include "program/tableconnection.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace programtable {

namespace {

QString notAProgramFile()
{
    return QStringLiteral("not a program file");
}

// SQLite's code for a file that is not a database at all.
constexpr const char *SqliteNotADatabase = "26";

// What SQLite said, without the driver's own words around it when there is.
QString messageOf(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

QString damaged(const QSqlError &error)
{
    return QStringLiteral("the file is damaged (%1)").arg(messageOf(error));
}

QString quoted(const QString &name)
{
    // Quoting lets names such as index, an SQL keyword, be used as column and table names.
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QString columnList()
{
    QStringList names;
    for (const Column &column : columns())
        names.append(quoted(column.name));
    return names.join(QStringLiteral(", "));
}

Result<void> hasProgramTable(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        // Code 26 means SQLite found no database at all; any other failure is reported as damage.
        return fail(query.lastError().nativeErrorCode() == QLatin1String(SqliteNotADatabase)
                        ? notAProgramFile()
                        : damaged(query.lastError()));
    }
    while (query.next()) {
        // Table names are matched in any case, as SQLite treats them.
        if (query.value(0).toString().compare(tableName(), Qt::CaseInsensitive) == 0)
            return {};
    }
    // An error while stepping through the list means damage; a list read to its end without the
    // table means another kind of file.
    return fail(query.lastError().isValid() ? damaged(query.lastError()) : notAProgramFile());
}

// SQLite names are the same in any case, so a column is found that way too.
QString missingColumn(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(tableName())));
    QStringList present;
    while (query.next())
        present.append(query.value(1).toString());
    for (const Column &column : columns()) {
        if (!present.contains(column.name, Qt::CaseInsensitive))
            return column.name;
    }
    return QString();
}

Result<QList<Row>> readRows(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(
            QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columnList(), quoted(tableName()))))
        return fail(QStringLiteral("the table cannot be read (%1)").arg(messageOf(query.lastError())));
    QList<Row> rows;
    while (query.next()) {
        Row row;
        row.reserve(col::Count);
        for (int column = 0; column < col::Count; ++column)
            row.append(query.value(column));
        rows.append(row);
    }
    // A damaged file shows only when a page that is not there is reached.
    if (query.lastError().isValid())
        return fail(damaged(query.lastError()));
    return rows;
}

QString createStatement()
{
    QStringList definitions;
    for (const Column &column : columns()) {
        const char *type = column.type == ColumnType::Text      ? "TEXT"
                           : column.type == ColumnType::Picture ? "BLOB"
                                                                : "INTEGER";
        // Example: caption becomes "caption" TEXT NOT NULL; the size is not part of the definition
        // and is applied by cutText on write.
        definitions.append(quoted(column.name) + QLatin1Char(' ') + QLatin1String(type) +
                           QStringLiteral(" NOT NULL"));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(quoted(tableName()), definitions.join(QStringLiteral(", ")));
}

QString insertStatement()
{
    QStringList marks;
    for (int column = 0; column < col::Count; ++column)
        marks.append(QStringLiteral("?"));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quoted(tableName()), columnList(), marks.join(QStringLiteral(", ")));
}

// A text cut to its column's size, never in the middle of a surrogate pair;
// never null, since a null text would be stored as NULL.
QString cutText(const QString &text, int size)
{
    QString cut = text.left(size);
    // With size 2 and a text whose second unit is a high surrogate, the cut keeps only the first
    // unit.
    if (!cut.isEmpty() && cut.back().isHighSurrogate())
        cut.chop(1);
    return cut.isNull() ? QStringLiteral("") : cut;
}

QVariant boundValue(const Column &column, const QVariant &value)
{
    switch (column.type) {
    case ColumnType::Text:
        return cutText(value.toString(), column.size);
    case ColumnType::Picture: {
        const QByteArray bytes = value.toByteArray();
        // An absent picture is stored as an empty blob, which NOT NULL accepts.
        return bytes.isNull() ? QByteArray("") : bytes;
    }
    case ColumnType::Integer:
        // A value that is not a number becomes 0.
        return value.toLongLong();
    case ColumnType::Boolean:
        return value.toBool() ? 1 : 0;
    }
    return value;
}

Result<void> writeRows(QSqlDatabase db, const QList<Row> &rows)
{
    QSqlQuery query(db);
    // A new file that is thrown away when anything fails needs no journal on
    // disk; the commit itself is synced.
    for (const char *pragma : {"PRAGMA journal_mode = MEMORY", "PRAGMA synchronous = FULL"})
        query.exec(QLatin1String(pragma));
    if (!query.exec(createStatement()))
        return fail(messageOf(query.lastError()));
    // The table is created outside the transaction; the inserts run in one transaction committed
    // once at the end.
    if (!db.transaction())
        return fail(messageOf(db.lastError()));
    if (!query.prepare(insertStatement()))
        return fail(messageOf(query.lastError()));
    for (const Row &row : rows) {
        Q_ASSERT(row.size() == col::Count);
        for (int column = 0; column < col::Count; ++column)
            query.bindValue(column, boundValue(columns()[column], row.value(column)));
        if (!query.exec())
            return fail(messageOf(query.lastError()));
    }
    if (!db.commit())
        return fail(messageOf(db.lastError()));
    return {};
}

} // namespace

const QList<Column> &columns()
{
    // Built once, on the first call: 17 fixed columns, Picture1 to Picture10, then 9 more, 36 in
    // all as the assert checks.
    static const QList<Column> list = [] {
        QList<Column> c = {
            {QStringLiteral("index"), ColumnType::Text, 2},
            {QStringLiteral("caption"), ColumnType::Text, 50},
            {QStringLiteral("text"), ColumnType::Text, 200},
            {QStringLiteral("dirtext"), ColumnType::Text, 200},
            {QStringLiteral("inmode"), ColumnType::Integer, 0},
            {QStringLiteral("outmode"), ColumnType::Integer, 0},
            {QStringLiteral("inspeed"), ColumnType::Integer, 0},
            {QStringLiteral("stoptime"), ColumnType::Integer, 0},
            {QStringLiteral("outspeed"), ColumnType::Integer, 0},
            {QStringLiteral("time"), ColumnType::Text, 1},
            {QStringLiteral("name"), ColumnType::Text, 4},
            {QStringLiteral("showlab"), ColumnType::Integer, 0},
            {QStringLiteral("fontsize"), ColumnType::Integer, 0},
            {QStringLiteral("fontbold"), ColumnType::Integer, 0},
            {QStringLiteral("fontitalic"), ColumnType::Integer, 0},
            {QStringLiteral("fontunderline"), ColumnType::Integer, 0},
            {QStringLiteral("Font5x7"), ColumnType::Integer, 0},
        };
        for (int picture = 1; picture <= PictureCount; ++picture)
            c.append({QStringLiteral("Picture%1").arg(picture), ColumnType::Picture, 0});
        c += QList<Column>{
            {QStringLiteral("TimeSect"), ColumnType::Text, 200},
            {QStringLiteral("Bright"), ColumnType::Integer, 0},
            {QStringLiteral("flag"), ColumnType::Integer, 0},
            {QStringLiteral("date_time"), ColumnType::Text, 200},
            {QStringLiteral("dates"), ColumnType::Text, 200},
            {QStringLiteral("datee"), ColumnType::Text, 200},
            {QStringLiteral("Ctimeflag"), ColumnType::Integer, 0},
            {QStringLiteral("isyesorno"), ColumnType::Boolean, 0},
            {QStringLiteral("GB_HDID"), ColumnType::Integer, 0},
        };
        Q_ASSERT(c.size() == col::Count);
        return c;
    }();
    return list;
}

QString tableName()
{
    return QStringLiteral("program");
}

Result<QList<Row>> readTable(const QString &path)
{
    // Checked first so that a missing path or a folder gets its own message instead of an open or
    // query error.
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("the file does not exist"));
    TableConnection connection(path, TableConnection::Access::ReadOnly);
    if (!connection.isOpen())
        return fail(connection.openError());
    // The failure of the table check is passed on as a failure of the rows result.
    if (const Result<void> table = hasProgramTable(connection.database()); !table)
        return Failure{table.error()};
    const QString missing = missingColumn(connection.database());
    if (!missing.isEmpty())
        return fail(QStringLiteral("column %1 missing").arg(missing));
    return readRows(connection.database());
}

Result<void> writeTable(const QString &path, const QList<Row> &rows)
{
    ReplacementFile file(path);
    if (Result<void> created = file.create(); !created)
        return created;
    {
        // The block ends the connection before commit() renames the file, so no database handle is
        // open on it.
        TableConnection connection(file.temporaryPath(), TableConnection::Access::ReadWrite);
        if (!connection.isOpen())
            return fail(connection.openError());
        if (Result<void> written = writeRows(connection.database(), rows); !written)
            return written;
    }
    return file.commit();
}

} // namespace programtable
