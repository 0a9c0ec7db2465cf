/*
 * Checks the cells of one program-file row. value() reports NULL cells. integer() accepts the
 * integer types, whole REALs within 64 bits, and decimal text with surrounding spaces trimmed,
 * then checks the range. fail() keeps only the first message. Each failing reader returns a
 * fallback value so that the caller can read every field of the row and then look at error().
 */
#include "program/programrow.h"

#include <cmath>
#include <optional>

namespace {

// A REAL cell is checked before it is cast: casting an infinity, a NaN or a
// value beyond 64 bits to an integer is undefined behaviour.
std::optional<qint64> wholeNumberOf(double number)
{
    // 2^63 is exact as a double, so the accepted range [-2^63, 2^63) matches qint64: -2^63 passes,
    // while 9.3e18 and 2.5 do not.
    constexpr double TwoToThe63 = 9223372036854775808.0;
    if (!std::isfinite(number) || std::trunc(number) != number || number < -TwoToThe63 ||
        number >= TwoToThe63)
        return std::nullopt;
    return static_cast<qint64>(number);
}

// A finite whole REAL too large for 64 bits is a number, only out of range.
bool isWholeRealBeyond64Bits(const QVariant &value)
{
    if (value.typeId() != QMetaType::Double)
        return false;
    const double number = value.toDouble();
    // Separates "out of range" from "not a whole number": 1e19 is reported as outside min..max,
    // while 2.5 is reported as not whole.
    return std::isfinite(number) && std::trunc(number) == number && !wholeNumberOf(number);
}

std::optional<qint64> integerOf(const QVariant &value)
{
    bool ok = false;
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::Double:
        return wholeNumberOf(value.toDouble());
    case QMetaType::QString: {
        // "  42 " gives 42; text such as "4.0" or "abc" is not a whole number.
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
    // The NULL is still returned after failing, so callers must handle it themselves.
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
    // A NULL cell has already failed in value(), so min is returned without a second message.
    if (stored.isNull())
        return min;
    const std::optional<qint64> number = integerOf(stored);
    if (isWholeRealBeyond64Bits(stored)) {
        fail(QStringLiteral("%1 %2 is outside %3..%4").arg(nameOf(column), stored.toString()).arg(min).arg(max));
        return min;
    }
    if (!number) {
        fail(QStringLiteral("%1 \"%2\" is not a whole number").arg(nameOf(column), stored.toString()));
        return min;
    }
    // E.g. 300 checked against 0..255 fails as "X 300 is outside 0..255" and returns 0.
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
    // A NULL index has already failed in value(). Text that is not a number gives an empty
    // optional, which never equals the position, so it fails here too.
    if (!stored.isNull() && index != position) {
        fail(QStringLiteral("index \"%1\" where %2 belongs: the rows must run from the last item down to 0")
                 .arg(stored.toString())
                 .arg(position));
    }
}

void ProgramRowReader::fail(const QString &message)
{
    // Later failures in the same row are dropped, so the reported message is always the first one.
    if (m_error.isEmpty())
        m_error = QStringLiteral("row %1: %2").arg(m_number).arg(message);
}
