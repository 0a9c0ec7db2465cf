#pragma once

#include "program/programtable.h"

#include <QByteArray>
#include <QString>

// Reads the values of one table row with the checks a program file must pass.
// The first value that fails is remembered as "row N: ..." (N counts the rows
// in table order from 1); the readers go on with a harmless value so that a
// row is checked as a whole before it is refused.
class ProgramRowReader
{
public:
    ProgramRowReader(const programtable::Row &row, int number);

    // A stored text; a missing value (NULL) fails.
    QString text(int column);
    // An integer in min..max; a number written as text counts too (`name` is
    // stored that way).
    int integer(int column, int min, int max);
    QByteArray picture(int column);
    // The row must hold the item at `position`.
    void expectIndex(int position);

    void fail(const QString &message);
    const QString &error() const { return m_error; }

private:
    const QVariant &value(int column);
    static QString nameOf(int column);

    const programtable::Row &m_row;
    int m_number;
    QString m_error;
};
