#include "app/sendaction.h"

#include "app/animationcatalogueloader.h"
#include "app/programfileactions.h"
#include "app/settings/inifile.h"
#include "link/knowncrosses.h"
#include "link/linkworker.h"
#include "link/pagepictureloader.h"
#include "link/programpreparation.h"
#include "link/sendsequence.h"
#include "link/settingcommands.h"
#include "program/programfolders.h"
#include "program/sendhistory.h"
#include "render/animationcatalogue.h"
#include "schedule/brightness.h"
#include "ui/tformerror.h"
#include "ui/tfrmcrosslist.h"
#include "ui/tfrmnewbright.h"
#include "ui/tnewtime.h"
#include "ui/ttimeform.h"

#include <QDateTime>
#include <QMessageBox>

#include <functional>
#include <utility>

namespace {

// What the communication window shows while the send gets under way.
const QString kPleaseWait = QStringLiteral("patientez svp...");

ProgramKind kindOf(Program program)
{
    return program == Program::Special ? ProgramKind::Special : ProgramKind::Normal;
}

// Hands every step to a function (which posts it to the window's thread).
class ForwardingObserver final : public SendObserver
{
public:
    explicit ForwardingObserver(std::function<void(const StepReport &)> forward)
        : m_forward(std::move(forward))
    {
    }
    void stepReported(const StepReport &report) override { m_forward(report); }

private:
    std::function<void(const StepReport &)> m_forward;
};

} // namespace

SendAction::SendAction(const HomeFolder &home, ProgramModel &programs, SendSession &session,
                       CrossChoice &choice, LinkWorker &worker, const AnimationCatalogue &catalogue,
                       Windows windows, QWidget *dialogParent)
    : QObject(dialogParent)
    , m_home(home)
    , m_programs(programs)
    , m_session(session)
    , m_choice(choice)
    , m_worker(worker)
    , m_catalogue(catalogue)
    , m_windows(windows)
    , m_dialogParent(dialogParent)
{
    connect(m_windows.communication, &Tformerror::cancelRequested, this, &SendAction::cancel);
    connect(m_windows.crossList, &TfrmCrossList::crossesChosen, this, &SendAction::crossesChosen);
    // Validated after being opened from its menu entry, the brightness or
    // working-hours window asks for its setting to be sent; the send starts
    // once the window has closed.
    connect(
        m_windows.newBright, &TfrmNewBright::sendRequested, this,
        [this] { sendSetting(PendingSendKind::Brightness); }, Qt::QueuedConnection);
    connect(
        m_windows.timeForm, &TtimeForm::sendRequested, this,
        [this] { sendSetting(PendingSendKind::OpeningHours); }, Qt::QueuedConnection);
}

SendAction::~SendAction() = default;

void SendAction::sendProgram(Program program)
{
    start({PendingSendKind::Program, program, false, {}});
}

void SendAction::sendSetting(PendingSendKind kind)
{
    start({kind, Program::Normal, false, {}});
}

void SendAction::sendFromHistory(Program program, const QStringList &recordedCrosses, PendingSendKind kind)
{
    start({kind, program, true, recordedCrosses});
}

void SendAction::cancel()
{
    if (m_cancelled)
        m_cancelled->store(true);
}

void SendAction::start(const Request &request)
{
    if (m_running) {
        tell(message(MessageId::SendRunning));
        return;
    }
    m_running = true;
    emit sendStarting(request.program);
    if (request.kind == PendingSendKind::Program)
        m_programs.CurrentProgram = request.program;
    m_session.sendCancelled = false;
    m_session.pendingSendKind = request.kind;
    if (!showRepeatedSettingWindow(request) || !chooseCrosses(request)) {
        end(request);
        return;
    }
    std::optional<PreparedProgram> items = PreparedProgram();
    if (request.kind == PendingSendKind::Program)
        items = prepare(request.program);
    if (!items || !FormShowSerial(request)) {
        end(request);
        return;
    }
    SendRecord(request, *items);
}

