/*
 * Installs an animation's names, its previews and the program caption into the home folder. Each
 * function returns the paths it could not write, and an empty list when all went well.
 * writeAnimationNames writes the animation's name for each of four languages into that language's
 * ini file. writeUpgradeCaption writes the caption into the settings file. copyAnimationPreviews
 * copies up to two preview files from the package, each replacing the old file in one step.
 */
#include "link/animationinstall.h"

#include "app/settings/inifile.h"
#include "app/settings/vividivu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

struct LanguageName {
    const char *language;
    // A pointer to member, so that one loop can read each language's field from the same options.
    QString TAnmiConfigIniOptions::*name;
};

constexpr LanguageName kLanguageNames[] = {
    {"ENGLISH", &TAnmiConfigIniOptions::english},
    {"FRANCAIS", &TAnmiConfigIniOptions::francais},
    {"ITALIANO", &TAnmiConfigIniOptions::italiano},
    {"NEDERLANDS", &TAnmiConfigIniOptions::nederlands},
};

// The whole file is replaced at once, so a preview is never seen half written.
bool copyReplacing(const QString &from, const QString &to)
{
    QFile source(from);
    // Because of the short-circuit, the target folder is created only after the source has opened.
    if (!source.open(QIODevice::ReadOnly) || !QDir().mkpath(QFileInfo(to).absolutePath()))
        return false;
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(64 * 1024);
        // An empty chunk before the end counts as a read error. cancelWriting drops the partial
        // write and leaves the old target as it was.
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            return false;
        }
    }
    return target.commit();
}

} // namespace

QStringList writeAnimationNames(const HomeFolder &home, int number, const TAnmiConfigIniOptions &options)
{
    QStringList failed;
    // The key counts from 0 while number counts from 1, so animation 5 writes ComboBox2Items.4.
    const QString key = QStringLiteral("filetypeForm.ComboBox2Items.%1").arg(number - 1);
    // The result of creating the folder is not checked; a failure shows up as failed writes below.
    QDir().mkpath(home.file(QStringLiteral("language")));
    for (const LanguageName &entry : kLanguageNames) {
        const QString file = home.file(QStringLiteral("language/%1.ini").arg(QLatin1String(entry.language)));
        if (!IniFile(file).writeString(QStringLiteral("Translations"), key, options.*entry.name))
            failed.append(file);
    }
    return failed;
}

QStringList writeUpgradeCaption(const HomeFolder &home, const QString &packageVersionText)
{
    const IniFile settings(home.settingsFile());
    // The caption is a fixed prefix followed by the package version text.
    if (settings.writeString(vividivu::system::section(), vividivu::system::caption(),
                             QStringLiteral("BREVANTIS ") + packageVersionText))
        return {};
    return {settings.path()};
}

QStringList copyAnimationPreviews(const HomeFolder &home, const UpgradePackage &package,
                                  const QString &folder, int number)
{
    const QString name = QStringLiteral("%1.swf").arg(number);
    const struct {
        QString from;
        QString to;
    } copies[] = {
        {package.path(folder + QStringLiteral("/flash/") + name), home.file(QStringLiteral("video/") + name)},
        {package.path(folder + QStringLiteral("/flash/Static/") + name),
         home.file(QStringLiteral("video/Ani_Static/") + name)},
    };
    QStringList failed;
    for (const auto &copy : copies) {
        // A preview the package lacks is skipped without a report; only failed copies are listed.
        if (QFileInfo(copy.from).isFile() && !copyReplacing(copy.from, copy.to))
            failed.append(copy.to);
    }
    return failed;
}
