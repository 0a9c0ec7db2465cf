/*
 * Answers the send's questions and holds the schedule texts by forwarding each call to one of the
 * editor's windows. Those are the cross list, the brightness, opening-hours and special-periods
 * windows, and the communication window that shows progress and the outcome. Yes/no questions and
 * warnings are message boxes over the dialog parent, titled with the communication window's
 * SystemTitle text. The windows are fetched from EditorWindows on every call rather than kept.
 */
#include "app/sendwindows.h"

#include "app/editorwindows.h"
#include "link/linkworker.h"
#include "link/sendsummary.h"
#include "ui/tformerror.h"
#include "ui/tfrmcrosslist.h"
#include "ui/tfrmnewbright.h"
#include "ui/tnewtime.h"
#include "ui/ttimeform.h"

#include <QMessageBox>

namespace {

// What the communication window shows while the send gets under way.
const QString kPleaseWait = QStringLiteral("patientez svp...");

// Maps each question to its text. The last return covers values outside the enum.
MessageId questionMessage(SendQuestion question)
{
    switch (question) {
    case SendQuestion::SaveProgram:
        return MessageId::SaveHint;
    case SendQuestion::SendProgram:
        return MessageId::SendHint;
    }
    return MessageId::SendHint;
}

} // namespace

SendWindows::SendWindows(EditorWindows &windows, QWidget *dialogParent)
    : m_windows(windows)
    , m_dialogParent(dialogParent)
{
}

std::optional<CrossChoice> SendWindows::chooseCrosses(const CrossRequest &request, const CrossChoice &current)
{
    // The list is opened in the request's mode first. choose then runs with the current choice and
    // gives nothing when the window is closed without OK.
    switch (request.source) {
    case CrossRequest::Source::KnownCrosses:
        m_windows.crossList()->openForSend();
        break;
    case CrossRequest::Source::HistoryRecord:
        m_windows.crossList()->openForHistory(request.recordedCrosses);
        break;
    }
    return m_windows.crossList()->choose(current);
}

std::optional<QByteArray> SendWindows::brightness(ProgramKind kind)
{
    return m_windows.newBright()->askForSend(kind);
}

std::optional<WeekSendFields> SendWindows::openingHours()
{
    return m_windows.timeForm()->askForSend();
}

std::optional<QString> SendWindows::specialPeriods()
{
    return m_windows.newTime()->askForSend();
}

bool SendWindows::confirm(SendQuestion question)
{
    QMessageBox box(QMessageBox::Question, message(MessageId::SystemTitle), message(questionMessage(question)),
                    QMessageBox::Yes | QMessageBox::No, m_dialogParent);
    // With No as the default, pressing Enter declines the save or the send.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void SendWindows::tell(const QString &text)
{
    QMessageBox::warning(m_dialogParent, message(MessageId::SystemTitle), text);
}

void SendWindows::sendStarted()
{
    // Cancel is offered only between sendStarted and sendFinished.
    m_windows.communicationWindow()->beginOperation(kPleaseWait);
    m_windows.communicationWindow()->setCancellable(true);
}

void SendWindows::stepsReported(const SendSummary &summary)
{
    m_windows.communicationWindow()->showSummary(summaryText(summary));
}

void SendWindows::sendFinished(SendOutcome outcome)
{
    Tformerror &communication = *m_windows.communicationWindow();
    communication.setCancellable(false);
    // A port that could not be opened hid the window; the summary is the
    // outcome. Shown first: showing it again hides the help panel.
    communication.show();
    communication.raise();
    // Only a failed send opens the help panel, after its message and after show, since showing the
    // window again would hide the panel.
    switch (outcome) {
    case SendOutcome::Acknowledged:
        communication.showMessage(MessageId::SendingOk, StatusColour::Green);
        return;
    case SendOutcome::Failed:
        communication.showMessage(MessageId::AnswerError, StatusColour::Red);
        communication.showHelpPanel();
        return;
    case SendOutcome::Cancelled:
        communication.showMessage(MessageId::SendCancelled, StatusColour::Red);
        return;
    }
}

QString SendWindows::hoursText() const
{
    return m_windows.timeForm()->hoursText();
}

QString SendWindows::specialHoursText() const
{
    return m_windows.newTime()->specialHoursText();
}

void SendWindows::reloadHours()
{
    m_windows.timeForm()->loadEditor();
}

bool SendWindows::restoreHours(const QString &hoursText)
{
    return m_windows.timeForm()->restoreFromText(hoursText);
}

bool SendWindows::restoreSpecialPeriods(const QString &specialHoursText)
{
    return m_windows.newTime()->restoreFromText(specialHoursText);
}

void SendWindows::showBrightnessOf(ProgramKind kind)
{
    // The kind is set before refresh so the window shows that kind's brightness from the settings.
    m_windows.newBright()->setProgramKind(kind);
    m_windows.newBright()->refresh();
}

QString SendWindows::message(MessageId message) const
{
    // Every box title and question text comes from the communication window's message table.
    return m_windows.communicationWindow()->messageText(message);
}
