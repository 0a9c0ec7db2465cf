#include "app/ttpform.h"
#include "ui_ttpform.h"

#include "app/animationcatalogueloader.h"
#include "app/bitmapcleanup.h"
#include "app/faqdocument.h"
#include "app/historyrestore.h"
#include "app/i18n/windowtexts.h"
#include "app/languageactions.h"
#include "app/programeditor.h"
#include "app/programfileactions.h"
#include "app/programstarts.h"
#include "app/sendaction.h"
#include "app/settings/inifile.h"
#include "app/settings/vividivu.h"
#include "app/textcommand.h"
#include "link/clock.h"
#include "link/linkworker.h"
#include "link/qtserialport.h"
#include "program/bmppicture.h"
#include "program/historymessages.h"
#include "program/historyprogramcopy.h"
#include "program/historyrecorder.h"
#include "program/placeholderpicture.h"
#include "render/painters.h"
#include "render/previewclock.h"
#include "render/textrender.h"
#include "ui/editorpanel.h"
#include "ui/linkwindows.h"
#include "ui/previewdriver.h"
#include "ui/programarea.h"
#include "ui/settingswritereport.h"
#include "ui/tformerror.h"
#include "ui/tfrmabout.h"
#include "ui/tfrmanimation.h"
#include "ui/tfrmaskopen.h"
#include "ui/tfrmbright.h"
#include "ui/tfrmcrosslist.h"
#include "ui/tfrmhistory.h"
#include "ui/tfrmmessage.h"
#include "ui/tfrmnewbright.h"
#include "ui/tfrmnonstopmsg.h"
#include "ui/tfrmport.h"
#include "ui/tfrmporterror.h"
#include "ui/tfrmupgrade.h"
#include "ui/tnewtime.h"
#include "ui/ttimeform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {
constexpr QSize kWindowSize(708, 561);
constexpr std::chrono::milliseconds kPortStateInterval{2000};
} // namespace

// Text commands act on the send-history window through the main window.
class Ttpform::TextCommandAdapter final : public TextCommandTarget
{
public:
    explicit TextCommandAdapter(Ttpform &window)
        : m_window(window)
    {
    }
    bool isHistoryShowing() const override { return m_window.isHistoryShowing(); }
    void showHistory() override { emit m_window.historyAction(HistoryAction::Show); }
    void bringHistoryToFront() override { emit m_window.historyAction(HistoryAction::BringToFront); }
    void historyCurrentProgram() override { emit m_window.historyAction(HistoryAction::CurrentProgram); }
    void historyCurrentNormalProgram() override
    {
        emit m_window.historyAction(HistoryAction::CurrentNormalProgram);
    }
    void historyCurrentSpecialProgram() override
    {
        emit m_window.historyAction(HistoryAction::CurrentSpecialProgram);
    }

private:
    Ttpform &m_window;
};

