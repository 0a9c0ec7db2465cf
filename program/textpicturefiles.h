#pragma once

#include "app/settings/homefolder.h"

#include <QString>
#include <QStringList>

// A text item exists as one picture per cross model, beside the item's own
// picture file `dirstr`: "Texte.0_3.bmp" has "Texte.0_3_LD0.bmp",
// "Texte.0_3_HD1.bmp", ... The renderer writes them, the program tables store
// them and the transfer sends them, so the names are made in one place.

// The models a text is rendered for, in the order the renderer writes them
// and the program tables store them (Picture1 .. Picture10).
const QStringList &renderedModelCodes();

// The picture of `modelCode` for an item whose own picture is `dirstr`: the
// name without its last four characters (".bmp"), "_", the code and ".bmp".
QString modelPictureFile(const QString &dirstr, const QString &modelCode);

// A picture name as an item stores it: a full path stays as it is, any other
// name is taken from the home folder, never the current directory.
QString resolvePictureName(const HomeFolder &home, const QString &name);

// A pixel of a text picture is lit when its red component is 160 or more.
constexpr int LitRedThreshold = 160;
constexpr bool isLitRed(int red)
{
    return red / LitRedThreshold == 1;
}
