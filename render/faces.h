#pragma once

#include "render/previewstate.h"
#include "render/transition.h"

#include <QDate>
#include <QString>
#include <QTime>

// The clock, date and temperature faces: built from the three bitmap fonts
// into the preview's source bitmap, never with a system font, then handed to
// the player, which runs the entry effect.

enum class FaceFont {
    Font8x8,   // font code 32, and any code that is not 48 or 64
    Font8x16,  // font code 48
    Font16x16, // font code 64: the italic digits
};

FaceFont faceFontForCode(int fontCode);
int glyphWidth(FaceFont font);

// `text` in the glyphs of `font`: 16 rows and glyph width x characters
// columns. Glyph rows sit at band rows 4..11 (8x8), 1..15 (8x16, its last row
// never shows) or 0..15 (16x16); characters without a glyph stay unlit.
TMyArray rasteriseFace(const QString &text, FaceFont font);

// The values of an item that a face reads.
struct FaceOptions {
    int entryEffect = 1; // 0..18; 1 static, 2 blink, 3.. transitions
    int fontCode = 32;   // 32, 48 or 64
    int stayCode = 5;
    int speedCode = 3;
    bool shortDate = false;
    bool invert = false;      // the item's invert option
    bool crossOption = false; // the main window's cross option
};

// How the player goes on once a face is built.
enum class FacePlayback {
    ScrollingText, // the text timer slides the face left (style 0)
    EntryEffect,   // the face timer runs the entry effect; a static one is painted already
    StaticFace,    // painted once; nothing runs
};

struct FaceHandOff {
    FacePlayback playback = FacePlayback::StaticFace;
    int entryEffect = 0;
    int stayCode = 0;
    int speedCode = 0;
    int intervalMs = 0; // of the text timer, for scrolling text
    TransitionEngine engine = TextAndTimeEngine;
};

// The timers of the preview player; every face stops them before it builds.
class PreviewTimers
{
public:
    virtual ~PreviewTimers() = default;
    virtual void stopPreviewTimers() = 0;
};

// The speed code's interval of the text timer for scrolling faces.
constexpr int scrollIntervalMs(int speedCode)
{
    return speedCode * 19;
}

// "HH:nn" of `now`. The large font always scrolls; otherwise the entry effect
// runs, and a static face (effect 1) is painted centred at once.
FaceHandOff showTimeFace(PreviewState &state, PreviewTimers &timers, const FaceOptions &options, QTime now);

// "DD/MM" (short date, static) or "DD/MM/YYYY" (scrolls). A short date never
// uses the large font: it would not fit.
FaceHandOff showDateFace(PreviewState &state, PreviewTimers &timers, const FaceOptions &options, QDate today);

// The fixed sample "25" and a degree-Celsius sign: the preview never reads a
// temperature. Runs on the temperature engine.
FaceHandOff showTemperatureFace(PreviewState &state, PreviewTimers &timers, const FaceOptions &options);