Ttpform::Ttpform(const HomeFolder &home, QString startArgument, CrossPort crossPort, QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::Ttpform>())
    , m_home(home)
    , m_startArgument(std::move(startArgument))
    , m_programs(m_home.root(), &writeTextPlaceholder)
    , m_preview(std::make_unique<PreviewState>())
    , m_previewClock(std::make_unique<SystemPreviewClock>())
    , m_crossPort(std::move(crossPort))
    , m_openDocument([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    m_ui->setupUi(this);
    prepareSettingsAtCreation();
    createPreview();
    createScheduleWindows();
    createHistory();
    createLinkWindows();
    startLink();
    createUpgradeWindow();
    createPortWindows();
    createProgramEditing();
    createLanguageActions();
    createSendAction();
    initActionsConnections();
    showPortState();
    resetEditingStartValues();

    // The start command fires once, 4.5 s after creation.
    m_startTimer = new QTimer(this);
    m_startTimer->setObjectName(QStringLiteral("tmrStart"));
    m_startTimer->setSingleShot(true);
    m_startTimer->setInterval(StartCommandDelayMs);
    connect(m_startTimer, &QTimer::timeout, this, &Ttpform::runStartCommand);
    m_startTimer->start();
}

Ttpform::~Ttpform() = default;

void Ttpform::initActionsConnections()
{
    connect(m_ui->mniExit, &QAction::triggered, this, &QWidget::close);
    connect(m_programFiles, &ProgramFileActions::statusMessage, this,
            [this](const QString &text) { statusBar()->showMessage(text); });
    connect(m_ui->mniFAQ, &QAction::triggered, this, &Ttpform::openFaq);
    connect(m_ui->mniWorkingHours, &QAction::triggered, this, &Ttpform::openWorkingHours);
    connect(m_ui->mniBrightness, &QAction::triggered, this, &Ttpform::openBrightness);
    connect(m_ui->mniUpgrade, &QAction::triggered, this, &Ttpform::openUpgrade);
    connect(m_ui->mniPortCom, &QAction::triggered, this, [this] { showWindow(m_portWindow); });
    connect(m_ui->mniContant, &QAction::triggered, this, [this] { showWindow(m_about); });
    connect(m_ui->mniHistory, &QAction::triggered, this, [this] { showWindow(m_history); });
    connect(this, &Ttpform::historyAction, this, &Ttpform::performHistoryAction);
    connect(m_ui->mniSetTime, &QAction::triggered, this, &Ttpform::sendClock);
}

// One look at the file for everything creation needs: a large settings file
// must not be read once per key. It is rewritten only when `font` and
// `Aministrator` do not hold 1 yet; a file that cannot be written is told in
// the status bar when the window shows (see onFirstShow).
void Ttpform::prepareSettingsAtCreation()
{
    namespace sys = vividivu::system;
    const IniFile file(m_home.settingsFile());
    const IniValues settings = file.snapshot();
    m_storedPort = readPortWindowSettings(settings).port();
    m_splashCaption = settings.readString(sys::section(), sys::caption(), sys::defaultCaption());
    const bool marked = settings.readInteger(sys::section(), sys::font(), sys::DefaultFont) == 1 &&
                        settings.readInteger(sys::section(), sys::administrator(), 0) == 1;

    // The display font is registered for the application at every start
    // rather than installed into the system; a missing file is no error.
    QFontDatabase::addApplicationFont(m_home.file(QStringLiteral("aa.ttf")));

    if (marked)
        return;
    IniFile::Edit edit(file);
    edit.setInteger(sys::section(), sys::font(), 1);
    edit.setInteger(sys::section(), sys::administrator(), 1);
    if (const Result<void> marked = edit.commit(); !marked)
        m_unmarkedSettings = marked.error();
}

void Ttpform::showEvent(QShowEvent *event)
{
    if (!m_firstShown) {
        m_firstShown = true;
        onFirstShow();
    }
    QMainWindow::showEvent(event);
}

void Ttpform::onFirstShow()
{
    rebuildDateWindowTexts();
    resize(kWindowSize);

    // The fallback picture of program saves; removed again at close.
    writeBlackPixelPicture(m_home.file(QStringLiteral("1.bmp")));

    editorPanel()->setOptionCaptions(QStringLiteral("Defilement"), QStringLiteral("Pause"),
                                     QStringLiteral("Arrivee"), QStringLiteral("Depart"));

    // One look at the file for the start values and the opening hours.
    const IniValues settings = IniFile(m_home.settingsFile()).snapshot();
    readStartValues(settings);
    editorPanel()->setEffectNames(m_startValues.effectNames.arrival);
    setWindowTitle(m_startValues.caption);
    m_languageActions->applyAtStart(m_startValues.language, m_startValues.caption);
    applyStartValuesToPrograms();
    reloadAnimationCatalogue();

    // The stored opening hours and their text are ready before any send.
    m_timeForm->loadEditor(settings);
    showEmptyCross();

    // The marking is the editor's own doing at every start, not the user's: a
    // message box would stop each start for as long as the file stays
    // unwritable. The status bar tells it, in the language just applied, and
    // each window that stores what the user chose reports its own failure.
    if (m_unmarkedSettings) {
        statusBar()->showMessage(
            settingsNotSavedText(m_messages.lookup(), m_home.settingsFile(), *m_unmarkedSettings));
    }
}

void Ttpform::readStartValues(const IniValues &settings)
{
    namespace sys = vividivu::system;
    m_startValues.aniTotal = settings.readInteger(sys::section(), sys::aniTotal(), sys::DefaultAniTotal);
    m_startValues.speAniTotal =
        settings.readInteger(sys::section(), sys::speAniTotal(), sys::DefaultSpeAniTotal);
    m_startValues.caption = settings.readString(sys::section(), sys::caption(), sys::defaultCaption());
    m_startValues.gbAnimation = readGbAnimationKeys(settings);
    m_startValues.animations = readEnabledAnimations(settings);
    m_startValues.effectNames = readEffectNames(settings);
    m_startValues.language = vividivu::language::read(settings);
}

// No program is edited and no cross family is known until a program is
// started; the date windows begin in NON-STOP mode.
void Ttpform::resetEditingStartValues()
{
    m_programs.resetStartValues();
    m_crossChoice.reset();
}

void Ttpform::rebuildDateWindowTexts()
{
    m_programs.dateAndTime().rebuildAnswers();
}

void Ttpform::applyStartValuesToPrograms()
{
    m_programs.setAnimationLimits(m_startValues.aniTotal, m_startValues.speAniTotal);
    m_crossChoice.fpCross = false;
    m_crossChoice.nonLargeCross = false;
}

void Ttpform::showEmptyCross()
{
    m_previewDriver->stop();
}

void Ttpform::createPreview()
{
    m_previewDriver = new PreviewDriver(*m_ui->crossHost, *m_preview, m_home, *m_previewClock, this);
    m_previewDriver->setCatalogue(&m_catalogue);
    // A text item plays from the pictures the text renderer makes of it.
    m_previewDriver->setTextRenderer([this](const ProgramItem &item, PreviewPlayer &player) {
        for (const TextPreviewStart &start : renderTextItem(item).previewStarts)
            player.playTextPreview(start);
    });
    m_animationChooser = new TfrmAnimation(m_home, this);
}

TextRenderOutcome Ttpform::renderTextItem(const ProgramItem &item) const
{
    const ChosenCrosses crosses =
        m_crossChoice.nonLargeCross ? ChosenCrosses::SomeNotLarge : ChosenCrosses::AllLarge;
    return RenderTextItem(item, TextRenderContext{m_home, crosses});
}

ProgramArea *Ttpform::programArea() const
{
    return m_ui->pnlPrograms;
}

EditorPanel *Ttpform::editorPanel() const
{
    return m_ui->pnlEditor;
}

// The program area and the editor panel talk to the model and the preview
// through the program editor; the start buttons through the starts.
void Ttpform::createProgramEditing()
{
    programArea()->setPrograms(&m_programs);
    programArea()->setMessages(m_messages.lookup());
    editorPanel()->setPrograms(&m_programs);
    editorPanel()->setCatalogue(&m_catalogue);
    editorPanel()->setMessages(m_messages.lookup());
    m_listWarning = new TfrmMessage(m_runFlags, this);
    m_askOpen = new TfrmAskOpen(this);
    m_crossList = new TfrmCrossList(m_home, m_crossChoice, m_sendSession, this);
    m_editor = new ProgramEditor(
        ProgramEditor::Parts{m_programs, *programArea(), *editorPanel(), *m_previewDriver, *m_listWarning,
                             *m_newBright},
        [this](const ProgramItem &item) { return renderTextItem(item); }, m_messages.lookup(), this);
    m_starts = new ProgramStarts(m_home,
                                 ProgramStarts::Parts{m_programs, m_crossChoice, m_sendSession,
                                                      *m_programFiles, *programArea(), *editorPanel(),
                                                      *m_editor, *m_crossList, *m_askOpen},
                                 this);

    connect(m_ui->btn11, &QPushButton::clicked, m_starts,
            [this] { m_starts->startProgram(Program::Normal); });
    connect(m_ui->btn12, &QPushButton::clicked, m_starts,
            [this] { m_starts->startProgram(Program::Special); });
    connect(m_ui->btn13, &QPushButton::clicked, m_starts, &ProgramStarts::guide);
    connect(m_starts, &ProgramStarts::crossesDetected, this, &Ttpform::reloadAnimationCatalogue);
    connect(m_crossList, &TfrmCrossList::crossesChosen, this, &Ttpform::reloadAnimationCatalogue);
    connect(m_programFiles, &ProgramFileActions::programRead, m_editor, &ProgramEditor::programRead);
    connect(m_animationChooser, &TfrmAnimation::animationsAppended, m_editor,
            &ProgramEditor::animationsAppended);
    connect(editorPanel(), &EditorPanel::animationChooserRequested, this, &Ttpform::openAnimationChooser);
    connect(m_editor, &ProgramEditor::sendRequested, this, &Ttpform::sendProgram);
    connect(m_editor, &ProgramEditor::statusMessage, this,
            [this](const QString &text) { statusBar()->showMessage(text); });
}

// The send buttons of both programs.
void Ttpform::sendProgram(Program program)
{
    m_sendAction->sendProgram(program);
}

// Every window exists before the translations' side is made: it finds them
// by name when a language is applied.
void Ttpform::createLanguageActions()
{
    m_languageActions = new LanguageActions(*this, *m_ui->mniLanguage, m_messages);
    m_timeForm->setMessageTexts(m_messages.lookup());
    m_newTime->setMessageTexts(m_messages.lookup());
    m_newBright->setMessageTexts(m_messages.lookup());
    m_brightForm->setMessageTexts(m_messages.lookup());
    m_animationChooser->setMessageTexts(m_messages.lookup());
}

void Ttpform::previewItem(Program program, int index)
{
    m_previewDriver->previewItem(m_programs, program, index);
}

void Ttpform::reloadAnimationCatalogue()
{
    m_catalogue =
        loadAnimationCatalogue(m_home, catalogueChoiceFor(m_crossChoice.crossClass, m_crossChoice.fpCross),
                               settingsLanguage(m_home));
}

void Ttpform::openAnimationChooser()
{
    m_animationChooser->prepare(m_programs, m_catalogue);
    m_animationChooser->move(geometry().center() - m_animationChooser->rect().center());
    if (m_animationChooser->exec() != QDialog::Accepted || m_programs.CurrentProgram == Program::None)
        return;
    // The chooser replaced the program's animations and dropped the item
    // being created; the animations it appended are selected already.
    editorPanel()->setOkEnabled(false);
    programArea()->showProgram(m_programs.CurrentProgram);
}

void Ttpform::closeEvent(QCloseEvent *event)
{
    // A send in progress stops after the frame on the wire, so that the link
    // thread can end.
    m_sendAction->cancel();
    deleteBitmaps(m_home.root());
    event->accept();
    emit closed();
}

bool Ttpform::isHistoryShowing() const
{
    return m_history->isVisible();
}

QList<HistoryAction> startCommandActions(const QString &startArgument)
{
    if (startArgument == QLatin1String("HistoryShow"))
        return {HistoryAction::Show, HistoryAction::BringToFront};
    return {};
}

void Ttpform::runStartCommand()
{
    for (const HistoryAction action : startCommandActions(m_startArgument))
        emit historyAction(action);
}

void Ttpform::raiseFromAnotherStart()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    // A dialog the user was working in comes to the front with the window.
    QWidget *dialog = QApplication::activeModalWidget();
    if (dialog && dialog != this && dialog->isVisible() && dialog->isEnabled()) {
        dialog->raise();
        dialog->activateWindow();
    }
}

