/*
 * Keeps a settings file as a list of parsed lines that still carry their raw text, so toText
 * writes every untouched line back exactly as read. parse remembers the line-break style and
 * whether the text ended with a break. findSection and findEntry locate the first case-insensitive
 * match, and value, entries and setValue build on them. setValue edits the line list in place and
 * re-parses each line it builds, so that line's kind, name and value stay consistent with its raw
 * text.
 */
#include "app/settings/inidocument.h"

namespace {

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString withoutLineBreaks(QString value)
{
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

} // namespace

IniDocument::Line IniDocument::parseLine(const QString &raw)
{
    Line line;
    line.raw = raw;
    const QString trimmed = raw.trimmed();
    // "[ Name ]" gives the section "Name", and text after the ']' is ignored. A '[' line with no
    // ']' is kept as Other.
    if (trimmed.startsWith(QLatin1Char('['))) {
        const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
        if (close > 0) {
            line.kind = Line::Kind::Section;
            line.name = trimmed.mid(1, close - 1).trimmed();
        }
        return line;
    }
    // Lines starting with ';' are comments and stay Other.
    if (trimmed.startsWith(QLatin1Char(';')))
        return line;
    const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
    // A line starting with '=' has no key and stays Other. Only the first '=' splits, so "a=b=c"
    // gives key a and value "b=c".
    if (equals > 0) {
        line.kind = Line::Kind::Entry;
        line.name = trimmed.left(equals).trimmed();
        line.value = trimmed.mid(equals + 1).trimmed();
    }
    return line;
}

IniDocument IniDocument::parse(const QString &text)
{
    IniDocument doc;
    // A single CRLF anywhere makes the whole document write back with CRLF.
    if (text.contains(QLatin1String("\r\n")))
        doc.m_lineBreak = QStringLiteral("\r\n");
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // One trailing break is removed so splitting does not add an empty last line: "a\n" gives
    // ["a"], while "a\n\n" gives ["a", ""].
    doc.m_endsWithLineBreak = normalised.isEmpty() || normalised.endsWith(QLatin1Char('\n'));
    if (doc.m_endsWithLineBreak && !normalised.isEmpty())
        normalised.chop(1);
    // Empty text yields no lines at all rather than one blank line.
    if (normalised.isEmpty() && doc.m_endsWithLineBreak)
        return doc;
    const QStringList raws = normalised.split(QLatin1Char('\n'));
    doc.m_lines.reserve(raws.size());
    for (const QString &raw : raws)
        doc.m_lines.append(parseLine(raw));
    return doc;
}

QString IniDocument::toText() const
{
    QStringList raws;
    raws.reserve(m_lines.size());
    for (const Line &line : m_lines)
        raws.append(line.raw);
    QString text = raws.join(m_lineBreak);
    // The break is appended only when there are lines, so an empty document writes as "".
    if (m_endsWithLineBreak && !m_lines.isEmpty())
        text += m_lineBreak;
    return text;
}

std::optional<IniDocument::SectionRange> IniDocument::findSection(const QString &section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind != Line::Kind::Section || !sameName(m_lines[i].name, section))
            continue;
        // A section runs up to the next header, so comments and blank lines before that header
        // belong to it.
        SectionRange range{i, i + 1};
        while (range.end < m_lines.size() && m_lines[range.end].kind != Line::Kind::Section)
            ++range.end;
        return range;
    }
    return std::nullopt;
}

std::optional<qsizetype> IniDocument::findEntry(const SectionRange &range, const QString &key) const
{
    // Only the first matching key is found, which makes duplicates later in the section invisible.
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (m_lines[i].kind == Line::Kind::Entry && sameName(m_lines[i].name, key))
            return i;
    }
    return std::nullopt;
}

bool IniDocument::hasSection(const QString &section) const
{
    return findSection(section).has_value();
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const
{
    const auto range = findSection(section);
    if (!range)
        return std::nullopt;
    const auto entry = findEntry(*range, key);
    if (!entry)
        return std::nullopt;
    return m_lines[*entry].value;
}

QList<IniEntry> IniDocument::entries(const QString &section) const
{
    QList<IniEntry> result;
    const auto range = findSection(section);
    if (!range)
        return result;
    for (qsizetype i = range->header + 1; i < range->end; ++i) {
        if (m_lines[i].kind == Line::Kind::Entry)
            result.append({m_lines[i].name, m_lines[i].value});
    }
    return result;
}

void IniDocument::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString cleanValue = withoutLineBreaks(value);
    const auto range = findSection(section);
    if (!range) {
        // A new section and its key are spelled exactly as the caller passes them.
        m_lines.append(parseLine(QLatin1Char('[') + section + QLatin1Char(']')));
        m_lines.append(parseLine(key + QLatin1Char('=') + cleanValue));
        return;
    }
    if (const auto entry = findEntry(*range, key)) {
        // The key keeps the spelling it has in the file.
        Line &line = m_lines[*entry];
        // The line is rebuilt from its stored name, so surrounding spacing is lost: " Key = 1"
        // becomes "Key=2".
        line = parseLine(line.name + QLatin1Char('=') + cleanValue);
        return;
    }
    // After the section's last key, so that blank lines and comments that
    // separate it from the next section stay where they are.
    qsizetype insertAt = range->header + 1;
    // With "[a]", "k=1", a blank line and then "[b]", the new key goes after "k=1" and before the
    // blank line. A section without keys gets it right after its header.
    for (qsizetype i = range->header + 1; i < range->end; ++i) {
        if (m_lines[i].kind == Line::Kind::Entry)
            insertAt = i + 1;
    }
    m_lines.insert(insertAt, parseLine(key + QLatin1Char('=') + cleanValue));
}
