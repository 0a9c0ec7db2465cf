#pragma once

#include "program/historyrecord.h"

#include <QList>
#include <QString>
#include <QStringList>

// The tables of history.db. Their names, their columns and the order of the
// columns are the file format: the history tools of other programs read the
// columns by position. `List` starts with its key `Bianhao`; `Bright`,
// `Bright2` and `NormalTimePeriod` start with `ID`; the other four have a key
// column of their own before `ID`. Every value is stored as text.
namespace historytables {

struct Table {
    QString name;
    QString leadingKey;  // the key column before the others; empty when none
    QStringList columns; // the columns a record writes, in order
};

// In the order records are shown and read: List, Bright, Bright2,
// NormalTimePeriod, SpecialTimePeriod, Program, Sn, SYNtime.
const QList<Table> &tables();
const Table &listTable();
// The statements that create the tables and their indexes when missing.
QStringList schemaStatements();

// One row a record adds to a table other than `List`: its values after `ID`,
// in column order.
struct Row {
    QString table;
    QStringList values;

    bool operator==(const Row &) const = default;
};

// What one send stores besides its `List` row.
struct SendValues {
    HistoryKind kind = HistoryKind::Clock;
    QList<HistoryCross> crosses;
    QString synTime;
    HistoryBrightness brightness;
    QString hoursText;
    QString specialHoursText;
};

// The rows of a send, by kind, in the order they are written; `programPath` is
// the path of the program copy (full sends only).
QList<Row> rowsOf(const SendValues &values, const QString &programPath);

} // namespace historytables