void Ttpform::receiveTextCommand(const QString &text)
{
    TextCommandAdapter target(*this);
    performTextCommand(parseTextCommand(text), target);
}

void Ttpform::createScheduleWindows()
{
    m_nonStopMessage = new TfrmNonStopMsg(m_runFlags, this);
    m_timeForm = new TtimeForm(m_home, m_sendSession, m_runFlags, *m_nonStopMessage, this);
    m_newTime = new TnewTime(m_home, m_sendSession, &QDate::currentDate, this);
    m_newBright = new TfrmNewBright(m_home, m_sendSession, this);
    m_brightForm = new TfrmBright(m_home, this);
    m_programFiles =
        new ProgramFileActions(m_home, m_programs, m_crossChoice,
                               ProgramFileActions::Windows{m_timeForm, m_newTime, m_newBright}, this);
}

void Ttpform::openWorkingHours()
{
    m_sendSession.pendingSendKind = PendingSendKind::OpeningHours;
    m_timeForm->show();
    m_timeForm->raise();
    m_timeForm->activateWindow();
}

void Ttpform::openBrightness()
{
    // No program is being edited yet in this build: the normal program's choice.
    m_newBright->setProgramKind(ProgramKind::Normal);
    m_sendSession.pendingSendKind = PendingSendKind::Brightness;
    m_newBright->show();
    m_newBright->raise();
    m_newBright->activateWindow();
}

