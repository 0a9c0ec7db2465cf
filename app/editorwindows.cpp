/*
 * Registers a factory for each secondary window in a WindowRegistry under its form name. The
 * constructor builds the AtStart windows, and each accessor obtains its window from the registry,
 * which builds a WhenOpened window on first request. Each factory gives its window the editor
 * state it needs, the message texts in use at that moment and the main window as parent. Each
 * factory also forwards the window's signals to this object's signals, so callers can connect
 * before any window exists. Some factories depend on others: the hours window needs the non-stop
 * window, the port window needs the communication window, and the history window needs a target
 * set beforehand.
 */
#include "app/editorwindows.h"

#include "app/editor.h"
#include "program/historymessages.h"
#include "ui/tfiletypeform.h"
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
#include "ui/tlanguageform.h"
#include "ui/tnewtime.h"
#include "ui/ttimeform.h"

#include <QMainWindow>

namespace {

// The windows by form name.
namespace form {
// These names are the registry keys. Each accessor below must look its window up by the same
// constant its add call used.
const QString nonStopMessage = QStringLiteral("frmNonStopMsg");
const QString hours = QStringLiteral("timeForm");
const QString specialPeriods = QStringLiteral("newTime");
const QString brightness = QStringLiteral("frmNewBright");
const QString listWarning = QStringLiteral("frmMessage");
const QString askOpen = QStringLiteral("frmAskOpen");
const QString crossList = QStringLiteral("frmCrossList");
const QString communication = QStringLiteral("formerror");
const QString portError = QStringLiteral("frmPortError");
const QString itemTypes = QStringLiteral("filetypeForm");
const QString animationChooser = QStringLiteral("frmAnimation");
const QString olderBrightness = QStringLiteral("frmBright");
const QString history = QStringLiteral("frmHistory");
const QString upgrade = QStringLiteral("frmUpgrade");
const QString port = QStringLiteral("frmPort");
const QString about = QStringLiteral("frmAbout");
const QString language = QStringLiteral("languageForm");
} // namespace form

} // namespace

// The main window is the QObject parent, so this object and its registry go away with it.
EditorWindows::EditorWindows(Editor &editor, QMainWindow &mainWindow)
    : QObject(&mainWindow)
    , m_editor(editor)
    , m_mainWindow(mainWindow)
{
    // Every factory is registered before buildStartWindows runs, so each AtStart window finds its
    // factory.
    registerStartWindows();
    registerSendWindows();
    registerOpenedWindows();
    m_registry.buildStartWindows();
}

EditorWindows::~EditorWindows() = default;

void EditorWindows::registerStartWindows()
{
    using When = WindowRegistry::When;
    // The local aliases keep the captures short: the editor by reference, and the main window as
    // the parent pointer each new window receives.
    Editor &e = m_editor;
    QWidget *parent = &m_mainWindow;
    m_registry.add(form::listWarning, When::AtStart,
                   [&e, parent] { return new TfrmMessage(e.runFlags(), parent); });
    m_registry.add(form::askOpen, When::AtStart, [parent] { return new TfrmAskOpen(parent); });
    // Of the start windows, only the cross list is given message texts, and it takes them when it
    // is built, at start.
    m_registry.add(form::crossList, When::AtStart, [&e, parent] {
        auto *crossList = new TfrmCrossList(e.home(), parent);
        crossList->setMessageTexts(e.messages().lookup());
        return crossList;
    });
    // Its list of item kinds names the new time, date and temperature items.
    m_registry.add(form::itemTypes, When::AtStart, [parent] { return new TfiletypeForm(parent); });
}

