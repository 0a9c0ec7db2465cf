#include "program/programrow.h"

#include <optional>

namespace {

std::optional<qint64> integerOf(const QVariant &value)
{
    bool ok = false;
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::Double: {
        const double number = value.toDouble();
        const qint64 whole = static_cast<qint64>(number);
        if (static_cast<double>(whole) == number)
            return whole;
        return std::nullopt;
    }
    case QMetaType::QString: {
        const qint64 number = value.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional<qint64>(number) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

ProgramRowReader::ProgramRowReader(const programtable::Row &row, int number)
    : m_row(row)
    , m_number(number)
{
}

QString ProgramRowReader::nameOf(int column)
{
    return programtable::columns().at(column).name;
}

const QVariant &ProgramRowReader::value(int column)
{
    const QVariant &stored = m_row.at(column);
    if (stored.isNull())
        fail(QStringLiteral("%1 has no value").arg(nameOf(column)));
    return stored;
}

QString ProgramRowReader::text(int column)
{
    return value(column).toString();
}

int ProgramRowReader::integer(int column, int min, int max)
{
    const QVariant &stored = value(column);
    if (stored.isNull())
        return min;
    const std::optional<qint64> number = integerOf(stored);
    if (!number) {
        fail(QStringLiteral("%1 \"%2\" is not a whole number").arg(nameOf(column), stored.toString()));
        return min;
    }
    if (*number < min || *number > max) {
        fail(QStringLiteral("%1 %2 is outside %3..%4").arg(nameOf(column)).arg(*number).arg(min).arg(max));
        return min;
    }
    return static_cast<int>(*number);
}

QByteArray ProgramRowReader::picture(int column)
{
    return value(column).toByteArray();
}

void ProgramRowReader::expectIndex(int position)
{
    const QVariant &stored = value(programtable::col::index);
    const std::optional<qint64> index = integerOf(stored);
    if (!stored.isNull() && index != position) {
        fail(QStringLiteral("index \"%1\" where %2 belongs: the rows must run from the last item down to 0")
                 .arg(stored.toString())
                 .arg(position));
    }
}

void ProgramRowReader::fail(const QString &message)
{
    if (m_error.isEmpty())
        m_error = QStringLiteral("row %1: %2").arg(m_number).arg(message);
}
