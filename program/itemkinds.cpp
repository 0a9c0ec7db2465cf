/*
 * Maps between the editor's kind index and the codes stored in nameint, and keeps the translatable
 * texts of the six-entry creation list. kEntries fixes which kind each entry creates. ItemKindList
 * copies the default texts when constructed, and afterwards only those texts can change, so
 * kindCreatedBy and entryCreating always read the fixed table. textLabel builds a new text item's
 * label from a stem, a separator chosen by program and a count.
 */
#include "program/itemkinds.h"

namespace {

struct KindEntry {
    const char *defaultText;
    TLedProgram creates;
};

// Past the first entry the texts do not name the kinds the entries create (a
// time item is labelled "Temperature" by default). Language files address the
// entries by index, so the pairing stays as it has always shipped.
constexpr std::array<KindEntry, ItemKindList::EntryCount> kEntries = {{
    {"Texte", TLedProgram::mbtext},
    {"Animation", TLedProgram::mbtext2},
    {"Date", TLedProgram::mbAnimination},
    {"Heure", TLedProgram::mbdate},
    {"Temperature", TLedProgram::mbtime},
    {"Text2", TLedProgram::mbtemp},
}};

} // namespace

TLedProgram kindOfCode(int nameint)
{
    switch (nameint) {
    case kindcode::Date:
        return TLedProgram::mbdate;
    case kindcode::Time:
        return TLedProgram::mbtime;
    case kindcode::Temperature:
        return TLedProgram::mbtemp;
    case kindcode::Text:
        return TLedProgram::mbtext;
    case kindcode::TwoLineText:
        return TLedProgram::mbtext2;
    }
    // Every unlisted code, including 0 and codes from 201 to 237, is treated as an animation.
    return TLedProgram::mbAnimination;
}

std::optional<std::uint8_t> codeOfKind(TLedProgram kind)
{
    switch (kind) {
    case TLedProgram::mbAnimination:
        // An animation's nameint is its catalogue position rather than a fixed code, so nothing is
        // returned.
        return std::nullopt;
    case TLedProgram::mbtime:
        return kindcode::Time;
    case TLedProgram::mbdate:
        return kindcode::Date;
    case TLedProgram::mbtemp:
        return kindcode::Temperature;
    case TLedProgram::mbtext:
        return kindcode::Text;
    case TLedProgram::mbtext2:
        return kindcode::TwoLineText;
    }
    return std::nullopt;
}

ItemKindList::ItemKindList()
{
    for (int entry = 0; entry < EntryCount; ++entry)
        m_texts[entry] = QString::fromLatin1(kEntries[entry].defaultText);
}

QString ItemKindList::text(int entry) const
{
    // Entries out of range, including the -1 entryCreating returns when nothing matches, give an
    // empty string.
    return entry >= 0 && entry < EntryCount ? m_texts[entry] : QString();
}

void ItemKindList::setText(int entry, const QString &text)
{
    if (entry >= 0 && entry < EntryCount)
        m_texts[entry] = text;
}

TLedProgram ItemKindList::kindCreatedBy(int entry) const
{
    // Unlike text, an out-of-range entry here is a broken precondition rather than an empty
    // result.
    Q_ASSERT(entry >= 0 && entry < EntryCount);
    return kEntries[entry].creates;
}

int ItemKindList::entryCreating(TLedProgram kind) const
{
    for (int entry = 0; entry < EntryCount; ++entry) {
        if (kEntries[entry].creates == kind)
            return entry;
    }
    return -1;
}

QString textLabel(TLedProgram kind, Program program, int entriesBefore)
{
    const QString stem = kind == TLedProgram::mbtext2 ? QStringLiteral("Text2") : QStringLiteral("Texte");
    const QChar separator = program == Program::Normal ? QLatin1Char('.') : QLatin1Char('_');
    // For example, a two-line text in the special program after 3 entries is labelled Text2_3.
    return stem + separator + QString::number(entriesBefore);
}
