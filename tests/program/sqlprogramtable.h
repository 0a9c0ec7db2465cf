#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Program tables made with plain SQL, as another tool would make them: the
// layout is written out here, not taken from the writer.
namespace sqlprogramtable {

// The 36 columns in file order.
QStringList columnNames();
QString createStatement();

// The values of a plain checked time item at `index` with every column set;
// tests change the values they look at.
QVariantMap timeRow(int index, const QByteArray &picture);

// Creates `path` with `create` and inserts `rows` (in the order given; each
// map names its columns).
void create(const QString &path, const QList<QVariantMap> &rows, const QString &create = createStatement());

// Runs plain SQL statements on an existing file.
void execute(const QString &path, const QStringList &statements);

} // namespace sqlprogramtable
