/*
 * Turns an item's entry-effect code into a FaceEffect: a family plus the column counts and
 * thresholds that the face timer compares StepIndex against, so the player never branches on the
 * code again. Small builders fill this shared shape for the sixteen-row, slide, centre, band and
 * wipe effects. placeWithMargin sets the offset and the dark columns for the band, blinds and wipe
 * effects. faceIntervalMs gives the timer period for the same codes, and engineFor picks the
 * transition engine by face kind.
 */
#include "render/faceeffects.h"

namespace {

constexpr int BandRows = 16;
constexpr int BandWidth = 48;
constexpr int BandColumns = 8;
constexpr int TimeBandTicks = 80;        // five bands of 16 steps
constexpr int TemperatureBandTicks = 64; // four bands
constexpr int BlindsWidth = 8;
constexpr int TimeMargin = 4;        // blank columns left of the bands, blinds and wipe
constexpr int TemperatureMargin = 8; // the temperature content is 32 columns: centred at 8
constexpr int TimeDiagonalViewport = 11;
constexpr int TemperatureDiagonalViewport = 7;

// Codes 5, 6, 9..12: a 16-step entry, the hold, a 16-step exit.
FaceEffect sixteenRowEffect(int style)
{
    FaceEffect effect;
    effect.family = EffectFamily::Transition;
    effect.style = style;
    effect.width = BandRows;
    effect.exhaustedFrom = BandRows;
    effect.holdAt = BandRows;
    // The entry ends at StepIndex 16 and holds there; the item ends once StepIndex passes 32.
    effect.endAfter = 2 * BandRows;
    return effect;
}

// Codes 3 and 4: the face slides in two columns a tick and out again.
FaceEffect slideEffect(int style, FaceKind kind, int faceWidth)
{
    FaceEffect effect;
    effect.family = EffectFamily::Transition;
    effect.style = style;
    effect.width = faceWidth;
    effect.step = 2;
    // Code 4 (style 1) counts the source as exhausted one column later than code 3.
    effect.exhaustedFrom = style == 0 ? faceWidth : faceWidth + 1;
    effect.holdAt = kind == FaceKind::Temperature ? 38 : (style == 0 ? 42 : 44);
    // The item's length grows with the face: a 40-column face ends after StepIndex 88.
    effect.endAfter = faceWidth + BandWidth;
    return effect;
}

// Codes 7 and 8: the halves close toward or open from the centre.
FaceEffect centreEffect(int style, int exhaustedFrom)
{
    FaceEffect effect;
    effect.family = EffectFamily::Transition;
    effect.style = style;
    effect.width = BandRows;
    effect.exhaustedFrom = exhaustedFrom;
    effect.holdAt = exhaustedFrom;
    // The end is 47 for both codes; only the hold point differs: 24 for code 7, and 16
    // (temperature) or 20 (time) for code 8.
    effect.endAfter = BandWidth - 1;
    return effect;
}

void placeWithMargin(FaceEffect &effect, FaceKind kind)
{
    const bool temperature = kind == FaceKind::Temperature;
    effect.offset = temperature ? TemperatureMargin : TimeMargin;
    // A temperature face blanks the whole 48-column band; a time face blanks only its 4-column
    // margin.
    effect.blankColumns = temperature ? BandWidth : TimeMargin;
}

FaceEffect bandsEffect(int code, FaceKind kind)
{
    FaceEffect effect;
    effect.family = EffectFamily::Bands;
    effect.style = code == 13 ? 11 : 12;
    effect.width = BandRows;
    const bool temperature = kind == FaceKind::Temperature;
    effect.bandTicks = temperature ? TemperatureBandTicks : TimeBandTicks;
    // Time: (80 / 16 - 1) * 8 = 32; temperature: (64 / 16 - 1) * 8 = 24. Code 13 starts at band 0
    // and moves right by 8; code 14 starts at the last band and moves left.
    const int lastBand = (effect.bandTicks / BandRows - 1) * BandColumns;
    effect.bandStart = code == 13 ? 0 : lastBand;
    effect.bandMove = code == 13 ? BandColumns : -BandColumns;
    placeWithMargin(effect, kind);
    return effect;
}

FaceEffect wipeEffect(FaceKind kind)
{
    // A temperature wipe covers 32 columns and ends after 64 steps; a time wipe covers 48 and ends
    // after 96.
    const int width = kind == FaceKind::Temperature ? 32 : BandWidth;
    FaceEffect effect;
    effect.family = EffectFamily::Transition;
    effect.style = 14;
    effect.width = width;
    effect.exhaustedFrom = width;
    effect.holdAt = width;
    effect.endAfter = 2 * width;
    // The wipe keeps the time face's offset on a temperature face too; only
    // the margin painted dark first is the temperature face's own.
    placeWithMargin(effect, kind);
    effect.offset = TimeMargin;
    return effect;
}

FaceEffect familyOnly(EffectFamily family, int width)
{
    FaceEffect effect;
    effect.family = family;
    effect.width = width;
    return effect;
}

} // namespace

FaceEffect faceEffectFor(int code, FaceKind kind, int faceWidth)
{
    const bool temperature = kind == FaceKind::Temperature;
    switch (code) {
    case 1:
        return familyOnly(EffectFamily::Static, faceWidth);
    case 2:
        return familyOnly(EffectFamily::Blink, faceWidth);
    case 3:
        return slideEffect(0, kind, faceWidth);
    case 4:
        return slideEffect(1, kind, faceWidth);
    case 5:
    case 6:
    case 9:
    case 10:
        // Maps codes 5, 6, 9 and 10 to styles 2, 3, 6 and 7; codes 11 and 12 below get styles 8
        // and 9.
        return sixteenRowEffect(code - 3);
    case 7:
        return centreEffect(4, 24);
    case 8:
        return centreEffect(5, temperature ? 16 : 20);
    case 11:
    case 12: {
        FaceEffect effect = sixteenRowEffect(code - 3);
        effect.viewport = temperature ? TemperatureDiagonalViewport : TimeDiagonalViewport;
        return effect;
    }
    case 13:
    case 14:
        return bandsEffect(code, kind);
    case 15: {
        FaceEffect effect = familyOnly(EffectFamily::Blinds, BlindsWidth);
        effect.style = 13;
        placeWithMargin(effect, kind);
        return effect;
    }
    case 16:
        // Unlike blinds, the fade gets no margin or offset.
        return familyOnly(EffectFamily::Fade, BlindsWidth);
    case 18:
        return wipeEffect(kind);
    default:
        // Codes 0, 17 and any out-of-range code get no effect.
        return familyOnly(EffectFamily::None, faceWidth);
    }
}

int faceIntervalMs(int code, int speedCode)
{
    // With speed code 3: codes 5 to 12 tick every 30 ms, codes 13, 14 and 18 every 15 ms, and all
    // others every 57 ms.
    if (code >= 5 && code <= 12)
        return speedCode * 10;
    if (code == 13 || code == 14 || code == 18)
        return speedCode * 5;
    return speedCode * 19;
}

const TransitionEngine &engineFor(FaceKind kind)
{
    return kind == FaceKind::Temperature ? TemperatureEngine : TextAndTimeEngine;
}
