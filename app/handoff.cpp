/*
 * Builds the command that starts the upgrader from the home folder, then starts it apart from the
 * editor.
 */
#include "app/handoff.h"

#include <QFileInfo>
#include <QProcess>

QString upgraderFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("UpGrade.exe");
#else
    return QStringLiteral("UpGrade");
#endif
}

std::optional<UpgraderLaunch> upgraderLaunchFor(const HandOffRequest &request, const HomeFolder &home)
{
    if (!request.restartThroughUpgrader)
        return std::nullopt;
    return UpgraderLaunch{home.file(upgraderFileName()), request.parameters};
}

bool launchDetached(const UpgraderLaunch &launch)
{
    QProcess process;
    process.setProgram(launch.program);
    // The upgrader runs in its own folder, whatever the editor's working directory is.
    process.setWorkingDirectory(QFileInfo(launch.program).absolutePath());
#ifdef Q_OS_WIN
    process.setNativeArguments(launch.parameters);
#else
    // An empty text gives no argument at all rather than one empty argument.
    if (!launch.parameters.isEmpty())
        process.setArguments({launch.parameters});
#endif
    return process.startDetached();
}
