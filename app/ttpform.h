#pragma once

#include "app/crossport.h"
#include "app/handoff.h"
#include "app/i18n/messagetable.h"
#include "app/settings/catalogueini.h"
#include "app/settings/homefolder.h"
#include "app/settings/result.h"
#include "link/crossselection.h"
#include "link/senddatabase.h"
#include "program/historymessages.h"
#include "program/programmodel.h"
#include "render/animationcatalogue.h"
#include "ui/runflags.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class Ttpform;
}
class LanguageActions;
class HistoryRecorder;
class HistoryRestore;
class LinkThread;
class LinkWorker;
class EditorPanel;
class ProgramArea;
class ProgramEditor;
class IniValues;
class ProgramFileActions;
class ProgramStarts;
class PreviewClock;
class PreviewDriver;
class QLabel;
class QTimer;
class SendAction;
class SendHistoryRecorder;
class TfrmCrossList;
class QUrl;
class SendHistoryRecorder;
struct HistorySend;
struct PreviewState;
class TfrmAnimation;
class Tformerror;
class TfrmAbout;
class TfrmAskOpen;
class TfrmCrossList;
class TfrmMessage;
class TfrmPort;
class TfrmPortError;
class TfrmBright;
class TfrmHistory;
class TfrmNewBright;
class TfrmNonStopMsg;
class TfrmUpgrade;
class TnewTime;
class TtimeForm;
struct TextCommand;
struct TextRenderOutcome;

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
    int commPort() const { return m_storedPort.number; }
    // The product caption as creation read it, for the splash shown next.
    const QString &splashCaption() const { return m_splashCaption; }

    // The two programs being edited, the send in progress and the cross choice.
    ProgramModel &programs() { return m_programs; }
    SendSession &sendSession() { return m_sendSession; }
    CrossChoice &crossChoice() { return m_crossChoice; }

    // Set by the upgrade window; read after the event loop ends.
    HandOffRequest &handOffRequest() { return m_handOff; }

    bool isHistoryShowing() const;

    // Opens a document in the system's viewer; false when none could. Tests
    // give their own in place of the desktop's.
    using DocumentOpener = std::function<bool(const QUrl &)>;
    void setDocumentOpener(DocumentOpener opener) { m_openDocument = std::move(opener); }

    // The flags of this run.
    RunFlags &runFlags() { return m_runFlags; }

    // The schedule and brightness windows; they live as long as this window.
    TtimeForm *timeForm() const { return m_timeForm; }
    TnewTime *newTime() const { return m_newTime; }
    TfrmNewBright *newBright() const { return m_newBright; }
    TfrmBright *brightForm() const { return m_brightForm; }
    TfrmNonStopMsg *nonStopMessage() const { return m_nonStopMessage; }
    // Saving and opening the program being edited as a program file.
    ProgramFileActions *programFiles() const { return m_programFiles; }

    // The send to the crosses. Its entry points: sendProgram(Program) for the
    // programs' send buttons (button6 normal, cxButton5 special),
    // sendSetting(kind) for SET TIME and the brightness and working-hours
    // windows, sendFromHistory(...) for a send repeated from the history.
    SendAction &sendAction() { return *m_sendAction; }
    // The known-crosses window, shown by the send and at a program's start.
    // Where sends are recorded before their first frame (the send history).
    void setSendHistoryRecorder(SendHistoryRecorder *recorder);

    // The preview on the drawn cross. previewItem plays item `index` of
    // `program` as a click on it in its list does.
    PreviewDriver &previewDriver() { return *m_previewDriver; }
    void previewItem(Program program, int index);

    // The animations offered for the chosen crosses, read again whenever the
    // crosses' family or the language changes.
    const AnimationCatalogue &animationCatalogue() const { return m_catalogue; }
    void reloadAnimationCatalogue();
    // The animation chooser, shown modally for the program being edited (a
    // left press on the animation kind button).
    TfrmAnimation *animationChooser() const { return m_animationChooser; }
    void openAnimationChooser();

    // The message texts of the language in use, and the translations' side
    // of this window (language window, language button, text dump).
    const MessageTable &messages() const { return m_messages; }
    LanguageActions *languageActions() const { return m_languageActions; }
    // The send history: every send records itself through sendHistoryRecorder()
    // before its first frame; the history window lists the records.
    SendHistoryRecorder &sendHistoryRecorder();
    TfrmHistory *historyWindow() const { return m_history; }
    // Repeat of a history record: its kind of send, to its crosses.
    void startSendFromHistory(const HistorySend &send);

    // Program editing: the program area (both lists with their buttons), the
    // editor panel (kind buttons and options), what carries out their
    // actions, and the three start buttons.
    ProgramArea *programArea() const;
    EditorPanel *editorPanel() const;
    ProgramEditor *programEditor() const { return m_editor; }
    ProgramStarts *programStarts() const { return m_starts; }
    TfrmCrossList *crossListWindow() const { return m_crossList; }
    TfrmAskOpen *askOpenWindow() const { return m_askOpen; }
    TfrmMessage *listWarningWindow() const { return m_listWarning; }
    // Renders a text item's pictures for the chosen crosses.
    TextRenderOutcome renderTextItem(const ProgramItem &item) const;

    // A send button: sends the normal or the special program.
    void sendProgram(Program program);

    // The serial link and the windows that show what it reports.
    LinkWorker &linkWorker();
    const CrossPort &crossPort() const { return m_crossPort; }
    Tformerror *communicationWindow() const { return m_communication; }
    TfrmPortError *portErrorWindow() const { return m_portError; }
    TfrmUpgrade *upgradeWindow() const { return m_upgrade; }
    // The port window and the about window of the "Outils" menu.
    TfrmPort *portWindow() const { return m_portWindow; }
    TfrmAbout *aboutWindow() const { return m_about; }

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
    void createPortWindows();
    void showWindow(QWidget *window);
    void showPortState();
    void createUpgradeWindow();
    void openUpgrade();
    void endForTheUpgrader();
    void createPreview();
    void createLanguageActions();
    void createHistory();
    void performHistoryAction(HistoryAction action);
    void createProgramEditing();
    void createSendAction();
    void sendClock();

    std::unique_ptr<Ui::Ttpform> m_ui;
    HomeFolder m_home;
    QString m_startArgument;
    PortChoice m_storedPort; // `commport` and `PortDevice` as creation read them
    QString m_splashCaption;
    // Why creation could not mark the settings file, told once the window shows.
    std::optional<Error> m_unmarkedSettings;
    StartValues m_startValues;
    HandOffRequest m_handOff;
    ProgramModel m_programs;
    SendSession m_sendSession;
    CrossChoice m_crossChoice;
    QTimer *m_startTimer = nullptr;
    std::unique_ptr<PreviewState> m_preview;
    std::unique_ptr<PreviewClock> m_previewClock;
    PreviewDriver *m_previewDriver = nullptr;
    AnimationCatalogue m_catalogue;
    TfrmAnimation *m_animationChooser = nullptr;
    TfrmMessage *m_listWarning = nullptr;
    TfrmAskOpen *m_askOpen = nullptr;
    TfrmCrossList *m_crossList = nullptr;
    ProgramEditor *m_editor = nullptr;
    ProgramStarts *m_starts = nullptr;
    bool m_firstShown = false;

    RunFlags m_runFlags;
    TfrmNonStopMsg *m_nonStopMessage = nullptr;
    TtimeForm *m_timeForm = nullptr;
    TnewTime *m_newTime = nullptr;
    TfrmNewBright *m_newBright = nullptr;
    TfrmBright *m_brightForm = nullptr;
    ProgramFileActions *m_programFiles = nullptr;
    SendAction *m_sendAction = nullptr;

    CrossPort m_crossPort;
    QLabel *m_portState = nullptr;
    Tformerror *m_communication = nullptr;
    TfrmPortError *m_portError = nullptr;
    TfrmPort *m_portWindow = nullptr;
    TfrmAbout *m_about = nullptr;
    std::unique_ptr<LinkThread> m_link;
    TfrmUpgrade *m_upgrade = nullptr;
    DocumentOpener m_openDocument;
    MessageTable m_messages;
    LanguageActions *m_languageActions = nullptr;

    std::unique_ptr<HistoryRecorder> m_historyRecorder;
    std::unique_ptr<HistoryRestore> m_historyRestore;
    TfrmHistory *m_history = nullptr;
};
