/*
 * Drives one send at a time, from the request to its outcome. start gathers the repeated-setting
 * answers and the crosses, plus a prepared item list for a full program. SendRecord then records
 * the send in the history and hands a job to the link worker. The worker's steps are queued back
 * to this object's thread and collected in m_summary. Cancellation is a shared atomic flag that
 * the send sequence polls. After sendStarting, each path reaches end, either directly or through
 * finish once the worker calls back.
 */
#include "app/sendaction.h"

#include "app/animationcatalogueloader.h"
#include "app/programfileactions.h"
#include "app/scheduleholder.h"
#include "app/sendquestions.h"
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

#include <QDateTime>

#include <functional>
#include <utility>

namespace {

// Only Special maps to the special kind; every other value counts as normal.
ProgramKind kindOf(Program program)
{
    return program == Program::Special ? ProgramKind::Special : ProgramKind::Normal;
}

// toLatin1 replaces characters outside Latin-1 with '?'.
void takeHours(SendDatabase &record, const WeekSendFields &fields)
{
    record.Timeness = fields.timeness.toLatin1();
    record.TimeStop = fields.timeStop.toLatin1();
    record.TimeStart = fields.timeStart.toLatin1();
}

// The crosses of the send, as the record carries them.
void takeCrosses(SendDatabase &record, const QStringList &crosses)
{
    // At most MaxCrosses serials are kept, in order, each with Style 0. For example, with a limit
    // of 2 and three crosses, Count ends at 2.
    record.Count = 0;
    for (const QString &serial : crosses) {
        if (record.Count >= SendDatabase::MaxCrosses)
            break;
        record.Number[record.Count] = serial;
        record.Style[record.Count] = 0;
        ++record.Count;
    }
}

// Hands every step to a function (which posts it to the window's thread).
class ForwardingObserver final : public SendObserver
{
public:
    explicit ForwardingObserver(std::function<void(const StepReport &)> forward)
        : m_forward(std::move(forward))
    {
    }
    // Runs on the worker thread. Only the forward function carries the report over to this
    // object's thread.
    void stepReported(const StepReport &report) override { m_forward(report); }

private:
    std::function<void(const StepReport &)> m_forward;
};

} // namespace

