/*
 * Prepares the chosen home folder for use and describes any problems with it in text.
 * setUpHomeForThisProcess asks HomeFolder for the choice and acts only when that choice is the
 * user data folder. In that case it either creates the empty folder or, when installed content
 * exists, copies the missing content in through copyMissingContent via setUpUserHome.
 * setUpUserHome sets the language from the locale only when this very copy brought the settings
 * file. homeFolderProblem and homeProblemText then let each program check the result and report it
 * in one line.
 */
#include "app/settings/homesetup.h"

#include "app/settings/inifile.h"
#include "app/settings/vividivu.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>

namespace {

// An existing target is left untouched and counts as success; a failed copy yields one problem
// line that carries QFile's reason.
QStringList copyMissingFile(const QString &from, const QString &to)
{
    if (QFileInfo::exists(to))
        return {};
    QFile file(from);
    if (!file.copy(to))
        return {QStringLiteral("cannot copy %1 to %2: %3").arg(from, to, file.errorString())};
    // The installed files are read-only for the user; the copies are theirs.
    QFile copy(to);
    // Owner read and write bits are added on top of whatever permissions were copied from the
    // installation.
    copy.setPermissions(copy.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return {};
}

} // namespace

QStringList copyMissingContent(const QString &source, const QString &target)
{
    // When the target cannot be created, that single problem is returned and nothing is copied.
    if (!QDir().mkpath(target))
        return {QStringLiteral("cannot create the folder %1").arg(target)};
    const QDir sourceDir(source);
    QStringList problems;
    // Hidden is included so dot files are copied too; the walk descends into every subfolder.
    QDirIterator entries(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        // Each destination mirrors the relative path, so source/a/b.ini becomes target/a/b.ini.
        const QString destination = target + QLatin1Char('/') + sourceDir.relativeFilePath(entry.filePath());
        if (entry.isDir()) {
            if (!QDir().mkpath(destination))
                problems << QStringLiteral("cannot create the folder %1").arg(destination);
        } else {
            // Failures are collected and the walk goes on, so one unreadable file does not stop
            // the rest.
            problems << copyMissingFile(entry.filePath(), destination);
        }
    }
    return problems;
}

QString languageOfLocale(const QLocale &locale)
{
    // Matching is by language alone, so fr_CA and fr_FR both give FRANCAIS.
    static const QList<QPair<QLocale::Language, QString>> shipped = {
        {QLocale::French, QStringLiteral("FRANCAIS")},
        {QLocale::Dutch, QStringLiteral("NEDERLANDS")},
        {QLocale::Italian, QStringLiteral("ITALIANO")},
    };
    for (const auto &[language, name] : shipped) {
        if (locale.language() == language)
            return name;
    }
    return QStringLiteral("ENGLISH");
}

QStringList setUpUserHome(const QString &content, const QString &root, const QLocale &locale)
{
    const HomeFolder home(root);
    // Recorded before copying, so a settings file the user already had keeps its language.
    const bool hadSettings = QFileInfo::exists(home.settingsFile());
    QStringList problems = copyMissingContent(content, root);
    // Also returns early when the installed content holds no settings file at all.
    if (hadSettings || !QFileInfo::exists(home.settingsFile()))
        return problems;
    namespace lang = vividivu::language;
    // The language is written through IniFile into the freshly copied file; a failed write is
    // appended to any copy problems.
    if (const Result<void> written =
            IniFile(home.settingsFile()).writeString(lang::section(), lang::key(), languageOfLocale(locale));
        !written) {
        problems << QStringLiteral("cannot set the language in %1: %2")
                        .arg(home.settingsFile(), written.error().message);
    }
    return problems;
}

HomeSetup setUpHomeForThisProcess(const std::optional<QString> &option)
{
    const HomeChoice choice = HomeFolder::choiceForThisProcess(option);
    HomeSetup setup{HomeFolder(choice.root), choice.source, {}};
    // Homes from the option, the environment or the program folder are neither created nor filled
    // here.
    if (choice.source != HomeSource::UserData)
        return setup;
    const QString content = HomeFolder::installedContentFor(QCoreApplication::applicationDirPath());
    // With no installed content the home is only created, and left empty.
    if (content.isEmpty()) {
        if (!setup.home.ensureExists())
            setup.problems << QStringLiteral("cannot create the folder %1").arg(choice.root);
        return setup;
    }
    // The copy's problem lines replace the still-empty list.
    setup.problems = setUpUserHome(content, choice.root, QLocale::system());
    return setup;
}

// Checked in this order, so the first failing condition is the one reported: a plain file yields
// NotAFolder, not NotWritable.
std::optional<HomeProblem> homeFolderProblem(const QString &root)
{
    const QFileInfo folder(root);
    if (!folder.exists())
        return HomeProblem::Missing;
    if (!folder.isDir())
        return HomeProblem::NotAFolder;
    if (!folder.isWritable())
        return HomeProblem::NotWritable;
    return std::nullopt;
}

namespace {

QString sourceText(HomeSource source)
{
    switch (source) {
    case HomeSource::Option:
        return QStringLiteral("from --home");
    case HomeSource::Environment:
        return QStringLiteral("from VELTRANO_HOME");
    case HomeSource::ProgramFolder:
        return QStringLiteral("the folder of the program");
    case HomeSource::UserData:
        return QStringLiteral("the user's data folder");
    }
    // Reached only for a value outside the enumerators, and gives empty text.
    return {};
}

QString problemText(HomeSource source, HomeProblem problem)
{
    switch (problem) {
    // For the user data folder, Missing means setup tried and failed to create it, hence different
    // wording.
    case HomeProblem::Missing:
        // The user's data folder is made when it is missing: it could not be.
        return source == HomeSource::UserData ? QStringLiteral("cannot be created")
                                              : QStringLiteral("does not exist");
    case HomeProblem::NotAFolder:
        return QStringLiteral("is not a folder");
    case HomeProblem::NotWritable:
        return QStringLiteral("is not writable");
    }
    return {};
}

} // namespace

QString homeProblemText(const QString &root, HomeSource source, HomeProblem problem)
{
    // For example: "the home folder /srv/x (the folder of the program) is not writable".
    return QStringLiteral("the home folder %1 (%2) %3").arg(root, sourceText(source), problemText(source, problem));
}
