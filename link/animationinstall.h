#pragma once

#include "app/settings/homefolder.h"
#include "app/settings/packageoptions.h"
#include "link/upgradepackage.h"

#include <QString>
#include <QStringList>

// What an animation of an upgrade package leaves in the home folder besides
// the cross: its names in the language files, the product caption, and its
// preview pictures. Each returns the files it could not write (the upgrade
// goes on and tells).

// language/ENGLISH.ini, FRANCAIS, ITALIANO and NEDERLANDS, section
// `Translations`: "filetypeForm.ComboBox2Items.<n - 1>" = the animation's name
// in that language. Missing files are created.
QStringList writeAnimationNames(const HomeFolder &home, int number, const TAnmiConfigIniOptions &options);

// `system`/`Caption` of vividivu.ini: "BREVANTIS " and the package's version.
QStringList writeUpgradeCaption(const HomeFolder &home, const QString &packageVersionText);

// <folder>/flash/<n>.swf to video/<n>.swf and <folder>/flash/Static/<n>.swf to
// video/Ani_Static/<n>.swf, replacing what is there. A preview the package
// lacks is not copied.
QStringList copyAnimationPreviews(const HomeFolder &home, const UpgradePackage &package,
                                  const QString &folder, int number);