// The FAQ of the current language opens in the system's viewer; when there
// is none for the language, the file is missing or nothing can open it, the
// user is told why.
void Ttpform::openFaq()
{
    const QString language = vividivu::language::read(IniFile(m_home.settingsFile()).snapshot());
    FaqLookup lookup = locateFaqDocument(m_home, language);
    if (lookup.problem == FaqProblem::None && !m_openDocument(QUrl::fromLocalFile(lookup.path)))
        lookup.problem = FaqProblem::NoViewer;
    if (lookup.problem != FaqProblem::None)
        QMessageBox::information(this, QStringLiteral("FAQ"), faqProblemText(lookup, language));
}

void Ttpform::createLinkWindows()
{
    m_communication = new Tformerror(m_home, m_runFlags, m_messages.lookup(), this);
    m_portError = new TfrmPortError(m_home, this);
    connect(m_portError, &TfrmPortError::faqRequested, this, &Ttpform::openFaq);
}

// The link runs on its own thread with the port the command line chose (or
// the stored one with discovery); what it reports reaches the windows.
void Ttpform::startLink()
{
    m_link = std::make_unique<LinkThread>(
        std::make_unique<LinkWorker>(std::make_unique<QtSerialPort>(), std::make_unique<SystemClock>(),
                                     portSelectionFor(m_crossPort, m_home, m_storedPort)));
    showLinkReportsIn(m_link->worker(), *m_communication, *m_portError);
}

