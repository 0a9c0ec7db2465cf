#pragma once

#include "program/datewindow.h"
#include "program/programitem.h"

#include <QList>
#include <QString>

#include <array>

// One list entry of a program: what its caption is made of, and its check box
// (checked: the item plays during the opening hours).
struct ProgramEntry {
    QString datePrefix; // "1/5 To 15/6  " or empty
    QString label;      // "Texte.2", an animation's name, ...
    bool checked = true;

    // Splits a stored caption such as "1/5 To 15/6  3:Texte.2"; a text that
    // does not have that shape becomes the label as a whole.
    static ProgramEntry fromCaption(const QString &caption, bool checked);
    QString captionAt(int position) const;

    bool operator==(const ProgramEntry &) const = default;
};

// One program: 45 item slots and its list entries. The entries are the
// committed items, followed while an item is being created by one pending
// entry. Entry i and slot i describe the same item. The date windows are
// shared by both programs, so the operations that move items take them as an
// argument.
//
// Limits refuse silently: the normal program never holds more than 44 entries,
// so slot 44 is never filled; the special program commits at most 6 items.
class ProgramStore
{
public:
    static constexpr int SlotCount = 45;
    static constexpr int NormalMaxItems = 44;
    static constexpr int SpecialMaxItems = 6;

    explicit ProgramStore(Program program);

    Program program() const { return m_program; }
    int maxItems() const;

    int itemCount() const; // committed items
    int workingCount() const { return static_cast<int>(m_entries.size()); }
    bool hasPending() const { return m_pending; }
    int animationCount() const;

    // Slots 0..44; beyond the items a slot keeps whatever it held last.
    ProgramItem &itemAt(int slot);
    const ProgramItem &itemAt(int slot) const;

    // Entries 0..workingCount() - 1.
    const ProgramEntry &entryAt(int index) const;
    QString captionOf(int index) const;
    bool isChecked(int index) const;
    void setChecked(int index, bool checked);
    void setDatePrefix(int index, const QString &prefix);

    // Whether a new pending entry fits (the normal program's 44 entries).
    bool hasRoomForNewItem() const;
    // Replaces any pending entry by a new checked one; returns its index.
    int appendPending(const QString &label);
    bool commitPending();
    bool discardPending();

    bool removeAt(int index, TheDateAndTime &windows);
    bool swapWithPrevious(int index, TheDateAndTime &windows);
    bool swapWithNext(int index, TheDateAndTime &windows);
    // Empties both lists; the slots keep their values.
    void clear();
    // The committed entries of a program read from a table; entries beyond the
    // limit are dropped.
    void replaceEntries(const QList<ProgramEntry> &entries);

private:
    bool swapNeighbours(int first, TheDateAndTime &windows);

    Program m_program;
    std::array<ProgramItem, SlotCount> m_slots;
    QList<ProgramEntry> m_entries;
    bool m_pending = false;
};