SendAction::SendAction(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
{
}

SendAction::~SendAction() = default;

void SendAction::sendProgram(Program program)
{
    // Each entry point builds a Request holding its kind, its program, that it is not from the
    // history, no recorded crosses and an empty record.
    start({PendingSendKind::Program, program, false, {}, {}});
}

void SendAction::sendClock()
{
    // The clock is always sent as the normal program.
    start({PendingSendKind::Clock, Program::Normal, false, {}, {}});
}

void SendAction::sendBrightness(const QByteArray &brightnessField)
{
    Request request{PendingSendKind::Brightness, Program::Normal, false, {}, {}};
    request.record.Brightness = brightnessField;
    start(std::move(request));
}

void SendAction::sendOpeningHours(const WeekSendFields &fields)
{
    Request request{PendingSendKind::OpeningHours, Program::Normal, false, {}, {}};
    takeHours(request.record, fields);
    start(std::move(request));
}

void SendAction::sendFromHistory(Program program, const QStringList &recordedCrosses, PendingSendKind kind)
{
    start({kind, program, true, recordedCrosses, {}});
}

void SendAction::cancel()
{
    if (m_cancelled)
        m_cancelled->store(true);
}

void SendAction::start(Request request)
{
    // Only one send runs at a time. A second request only tells the user, with no sendStarting and
    // no end.
    if (m_running) {
        m_parts.questions.tell(m_parts.messages(MessageId::SendRunning));
        return;
    }
    m_running = true;
    emit sendStarting(request.program);
    // Only a full send changes the current program; settings and clock sends leave it.
    if (request.kind == PendingSendKind::Program)
        m_parts.programs.CurrentProgram = request.program;
    if (!askRepeatedSetting(request) || !chooseCrosses(request)) {
        end(request);
        return;
    }
    // Other kinds carry an empty prepared program, so the check below fails for them only in
    // FormShowSerial.
    std::optional<PreparedProgram> items = PreparedProgram();
    if (request.kind == PendingSendKind::Program)
        items = prepare(request.program);
    if (!items || !FormShowSerial(request)) {
        end(request);
        return;
    }
    SendRecord(std::move(request), *items);
}

// A brightness or hours send repeated from the history goes through its
// window, as from its menu entry: the restored values are shown, and sent once
// validated; closed without validating, nothing is sent.
bool SendAction::askRepeatedSetting(Request &request)
{
    // A send that is not from the history already holds its values from the window that started
    // it.
    if (!request.fromHistory)
        return true;
    switch (request.kind) {
    case PendingSendKind::Program:
    case PendingSendKind::Clock:
        return true;
    case PendingSendKind::Brightness:
        // A repeated brightness send is always asked for the normal kind.
        if (const std::optional<QByteArray> field = m_parts.questions.brightness(ProgramKind::Normal)) {
            request.record.Brightness = *field;
            return true;
        }
        return false;
    case PendingSendKind::OpeningHours:
        if (const std::optional<WeekSendFields> hours = m_parts.questions.openingHours()) {
            takeHours(request.record, *hours);
            return true;
        }
        return false;
    }
    // Reached only for a value outside the enum.
    return false;
}

bool SendAction::chooseCrosses(const Request &request)
{
    // A history send always shows the list of its recorded crosses, even when one cross is known
    // or a choice stands.
    if (request.fromHistory)
        return showCrossList(request);
    const QList<KnownCross> known = KnownCrosses(m_parts.home);
    if (known.isEmpty()) {
        m_parts.questions.tell(
            m_parts.messages(MessageId::NoCrossKnown).arg(m_parts.home.file(QStringLiteral("Regedit"))));
        return false;
    }
    if (known.size() == 1)
        return takeOnlyKnownCross(known.constFirst().serial, request.program);
    // choiceMade is set only after a list confirmed outside a history send, and end clears it
    // after a history send.
    if (m_parts.choice.choiceMade && !m_parts.choice.crosses.isEmpty())
        return true; // the crosses chosen before stand
    return showCrossList(request);
}

bool SendAction::takeOnlyKnownCross(const QString &serial, Program program)
{
    CrossChoice &choice = m_parts.choice;
    choice.crosses = {serial};
    // Only a normal program on a cross whose serial starts with "FP" switches to the FP class.
    // Otherwise the earlier class is kept.
    if (serial.startsWith(QLatin1String("FP")) && program == Program::Normal)
        choice.crossClass = static_cast<int>(CrossClass::FP);
    // One cross has nothing to be synchronised with.
    choice.synchronise = false;
    choice.syncIdentifier = unsynchronisedIdentifier();
    return true;
}

bool SendAction::showCrossList(const Request &request)
{
    const CrossRequest crosses{request.fromHistory ? CrossRequest::Source::HistoryRecord
                                                   : CrossRequest::Source::KnownCrosses,
                               request.recordedCrosses};
    const std::optional<CrossChoice> chosen = m_parts.questions.chooseCrosses(crosses, m_parts.choice);
    if (!chosen)
        return false;
    // The whole choice, flags included, is replaced before crossesChosen is emitted. A confirmed
    // list with nothing ticked still ends the send.
    m_parts.choice = *chosen;
    emit crossesChosen();
    if (!request.fromHistory)
        m_parts.choice.choiceMade = true;
    return !m_parts.choice.crosses.isEmpty();
}

// The whole program, read for the chosen crosses before anything is asked or
// sent.
std::optional<PreparedProgram> SendAction::prepare(Program program)
{
    // Only the first MaxCrosses crosses are prepared, the same ones takeCrosses records.
    const QStringList crosses = m_parts.choice.crosses.mid(0, SendDatabase::MaxCrosses);
    AnimationCoding coding;
    // The catalogue's numbers are taken in order: entries numbered 3 and 7 give catalogueNumbers
    // [3, 7].
    for (const AnimationEntry &entry : m_parts.catalogue.entries())
        coding.catalogueNumbers.append(entry.number);
    coding.fpCross = hasFpCross(crosses);
    coding.languageIndex = animationLanguageIndex(settingsLanguage(m_parts.home));
    Result<PreparedProgram> prepared =
        prepareProgram(m_parts.programs.store(program), m_parts.programs.dateAndTime(), coding, crosses,
                       m_parts.home, &readPagePicture);
    // The failure is shown with its message and no program is returned, which start treats as the
    // end of the send.
    if (!prepared) {
        m_parts.questions.tell(m_parts.messages(MessageId::ProgramNotSent).arg(prepared.error().message));
        return std::nullopt;
    }
    return std::move(prepared).value();
}

bool SendAction::FormShowSerial(Request &request)
{
    // Settings and clock sends skip every question here.
    if (request.kind != PendingSendKind::Program)
        return true;
    const std::optional<QByteArray> brightness = m_parts.questions.brightness(kindOf(request.program));
    if (!brightness)
        return false;
    request.record.Brightness = *brightness;
    if (!askSchedule(request))
        return false;
    // The save runs on Yes into the folder of the chosen cross class. Whether the send goes on is
    // decided by the SendProgram answer alone.
    if (m_parts.questions.confirm(SendQuestion::SaveProgram))
        m_parts.files.saveProgramToFolder(programClassFolder(request.program, m_parts.choice.crossClass));
    return m_parts.questions.confirm(SendQuestion::SendProgram);
}

// The opening hours of the normal program, the special periods of the other.
bool SendAction::askSchedule(Request &request)
{
    // A program that is not Special fills the hours and switch-off fields. The special program
    // fills only Timeness, with its periods text.
    if (request.program != Program::Special) {
        const std::optional<WeekSendFields> hours = m_parts.questions.openingHours();
        if (hours)
            takeHours(request.record, *hours);
        return hours.has_value();
    }
    const std::optional<QString> periods = m_parts.questions.specialPeriods();
    if (periods)
        request.record.Timeness = periods->toLatin1();
    return periods.has_value();
}

void SendAction::SendRecord(Request request, const PreparedProgram &items)
{
    // Only a full send carries the synchronisation identifier of the choice; every other kind uses
    // the unsynchronised one.
    const bool full = request.kind == PendingSendKind::Program;
    takeCrosses(request.record, m_parts.choice.crosses);
    SendContent content = contentOfRecord(request.record, request.kind, kindOf(request.program),
                                          full ? m_parts.choice.syncIdentifier : unsynchronisedIdentifier());
    content.items = items;
    // The history is written before anything reaches the link. If recording fails, the send ends
    // without using the worker.
    if (!recordInHistory(request, content)) {
        end(request);
        return;
    }
    // Each send gets a fresh summary and its own flag, shared with its job, so cancel() reaches
    // only that send.
    m_summary = {};
    m_cancelled = std::make_shared<std::atomic<bool>>(false);
    m_parts.questions.sendStarted();
    // The observer calls this from the worker thread. The queued invokeMethod runs stepReported on
    // this object's thread with a copy of the report.
    const auto post = [this](const StepReport &report) {
        QMetaObject::invokeMethod(
            this, [this, report] { stepReported(report); }, Qt::QueuedConnection);
    };
    // The job captures the content, post and the flag by value, so its thread does not reach this
    // object's members. The completion callback calls finish with the request and ignores its
    // bool.
    m_parts.worker.submitPortJob(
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
    // Without a recorder the send goes on unrecorded.
    if (!m_recorder)
        return true;
    SendHistoryEntry entry;
    entry.kind = request.kind;
    // Settings and clock sends are recorded under the normal program.
    entry.program = request.kind == PendingSendKind::Program ? request.program : Program::Normal;
    entry.sentAt = QDateTime::currentDateTime();
    entry.crosses = content.crosses;
    entry.synchronised = request.kind == PendingSendKind::Program && m_parts.choice.synchronise;
    // The brightness recorded is read fresh from the settings file for the recorded program's
    // kind.
    const BrightnessChoice bright =
        loadBrightnessChoice(IniFile(m_parts.home.settingsFile()).snapshot(), kindOf(entry.program));
    entry.brightAutomatic = bright.automatic;
    entry.brightLevel = bright.level;
    entry.hoursText = m_parts.schedules.hoursText();
    entry.specialHoursText = m_parts.schedules.specialHoursText();
    if (const Result<void> recorded = m_recorder->record(entry); !recorded) {
        m_parts.questions.tell(recorded.error().message);
        return false;
    }
    return true;
}

void SendAction::stepReported(const StepReport &report)
{
    m_summary.steps.append(report);
    m_parts.questions.stepsReported(m_summary);
}

void SendAction::finish(const Request &request)
{
    // A cancelled step takes precedence over unacknowledged steps. Acknowledged is reported only
    // when neither applies.
    if (m_summary.anyCancelled())
        m_parts.questions.sendFinished(SendOutcome::Cancelled);
    else if (!m_summary.allAcknowledged())
        m_parts.questions.sendFinished(SendOutcome::Failed);
    else
        m_parts.questions.sendFinished(SendOutcome::Acknowledged);
    end(request);
}

void SendAction::end(const Request &request)
{
    // The flag is cleared before sendEnded, so a handler of that signal can start a new send.
    m_running = false;
    // The crosses of a history send are not the choice of the program.
    if (request.fromHistory)
        m_parts.choice.choiceMade = false;
    emit sendEnded(request.program);
}
