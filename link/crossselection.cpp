/*
 * Keeps the known-crosses list behind the selection window: entries sorted by serial, their ticks,
 * the class shared by the ticked crosses and whether they may be synchronised. Opening the list
 * for a send or from history sets the first ticks. Each user tick then goes through the class rule
 * and after it the synchronisation rule. confirm() copies the outcome into the CrossChoice kept
 * between sends, while chooseAtProgramStart decides from the count of known serials alone.
 */
#include "link/crossselection.h"

#include <algorithm>

namespace {

constexpr int SyncPrefixLength = 3;
const QString kNoSyncIdentifier = QStringLiteral("00000-0000");

// Case-insensitive order, with a case-sensitive comparison breaking ties, so "LD0..." always sorts
// just before "ld0...".
bool serialOrder(const CrossSelection::Entry &a, const CrossSelection::Entry &b)
{
    const int folded = QString::compare(a.serial, b.serial, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a.serial < b.serial;
}

} // namespace

StartChoice chooseAtProgramStart(const QStringList &knownSerials, CrossChoice &choice)
{
    if (knownSerials.isEmpty())
        return StartChoice::NoCross;
    // With several crosses only choiceMade is set; the class and flags wait for the user's
    // confirmation.
    if (knownSerials.size() > 1) {
        choice.choiceMade = true;
        return StartChoice::AskUser;
    }
    // With one cross its class and both flags are set at once, and choiceMade stays as it was.
    const CrossClass crossClass = CrossClassOf(knownSerials.constFirst());
    choice.crossClass = static_cast<int>(crossClass);
    choice.fpCross = crossClass == CrossClass::FP;
    choice.nonLargeCross = crossClass != CrossClass::Large;
    return StartChoice::SingleCross;
}

void CrossSelection::openForSend(const QList<KnownEntry> &crosses)
{
    m_entries.clear();
    for (const KnownEntry &cross : crosses)
        m_entries.append(Entry{cross.serial, CrossClassOf(cross.serial), false, cross.saysUsing});
    std::stable_sort(m_entries.begin(), m_entries.end(), serialOrder);
    // No class is chosen yet; it shows as Other.
    m_selectionClass = CrossClass::Other;
    m_currentRow = -1;
    if (!m_entries.isEmpty()) {
        // The ticks are overwritten below, but with more than one entry these calls leave the
        // class of the last cross ticked as the selection class; with one entry it stays Other.
        tick(0);
        bool anyUsing = false;
        for (int row = 0; row < m_entries.size(); ++row) {
            if (m_entries[row].saysUsing) {
                anyUsing = true;
                tick(row);
            }
        }
        // The class rule may have unticked crosses that were in use, or ticked
        // others; the files have the last word.
        for (Entry &entry : m_entries)
            entry.ticked = entry.saysUsing;
        // With no cross in use the first sorted one is ticked, so a non-empty list always opens
        // with a tick.
        if (!anyUsing)
            m_entries[0].ticked = true;
        // Replaces the row that the tick() calls left current.
        m_currentRow = firstTickedRow();
    }
    applySyncRule();
}

void CrossSelection::openForHistory(const QStringList &serials)
{
    m_entries.clear();
    for (const QString &serial : serials)
        m_entries.append(Entry{serial, CrossClassOf(serial), false, false});
    std::stable_sort(m_entries.begin(), m_entries.end(), serialOrder);
    m_selectionClass = CrossClass::Other;
    m_currentRow = -1;
    if (!m_entries.isEmpty()) {
        // Only the first serial after sorting is ticked, not the first one recorded.
        m_entries[0].ticked = true;
        m_selectionClass = m_entries[0].crossClass;
        m_currentRow = 0;
    }
    applySyncRule();
}

void CrossSelection::tick(int row)
{
    m_entries[row].ticked = true;
    m_currentRow = row;
    applyTickRule(row);
}

void CrossSelection::setTicked(int row, bool ticked)
{
    if (row < 0 || row >= m_entries.size())
        return;
    m_entries[row].ticked = ticked;
    m_currentRow = row;
    applyTickRule(row);
    applySyncRule();
}

void CrossSelection::applyTickRule(int row)
{
    // With a single entry no rule runs: its tick may be cleared and the class is left unchanged.
    if (m_entries.size() <= 1)
        return;
    const CrossClass clicked = m_entries[row].crossClass;
    if (clicked != m_selectionClass) {
        // A cross of another class switches the send to that whole class.
        m_selectionClass = clicked;
        for (Entry &entry : m_entries)
            entry.ticked = entry.crossClass == clicked;
        return;
    }
    // Unticking the last cross of the class ticks row 0 and takes its class, so the ticks never
    // all vanish.
    if (firstTickedRow() < 0) {
        m_entries[0].ticked = true;
        m_selectionClass = m_entries[0].crossClass;
    }
}

void CrossSelection::applySyncRule()
{
    // Every tick change clears an earlier yes, so the user must answer again.
    m_synchronise = false;
    const QStringList ticked = tickedSerials();
    if (ticked.size() < 2) {
        m_syncPossible = false;
        return;
    }
    // Example: "LD010-0006" and "LD099-0001" share "LD0" and may be synchronised, and adding an
    // "HD1..." cross rules it out.
    const QString prefix = ticked.constFirst().left(SyncPrefixLength);
    m_syncPossible = std::all_of(ticked.cbegin(), ticked.cend(), [&](const QString &serial) {
        return serial.left(SyncPrefixLength) == prefix;
    });
}

void CrossSelection::setSynchronise(bool yes)
{
    m_synchronise = yes && m_syncPossible;
}

int CrossSelection::firstTickedRow() const
{
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries[row].ticked)
            return row;
    }
    return -1;
}

QStringList CrossSelection::tickedSerials() const
{
    QStringList serials;
    for (const Entry &entry : m_entries) {
        if (entry.ticked)
            serials.append(entry.serial);
    }
    return serials;
}

QString CrossSelection::firstTicked() const
{
    const int row = firstTickedRow();
    return row < 0 ? QString() : m_entries[row].serial;
}

QString CrossSelection::syncFieldText(const QString &suffix) const
{
    // Empty unless synchronisation is possible; otherwise the first ticked serial, a space and the
    // suffix.
    return m_syncPossible ? firstTicked() + QLatin1Char(' ') + suffix : QString();
}

QList<bool> CrossSelection::confirm(CrossChoice &choice) const
{
    choice.synchronise = m_synchronise;
    // Without synchronisation the identifier goes back to "00000-0000" rather than keeping the
    // previous one.
    choice.syncIdentifier = m_synchronise ? firstTicked() : kNoSyncIdentifier;
    choice.fpCross = false;
    choice.nonLargeCross = false;
    choice.crosses.clear();
    QList<bool> ticks;
    for (const Entry &entry : m_entries) {
        // ticks covers every row, including ticked rows beyond the cut.
        ticks.append(entry.ticked);
        // A send record holds at most 61 crosses; a longer choice is cut there.
        if (!entry.ticked || choice.crosses.size() >= SendDatabase::MaxCrosses)
            continue;
        // Ends as the class of the last cross taken; with nothing ticked the choice keeps its
        // earlier class.
        choice.crossClass = static_cast<int>(entry.crossClass);
        choice.crosses.append(entry.serial);
        choice.nonLargeCross = choice.nonLargeCross || entry.crossClass != CrossClass::Large;
        choice.fpCross = choice.fpCross || entry.crossClass == CrossClass::FP;
    }
    return ticks;
}
