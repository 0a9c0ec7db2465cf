#include "ui/linkwindows.h"

#include "ui/tformerror.h"
#include "ui/tfrmporterror.h"

#include <utility>

void showLinkReportsIn(LinkWorker &worker, Tformerror &communication, TfrmPortError &portError)
{
    QObject::connect(&worker, &LinkWorker::statusChanged, &communication, &Tformerror::showMessage);
    QObject::connect(&worker, &LinkWorker::progressChanged, &communication, &Tformerror::setProgress);
    QObject::connect(&worker, &LinkWorker::helpPanelRequested, &communication, &Tformerror::showHelpPanel);
    QObject::connect(&worker, &LinkWorker::operationFinished, &communication, [&worker, &communication] {
        if (!worker.hasPendingJobs())
            communication.finishOperation();
    });
    QObject::connect(&worker, &LinkWorker::portUnavailable, &portError,
                     [&communication, &portError](const QString &, bool accessDenied) {
                         portError.setAccessDenied(accessDenied);
                         communication.hide();
                         portError.show();
                         portError.raise();
                     });
}

void sendWithProgress(LinkWorker &worker, Tformerror &communication, MessageId message, LinkWorker::Job job,
                      LinkWorker::Completion done)
{
    communication.beginOperation(communication.messageText(message));
    worker.submit(std::move(job), &communication, std::move(done));
}