// A brightness or hours send repeated from the history goes through its
// window, as from its menu entry: the restored values are shown, and sent once
// validated; closed without validating, nothing is sent.
bool SendAction::showRepeatedSettingWindow(const Request &request)
{
    const bool brightness = request.kind == PendingSendKind::Brightness;
    if (!request.fromHistory || (!brightness && request.kind != PendingSendKind::OpeningHours))
        return true;
    // Not the menu's own send: the window only prepares the text.
    m_session.pendingSendKind = PendingSendKind::Program;
    if (brightness) {
        m_windows.newBright->setProgramKind(ProgramKind::Normal);
        m_windows.newBright->exec();
    } else {
        m_windows.timeForm->exec();
    }
    m_session.pendingSendKind = request.kind;
    return !m_session.sendCancelled;
}

bool SendAction::chooseCrosses(const Request &request)
{
    if (request.fromHistory)
        return showCrossList(request);
    const QList<KnownCross> known = KnownCrosses(m_home);
    if (known.isEmpty()) {
        tell(message(MessageId::NoCrossKnown).arg(m_home.file(QStringLiteral("Regedit"))));
        return false;
    }
    if (known.size() == 1)
        return takeOnlyKnownCross(known.constFirst().serial, request.program);
    if (m_choice.choiceMade && m_session.record.Count > 0)
        return true; // the crosses chosen before stand
    return showCrossList(request);
}

bool SendAction::takeOnlyKnownCross(const QString &serial, Program program)
{
    SendDatabase &record = m_session.record;
    record.Count = 1;
    record.Number[0] = serial;
    record.Style[0] = 0;
    if (serial.startsWith(QLatin1String("FP")) && program == Program::Normal)
        m_choice.crossClass = static_cast<int>(CrossClass::FP);
    // One cross has nothing to be synchronised with.
    m_choice.synchronise = false;
    m_choice.syncIdentifier = unsynchronisedIdentifier();
    return true;
}

bool SendAction::showCrossList(const Request &request)
{
    if (request.fromHistory)
        m_windows.crossList->openForHistory(request.recordedCrosses);
    else
        m_windows.crossList->openForSend();
    const bool confirmed = m_windows.crossList->exec() == QDialog::Accepted && !m_session.sendCancelled;
    if (confirmed && !request.fromHistory)
        m_choice.choiceMade = true;
    return confirmed && m_session.record.Count > 0;
}

// The whole program, read for the chosen crosses before anything is asked or
// sent.
std::optional<PreparedProgram> SendAction::prepare(Program program)
{
    QStringList crosses;
    for (int i = 0; i < qMin(m_session.record.Count, SendDatabase::MaxCrosses); ++i)
        crosses.append(m_session.record.Number[i]);
    AnimationCoding coding;
    for (const AnimationEntry &entry : m_catalogue.entries())
        coding.catalogueNumbers.append(entry.number);
    coding.fpCross = hasFpCross(crosses);
    coding.languageIndex = animationLanguageIndex(settingsLanguage(m_home));
    Result<PreparedProgram> prepared = prepareProgram(m_programs.store(program), m_programs.dateAndTime(),
                                                      coding, crosses, m_home, &readPagePicture);
    if (!prepared) {
        tell(message(MessageId::ProgramNotSent).arg(prepared.error().message));
        return std::nullopt;
    }
    return std::move(prepared).value();
}

bool SendAction::FormShowSerial(const Request &request)
{
    if (request.kind != PendingSendKind::Program)
        return true;
    m_windows.newBright->setProgramKind(kindOf(request.program));
    m_windows.newBright->exec();
    if (m_session.sendCancelled)
        return false;
    if (request.program == Program::Normal)
        m_windows.timeForm->exec();
    else
        m_windows.newTime->exec();
    if (m_session.sendCancelled)
        return false;
    return askSaveAndSend(request.program);
}

