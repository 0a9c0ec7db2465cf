// The entry points of the veltrano-cli-windows module (see textmodule.h).

#include "tools/cli/commands.h"
#include "tools/cli/textmodule.h"

#include <QApplication>

namespace {

QtMessageHandler previousHandler = nullptr;

// Without a session Qt says at every start that XDG_RUNTIME_DIR is not set;
// the command never uses that folder, so the notice would only be noise.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: ")))
        return;
    previousHandler(type, context, message);
}

} // namespace

extern "C" Q_DECL_EXPORT QCoreApplication *veltranoCliWindowsApplication(int &argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(quietHandler);
    return new QApplication(argc, argv);
}

extern "C" Q_DECL_EXPORT int veltranoCliWindowsTranslations(CliContext &context, const QStringList &arguments)
{
    return runTranslationsCommand(context, arguments);
}
