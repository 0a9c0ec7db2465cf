#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct IniEntry {
    QString key;
    QString value;
};

// The text of one settings file, with the reading and editing rules of the
// ini dialect the application and its installations share:
//  - "[name]" opens a section; "key=value" holds a key; names are compared
//    without regard to case; keys and values are trimmed of surrounding blanks;
//  - values have no quoting and no escaping;
//  - the first section of a name and the first key of a name in it win;
//  - lines that are neither (comments, blank lines, garbage) are ignored when
//    reading and kept as they are when writing.
// It does no I/O; IniFile reads and writes files with it.
class IniDocument
{
public:
    static IniDocument parse(const QString &text);
    QString toText() const;

    std::optional<QString> value(const QString &section, const QString &key) const;
    // Every key line of the section, in file order.
    QList<IniEntry> entries(const QString &section) const;
    bool hasSection(const QString &section) const;

    // Replaces the key's value, or adds the key at the end of its section, or
    // adds the section at the end of the text. Line breaks in the value would
    // split it into lines of their own, so they are written as spaces.
    void setValue(const QString &section, const QString &key, const QString &value);

private:
    struct Line {
        enum class Kind { Section, Entry, Other } kind = Kind::Other;
        QString name; // section name or key, trimmed
        QString value;
        QString raw;
    };
    struct SectionRange {
        qsizetype header = -1; // line index of "[name]"
        qsizetype end = 0;     // one past the last line of the section
    };

    static Line parseLine(const QString &raw);
    std::optional<SectionRange> findSection(const QString &section) const;
    std::optional<qsizetype> findEntry(const SectionRange &range, const QString &key) const;

    QList<Line> m_lines;
    QString m_lineBreak = QStringLiteral("\n");
    bool m_endsWithLineBreak = true;
};
