/*
 * Maps text entry-effect codes to preview motions and paints a text still straight from a preview
 * start.
 */
#include "render/textpreview.h"

#include "render/painters.h"

std::optional<TextPreviewMotion> oneLinePreviewMotion(int effectCode)
{
    switch (effectCode) {
    case 1:
        return TextPreviewMotion::Static;
    case 2:
        return TextPreviewMotion::Blink;
    case 3:
        return TextPreviewMotion::SlideLeft;
    case 4:
        return TextPreviewMotion::SlideRight;
    default:
        // Codes other than 1 to 4 give no motion.
        return std::nullopt;
    }
}

TextPreviewMotion twoLinePreviewMotion(int effectCode)
{
    // Only code 2 blinks.
    return effectCode == 2 ? TextPreviewMotion::Blink : TextPreviewMotion::Static;
}

void showTextStill(PreviewState &state, const TextPreviewStart &start)
{
    state.sourceBitmap = start.source;
    state.sourceWidth = start.sourceWidth;
    paintSource(state);
}
