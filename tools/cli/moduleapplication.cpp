#include "tools/cli/moduleapplication.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler previousHandler = nullptr;

// Without a session (a service, a build machine) Qt says at every start that
// XDG_RUNTIME_DIR is not set; the commands never use that folder, so the
// notice would only be noise on the error output.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: ")))
        return;
    previousHandler(type, context, message);
}

} // namespace

void prepareModuleApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(quietHandler);
}
