#pragma once

#include "program/textpicturefiles.h"
#include "render/previewstate.h"

#include <optional>

// What the preview plays after a text item was rendered: the hand-over from
// the text renderer to the player. The renderer only describes the start;
// the player runs it.

enum class TextPreviewMotion {
    Static,     // entry effect 1: the LD0 picture stands, centred, for the stay time
    Blink,      // entry effect 2: the LD0 picture blinks
    SlideLeft,  // entry effect 3: the whole picture slides in from the right
    SlideRight, // entry effect 4: the whole picture slides the other way
};

struct TextPreviewStart {
    TextPreviewMotion motion = TextPreviewMotion::Static;
    // Static and Blink: the LD0 picture file as read by LoadBitmapToSource
    // (16 x 48). Slides: the whole LD0 picture, 16 rows by its width.
    TMyArray source;
    int sourceWidth = 0;
    // Slides: the text timer's style, 0 left or 1 right. Unused otherwise.
    int style = 0;
    int stayCode = 0;  // the item's stoptime
    int speedCode = 0; // the item's inspeed
    // Slides: the text timer's interval, speed code x 19 ms. Static and
    // Blink run on the face timer, whose interval the player sets itself.
    int textTimerIntervalMs = 0;
};

// The motion a one-line text's entry effect starts from its LD0 picture;
// nothing for the other effects, which the player runs when the item is played.
std::optional<TextPreviewMotion> oneLinePreviewMotion(int effectCode);
// A two-line text always shows its LD0 picture as a face: blinking for the
// entry effect 2, standing for any other.
TextPreviewMotion twoLinePreviewMotion(int effectCode);

// Until the player runs the starts, the drawn cross shows a text still: the
// start's source becomes the source bitmap and its first 48 columns are
// painted on the band.
void showTextStill(PreviewState &state, const TextPreviewStart &start);

// The text timer's interval of the slides.
constexpr int TextTimerMsPerSpeedStep = 19;
