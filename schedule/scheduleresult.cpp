/*
 * Converts field texts to numbers while keeping the first text that fails, and pads hour and
 * minute values to two characters.
 */
#include "schedule/scheduleresult.h"

int FieldNumbers::operator()(const QString &text)
{
    bool converted = false;
    const int value = text.toInt(&converted, 10);
    if (converted)
        return value;
    // Only the first failure is kept, and a null text is stored as empty so that ok() still turns
    // false.
    if (m_bad.isNull())
        m_bad = text.isNull() ? QStringLiteral("") : text;
    return 0;
}

Result<void> FieldNumbers::result() const
{
    if (ok())
        return {};
    return fail(QStringLiteral("'%1' is not a valid integer value").arg(m_bad));
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString padField(const QString &text)
{
    return text.rightJustified(2, QLatin1Char('0'));
}
