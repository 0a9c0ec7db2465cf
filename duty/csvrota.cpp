/*
 * Reads a rota from comma- or semicolon-separated text, one duty period per line: start, end, then
 * an optional note. readCsvRota picks the separator from the first non-blank line and skips that
 * line as a header when it holds no digit. Each remaining non-blank line goes through readLine,
 * which splits it with quote handling and parses both times with WallTime::fromText. Good lines
 * become periods and bad ones become refusals, each with its 1-based line number.
 */
#include "duty/csvrota.h"

#include <QStringList>

#include <algorithm>
#include <variant>

namespace {

// The fields of one line; quotes group a field and "" inside them is a quote.
QStringList splitFields(const QString &line, QChar separator)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Inside quotes, a doubled quote gives one literal quote and skips the second, so "a
        // ""b""" gives a "b".
        if (quoted && c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
            field += c;
            ++i;
        } else if (c == QLatin1Char('"')) {
            // Quote characters themselves are dropped and may turn quoting on or off anywhere
            // within a field.
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is always appended, so "a,b," gives three fields, the last one empty.
    fields.append(field);
    return fields;
}

bool isHeader(const QString &line)
{
    // Every time holds a digit, so a line with no digit at all is taken as a header.
    return std::none_of(line.begin(), line.end(), [](QChar c) { return c.isDigit(); });
}

// The period of one line, or why it gives none.
std::variant<DutyPeriod, PeriodRefusal> readLine(const QString &line, QChar separator, int number)
{
    const QStringList fields = splitFields(line, separator);
    // Fewer than two fields, or a blank start or end, is refused as a missing field before any
    // time is parsed.
    if (fields.size() < 2 || fields[0].trimmed().isEmpty() || fields[1].trimmed().isEmpty())
        return refusalOn(number, PeriodFault::MissingField);
    DutyPeriod period;
    for (int index = 0; index < 2; ++index) {
        const std::optional<WallTime> time = WallTime::fromText(fields[index]);
        if (!time)
            return refusalOn(number, PeriodFault::NotATime, fields[index].trimmed());
        (index == 0 ? period.start : period.end) = *time;
    }
    // A note may hold the separator; what follows the end is the note.
    period.note = fields.mid(2).join(separator).trimmed();
    return period;
}

} // namespace

ImportRead readCsvRota(const QString &text)
{
    ImportRead read;
    QStringList lines = text.split(QLatin1Char('\n'));
    // The BOM can only be at the very start, so only the first line is checked.
    if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF)))
        lines.first().remove(0, 1);
    std::optional<QChar> separator;
    for (int index = 0; index < lines.size(); ++index) {
        QString line = lines[index];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        if (!separator) {
            // The separator is chosen once, from the first non-blank line: ';' if it holds one,
            // else ','.
            separator = line.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
            // Only the first non-blank line can be skipped as a header. A header-like line later
            // is read and refused.
            if (isHeader(line))
                continue;
        }
        // Blank lines are counted in index, so the numbers match the file's own lines.
        const auto outcome = readLine(line, *separator, index + 1);
        if (const auto *period = std::get_if<DutyPeriod>(&outcome))
            read.periods.append(ImportedPeriod{index + 1, *period});
        else
            read.refused.append(std::get<PeriodRefusal>(outcome));
    }
    return read;
}
