#include "ui/linkwindows.h"

#include "link/linkworker.h"
#include "ui/tformerror.h"
#include "ui/tfrmporterror.h"

void showLinkReportsIn(LinkWorker &worker, Tformerror &communication, TfrmPortError &portError)
{
    QObject::connect(&worker, &LinkWorker::statusChanged, &communication, &Tformerror::showMessage);
    QObject::connect(&worker, &LinkWorker::progressChanged, &communication, &Tformerror::setProgress);
    QObject::connect(&worker, &LinkWorker::helpPanelRequested, &communication, &Tformerror::showHelpPanel);
    QObject::connect(&worker, &LinkWorker::operationFinished, &communication, &Tformerror::finishOperation);
    QObject::connect(&worker, &LinkWorker::portUnavailable, &portError,
                     [&communication, &portError](const QString &, bool accessDenied) {
                         portError.setAccessDenied(accessDenied);
                         communication.hide();
                         portError.show();
                         portError.raise();
                     });
}
