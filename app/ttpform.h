#pragma once

#include "app/handoff.h"
#include "app/settings/catalogueini.h"
#include "app/settings/homefolder.h"
#include "link/senddatabase.h"
#include "ui/runflags.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class Ttpform;
}
class QTimer;
class TfrmBright;
class TfrmNewBright;
class TfrmNonStopMsg;
class TnewTime;
class TtimeForm;
struct TextCommand;

// What the main window asks of the send-history window: the actions of text
// commands from other programs and of the "HistoryShow" start argument.
enum class HistoryAction {
    Show,
    BringToFront,
    CurrentProgram,
    CurrentNormalProgram,
    CurrentSpecialProgram,
};

// Values the main window reads from vividivu.ini when it is first shown.
struct StartValues {
    int aniTotal = 15;
    int speAniTotal = 2;
    QString caption;
    QString language;
    GbAnimationKeys gbAnimation;
    EnabledAnimations animations;
    EffectNames effectNames;
};

// The main window: menus, the drawn cross, the programs and their editor.
// Its creation and first showing prepare the settings and the start values;
// closing it removes the temporary bitmaps and ends the run.
class Ttpform : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int StartCommandDelayMs = 4500;

    Ttpform(const HomeFolder &home, QString startArgument, QWidget *parent = nullptr);
    ~Ttpform() override;

    const HomeFolder &home() const { return m_home; }
    const QString &startArgument() const { return m_startArgument; }
    const StartValues &startValues() const { return m_startValues; }
    int commPort() const { return m_commPort; }

    // Set by the upgrade window; read after the event loop ends.
    HandOffRequest &handOffRequest() { return m_handOff; }

    bool isHistoryShowing() const;

    // The state of the send being prepared and the flags of this run.
    SendSession &sendSession() { return m_sendSession; }
    RunFlags &runFlags() { return m_runFlags; }

    // The schedule and brightness windows; they live as long as this window.
    TtimeForm *timeForm() const { return m_timeForm; }
    TnewTime *newTime() const { return m_newTime; }
    TfrmNewBright *newBright() const { return m_newBright; }
    TfrmBright *brightForm() const { return m_brightForm; }
    TfrmNonStopMsg *nonStopMessage() const { return m_nonStopMessage; }

public slots:
    // Another start of the editor asked this one to come to the front.
    void raiseFromAnotherStart();
    void receiveTextCommand(const QString &text);

signals:
    void historyAction(HistoryAction action);
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    class TextCommandAdapter;

    void initActionsConnections();
    void prepareSettingsAtCreation();
    void onFirstShow();
    void readStartValues();
    void runStartCommand();
    void openFaq();
    void createScheduleWindows();
    void openWorkingHours();
    void openBrightness();

    std::unique_ptr<Ui::Ttpform> m_ui;
    HomeFolder m_home;
    QString m_startArgument;
    int m_commPort = 1;
    StartValues m_startValues;
    HandOffRequest m_handOff;
    QTimer *m_startTimer = nullptr;
    bool m_firstShown = false;

    SendSession m_sendSession;
    RunFlags m_runFlags;
    TfrmNonStopMsg *m_nonStopMessage = nullptr;
    TtimeForm *m_timeForm = nullptr;
    TnewTime *m_newTime = nullptr;
    TfrmNewBright *m_newBright = nullptr;
    TfrmBright *m_brightForm = nullptr;
};
