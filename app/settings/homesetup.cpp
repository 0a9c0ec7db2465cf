#include "app/settings/homesetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

QStringList copyMissingFile(const QString &from, const QString &to)
{
    if (QFileInfo::exists(to))
        return {};
    QFile file(from);
    if (!file.copy(to))
        return {QStringLiteral("cannot copy %1 to %2: %3").arg(from, to, file.errorString())};
    // The installed files are read-only for the user; the copies are theirs.
    QFile copy(to);
    copy.setPermissions(copy.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return {};
}

} // namespace

QStringList copyMissingContent(const QString &source, const QString &target)
{
    if (!QDir().mkpath(target))
        return {QStringLiteral("cannot create the folder %1").arg(target)};
    const QDir sourceDir(source);
    QStringList problems;
    QDirIterator entries(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString destination = target + QLatin1Char('/') + sourceDir.relativeFilePath(entry.filePath());
        if (entry.isDir()) {
            if (!QDir().mkpath(destination))
                problems << QStringLiteral("cannot create the folder %1").arg(destination);
        } else {
            problems << copyMissingFile(entry.filePath(), destination);
        }
    }
    return problems;
}

HomeSetup setUpHomeForThisProcess(const std::optional<QString> &option)
{
    const HomeChoice choice = HomeFolder::choiceForThisProcess(option);
    HomeSetup setup{HomeFolder(choice.root), choice.source, {}};
    if (choice.source != HomeSource::UserData)
        return setup;
    const QString content = HomeFolder::installedContentFor(QCoreApplication::applicationDirPath());
    if (content.isEmpty()) {
        if (!setup.home.ensureExists())
            setup.problems << QStringLiteral("cannot create the folder %1").arg(choice.root);
        return setup;
    }
    setup.problems = copyMissingContent(content, choice.root);
    return setup;
}
