#pragma once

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