// The windows of a send and of what the link reports.
void EditorWindows::registerSendWindows()
{
    using When = WindowRegistry::When;
    Editor &e = m_editor;
    QWidget *parent = &m_mainWindow;
    // Cancel is forwarded through this object's cancelRequested, so connections made before the
    // window was built still receive it.
    m_registry.add(form::communication, When::WhenOpened, [this, &e, parent] {
        auto *communication = new Tformerror(e.home(), e.runFlags(), e.messages().lookup(), parent);
        connect(communication, &Tformerror::cancelRequested, this, &EditorWindows::cancelRequested);
        return communication;
    });
    // The FAQ link is forwarded in the same way, through faqRequested.
    m_registry.add(form::portError, When::WhenOpened, [this, &e, parent] {
        auto *portError = new TfrmPortError(e.home(), parent);
        connect(portError, &TfrmPortError::faqRequested, this, &EditorWindows::faqRequested);
        return portError;
    });
    m_registry.add(form::nonStopMessage, When::WhenOpened,
                   [&e, parent] { return new TfrmNonStopMsg(e.runFlags(), parent); });
    // The hours window keeps a reference to the non-stop message window, which get provides and
    // builds first if needed. loadEditor runs here, at build time, not when the window is shown.
    m_registry.add(form::hours, When::WhenOpened, [this, &e, parent] {
        auto *nonStop = m_registry.get<TfrmNonStopMsg>(form::nonStopMessage);
        auto *hours = new TtimeForm(e.home(), e.runFlags(), *nonStop, parent);
        hours->setMessageTexts(e.messages().lookup());
        hours->loadEditor();
        connect(hours, &TtimeForm::sendRequested, this, &EditorWindows::hoursSendRequested);
        return hours;
    });
    m_registry.add(form::specialPeriods, When::WhenOpened, [&e, parent] {
        // QDate::currentDate is passed as a function, so the window asks for today's date when it
        // needs it rather than fixing it at build time.
        auto *periods = new TnewTime(e.home(), &QDate::currentDate, parent);
        periods->setMessageTexts(e.messages().lookup());
        return periods;
    });
    m_registry.add(form::brightness, When::WhenOpened, [this, &e, parent] {
        auto *brightness = new TfrmNewBright(e.home(), parent);
        brightness->setMessageTexts(e.messages().lookup());
        connect(brightness, &TfrmNewBright::sendRequested, this, &EditorWindows::brightnessSendRequested);
        return brightness;
    });
}

// In the order their texts have always been listed.
void EditorWindows::registerOpenedWindows()
{
    using When = WindowRegistry::When;
    Editor &e = m_editor;
    QWidget *parent = &m_mainWindow;
    // The chooser's appended animations leave through animationsAppended, so the main window can
    // connect before the chooser exists.
    m_registry.add(form::animationChooser, When::WhenOpened, [this, &e, parent] {
        auto *chooser = new TfrmAnimation(e.home(), parent);
        chooser->setMessageTexts(e.messages().lookup());
        connect(chooser, &TfrmAnimation::animationsAppended, this, &EditorWindows::animationsAppended);
        return chooser;
    });
    // The older brightness form is never shown; its texts are listed.
    m_registry.add(form::olderBrightness, When::WhenOpened, [&e, parent] {
        // It is built only so that its texts can be listed. It gets the message texts like the
        // other forms, but it is not connected to anything.
        auto *brightness = new TfrmBright(e.home(), parent);
        brightness->setMessageTexts(e.messages().lookup());
        return brightness;
    });
    m_registry.add(form::history, When::WhenOpened, [this, &e, parent] {
        // setHistoryTarget must be called before the history window is first built. Q_ASSERT
        // checks this only in debug builds.
        Q_ASSERT(m_historyTarget);
        return new TfrmHistory(e.home(), *m_historyTarget, e.messages().lookup(), parent);
    });
    m_registry.add(form::upgrade, When::WhenOpened, [this, &e, parent] {
        // The upgrade window gets the link worker. Its request to end the run and its missing-port
        // report leave through upgraderRequested and upgradePortUnavailable.
        auto *upgrade = new TfrmUpgrade(e.home(), e.linkWorker(), parent);
        connect(upgrade, &TfrmUpgrade::applicationEndRequested, this, &EditorWindows::upgraderRequested);
        connect(upgrade, &TfrmUpgrade::portUnavailable, this, &EditorWindows::upgradePortUnavailable);
        return upgrade;
    });
    m_registry.add(form::port, When::WhenOpened, [this, &e, parent] {
        // Building the port window also builds the communication window through
        // communicationWindow(). availablePorts is passed as a function, so the window lists ports
        // itself.
        auto *port = new TfrmPort(e.home(), e.linkWorker(), *communicationWindow(), availablePorts, parent);
        port->setMessageTexts(e.messages().lookup());
        // As the link chooses it: the device of this run, else discovery's, else the stored one.
        port->setDeviceInUse([&e] {
            const CrossPort &run = e.crossPort();
            // Discovery runs only for the usual choice, meaning no named device and no simulated
            // cross, and it runs again on each call. With --port /dev/ttyS1, usual is false, the
            // transmitter stays empty and portDeviceInUse works from the named device.
            const bool usual = run.device.isEmpty() && !run.simulated;
            const auto transmitter = usual ? chooseTransmitter(availablePorts(), hostPortPlatform())
                                           : std::optional<PortCandidate>();
            return portDeviceInUse(run.device, transmitter, e.storedPort(), hostPortPlatform());
        });
        // The applied port leaves through portApplied, so the link can switch to the new port and
        // the stored port can be updated.
        connect(port, &TfrmPort::portApplied, this, &EditorWindows::portApplied);
        return port;
    });
    m_registry.add(form::about, When::WhenOpened,
                   [&e, parent] { return new TfrmAbout(e.home(), e.linkWorker(), parent); });
    m_registry.add(form::language, When::WhenOpened, [this, &e, parent] {
        auto *language = new TlanguageForm(e.home(), parent);
        // "Change language" leaves through languageChosen, so the new message texts can be applied
        // to the windows.
        connect(language, &TlanguageForm::languageChosen, this, &EditorWindows::languageChosen);
        return language;
    });
}

