#pragma once

#include "app/settings/result.h"

#include <QList>
#include <QString>
#include <QVariant>

// The program file: an SQLite database holding one table `program` with 36
// columns, one row per item, the rows in descending position (the first row
// has `index` count - 1, the last `index` 0). Other tools make such tables
// too, so the layout below is the file format.
//
// This layer moves rows of raw values between memory and the file; what the
// values mean is the writer's and the reader's business.
namespace programtable {

enum class ColumnType {
    Text,    // TEXT, cut to the column's size on write
    Integer, // INTEGER
    Picture, // BLOB holding a whole BMP file
    Boolean, // INTEGER 0 or 1
};

struct Column {
    QString name;
    ColumnType type;
    int size; // characters of a text column; 0 for the others
};

// Positions of the columns in a row, in table order.
namespace col {
constexpr int index = 0;
constexpr int caption = 1;
constexpr int text = 2;
constexpr int dirtext = 3;
constexpr int inmode = 4;
constexpr int outmode = 5;
constexpr int inspeed = 6;
constexpr int stoptime = 7;
constexpr int outspeed = 8;
constexpr int time = 9;
constexpr int name = 10;
constexpr int showlab = 11;
constexpr int fontsize = 12;
constexpr int fontbold = 13;
constexpr int fontitalic = 14;
constexpr int fontunderline = 15;
constexpr int Font5x7 = 16;
constexpr int Picture1 = 17; // .. Picture10 = 26, one per rendered model code
constexpr int TimeSect = 27;
constexpr int Bright = 28;
constexpr int flag = 29;
constexpr int date_time = 30;
constexpr int dates = 31;
constexpr int datee = 32;
constexpr int Ctimeflag = 33;
constexpr int isyesorno = 34;
constexpr int GB_HDID = 35;
constexpr int Count = 36;
} // namespace col
constexpr int PictureCount = 10;

const QList<Column> &columns();
QString tableName();

// One row: col::Count values in column order.
using Row = QList<QVariant>;

// Reads every row of the table in table order, after checking that the file
// is an SQLite database with the table and every column. Errors read "not a
// program file", "column X missing", or say what the database reported.
Result<QList<Row>> readTable(const QString &path);

// Writes `rows` (table order) as a new table that replaces `path` only when
// every row is written and committed: a failure leaves the file that was there
// untouched. Text values are cut to their column's size.
Result<void> writeTable(const QString &path, const QList<Row> &rows);

} // namespace programtable
