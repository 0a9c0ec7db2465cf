/*
 * Picks and resolves the application's home folder. chooseHome is a pure rule over facts gathered
 * elsewhere, and choiceForThisProcess gathers those facts for the running process: the option,
 * VELTRANO_HOME, the executable's folder and the user data folder. HomeFolder stores an absolute,
 * cleaned root, and file() maps relative names of either slash style beneath it. Nothing here
 * creates folders except ensureExists.
 */
#include "app/settings/homefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

#ifndef VELTRANO_INSTALLED_CONTENT_FROM_BIN
// The path from the executable's folder to the installed content, relative to that folder; a build
// may predefine it.
#define VELTRANO_INSTALLED_CONTENT_FROM_BIN "../share/veltrano"
#endif

namespace {

// An empty string counts as absent, so an empty --home or VELTRANO_HOME falls through to the next
// rule.
bool present(const std::optional<QString> &value)
{
    return value && !value->isEmpty();
}

} // namespace

HomeChoice chooseHome(const std::optional<QString> &option, const std::optional<QString> &environment,
                      const ProgramFolder &program, const QString &userDataFolder)
{
    if (present(option))
        return {HomeFolder(*option).root(), HomeSource::Option};
    if (present(environment))
        return {HomeFolder(*environment).root(), HomeSource::Environment};
    // Built before the checks because three of the outcomes below return this same choice.
    const HomeChoice programFolder{HomeFolder(program.path).root(), HomeSource::ProgramFolder};
    if (program.holdsSettings)
        return programFolder;
    // A folder counts as installed when share content sits beside it or it lies under a system
    // prefix. A root-writable /usr/bin is therefore still treated as installed.
    const bool installed = program.besideInstalledContent || isSystemProgramFolder(program.path);
    // A writable, non-installed program folder is used directly. It is also the fallback whenever
    // no user data folder could be determined.
    if ((program.writable && !installed) || userDataFolder.isEmpty())
        return programFolder;
    return {HomeFolder(userDataFolder).root(), HomeSource::UserData};
}

bool isSystemProgramFolder(const QString &path)
{
    const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(path));
    for (const QLatin1String system :
         {QLatin1String("/usr"), QLatin1String("/bin"), QLatin1String("/sbin")}) {
        // The added slash keeps "/usrlocal" from matching "/usr", while "/usr/local/bin" matches.
        if (folder == system || folder.startsWith(system + QLatin1Char('/')))
            return true;
    }
    return false;
}

// A relative root is made absolute against the current directory at construction time, so later
// changes of directory do not move it.
HomeFolder::HomeFolder(QString root)
    : m_root(QDir::cleanPath(QFileInfo(root).absoluteFilePath()))
{
}

HomeChoice HomeFolder::choiceForThisProcess(const std::optional<QString> &option)
{
    const QString environment = qEnvironmentVariable("VELTRANO_HOME");
    const QString executableFolder = QCoreApplication::applicationDirPath();
    const QFileInfo folder(executableFolder);
    // The fields are, in order: the path, whether vividivu.ini exists there, whether the folder is
    // a writable directory, and whether installed content sits beside it.
    const ProgramFolder program{
        executableFolder, QFileInfo::exists(QDir(executableFolder).filePath(QStringLiteral("vividivu.ini"))),
        folder.isDir() && folder.isWritable(), !installedContentFor(executableFolder).isEmpty()};
    return chooseHome(option, environment.isEmpty() ? std::nullopt : std::optional<QString>(environment),
                      program, userDataFolder());
}

HomeFolder HomeFolder::forThisProcess(const std::optional<QString> &option)
{
    return HomeFolder(choiceForThisProcess(option).root);
}

QString HomeFolder::installedContentFor(const QString &executableFolder)
{
    // For /opt/x/bin with the default path, cleaning collapses "bin/../share/veltrano" to
    // /opt/x/share/veltrano.
    const QString content =
        QDir::cleanPath(QDir(executableFolder).filePath(QStringLiteral(VELTRANO_INSTALLED_CONTENT_FROM_BIN)));
    // Content counts only when that path is an existing directory.
    return QFileInfo(content).isDir() ? content : QString();
}

QString HomeFolder::userDataFolder()
{
    // What QStandardPaths::AppLocalDataLocation gives an application named
    // "veltrano" without an organisation, whichever of the programs asks (the
    // editor, veltrano-cli): they must share one home.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Empty when Qt reports no data location; chooseHome then keeps the program folder.
    return data.isEmpty() ? QString() : data + QStringLiteral("/veltrano");
}

QString HomeFolder::file(const QString &relative) const
{
    QString normalised = relative;
    // Backslashes become slashes so Windows-style names from settings files resolve the same way
    // on every platform.
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Leading slashes are stripped so "/fonts/a" resolves to root/fonts/a rather than escaping to
    // the filesystem root.
    while (normalised.startsWith(QLatin1Char('/')))
        normalised.remove(0, 1);
    return QDir::cleanPath(m_root + QLatin1Char('/') + normalised);
}

bool HomeFolder::ensureExists() const
{
    // mkpath also creates missing parent folders and succeeds when the root already exists.
    return QDir().mkpath(m_root);
}
