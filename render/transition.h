#pragma once

#include "render/previewstate.h"

// The fifteen ways an item enters and leaves the band. Each value is the
// transition number the preview keeps in `LedStruct::style`.
enum class TransitionStyle : int {
    SlideLeft = 0,
    SlideRight = 1,
    DropFromTop = 2,
    RiseFromBottom = 3,
    CloseToCentre = 4,
    OpenFromCentre = 5,
    DiagonalFromTopRight = 6,
    DiagonalFromBottomRight = 7,
    DiagonalFromTopLeft = 8,
    DiagonalFromBottomLeft = 9,
    DiagonalFromBottomLeftUncleared = 10,
    ColumnBandDrops = 11,
    ColumnBandRises = 12,
    Blinds = 13,
    Wipe = 14,
};

// Which part of a transition a step belongs to: the entry brings the source
// in; once the source is exhausted, the exit takes it out.
enum class TransitionPart { Entry, Exit };

// Entry until `step` reaches `exhaustedFrom`, exit from there on.
constexpr TransitionPart partAtStep(int step, int exhaustedFrom)
{
    return step >= exhaustedFrom ? TransitionPart::Exit : TransitionPart::Entry;
}

// Advances a transition by exactly one step: shifts the band buffer and copies
// the next slice of the source bitmap into it. It knows nothing of timers,
// hold times or painting; the player calls it once per tick, paints the band
// and decides when the source is exhausted.
//
// The two engines differ only in the width of the content they centre: the
// text-and-time engine 40 columns, the temperature engine 32.
struct TransitionEngine {
    int contentWidth; // SW: the content width of styles 2 to 9
    int wipeWidth;    // LW: the width of styles 13 and 14

    constexpr int margin() const { return (48 - contentWidth) / 2; } // M

    // One step with index `i` of `style` on the band buffer of `state`, from
    // its source bitmap, SourceWidth and, for styles 11 and 12, the column
    // band ledStruct.x..y.
    // A style outside 0..14 leaves the buffer unchanged (the fade uses -1).
    void transitionStep(PreviewState &state, int i, TransitionPart part, int style) const;
};

inline constexpr TransitionEngine TextAndTimeEngine{40, 48};
inline constexpr TransitionEngine TemperatureEngine{32, 32};