void Ttpform::createPortWindows()
{
    m_portWindow = new TfrmPort(m_home, linkWorker(), *m_communication, availablePorts, this);
    m_about = new TfrmAbout(m_home, linkWorker(), this);
    // The status bar names the port the link uses now.
    connect(m_portWindow, &TfrmPort::portApplied, this,
            [this](const PortChoice &port) { m_storedPort = port; });
}

void Ttpform::showWindow(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

// The send and its windows (the send action also sends the brightness or the
// working hours when their window, opened from its menu entry, is validated).
void Ttpform::createSendAction()
{
    m_sendAction = new SendAction(
        m_home, m_programs, m_sendSession, m_crossChoice, linkWorker(), m_catalogue,
        SendAction::Windows{m_crossList, m_newBright, m_timeForm, m_newTime, m_communication, m_programFiles},
        this);
    connect(m_sendAction, &SendAction::crossesChosen, this, &Ttpform::reloadAnimationCatalogue);
    connect(m_sendAction, &SendAction::sendStarting, m_previewDriver, &PreviewDriver::stop);
    connect(m_sendAction, &SendAction::sendEnded, this, [this](Program program) {
        if (m_programs.itemCount(program) > 0)
            previewItem(program, 0);
    });
    // Every send is in the history before its first frame.
    m_sendAction->setHistoryRecorder(m_historyRecorder.get());
}

// SET TIME sends the clock alone.
void Ttpform::sendClock()
{
    m_sendSession.pendingSendKind = PendingSendKind::Clock;
    m_sendAction->sendSetting(PendingSendKind::Clock);
}

void Ttpform::setSendHistoryRecorder(SendHistoryRecorder *recorder)
{
    m_sendAction->setHistoryRecorder(recorder);
}

LinkWorker &Ttpform::linkWorker()
{
    return m_link->worker();
}

// The status bar names the port and whether it is there; an adapter pulled
// out or plugged in shows within a few seconds.
void Ttpform::showPortState()
{
    m_portState = new QLabel(this);
    m_portState->setObjectName(QStringLiteral("lblCrossPort"));
    // The code writes this text; a language file has no key for it.
    m_portState->setProperty(i18nproperty::FixedText, true);
    statusBar()->addPermanentWidget(m_portState);
    const auto refresh = [this] {
        const bool usual = m_crossPort.device.isEmpty() && !m_crossPort.simulated;
        const auto transmitter =
            usual ? chooseTransmitter(availablePorts(), hostPortPlatform()) : std::optional<PortCandidate>();
        m_portState->setText(crossPortStatus(m_crossPort, transmitter, m_storedPort));
    };
    refresh();
    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("tmrPortState"));
    connect(timer, &QTimer::timeout, this, refresh);
    timer->start(kPortStateInterval);
}

