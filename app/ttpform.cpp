#include "app/ttpform.h"
#include "ui_ttpform.h"

#include "app/bitmapcleanup.h"
#include "app/editor.h"
#include "app/editorwindows.h"
#include "app/faqdocument.h"
#include "app/historyrestore.h"
#include "app/languageactions.h"
#include "app/portstatelabel.h"
#include "app/programeditor.h"
#include "app/programfileactions.h"
#include "app/programstarts.h"
#include "app/sendaction.h"
#include "app/sendwindows.h"
#include "app/settings/inifile.h"
#include "app/settings/vividivu.h"
#include "app/textcommand.h"
#include "program/bmppicture.h"
#include "program/historymessages.h"
#include "program/historyrecorder.h"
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
#include "ui/tfrmcrosslist.h"
#include "ui/tfrmhistory.h"
#include "ui/tfrmmessage.h"
#include "ui/tfrmnewbright.h"
#include "ui/tfrmport.h"
#include "ui/tfrmporterror.h"
#include "ui/tfrmupgrade.h"
#include "ui/ttimeform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

constexpr QSize kWindowSize(708, 561);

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

Ttpform::Ttpform(Editor &editor, QString startArgument, QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::Ttpform>())
    , m_editor(editor)
    , m_startArgument(std::move(startArgument))
    , m_preview(std::make_unique<PreviewState>())
    , m_previewClock(std::make_unique<SystemPreviewClock>())
    , m_openDocument([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    m_ui->setupUi(this);
    m_windows = new EditorWindows(m_editor, *this);
    createParts();
    initActionsConnections();
    m_startTimer->start();
}

Ttpform::~Ttpform() = default;

// What carries out the window's actions, on the editor's programs, link and
// history, asking the user through the windows.
void Ttpform::createParts()
{
    EditorWindows &w = *m_windows;
    m_previewDriver = new PreviewDriver(*m_ui->crossHost, *m_preview, m_editor.home(), *m_previewClock, this);
    m_previewDriver->setCatalogue(&m_editor.animationCatalogue());
    // A text item plays from the pictures the text renderer makes of it.
    m_previewDriver->setTextRenderer([this](const ProgramItem &item, PreviewPlayer &player) {
        for (const TextPreviewStart &start : m_editor.renderTextItem(item).previewStarts)
            player.playTextPreview(start);
    });
    m_sendWindows = std::make_unique<SendWindows>(w, this);
    m_programFiles = new ProgramFileActions(m_editor.home(), m_editor.programs(), m_editor.crossChoice(),
                                            *m_sendWindows, this);
    createProgramEditing();
    m_sendAction = new SendAction(
        SendAction::Parts{m_editor.home(), m_editor.programs(), m_editor.crossChoice(), m_editor.linkWorker(),
                          m_editor.animationCatalogue(), *m_sendWindows, *m_sendWindows, *m_programFiles,
                          m_editor.messages().lookup()},
        this);
    // Every send is in the history before its first frame.
    m_sendAction->setHistoryRecorder(&m_editor.historyRecorder());
    m_historyRestore = std::make_unique<HistoryRestore>(
        HistoryRestore::Parts{m_editor.home(), &m_editor.programs(), m_programFiles, m_sendWindows.get(),
                              this, m_editor.messages().lookup()},
        [this](const HistorySend &send) {
            m_sendAction->sendFromHistory(send.program, send.crosses, send.kind);
        });
    w.setHistoryTarget(*m_historyRestore);
    m_languageActions = new LanguageActions(m_editor, *this, *m_ui->mniLanguage, w);

    // The start command fires once, 4.5 s after creation.
    m_startTimer = new QTimer(this);
    m_startTimer->setObjectName(QStringLiteral("tmrStart"));
    m_startTimer->setSingleShot(true);
    m_startTimer->setInterval(StartCommandDelayMs);
}

// The program area and the editor panel talk to the model and the preview
// through the program editor; the start buttons through the starts.
void Ttpform::createProgramEditing()
{
    programArea()->setPrograms(&m_editor.programs());
    programArea()->setMessages(m_editor.messages().lookup());
    editorPanel()->setPrograms(&m_editor.programs());
    editorPanel()->setCatalogue(&m_editor.animationCatalogue());
    editorPanel()->setMessages(m_editor.messages().lookup());
    m_programEditor = new ProgramEditor(
        ProgramEditor::Parts{m_editor.programs(), *programArea(), *editorPanel(), *m_previewDriver,
                             *m_sendWindows},
        [this](const ProgramItem &item) { return m_editor.renderTextItem(item); },
        m_editor.messages().lookup(), this);
    m_starts = new ProgramStarts(
        m_editor.home(),
        ProgramStarts::Parts{m_editor.programs(), m_editor.crossChoice(), *m_programFiles, *programArea(),
                             *editorPanel(), *m_programEditor, *m_sendWindows, *m_windows->askOpen(),
                             [this] { manageCrosses(); }},
        this);
}

// Every connection of the menus, the windows and the parts, in one place.
void Ttpform::initActionsConnections()
{
    const auto showStatus = [this](const QString &text) { statusBar()->showMessage(text); };
    const auto reloadCatalogue = [this] { m_editor.reloadAnimationCatalogue(); };
    EditorWindows &w = *m_windows;
    connect(m_ui->mniExit, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->mniFAQ, &QAction::triggered, this, &Ttpform::openFaq);
    connect(m_ui->mniUpgrade, &QAction::triggered, this, [this] { m_windows->upgradeWindow()->exec(); });
    connect(m_ui->mniPortCom, &QAction::triggered, this, [this] { showWindow(m_windows->portWindow()); });
    connect(m_ui->mniContant, &QAction::triggered, this, [this] { showWindow(m_windows->aboutWindow()); });
    connect(m_ui->mniHistory, &QAction::triggered, this, [this] { showWindow(m_windows->historyWindow()); });
    connect(m_ui->mniCrosses, &QAction::triggered, this, &Ttpform::manageCrosses);
    // The crosses chosen before no longer stand: the next send asks again.
    connect(w.crossList(), &TfrmCrossList::crossesChanged, this,
            [this] { m_editor.crossChoice().choiceMade = false; });
    connect(this, &Ttpform::historyAction, this, &Ttpform::performHistoryAction);
    connect(m_startTimer, &QTimer::timeout, this, &Ttpform::runStartCommand);

    connect(m_ui->btn11, &QPushButton::clicked, m_starts,
            [this] { m_starts->startProgram(Program::Normal); });
    connect(m_ui->btn12, &QPushButton::clicked, m_starts,
            [this] { m_starts->startProgram(Program::Special); });
    connect(m_ui->btn13, &QPushButton::clicked, m_starts, &ProgramStarts::guide);
    connect(m_starts, &ProgramStarts::crossesDetected, this, reloadCatalogue);
    connect(editorPanel(), &EditorPanel::animationChooserRequested, this, &Ttpform::openAnimationChooser);
    connect(programArea(), &ProgramArea::checkBoxClicked, w.listWarning(), &TfrmMessage::warnIfStillShown);
    connect(&w, &EditorWindows::animationsAppended, m_programEditor, &ProgramEditor::animationsAppended);
    connect(m_programFiles, &ProgramFileActions::programRead, m_programEditor, &ProgramEditor::programRead);
    connect(m_programFiles, &ProgramFileActions::statusMessage, this, showStatus);
    connect(m_programEditor, &ProgramEditor::statusMessage, this, showStatus);

    connect(&w, &EditorWindows::upgraderRequested, this, &Ttpform::endForTheUpgrader);
    connect(&w, &EditorWindows::upgradePortUnavailable, this,
            [this] { showWindow(m_windows->portErrorWindow()); });
    connect(&w, &EditorWindows::portApplied, this,
            [this](const PortChoice &port) { m_editor.setStoredPort(port); });
    connect(&w, &EditorWindows::faqRequested, this, &Ttpform::openFaq);
    connect(&w, &EditorWindows::languageChosen, m_languageActions, &LanguageActions::changeLanguage);
    connect(m_languageActions, &LanguageActions::languageApplied, this, &Ttpform::useLanguage);
    w.setBuiltHandler([this](QWidget &window) { m_languageActions->translateNewWindow(window); });
    connectSend();
    connect(m_sendAction, &SendAction::crossesChosen, this, reloadCatalogue);
}

// The send: SET TIME, the send buttons, and the brightness or working-hours
// window validated after its menu entry (once that window has closed); what
// the link reports; the history naming and listing what was sent.
void Ttpform::connectSend()
{
    EditorWindows &w = *m_windows;
    connect(m_ui->mniSetTime, &QAction::triggered, m_sendAction, &SendAction::sendClock);
    connect(m_ui->mniBrightness, &QAction::triggered, this,
            [this] { m_windows->newBright()->openForOwnSend(); });
    connect(m_ui->mniWorkingHours, &QAction::triggered, this,
            [this] { m_windows->timeForm()->openForOwnSend(); });
    connect(m_programEditor, &ProgramEditor::sendRequested, m_sendAction, &SendAction::sendProgram);
    connect(&w, &EditorWindows::brightnessSendRequested, m_sendAction, &SendAction::sendBrightness,
            Qt::QueuedConnection);
    connect(&w, &EditorWindows::hoursSendRequested, m_sendAction, &SendAction::sendOpeningHours,
            Qt::QueuedConnection);
    connect(&w, &EditorWindows::cancelRequested, m_sendAction, &SendAction::cancel);
    connect(m_sendAction, &SendAction::sendStarting, m_previewDriver, &PreviewDriver::stop);
    connect(m_sendAction, &SendAction::sendEnded, this, &Ttpform::previewFirstItem);

    showLinkReportsIn(
        m_editor.linkWorker(), w, [&w]() -> Tformerror & { return *w.communicationWindow(); },
        [&w]() -> TfrmPortError & { return *w.portErrorWindow(); });
    m_editor.historyRecorder().setRecordedObserver([this](qint64) {
        if (TfrmHistory *history = m_windows->builtHistoryWindow())
            history->refresh();
    });
    // Records are named after the captions the user sees at the send.
    m_editor.setHistoryNames([this] {
        const HistoryCaptions captions{m_ui->mniSetTime->text(), m_windows->newBright()->windowTitle(),
                                       m_windows->timeForm()->windowTitle()};
        return historyNames(captions, m_editor.messages().lookup());
    });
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
    m_editor.programs().dateAndTime().rebuildAnswers();
    resize(kWindowSize);

    // The fallback picture of program saves; removed again at close.
    writeBlackPixelPicture(m_editor.home().file(QStringLiteral("1.bmp")));

    editorPanel()->setOptionCaptions(QStringLiteral("Defilement"), QStringLiteral("Pause"),
                                     QStringLiteral("Arrivee"), QStringLiteral("Depart"));

    const IniValues settings = IniFile(m_editor.home().settingsFile()).snapshot();
    m_editor.readStartValues(settings);
    const StartValues &start = m_editor.startValues();
    editorPanel()->setEffectNames(start.effectNames.arrival);
    setWindowTitle(start.caption);
    m_languageActions->applyAtStart(start.language, start.caption);
    m_editor.reloadAnimationCatalogue();

    m_previewDriver->stop(); // the empty cross
    statusBar()->addPermanentWidget(new PortStateLabel(m_editor, this));

    // The marking is the editor's own doing at every start, not the user's: a
    // message box would stop each start for as long as the file stays
    // unwritable. The status bar tells it, in the language just applied, and
    // each window that stores what the user chose reports its own failure.
    if (const std::optional<Error> &unmarked = m_editor.unmarkedSettings()) {
        statusBar()->showMessage(
            settingsNotSavedText(m_editor.messages().lookup(), m_editor.home().settingsFile(), *unmarked));
    }
}

// The known-crosses window, to add, remove and tick crosses outside a send.
void Ttpform::manageCrosses()
{
    m_windows->crossList()->openForManaging();
    m_windows->crossList()->exec();
}

// What the language files give besides the windows' own texts.
void Ttpform::useLanguage(const QString &language)
{
    editorPanel()->setMessages(m_editor.messages().lookup());
    editorPanel()->setEffectNames(m_editor.effectNamesIn(language).arrival);
    editorPanel()->renameListEntries();
}

bool Ttpform::isHistoryShowing() const
{
    const TfrmHistory *history = m_windows->builtHistoryWindow();
    return history && history->isVisible();
}

ProgramArea *Ttpform::programArea() const
{
    return m_ui->pnlPrograms;
}

EditorPanel *Ttpform::editorPanel() const
{
    return m_ui->pnlEditor;
}

void Ttpform::showWindow(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void Ttpform::previewFirstItem(Program program)
{
    if (m_editor.programs().itemCount(program) > 0)
        m_previewDriver->previewItem(m_editor.programs(), program, 0);
}

void Ttpform::openAnimationChooser()
{
    ProgramModel &programs = m_editor.programs();
    TfrmAnimation *chooser = m_windows->animationChooser();
    chooser->prepare(programs, m_editor.animationCatalogue());
    chooser->move(geometry().center() - chooser->rect().center());
    if (chooser->exec() != QDialog::Accepted || programs.CurrentProgram == Program::None)
        return;
    // The chooser replaced the program's animations and dropped the item
    // being created; the animations it appended are selected already.
    editorPanel()->setOkEnabled(false);
    programArea()->showProgram(programs.CurrentProgram);
}

// The package asked for the upgrader to continue: it starts when the run ends.
void Ttpform::endForTheUpgrader()
{
    const TfrmUpgrade *upgrade = m_windows->upgradeWindow();
    m_editor.handOffRequest() = {upgrade->restartRequested(), upgrade->restartParameter()};
    close();
}

// The FAQ of the current language opens in the system's viewer; when there
// is none for the language, the file is missing or nothing can open it, the
// user is told why.
void Ttpform::openFaq()
{
    const HomeFolder &home = m_editor.home();
    const QString language = vividivu::language::read(IniFile(home.settingsFile()).snapshot());
    FaqLookup lookup = locateFaqDocument(home, language);
    if (lookup.problem == FaqProblem::None && !m_openDocument(QUrl::fromLocalFile(lookup.path)))
        lookup.problem = FaqProblem::NoViewer;
    if (lookup.problem != FaqProblem::None)
        QMessageBox::information(this, QStringLiteral("FAQ"),
                                 faqProblemText(lookup, language, m_editor.messages().lookup()));
}

void Ttpform::closeEvent(QCloseEvent *event)
{
    // A send in progress stops after the frame on the wire, so that the link
    // thread can end.
    m_sendAction->cancel();
    deleteBitmaps(m_editor.home().root());
    event->accept();
    emit closed();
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

void Ttpform::performHistoryAction(HistoryAction action)
{
    TfrmHistory *history = m_windows->historyWindow();
    switch (action) {
    case HistoryAction::Show:
        history->show();
        return;
    case HistoryAction::BringToFront:
        history->raise();
        history->activateWindow();
        return;
    case HistoryAction::CurrentProgram:
        history->restoreNewest(HistoryRestoreChoice::Both);
        return;
    case HistoryAction::CurrentNormalProgram:
        history->restoreNewest(HistoryRestoreChoice::Normal);
        return;
    case HistoryAction::CurrentSpecialProgram:
        history->restoreNewest(HistoryRestoreChoice::Special);
        return;
    }
}
