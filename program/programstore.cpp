/*
 * Keeps one program's item slots and list entries in step, entry i describing slot i, with at most
 * one pending entry after the committed ones. Moving or removing items moves slot contents,
 * entries and the caller's date windows together, while english_arabe and GBHDarray stay with each
 * slot.
 */
#include "program/programstore.h"

#include "program/itemkinds.h"

#include <QRegularExpression>

#include <utility>

namespace {

// A slot's language byte and cross class stay with the slot when items move;
// only the other fields travel with the item.
void copyTravellingFields(ProgramItem &to, const ProgramItem &from)
{
    // Saved first because the whole-struct assignment below overwrites them.
    const std::uint8_t language = to.english_arabe;
    const std::int32_t crossClass = to.GBHDarray;
    to = from;
    to.english_arabe = language;
    to.GBHDarray = crossClass;
}

void swapTravellingFields(ProgramItem &a, ProgramItem &b)
{
    // The whole items change places, then the two slot fields are swapped back, so a slot whose
    // english_arabe was 1 still has 1.
    std::swap(a, b);
    std::swap(a.english_arabe, b.english_arabe);
    std::swap(a.GBHDarray, b.GBHDarray);
}

} // namespace

ProgramEntry ProgramEntry::fromCaption(const QString &caption, bool checked)
{
    // For "1/5 To 15/6  3:Texte.2" group 1 is "1/5 To 15/6  " and group 2 is "Texte.2"; the stored
    // number 3 is dropped because captionAt renumbers by position.
    static const QRegularExpression shape(QStringLiteral(R"(\A(\d+/\d+ To \d+/\d+  )?\d+:(.*)\z)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = shape.match(caption);
    if (!match.hasMatch())
        return ProgramEntry{QString(), caption, checked};
    return ProgramEntry{match.captured(1), match.captured(2), checked};
}

QString ProgramEntry::captionAt(int position) const
{
    // Position 2 with an empty prefix and the label "Texte.2" gives "3:Texte.2".
    return datePrefix + QString::number(position + 1) + QLatin1Char(':') + label;
}

ProgramStore::ProgramStore(Program program)
    : m_program(program)
{
    Q_ASSERT(program != Program::None);
}

int ProgramStore::maxItems() const
{
    return m_program == Program::Special ? SpecialMaxItems : NormalMaxItems;
}

int ProgramStore::itemCount() const
{
    return workingCount() - (m_pending ? 1 : 0);
}

int ProgramStore::animationCount() const
{
    int count = 0;
    for (int slot = 0; slot < itemCount(); ++slot) {
        if (isAnimationCode(m_slots[slot].nameint))
            ++count;
    }
    return count;
}

ProgramItem &ProgramStore::itemAt(int slot)
{
    Q_ASSERT(slot >= 0 && slot < SlotCount);
    return m_slots[slot];
}

const ProgramItem &ProgramStore::itemAt(int slot) const
{
    Q_ASSERT(slot >= 0 && slot < SlotCount);
    return m_slots[slot];
}

const ProgramEntry &ProgramStore::entryAt(int index) const
{
    return m_entries.at(index);
}

QString ProgramStore::captionOf(int index) const
{
    return m_entries.at(index).captionAt(index);
}

bool ProgramStore::isChecked(int index) const
{
    return m_entries.at(index).checked;
}

void ProgramStore::setChecked(int index, bool checked)
{
    m_entries[index].checked = checked;
}

void ProgramStore::setDatePrefix(int index, const QString &prefix)
{
    m_entries[index].datePrefix = prefix;
}

bool ProgramStore::hasRoomForNewItem() const
{
    // The special program takes any number of pending items; its limit
    // applies when one is committed.
    return m_program == Program::Special || itemCount() + 1 <= NormalMaxItems;
}

int ProgramStore::appendPending(const QString &label)
{
    discardPending();
    // Checked after the discard: at most 44 entries ever exist, so the returned index, which is
    // also the pending item's slot, is at most 43.
    Q_ASSERT(workingCount() < SlotCount - 1);
    m_entries.append(ProgramEntry{QString(), label, true});
    m_pending = true;
    return workingCount() - 1;
}

bool ProgramStore::commitPending()
{
    // A special program with 6 committed items refuses, since 7 > 6, and the entry stays pending.
    if (!m_pending || itemCount() + 1 > maxItems())
        return false;
    m_pending = false;
    return true;
}

bool ProgramStore::discardPending()
{
    if (!m_pending)
        return false;
    m_entries.removeLast();
    m_pending = false;
    return true;
}

bool ProgramStore::removeAt(int index, TheDateAndTime &windows)
{
    if (index < 0 || index >= itemCount())
        return false;
    // Done after the index check, so a refused call keeps the pending entry.
    discardPending();
    m_entries.removeAt(index);
    const int count = itemCount();
    // Each later slot moves down one; with 5 items and index 1, slots 1..3 take the contents of
    // slots 2..4 and slot 4 keeps its old values.
    for (int slot = index; slot < count; ++slot)
        copyTravellingFields(m_slots[slot], m_slots[slot + 1]);
    windows.shiftDown(index, count);
    return true;
}

bool ProgramStore::swapWithPrevious(int index, TheDateAndTime &windows)
{
    return swapNeighbours(index - 1, windows);
}

bool ProgramStore::swapWithNext(int index, TheDateAndTime &windows)
{
    return swapNeighbours(index, windows);
}

bool ProgramStore::swapNeighbours(int first, TheDateAndTime &windows)
{
    // Refused while an entry is pending and at either end: swapWithPrevious(0) asks for first -1,
    // and swapWithNext on the last item asks for first + 1 == itemCount().
    if (m_pending || first < 0 || first + 1 >= itemCount())
        return false;
    swapTravellingFields(m_slots[first], m_slots[first + 1]);
    windows.swap(first, first + 1);
    m_entries.swapItemsAt(first, first + 1);
    return true;
}

void ProgramStore::clear()
{
    m_entries.clear();
    m_pending = false;
}

void ProgramStore::replaceEntries(const QList<ProgramEntry> &entries)
{
    // A special program keeps only the first 6 entries.
    m_entries = entries.mid(0, maxItems());
    m_pending = false;
}
