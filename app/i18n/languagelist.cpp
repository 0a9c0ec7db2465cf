/*
 * Lists the language files, picks the one to preselect and answers the main window's per-language
 * choices by exact name.
 */
#include "app/i18n/languagelist.h"

#include <algorithm>

#include <QDir>

QStringList listLanguages(const QString &languageFolder)
{
    const QString extension = QStringLiteral(".ini");
    QStringList languages;
    const QStringList files =
        QDir(languageFolder)
            .entryList({QLatin1Char('*') + extension}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files) {
        const QString name = file.chopped(extension.size());
        if (name == QLatin1String("DADaroviv") || name == QLatin1String("dadaroviv"))
            continue;
        languages.append(name);
    }
    return languages;
}

int preselectedLanguage(const QStringList &languages, const QString &current)
{
    // current is tried first, then FRANCAIS; an empty current is skipped. For ["ENGLISH",
    // "FRANCAIS"] and current "english" the result is 0, for current "GERMAN" it is 1.
    for (const QString &wanted : {current, languagename::francais()}) {
        if (wanted.isEmpty())
            continue;
        const auto match = std::find_if(languages.begin(), languages.end(), [&](const QString &language) {
            return language.compare(wanted, Qt::CaseInsensitive) == 0;
        });
        if (match != languages.end())
            return int(match - languages.begin());
    }
    return -1;
}

std::optional<int> bannerIndexOf(const QString &language)
{
    static const QList<QPair<QString, int>> banners = {
        {QStringLiteral("FRANCAIS"), 0},   {QStringLiteral("ENGLISH"), 1}, {QStringLiteral("SPANISH"), 2},
        {QStringLiteral("ITALIANO"), 3},   {QStringLiteral("GERMAN"), 4},  {QStringLiteral("DUTCH"), 5},
        {QStringLiteral("NEDERLANDS"), 5},
    };
    for (const auto &[name, index] : banners) {
        // Compared with case, so "Francais" has no banner; DUTCH and NEDERLANDS share index 5.
        if (name == language)
            return index;
    }
    return std::nullopt;
}

bool setsYesNoCaptions(const QString &language)
{
    // An exact, case-sensitive comparison with the four names.
    return language == languagename::francais() || language == languagename::english() ||
           language == languagename::italiano() || language == languagename::nederlands();
}

int okButtonPointSize(const QString &language)
{
    return language == languagename::italiano() ? 7 : 8;
}
