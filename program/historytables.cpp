/*
 * Describes the tables of history.db, builds the statements that create them and their indexes,
 * and turns one send's values into the rows it adds, chosen by kind and in write order. The table
 * list is built once and its order drives creation, indexing and reading; listTable depends on
 * `List` being first. Rows carry only the values after `ID`, in column order.
 */
#include "program/historytables.h"

namespace historytables {

namespace {

// `Num` is the leading key of SpecialTimePeriod, Program, Sn and SYNtime; every table has the `ID`
// column.
const QString kKey = QStringLiteral("Num");
const QString kId = QStringLiteral("ID");

QString createTable(const Table &table)
{
    QStringList columns;
    // Bright, Bright2 and NormalTimePeriod have no leading key and get only their text columns.
    if (!table.leadingKey.isEmpty()) {
        const bool isList = table.name == listTable().name;
        // With AUTOINCREMENT, SQLite does not hand out a Bianhao used by an earlier row again; the
        // other keys are plain rowid aliases.
        columns.append(table.leadingKey + (isList ? QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT")
                                                  : QStringLiteral(" INTEGER PRIMARY KEY")));
    }
    for (const QString &column : table.columns)
        columns.append(column + QStringLiteral(" TEXT NOT NULL"));
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
        .arg(table.name, columns.join(QStringLiteral(", ")));
}

Row rowOf(const QString &table, QStringList values)
{
    return {table, std::move(values)};
}

void appendBrightness(QList<Row> &rows, const QString &table, const HistoryBrightness &brightness)
{
    // Level, then automatic, matching the `Bright` and `Brightauto` columns after `ID`.
    rows.append(rowOf(table, {brightness.level, brightness.automatic}));
}

void appendCrosses(QList<Row> &rows, const QList<HistoryCross> &crosses)
{
    for (const HistoryCross &cross : crosses) {
        // One row per cross, in the order given, with the flags stored as "-1" or "0".
        rows.append(rowOf(QStringLiteral("Sn"),
                          {cross.serial, historyBoolText(cross.selected), historyBoolText(cross.master)}));
    }
}

void appendFullSend(QList<Row> &rows, const SendValues &values, const QString &programPath)
{
    // Any kind other than NormalProgram goes to the special tables; rowsOf sends only
    // SpecialProgram here.
    if (values.kind == HistoryKind::NormalProgram) {
        rows.append(rowOf(QStringLiteral("NormalTimePeriod"), {values.hoursText}));
        appendBrightness(rows, QStringLiteral("Bright"), values.brightness);
    } else {
        rows.append(rowOf(QStringLiteral("SpecialTimePeriod"), {values.specialHoursText}));
        appendBrightness(rows, QStringLiteral("Bright2"), values.brightness);
    }
    appendCrosses(rows, values.crosses);
    // A full send ends with its `SYNtime` row and then the `Program` row holding the copy's path.
    rows.append(rowOf(QStringLiteral("SYNtime"), {values.synTime}));
    rows.append(rowOf(QStringLiteral("Program"), {programPath}));
}

} // namespace

const QList<Table> &tables()
{
    // Built on the first call; this order is the order tables are created, shown and read.
    static const QList<Table> all = {
        {QStringLiteral("List"),
         QStringLiteral("Bianhao"),
         {kId, QStringLiteral("Datatime"), QStringLiteral("Name")}},
        {QStringLiteral("Bright"), QString(), {kId, QStringLiteral("Bright"), QStringLiteral("Brightauto")}},
        {QStringLiteral("Bright2"), QString(), {kId, QStringLiteral("Bright"), QStringLiteral("Brightauto")}},
        {QStringLiteral("NormalTimePeriod"), QString(), {kId, QStringLiteral("time1")}},
        {QStringLiteral("SpecialTimePeriod"), kKey, {kId, QStringLiteral("time1")}},
        {QStringLiteral("Program"), kKey, {kId, QStringLiteral("Path")}},
        {QStringLiteral("Sn"),
         kKey,
         {kId, QStringLiteral("Sn"), QStringLiteral("SnSelect"), QStringLiteral("Master")}},
        {QStringLiteral("SYNtime"), kKey, {kId, QStringLiteral("Datatimes")}},
    };
    return all;
}

const Table &listTable()
{
    // Depends on `List` being the first entry of tables().
    return tables().front();
}

// Records are read by their ID, and the newest program records by ID and
// time: with years of sends these lookups must not scan the tables.
QStringList schemaStatements()
{
    QStringList statements;
    for (const Table &table : tables()) {
        statements.append(createTable(table));
        // `List` is indexed on ID and Datatime to find the newest record of a kind, e.g. "CREATE
        // INDEX IF NOT EXISTS List_ID ON List (ID, Datatime)"; the others on ID alone, e.g. "Sn_ID
        // ON Sn (ID)".
        const QString index = table.name == listTable().name ? QStringLiteral("ID, Datatime") : kId;
        statements.append(
            QStringLiteral("CREATE INDEX IF NOT EXISTS %1_ID ON %1 (%2)").arg(table.name, index));
    }
    return statements;
}

QList<Row> rowsOf(const SendValues &values, const QString &programPath)
{
    QList<Row> rows;
    // Only full sends write the program path; the other kinds write one table of their own and
    // then their crosses.
    switch (values.kind) {
    case HistoryKind::NormalProgram:
    case HistoryKind::SpecialProgram:
        appendFullSend(rows, values, programPath);
        break;
    case HistoryKind::Clock:
        rows.append(rowOf(QStringLiteral("SYNtime"), {values.synTime}));
        appendCrosses(rows, values.crosses);
        break;
    case HistoryKind::Brightness:
        // A brightness send uses `Bright`, the normal program's table, even though a full special
        // send uses `Bright2`.
        appendBrightness(rows, QStringLiteral("Bright"), values.brightness);
        appendCrosses(rows, values.crosses);
        break;
    case HistoryKind::OpeningHours:
        // An opening-hours send stores the normal hours text in `NormalTimePeriod`.
        rows.append(rowOf(QStringLiteral("NormalTimePeriod"), {values.hoursText}));
        appendCrosses(rows, values.crosses);
        break;
    }
    // A value outside the enum adds no rows.
    return rows;
}

} // namespace historytables
