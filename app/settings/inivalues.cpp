/*
 * Converts the text values of a parsed settings document into typed values. IniValues owns the
 * document and answers each read by looking up the raw text and converting it: integers and
 * booleans both go through parseIniInteger, dates through one fixed format, and a missing key or a
 * failed conversion returns the caller's default.
 */
#include "app/settings/inivalues.h"

#include <limits>
#include <utility>

// Yields nothing unless the whole text is one integer in int range. For example, "  -$1F " trims
// to "-$1F", loses its sign, switches to base 16 and gives -31, while "3000000000" parses but
// exceeds int.
std::optional<int> parseIniInteger(const QString &text)
{
    QString digits = text.trimmed();
    bool negative = false;
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))) {
        negative = digits.startsWith(QLatin1Char('-'));
        digits.remove(0, 1);
    }
    int base = 10;
    if (digits.startsWith(QLatin1Char('$'))) {
        base = 16;
        digits.remove(0, 1);
    } else if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digits.remove(0, 2);
    }
    // QString's conversion would skip blanks and signs here; the format has none.
    if (digits.isEmpty() || !digits.at(0).isLetterOrNumber())
        return std::nullopt;
    bool ok = false;
    const qlonglong magnitude = digits.toLongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    // The range is checked after the sign is applied, so "-2147483648" still fits even though its
    // magnitude alone does not.
    const qlonglong value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

IniValues::IniValues(IniDocument document)
    : m_document(std::move(document))
{
}

QString IniValues::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return m_document.value(section, key).value_or(defaultValue);
}

int IniValues::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const auto text = m_document.value(section, key);
    if (!text)
        return defaultValue;
    return parseIniInteger(*text).value_or(defaultValue);
}

bool IniValues::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    const auto text = m_document.value(section, key);
    if (!text)
        return defaultValue;
    const auto number = parseIniInteger(*text);
    // Any integer other than 0 is true, "-1" included. Text such as "yes" is not an integer and
    // returns the default.
    return number ? *number != 0 : defaultValue;
}

QDate IniValues::readDate(const QString &section, const QString &key, const QDate &defaultValue) const
{
    const auto text = m_document.value(section, key);
    if (!text)
        return defaultValue;
    // Text that does not match the format, or that names a day that does not exist, gives an
    // invalid QDate and so the default.
    const QDate date = QDate::fromString(*text, QString::fromLatin1(DateFormat));
    return date.isValid() ? date : defaultValue;
}

QList<IniEntry> IniValues::readSectionValues(const QString &section) const
{
    return m_document.entries(section);
}

bool IniValues::sectionExists(const QString &section) const
{
    return m_document.hasSection(section);
}
