/*
 * Renders one text item into a temporary folder and hands the render's preview starts to a player.
 * The width limit is chosen from whether every given serial belongs to the large cross class.
 */
#include "tools/cli/textplay.h"

#include "link/crossmodel.h"
#include "render/previewplayer.h"
#include "render/textrender.h"

#include <QTemporaryDir>

ChosenCrosses chosenCrossesOf(const QStringList &serials)
{
    // An empty list gives AllLarge; one serial of any other class is enough for SomeNotLarge.
    for (const QString &serial : serials) {
        if (CrossClassOf(serial) != CrossClass::Large)
            return ChosenCrosses::SomeNotLarge;
    }
    return ChosenCrosses::AllLarge;
}

void playRenderedText(CliContext &context, const QStringList &serials, const ProgramItem &item,
                      PreviewPlayer &player)
{
    // The pictures only feed the preview; they go with the folder.
    QTemporaryDir pictures;
    // The caller's item is copied, so only the copy's dirstr points into the temporary folder.
    ProgramItem rendered = item;
    rendered.dirstr = pictures.filePath(QStringLiteral("play.bmp"));
    const TextRenderOutcome outcome =
        RenderTextItem(rendered, TextRenderContext{context.home, chosenCrossesOf(serials)});
    // A refused text prints its width against the limit and plays nothing.
    if (outcome.refusal) {
        context.err << "veltrano-cli play: the text is too wide for " << outcome.refusal->modelCode << " ("
                    << outcome.refusal->textWidth << " of " << outcome.refusal->limit << " pixels)\n";
        return;
    }
    // The folder is removed when pictures goes out of scope, after the player has been given the
    // starts.
    for (const TextPreviewStart &start : outcome.previewStarts)
        player.playTextPreview(start);
}
