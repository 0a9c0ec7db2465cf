#pragma once

#include "app/i18n/messagecatalogue.h"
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
class TfrmAddCross;

// The known-crosses window: the user ticks the crosses of a send and says
// whether to synchronise them. OK confirms the choice and remembers the ticks
// in the crosses' files; closing the window any other way rejects it and
// changes nothing. The rules live in CrossSelection.
//
// "Add…" makes a cross known (TfrmAddCross) and "Remove" forgets the selected
// one after asking; both change the crosses' folder at once and fill the list
// again. Opened from the menu (openForManaging), OK only remembers the ticks:
// the next send starts from them. A send repeated from the history lists the
// crosses recorded with it, which are not the folder's: no adding or removing
// there.
class TfrmCrossList : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmCrossList(const HomeFolder &home, QWidget *parent = nullptr);
    ~TfrmCrossList() override;

    // Fill the window (then show it, or ask with choose()).
    void openForSend();
    void openForHistory(const QStringList &recordedSerials);
    void openForManaging();

    void setMessageTexts(MessageTextLookup messages);

    // Shows the window modally, the list as filled last; `current` with the
    // ticked crosses and their flags once OK was pressed, nothing when the
    // window was closed without it.
    std::optional<CrossChoice> choose(const CrossChoice &current);

    const CrossSelection &selection() const { return m_selection; }
    // The choice as OK confirmed it last (from the choice given to choose()).
    const CrossChoice &confirmedChoice() const { return m_choice; }
    TfrmAddCross *addCrossWindow() const { return m_addCross; }

signals:
    // A cross was added or removed, or the ticks were remembered outside a send.
    void crossesChanged();

private:
    enum class Use {
        Send,
        History,
        Managing,
    };

    void fillFromFolder();
    void onAdd();
    void onRemove();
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
    Use m_use = Use::Send;
    TfrmAddCross *m_addCross = nullptr;
    MessageTextLookup m_messages = builtInMessageText;
};
