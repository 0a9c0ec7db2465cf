#pragma once

#include "app/crossport.h"
#include "app/handoff.h"
#include "app/settings/catalogueini.h"
#include "app/settings/homefolder.h"
#include "link/crossselection.h"
#include "link/senddatabase.h"
#include "program/programmodel.h"
#include "ui/runflags.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class Ttpform;
}
class LinkThread;
class LinkWorker;
class IniValues;
class QLabel;
class QTimer;
struct PreviewState;
class Tformerror;
class TfrmPortError;
class TfrmBright;
class TfrmNewBright;
class TfrmNonStopMsg;
class TfrmUpgrade;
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

// The start argument "HistoryShow" opens the send history when the start
// command fires; any other argument asks for nothing.
QList<HistoryAction> startCommandActions(const QString &startArgument);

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

    Ttpform(const HomeFolder &home, QString startArgument, CrossPort crossPort = {},
            QWidget *parent = nullptr);
    ~Ttpform() override;

    const HomeFolder &home() const { return m_home; }
    const QString &startArgument() const { return m_startArgument; }
    const StartValues &startValues() const { return m_startValues; }
    int commPort() const { return m_commPort; }
    // The product caption as creation read it, for the splash shown next.
    const QString &splashCaption() const { return m_splashCaption; }

    // The two programs being edited, the send in progress and the cross choice.
    ProgramModel &programs() { return m_programs; }
    SendSession &sendSession() { return m_sendSession; }
    CrossChoice &crossChoice() { return m_crossChoice; }

    // Set by the upgrade window; read after the event loop ends.
    HandOffRequest &handOffRequest() { return m_handOff; }

    bool isHistoryShowing() const;

    // The flags of this run.
    RunFlags &runFlags() { return m_runFlags; }

    // The schedule and brightness windows; they live as long as this window.
    TtimeForm *timeForm() const { return m_timeForm; }
    TnewTime *newTime() const { return m_newTime; }
    TfrmNewBright *newBright() const { return m_newBright; }
    TfrmBright *brightForm() const { return m_brightForm; }
    TfrmNonStopMsg *nonStopMessage() const { return m_nonStopMessage; }

    // The serial link and the windows that show what it reports.
    LinkWorker &linkWorker();
    const CrossPort &crossPort() const { return m_crossPort; }
    Tformerror *communicationWindow() const { return m_communication; }
    TfrmPortError *portErrorWindow() const { return m_portError; }
    TfrmUpgrade *upgradeWindow() const { return m_upgrade; }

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
    void readStartValues(const IniValues &settings);
    void resetEditingStartValues();
    void rebuildDateWindowTexts();
    void applyStartValuesToPrograms();
    void runStartCommand();
    void openFaq();
    void showEmptyCross();
    void createScheduleWindows();
    void openWorkingHours();
    void openBrightness();
    void createLinkWindows();
    void startLink();
    void showPortState();
    void createUpgradeWindow();
    void openUpgrade();
    void endForTheUpgrader();

    std::unique_ptr<Ui::Ttpform> m_ui;
    HomeFolder m_home;
    QString m_startArgument;
    int m_commPort = 1;
    QString m_splashCaption;
    StartValues m_startValues;
    HandOffRequest m_handOff;
    ProgramModel m_programs;
    SendSession m_sendSession;
    CrossChoice m_crossChoice;
    QTimer *m_startTimer = nullptr;
    std::unique_ptr<PreviewState> m_preview;
    bool m_firstShown = false;

    RunFlags m_runFlags;
    TfrmNonStopMsg *m_nonStopMessage = nullptr;
    TtimeForm *m_timeForm = nullptr;
    TnewTime *m_newTime = nullptr;
    TfrmNewBright *m_newBright = nullptr;
    TfrmBright *m_brightForm = nullptr;

    CrossPort m_crossPort;
    QLabel *m_portState = nullptr;
    Tformerror *m_communication = nullptr;
    TfrmPortError *m_portError = nullptr;
    std::unique_ptr<LinkThread> m_link;
    TfrmUpgrade *m_upgrade = nullptr;
};
