/*
 * Reads the settings file and the language file of the home folder as snapshots, and passes them
 * to AnimationCatalogue::build with a choice made from the cross class and the FP flag.
 */
#include "app/animationcatalogueloader.h"

#include "app/settings/inifile.h"
#include "app/settings/vividivu.h"
#include "link/crossmodel.h"

QString settingsLanguage(const HomeFolder &home)
{
    return vividivu::language::read(IniFile(home.settingsFile()).snapshot());
}

CatalogueChoice catalogueChoiceFor(int crossClass, bool fpCross)
{
    // Only CrossClass::Large sets the first member: Large with an FP cross gives {true, true}, and
    // any other class gives {false, fpCross}.
    return {crossClass == static_cast<int>(CrossClass::Large), fpCross};
}

AnimationCatalogue loadAnimationCatalogue(const HomeFolder &home, CatalogueChoice choice,
                                          const QString &language)
{
    const IniValues settings = IniFile(home.settingsFile()).snapshot();
    const IniValues names = IniFile(home.file(QStringLiteral("language/%1.ini").arg(language))).snapshot();
    return AnimationCatalogue::build(settings, names, language, choice);
}
