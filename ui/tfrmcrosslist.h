#pragma once

#include "app/settings/homefolder.h"
#include "link/crossselection.h"
#include "link/knowncrosses.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class TfrmCrossList;
}
class QListWidgetItem;

// The known-crosses window: the user ticks the crosses of a send and says
// whether to synchronise them. OK confirms the choice and remembers the ticks
// in the crosses' files; closing the window any other way rejects it and
// changes nothing. The rules live in CrossSelection.
class TfrmCrossList : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmCrossList(const HomeFolder &home, QWidget *parent = nullptr);
    ~TfrmCrossList() override;

    // Fill the window (then show it, or ask with choose()).
    void openForSend();
    void openForHistory(const QStringList &recordedSerials);

    // Shows the window modally, the list as filled last; `current` with the
    // ticked crosses and their flags once OK was pressed, nothing when the
    // window was closed without it.
    std::optional<CrossChoice> choose(const CrossChoice &current);

    const CrossSelection &selection() const { return m_selection; }
    // The choice as OK confirmed it last (from the choice given to choose()).
    const CrossChoice &confirmedChoice() const { return m_choice; }

private:
    void initConnections();
    void onItemChanged(QListWidgetItem *item);
    void onSyncAnswer();
    void onOk();
    void showSelection();
    void showSync();
    void rememberTicks(const QList<bool> &ticks);

    std::unique_ptr<Ui::TfrmCrossList> m_ui;
    HomeFolder m_home;
    CrossChoice m_choice;
    CrossSelection m_selection;
    QList<KnownCross> m_known;
};
