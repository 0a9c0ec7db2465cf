#pragma once

#include "link/crossmodel.h"
#include "link/senddatabase.h"

#include <QList>
#include <QString>
#include <QStringList>

// The cross choice the main window keeps between sends.
struct CrossChoice {
    int crossClass = -1;        // CrossClass of the chosen crosses; -1 until detected
    bool fpCross = false;       // an FP-class cross is among them
    bool nonLargeCross = false; // one of them is of a class other than Large
    bool choiceMade = false;    // since the program was started
    bool synchronise = false;   // the yes/no answer of the last confirmation
    QString syncIdentifier = QStringLiteral("00000-0000");
    // The crosses of the sends, in selection order (at most
    // SendDatabase::MaxCrosses); they stay chosen for later sends.
    QStringList crosses;

    // The start of a run: no family detected, no flags.
    void reset() { *this = CrossChoice(); }
};

// What starting a program asks for, by the number of known crosses.
enum class StartChoice {
    NoCross,     // nothing is chosen
    SingleCross, // the only cross was taken
    AskUser,     // the known-crosses window is to be shown
};
StartChoice chooseAtProgramStart(const QStringList &knownSerials, CrossChoice &choice);

// The known-crosses window without its widgets: a sorted list of serial
// numbers with their ticks, the class and synchronisation rules, and the
// confirmation that fills the send record.
class CrossSelection
{
public:
    struct Entry {
        QString serial;
        CrossClass crossClass;
        bool ticked = false;
        bool saysUsing = false; // the cross's file said `using` when the list was made

        bool operator==(const Entry &) const = default;
    };

    struct KnownEntry {
        QString serial;
        bool saysUsing = false;
    };

    // For a send: every known cross; the crosses ticked last time come back.
    void openForSend(const QList<KnownEntry> &crosses);
    // For a send repeated from the history: the recorded crosses, the first one
    // ticked.
    void openForHistory(const QStringList &serials);

    const QList<Entry> &entries() const { return m_entries; }
    int currentRow() const { return m_currentRow; }
    CrossClass selectionClass() const { return m_selectionClass; }
    QStringList tickedSerials() const;

    // The user ticked or unticked a row: the tick rule and the synchronisation
    // rule run.
    void setTicked(int row, bool ticked);

    // Two or more ticked crosses sharing their first three characters.
    bool syncPossible() const { return m_syncPossible; }
    bool synchronise() const { return m_synchronise; }
    // Ignored unless synchronisation is possible.
    void setSynchronise(bool yes);
    // The first ticked serial number, the crosses are synchronised with.
    QString firstTicked() const;
    QString syncFieldText(const QString &suffix) const;

    // OK: fills the choice with the ticked crosses and their flags; returns
    // the tick of every row, in list order, for the crosses' `using` keys.
    QList<bool> confirm(CrossChoice &choice) const;

private:
    void applyTickRule(int row);
    void applySyncRule();
    void tick(int row);
    int firstTickedRow() const;

    QList<Entry> m_entries;
    int m_currentRow = -1;
    CrossClass m_selectionClass = CrossClass::Other;
    bool m_syncPossible = false;
    bool m_synchronise = false;
};
