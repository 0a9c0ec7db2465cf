// The entry points of the veltrano-cli-text module (see textmodule.h).

#include "tools/cli/commands.h"
#include "tools/cli/textmodule.h"
#include "tools/cli/textplay.h"

#include <QGuiApplication>

namespace {

QtMessageHandler previousHandler = nullptr;

// Without a session (a service, a build machine) Qt says at every start that
// XDG_RUNTIME_DIR is not set; the command never uses that folder, so the
// notice would only be noise on the error output.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: ")))
        return;
    previousHandler(type, context, message);
}

} // namespace

extern "C" Q_DECL_EXPORT QCoreApplication *veltranoCliTextApplication(int &argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(quietHandler);
    return new QGuiApplication(argc, argv);
}

extern "C" Q_DECL_EXPORT int veltranoCliTextRender(CliContext &context, const QStringList &arguments)
{
    return runRenderTextCommand(context, arguments);
}

extern "C" Q_DECL_EXPORT int veltranoCliTextProgram(CliContext &context, const QStringList &arguments)
{
    return runProgramCommand(context, arguments);
}

extern "C" Q_DECL_EXPORT void veltranoCliTextPlay(CliContext &context, const QStringList &serials,
                                                  const ProgramItem &item, PreviewPlayer &player)
{
    playRenderedText(context, serials, item, player);
}