// Each accessor goes through get, which builds a WhenOpened window on first use. The registry is
// mutable, so these accessors can stay const.
TtimeForm *EditorWindows::timeForm() const
{
    return m_registry.get<TtimeForm>(form::hours);
}

TnewTime *EditorWindows::newTime() const
{
    return m_registry.get<TnewTime>(form::specialPeriods);
}

TfrmNewBright *EditorWindows::newBright() const
{
    return m_registry.get<TfrmNewBright>(form::brightness);
}

TfrmMessage *EditorWindows::listWarning() const
{
    return m_registry.get<TfrmMessage>(form::listWarning);
}

TfrmAskOpen *EditorWindows::askOpen() const
{
    return m_registry.get<TfrmAskOpen>(form::askOpen);
}

TfrmCrossList *EditorWindows::crossList() const
{
    return m_registry.get<TfrmCrossList>(form::crossList);
}

Tformerror *EditorWindows::communicationWindow() const
{
    return m_registry.get<Tformerror>(form::communication);
}

TfrmPortError *EditorWindows::portErrorWindow() const
{
    return m_registry.get<TfrmPortError>(form::portError);
}

TfiletypeForm *EditorWindows::itemTypes() const
{
    return m_registry.get<TfiletypeForm>(form::itemTypes);
}

TfrmAnimation *EditorWindows::animationChooser() const
{
    return m_registry.get<TfrmAnimation>(form::animationChooser);
}

TfrmHistory *EditorWindows::historyWindow() const
{
    return m_registry.get<TfrmHistory>(form::history);
}

TfrmUpgrade *EditorWindows::upgradeWindow() const
{
    return m_registry.get<TfrmUpgrade>(form::upgrade);
}

TfrmPort *EditorWindows::portWindow() const
{
    return m_registry.get<TfrmPort>(form::port);
}

TfrmAbout *EditorWindows::aboutWindow() const
{
    return m_registry.get<TfrmAbout>(form::about);
}

TlanguageForm *EditorWindows::languageWindow() const
{
    return m_registry.get<TlanguageForm>(form::language);
}

// Unlike get, built never creates the window, so callers can check for the history window without
// building it and without needing a history target.
TfrmHistory *EditorWindows::builtHistoryWindow() const
{
    return m_registry.built<TfrmHistory>(form::history);
}
