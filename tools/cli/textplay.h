#pragma once

#include "program/programitem.h"
#include "render/onelinegeometry.h"
#include "tools/cli/clicontext.h"

#include <QStringList>

class PreviewPlayer;

// Whether the crosses of these serial numbers are all of the large family;
// they decide the width limit of one-line texts.
ChosenCrosses chosenCrossesOf(const QStringList &serials);

// Renders the text item `item` for the crosses of `serials` into pictures
// of a temporary folder, as the editor does at every change of the text, and
// starts the player with the preview starts of the render. A text the width
// limit refuses plays nothing; that is said on the error output.
void playRenderedText(CliContext &context, const QStringList &serials, const ProgramItem &item,
                      PreviewPlayer &player);
