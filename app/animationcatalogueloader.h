#pragma once

#include "app/settings/homefolder.h"
#include "render/animationcatalogue.h"

// Reads the animation catalogue of the home folder: the lists of vividivu.ini
// and the names of the language file language/LANGUAGE.ini.

// The settings' language, "Chinese" when none was chosen.
QString settingsLanguage(const HomeFolder &home);

// The catalogue for the family of the chosen crosses (the CrossClass of the
// last one chosen, and whether an FP cross is among them).
CatalogueChoice catalogueChoiceFor(int crossClass, bool fpCross);

AnimationCatalogue loadAnimationCatalogue(const HomeFolder &home, CatalogueChoice choice,
                                          const QString &language);
