// veltrano-cli translations dump|check: the windows' texts as the language
// files see them. Every window of the editor is created, never shown, on the
// offscreen platform (the command runs in the veltrano-cli-windows module),
// by an editor that is never started: no link thread, no port, no write.

#include "app/editor.h"
#include "app/i18n/languagefile.h"
#include "app/i18n/languagelist.h"
#include "app/i18n/messagetable.h"
#include "app/i18n/translationengine.h"
#include "app/languageactions.h"
#include "app/settings/catalogueini.h"
#include "app/settings/inifile.h"
#include "app/ttpform.h"
#include "render/animationcatalogue.h"
#include "tools/cli/commands.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The editor's windows with their built-in texts.
class BuiltInTexts
{
public:
    explicit BuiltInTexts(const HomeFolder &home)
        : m_editor(home)
        , m_window(m_editor, QString())
    {
    }
    QList<QWidget *> windows() const { return m_window.languageActions()->windows(); }

private:
    Editor m_editor;
    Ttpform m_window;
};

int runDump(CliContext &context, const CliArguments &arguments)
{
    const QStringList files = arguments.positional();
    if (files.size() > 1 || files.contains(QString()))
        return context.usage(QStringLiteral("give at most one FILE"));
    const QString path = files.isEmpty() ? context.home.file(QStringLiteral("example.ini")) : files.first();
    const BuiltInTexts editor(context.home);
    if (!writeTextDump(path, editor.windows(), MessageTable()))
        return context.fail(QStringLiteral("cannot write ") + QDir::toNativeSeparators(path));
    context.out << QDir::toNativeSeparators(path) << '\n';
    return CliOk;
}

// What the editor's lists show from the language file: the effect names the
// settings name, and the names of the animations of each catalogue the
// editor can show (the large crosses', the others' with and without an FP
// cross).
QList<ShownKey> shownKeys(const HomeFolder &home, const QString &language)
{
    const IniValues settings = IniFile(home.settingsFile()).snapshot();
    QList<ShownKey> keys;
    for (const QString &key : effectNameKeys(settings))
        keys.append({languagesection::effectNames(), key});
    const AnimationLists lists = readAnimationLists(settings);
    for (const CatalogueChoice choice :
         {CatalogueChoice{true, false}, CatalogueChoice{false, false}, CatalogueChoice{false, true}}) {
        const QList<int> numbers = mergedAnimationNumbers(lists, choice);
        for (int index = 0; index < numbers.size(); ++index)
            keys.append({languagesection::translations(), animationNameKey(language, index, numbers[index])});
    }
    return keys;
}

// One language: "NAME: complete" or the count of keys missing, then one line
// per key missing and per key that matches nothing.
bool reportLanguage(CliContext &context, const QString &language, const QList<TranslationKey> &keys)
{
    const QString path = languageFilePath(context.home, language);
    if (!QFileInfo(path).isFile()) {
        context.out << language << ": no language file " << QDir::toNativeSeparators(path) << '\n';
        return false;
    }
    const LanguageCheck check = checkLanguageFile(keys, LanguageFile::read(context.home, language),
                                                  shownKeys(context.home, language));
    if (check.complete() && check.unknown.isEmpty())
        context.out << language << ": complete\n";
    else
        context.out << language << ": " << check.missing.size() << " missing, " << check.unknown.size()
                    << " matching nothing\n";
    for (const QString &key : check.missing)
        context.out << "  missing " << key << '\n';
    for (const QString &key : check.unknown)
        context.out << "  matches nothing " << key << '\n';
    return check.complete();
}

int runCheck(CliContext &context, const CliArguments &arguments)
{
    QStringList languages = arguments.positional();
    if (languages.isEmpty())
        languages = listLanguages(languageFolder(context.home));
    if (languages.isEmpty())
        return context.fail(QStringLiteral("no language file in ") +
                            QDir::toNativeSeparators(languageFolder(context.home)));
    const BuiltInTexts editor(context.home);
    const QList<TranslationKey> keys = collectTranslationKeys(editor.windows());
    bool complete = true;
    for (const QString &language : languages)
        complete = reportLanguage(context, language, keys) && complete;
    return complete ? CliOk : CliFailed;
}

} // namespace

int runTranslationsCommand(CliContext &context, const CliArguments &arguments)
{
    return arguments.lastWord() == QLatin1String("dump") ? runDump(context, arguments) : runCheck(context, arguments);
}
