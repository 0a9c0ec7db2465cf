#pragma once

#include "render/transition.h"

// The entry effects of the face timers: how each effect code runs on a time,
// date or text face and on a temperature face. The player looks the code up
// once when an item starts; every threshold is then a plain column count.

// Which face timer runs an item, and with which transition engine.
enum class FaceKind {
    TextOrTime,  // text, time and date faces: tmrtimeDraw, the text-and-time engine
    Temperature, // tmrtemperatureDraw, the temperature engine
};

// How a code's ticks behave.
enum class EffectFamily {
    None,       // codes 0 and 17: the face stays as its renderer painted it
    Static,     // 1: painted once; only the stay time is watched
    Blink,      // 2: the face and the dark band alternate
    Transition, // 3..12 and 18: entry, hold, exit through one transition style
    Bands,      // 13 and 14: five (temperature: four) column bands one after another
    Blinds,     // 15
    Fade,       // 16
};

struct FaceEffect {
    EffectFamily family = EffectFamily::None;
    int style = -1;        // transition number; -1 none
    int width = 0;         // SourceWidth while the effect runs
    int step = 1;          // StepIndex advance per tick
    int exhaustedFrom = 0; // the source is exhausted once StepIndex reaches this
    int holdAt = 0;        // phase 0 turns into the hold when StepIndex reaches this
    int endAfter = 0;      // the item ends when StepIndex passes this
    int viewport = 0;      // first buffer column shown
    int offset = 0;        // band column of the first buffer column shown
    int blankColumns = 0;
    // Codes 13 and 14: the first column band, where it moves per band, and
    // the ticks that bring all bands in.
    int bandStart = 0;
    int bandMove = 0;
    int bandTicks = 0;
};

// The effect of `code` for a face `faceWidth` columns wide (the face's
// SourceWidth as built).
FaceEffect faceEffectFor(int code, FaceKind kind, int faceWidth);

// The face timer's interval for an effect code: speed code x 19 ms, x 10 ms for
// codes 5 to 12, x 5 ms for 13, 14 and 18.
int faceIntervalMs(int code, int speedCode);

const TransitionEngine &engineFor(FaceKind kind);