bool SendAction::askSaveAndSend(Program program)
{
    if (ask(MessageId::SaveHint))
        m_windows.programFiles->saveProgramToFolder(programClassFolder(program, m_choice.crossClass));
    return ask(MessageId::SendHint);
}

void SendAction::SendRecord(const Request &request, const PreparedProgram &items)
{
    const bool full = request.kind == PendingSendKind::Program;
    SendContent content = contentOfRecord(m_session.record, request.kind, kindOf(request.program),
                                          full ? m_choice.syncIdentifier : unsynchronisedIdentifier());
    content.items = items;
    if (!recordInHistory(request, content)) {
        end(request);
        return;
    }
    m_summary = {};
    m_cancelled = std::make_shared<std::atomic<bool>>(false);
    m_windows.communication->beginOperation(kPleaseWait);
    m_windows.communication->setCancellable(true);
    const auto post = [this](const StepReport &report) {
        QMetaObject::invokeMethod(
            this, [this, report] { stepReported(report); }, Qt::QueuedConnection);
    };
    m_worker.submitPortJob(
        [content, post, cancelled = m_cancelled](SerialPort &port, LinkClock &clock, PortSelection &ports,
                                                 LinkReporter &reporter) {
            ForwardingObserver observer(post);
            SendSequence(port, clock, ports, reporter).run(content, &observer, [cancelled] {
                return cancelled->load();
            });
        },
        this, [this, request](bool) { finish(request); });
}

bool SendAction::recordInHistory(const Request &request, const SendContent &content)
{
    if (!m_recorder)
        return true;
    SendHistoryEntry entry;
    entry.kind = request.kind;
    entry.program = request.kind == PendingSendKind::Program ? request.program : Program::Normal;
    entry.sentAt = QDateTime::currentDateTime();
    entry.crosses = content.crosses;
    entry.synchronised = request.kind == PendingSendKind::Program && m_choice.synchronise;
    const BrightnessChoice bright =
        loadBrightnessChoice(IniFile(m_home.settingsFile()).snapshot(), kindOf(entry.program));
    entry.brightAutomatic = bright.automatic;
    entry.brightLevel = bright.level;
    entry.hoursText = m_windows.timeForm->hoursText();
    entry.specialHoursText = m_windows.newTime->specialHoursText();
    if (const Result<void> recorded = m_recorder->record(entry); !recorded) {
        tell(recorded.error().message);
        return false;
    }
    return true;
}

void SendAction::stepReported(const StepReport &report)
{
    m_summary.steps.append(report);
    m_windows.communication->showSummary(summaryText(m_summary));
}

void SendAction::finish(const Request &request)
{
    Tformerror &communication = *m_windows.communication;
    communication.setCancellable(false);
    // A port that could not be opened hid the window; the summary is the
    // outcome. Shown first: showing it again hides the help panel.
    communication.show();
    communication.raise();
    if (m_summary.anyCancelled()) {
        communication.showMessage(MessageId::SendCancelled, StatusColour::Red);
    } else if (!m_summary.allAcknowledged()) {
        communication.showMessage(MessageId::AnswerError, StatusColour::Red);
        communication.showHelpPanel();
    } else {
        communication.showMessage(MessageId::SendingOk, StatusColour::Green);
    }
    end(request);
}

void SendAction::end(const Request &request)
{
    m_running = false;
    m_session.pendingSendKind = PendingSendKind::Program;
    // The crosses of a history send are not the choice of the program.
    if (request.fromHistory)
        m_choice.choiceMade = false;
    emit sendEnded(request.program);
}

bool SendAction::ask(MessageId question)
{
    QMessageBox box(QMessageBox::Question, message(MessageId::SystemTitle), message(question),
                    QMessageBox::Yes | QMessageBox::No, m_dialogParent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void SendAction::tell(const QString &text)
{
    QMessageBox::warning(m_dialogParent, message(MessageId::SystemTitle), text);
}

QString SendAction::message(MessageId message) const
{
    return m_windows.communication->messageText(message);
}
