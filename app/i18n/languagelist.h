#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The languages offered: every "*.ini" file of the language folder, named
// without its extension, sorted by name. "DADaroviv" and "dadaroviv" are not
// languages (exactly these spellings; another mix of cases is offered).
QStringList listLanguages(const QString &languageFolder);

// The language names with choices of their own. Other names (a translator's
// new language) are applied like any other but keep the current banner and
// the main window's yes/no captions.
namespace languagename {
inline QString francais()
{
    return QStringLiteral("FRANCAIS");
}
inline QString english()
{
    return QStringLiteral("ENGLISH");
}
inline QString italiano()
{
    return QStringLiteral("ITALIANO");
}
inline QString nederlands()
{
    return QStringLiteral("NEDERLANDS");
}
} // namespace languagename

// The entry the language window chooses when it opens: the language in use
// (names compared without regard to case), else FRANCAIS; -1 when the list
// has neither.
int preselectedLanguage(const QStringList &languages, const QString &current);

// The banner of a language: 0 FRANCAIS, 1 ENGLISH, 2 SPANISH, 3 ITALIANO,
// 4 GERMAN, 5 DUTCH and NEDERLANDS; nothing for another language.
std::optional<int> bannerIndexOf(const QString &language);
constexpr int BannerCount = 6;

// Whether the language's YES_NO words become the captions of the main
// window's yes/no choices (FRANCAIS, ENGLISH, ITALIANO and NEDERLANDS only).
bool setsYesNoCaptions(const QString &language);

// The point size of the main window's OK button: 7 for ITALIANO, whose word is
// longer, else 8.
int okButtonPointSize(const QString &language);
