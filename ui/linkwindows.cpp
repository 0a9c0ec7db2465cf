/*
 * Connects a link worker's reports to the communication window and the port error window, and
 * starts exchanges the user watches. The first form wraps fixed windows in getters and uses the
 * communication window as the connection context. The getter form calls its getters on each
 * report, so windows built on first use are reached then.
 */
#include "ui/linkwindows.h"

#include "ui/tformerror.h"
#include "ui/tfrmporterror.h"

#include <utility>

void showLinkReportsIn(LinkWorker &worker, Tformerror &communication, TfrmPortError &portError)
{
    showLinkReportsIn(
        worker, communication, [&communication]() -> Tformerror & { return communication; },
        [&portError]() -> TfrmPortError & { return portError; });
}

void showLinkReportsIn(LinkWorker &worker, QObject &context, std::function<Tformerror &()> communication,
                       std::function<TfrmPortError &()> portError)
{
    QObject::connect(&worker, &LinkWorker::statusChanged, &context,
                     [communication](MessageId message, StatusColour colour) {
                         communication().showMessage(message, colour);
                     });
    QObject::connect(&worker, &LinkWorker::progressChanged, &context,
                     [communication](int percent) { communication().setProgress(percent); });
    QObject::connect(&worker, &LinkWorker::helpPanelRequested, &context,
                     [communication] { communication().showHelpPanel(); });
    QObject::connect(&worker, &LinkWorker::operationFinished, &context, [&worker, communication] {
        // A finished job ends the operation only when nothing else is queued.
        if (!worker.hasPendingJobs())
            communication().finishOperation();
    });
    QObject::connect(&worker, &LinkWorker::portUnavailable, &context,
                     [communication, portError](const QString &, bool accessDenied) {
                         TfrmPortError &window = portError();
                         window.setAccessDenied(accessDenied);
                         // The communication window is hidden before the port error window is
                         // shown and raised.
                         communication().hide();
                         window.show();
                         window.raise();
                     });
}

void sendWithProgress(LinkWorker &worker, Tformerror &communication, MessageId message, LinkWorker::Job job,
                      LinkWorker::Completion done)
{
    // The window is opened before the job is submitted, so reports from the job find the operation
    // begun.
    communication.beginOperation(communication.messageText(message));
    worker.submit(std::move(job), &communication, std::move(done));
}
