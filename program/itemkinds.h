#pragma once

#include "program/programitem.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The editor's kind index of an item, in the order of the kind buttons.
enum class TLedProgram : int {
    mbAnimination = 0,
    mbtime = 1,
    mbdate = 2,
    mbtemp = 3,
    mbtext = 4,
    mbtext2 = 5,
};

// Kind codes stored in `nameint`. Animations use their catalogue position
// (1..200) instead of a fixed code.
namespace kindcode {
constexpr std::uint8_t FirstAnimation = 1;
constexpr std::uint8_t LastAnimation = 200;
constexpr std::uint8_t Date = 238;
constexpr std::uint8_t Time = 239;
constexpr std::uint8_t Temperature = 240;
constexpr std::uint8_t Text = 241;
constexpr std::uint8_t TwoLineText = 246;
} // namespace kindcode

constexpr bool isAnimationCode(int nameint)
{
    return nameint >= kindcode::FirstAnimation && nameint <= kindcode::LastAnimation;
}
constexpr bool isTextCode(int nameint)
{
    return nameint == kindcode::Text || nameint == kindcode::TwoLineText;
}

// The kind an item is edited as; any code that is not a face or a text counts
// as an animation, as the editor treats it.
TLedProgram kindOfCode(int nameint);

// The fixed code of a kind; animations have none.
std::optional<std::uint8_t> codeOfKind(TLedProgram kind);

// The list items are created through. Its texts may be replaced by a
// translation; the kind each entry creates never changes. The label of a new
// time, date or temperature item is the current text of the entry that
// created it.
class ItemKindList
{
public:
    static constexpr int EntryCount = 6;

    ItemKindList();

    QString text(int entry) const;
    void setText(int entry, const QString &text);
    TLedProgram kindCreatedBy(int entry) const;
    int entryCreating(TLedProgram kind) const;
    QString labelOf(TLedProgram kind) const { return text(entryCreating(kind)); }

private:
    std::array<QString, EntryCount> m_texts;
};

// "Texte.3" in the normal program, "Texte_3" in the special program; the same
// with "Text2" for two-line texts. `entriesBefore` counts the list entries
// that precede the new one.
QString textLabel(TLedProgram kind, Program program, int entriesBefore);
