/*
 * Builds SQLite program tables with hand-written SQL: the column list, the CREATE statement, a
 * fully filled time row, and helpers that create a file with rows or run statements on an existing
 * file. Each helper works through withDatabase, which opens a named connection, runs the work,
 * then closes and removes the connection.
 */
#include "tests/program/sqlprogramtable.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace sqlprogramtable {

namespace {

// Runs `work` on a connection of its own to `path`.
template <typename Work> void withDatabase(const QString &path, Work work)
{
    // Every call uses this one connection name, so only one helper's connection can be open at a
    // time.
    const QString name = QStringLiteral("sqlprogramtable");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // A failed open ends withDatabase through the assertion before work runs.
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void run(QSqlQuery &query, const QString &statement)
{
    // EXPECT rather than ASSERT: a failing statement is reported, and the statements after it
    // still run.
    EXPECT_TRUE(query.exec(statement))
        << statement.toStdString() << ": " << query.lastError().text().toStdString();
}

} // namespace

QStringList columnNames()
{
    // The names give 17 columns here, then ten picture columns, then nine more, for 36 in all.
    QStringList names = {"index",    "caption",  "text",       "dirtext",       "inmode", "outmode",
                         "inspeed",  "stoptime", "outspeed",   "time",          "name",   "showlab",
                         "fontsize", "fontbold", "fontitalic", "fontunderline", "Font5x7"};
    for (int picture = 1; picture <= 10; ++picture)
        names.append(QStringLiteral("Picture%1").arg(picture));
    names +=
        {"TimeSect", "Bright", "flag", "date_time", "dates", "datee", "Ctimeflag", "isyesorno", "GB_HDID"};
    return names;
}

QString createStatement()
{
    // Every column is NOT NULL, so a row map that leaves out a column fails its insert. "index"
    // and "time" are quoted in the statement.
    return QStringLiteral(
        R"(CREATE TABLE program ("index" TEXT NOT NULL, caption TEXT NOT NULL, text TEXT NOT NULL,
           dirtext TEXT NOT NULL, inmode INTEGER NOT NULL, outmode INTEGER NOT NULL, inspeed INTEGER NOT NULL,
           stoptime INTEGER NOT NULL, outspeed INTEGER NOT NULL, "time" TEXT NOT NULL, name TEXT NOT NULL,
           showlab INTEGER NOT NULL, fontsize INTEGER NOT NULL, fontbold INTEGER NOT NULL,
           fontitalic INTEGER NOT NULL, fontunderline INTEGER NOT NULL, Font5x7 INTEGER NOT NULL,
           Picture1 BLOB NOT NULL, Picture2 BLOB NOT NULL, Picture3 BLOB NOT NULL, Picture4 BLOB NOT NULL,
           Picture5 BLOB NOT NULL, Picture6 BLOB NOT NULL, Picture7 BLOB NOT NULL, Picture8 BLOB NOT NULL,
           Picture9 BLOB NOT NULL, Picture10 BLOB NOT NULL, TimeSect TEXT NOT NULL, Bright INTEGER NOT NULL,
           flag INTEGER NOT NULL, date_time TEXT NOT NULL, dates TEXT NOT NULL, datee TEXT NOT NULL,
           Ctimeflag INTEGER NOT NULL, isyesorno INTEGER NOT NULL, GB_HDID INTEGER NOT NULL))");
}

QVariantMap timeRow(int index, const QByteArray &picture)
{
    // The caption numbers from one, so index 0 gives "1:Heure". date_time is 28 zero characters,
    // and dates and datee hold "NO".
    QVariantMap row = {
        {"index", QString::number(index)},
        {"caption", QStringLiteral("%1:Heure").arg(index + 1)},
        {"text", "12:30"},
        {"dirtext", "12:30"},
        {"inmode", 1},
        {"outmode", 1},
        {"inspeed", 3},
        {"stoptime", 5},
        {"outspeed", 5},
        {"time", "0"},
        {"name", "239"},
        {"showlab", 0x31},
        {"fontsize", 12},
        {"fontbold", 0},
        {"fontitalic", 0},
        {"fontunderline", 0},
        {"Font5x7", 0},
        {"TimeSect", ""},
        {"Bright", 0x11},
        {"flag", 0},
        {"date_time", QStringLiteral("0").repeated(28)},
        {"dates", "NO"},
        {"datee", "NO"},
        {"Ctimeflag", 1},
        {"isyesorno", 0},
        {"GB_HDID", 2},
    };
    // The same picture bytes fill all ten picture columns.
    for (int index = 1; index <= 10; ++index)
        row.insert(QStringLiteral("Picture%1").arg(index), picture);
    return row;
}

void create(const QString &path, const QList<QVariantMap> &rows, const QString &create)
{
    withDatabase(path, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        run(query, create);
        // The inserts run inside one transaction, committed after the last row.
        db.transaction();
        for (const QVariantMap &row : rows) {
            QStringList names;
            QStringList marks;
            // Each name is double-quoted so that column names such as index work in the INSERT.
            // Each column gets one "?" mark.
            for (auto it = row.begin(); it != row.end(); ++it) {
                names.append('"' + it.key() + '"');
                marks.append(QStringLiteral("?"));
            }
            // The statement is prepared again for each row because every map may name its own set
            // of columns.
            ASSERT_TRUE(query.prepare(QStringLiteral("INSERT INTO program (%1) VALUES (%2)")
                                          .arg(names.join(','), marks.join(','))));
            int position = 0;
            // QVariantMap iterates in key order both times, so bind positions match the column
            // order built above.
            for (const QVariant &value : row)
                query.bindValue(position++, value);
            // EXPECT, so a row that fails is reported and the later rows are still inserted.
            EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        }
        db.commit();
    });
}

void execute(const QString &path, const QStringList &statements)
{
    withDatabase(path, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        for (const QString &statement : statements)
            run(query, statement);
    });
}

} // namespace sqlprogramtable