// The upgrade window lives as long as this one and runs on the same link.
void Ttpform::createUpgradeWindow()
{
    m_upgrade = new TfrmUpgrade(m_home, linkWorker(), this);
    connect(m_upgrade, &TfrmUpgrade::applicationEndRequested, this, &Ttpform::endForTheUpgrader);
    connect(m_upgrade, &TfrmUpgrade::portUnavailable, m_portError, [this] {
        m_portError->show();
        m_portError->raise();
    });
}

void Ttpform::openUpgrade()
{
    m_upgrade->exec();
}

// The package asked for the upgrader to continue: it starts when the run ends.
void Ttpform::endForTheUpgrader()
{
    m_handOff = {m_upgrade->restartRequested(), m_upgrade->restartParameter()};
    close();
}

// The history records every send of this editor, named after the captions the
// user sees at the moment of the send; a full send keeps a copy of its program.
void Ttpform::createHistory()
{
    const auto names = [this] {
        const HistoryCaptions captions{m_ui->mniSetTime->text(), m_newBright->windowTitle(),
                                       m_timeForm->windowTitle()};
        return historyNames(captions, m_messages.lookup());
    };
    const auto writeCopy = [this](const QString &path, const SendHistoryEntry &entry) {
        return writeHistoryProgramCopy(path, m_programs, entry, m_home);
    };
    m_historyRecorder = std::make_unique<HistoryRecorder>(m_home, names, writeCopy);

    HistoryRestore::Parts parts{m_home,      &m_programs, m_programFiles, m_timeForm, m_newTime,
                                m_newBright, this};
    m_historyRestore = std::make_unique<HistoryRestore>(
        parts, [this](const HistorySend &send) { startSendFromHistory(send); });
    m_history = new TfrmHistory(m_home, *m_historyRestore, m_messages.lookup(), this);
    m_historyRecorder->setRecordedObserver([this](qint64) { m_history->refresh(); });
}

SendHistoryRecorder &Ttpform::sendHistoryRecorder()
{
    return *m_historyRecorder;
}

void Ttpform::performHistoryAction(HistoryAction action)
{
    switch (action) {
    case HistoryAction::Show:
        m_history->show();
        return;
    case HistoryAction::BringToFront:
        m_history->raise();
        m_history->activateWindow();
        return;
    case HistoryAction::CurrentProgram:
        m_history->restoreNewest(HistoryRestoreChoice::Both);
        return;
    case HistoryAction::CurrentNormalProgram:
        m_history->restoreNewest(HistoryRestoreChoice::Normal);
        return;
    case HistoryAction::CurrentSpecialProgram:
        m_history->restoreNewest(HistoryRestoreChoice::Special);
        return;
    }
}

// The send of a repeated record: its kind, to the record's crosses (the
// brightness and hours windows are shown first, with the record's values).
void Ttpform::startSendFromHistory(const HistorySend &send)
{
    m_sendAction->sendFromHistory(send.program, send.crosses, send.kind);
}
