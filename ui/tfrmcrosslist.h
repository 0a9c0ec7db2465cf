#pragma once

#include "app/settings/homefolder.h"
#include "link/crossselection.h"
#include "link/knowncrosses.h"
#include "link/senddatabase.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmCrossList;
}
class QListWidgetItem;

// The known-crosses window: the user ticks the crosses of a send and says
// whether to synchronise them. OK fills the send record and the cross choice
// and remembers the ticks in the crosses' files; closing the window any other
// way cancels the send in progress. The rules live in CrossSelection.
class TfrmCrossList : public QDialog
{
    Q_OBJECT

public:
    TfrmCrossList(const HomeFolder &home, CrossChoice &choice, SendSession &session,
                  QWidget *parent = nullptr);
    ~TfrmCrossList() override;

    // Fill the window; show it with exec().
    void openForSend();
    void openForHistory(const QStringList &recordedSerials);

    const CrossSelection &selection() const { return m_selection; }

signals:
    // The choice was confirmed: the animation list follows the new class.
    void crossesChosen();

public slots:
    void reject() override;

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
    CrossChoice &m_choice;
    SendSession &m_session;
    CrossSelection m_selection;
    QList<KnownCross> m_known;
};
