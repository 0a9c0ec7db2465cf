#include "app/settings/homefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

HomeFolder::HomeFolder(QString root)
    : m_root(QDir::cleanPath(QFileInfo(root).absoluteFilePath()))
{
}

HomeFolder HomeFolder::resolve(const std::optional<QString> &option,
                               const std::optional<QString> &environment, const QString &executableFolder)
{
    if (option && !option->isEmpty())
        return HomeFolder(*option);
    if (environment && !environment->isEmpty())
        return HomeFolder(*environment);
    return HomeFolder(executableFolder);
}

HomeFolder HomeFolder::forThisProcess(const std::optional<QString> &option)
{
    const QString environment = qEnvironmentVariable("VELTRANO_HOME");
    return resolve(option, environment.isEmpty() ? std::nullopt : std::optional<QString>(environment),
                   QCoreApplication::applicationDirPath());
}

QString HomeFolder::file(const QString &relative) const
{
    QString normalised = relative;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (normalised.startsWith(QLatin1Char('/')))
        normalised.remove(0, 1);
    return QDir::cleanPath(m_root + QLatin1Char('/') + normalised);
}

bool HomeFolder::ensureExists() const
{
    return QDir().mkpath(m_root);
}
