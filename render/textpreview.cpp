#include "render/textpreview.h"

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
        return std::nullopt;
    }
}

TextPreviewMotion twoLinePreviewMotion(int effectCode)
{
    return effectCode == 2 ? TextPreviewMotion::Blink : TextPreviewMotion::Static;
}
