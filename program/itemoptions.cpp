/*
 * Decides per kind which controls the item panel shows and how many effect names it lists, and
 * reads and writes the option bits packed into showlab and fontbold. The getters and setters work
 * in pairs on shared bytes. The Cross option owns showlab's low nibble beside the size class that
 * applyFaceSize writes. Bold owns fontbold's low nibble beside the Inverser bit. sliderStatesOf
 * derives which sliders are usable from the Static flag and the stored effect code.
 */
#include "program/itemoptions.h"

#include "program/itemdefaults.h"

#include <algorithm>

namespace {

constexpr int TextEffects = 4;
constexpr int TwoLineEffects = 2;
constexpr std::int32_t BoldBits = 0x0F;
constexpr std::uint8_t CrossOptionBits = 0x0F;
constexpr int StandStillEffect = 1;

} // namespace

KindOptions optionsOfKind(TLedProgram kind)
{
    // Starts from the defaults, where only speed is on; no case turns speed off, and each kind
    // switches on its own controls.
    KindOptions options;
    switch (kind) {
    case TLedProgram::mbAnimination:
        options.staticChoice = true;
        options.pause = true;
        options.animationList = true;
        break;
    case TLedProgram::mbtime:
    case TLedProgram::mbtemp:
        options.crossOption = options.inverser = options.effectList = true;
        options.pause = options.faceSizes = true;
        break;
    case TLedProgram::mbdate:
        options.staticChoice = options.crossOption = options.inverser = true;
        options.pause = options.faceSizes = true;
        break;
    case TLedProgram::mbtext:
        options.crossOption = options.inverser = options.effectList = true;
        options.textField = true;
        break;
    case TLedProgram::mbtext2:
        options.crossOption = options.inverser = options.effectList = true;
        options.pause = options.twoLineFields = true;
        break;
    }
    return options;
}

int effectEntriesOfKind(TLedProgram kind, int available)
{
    switch (kind) {
    case TLedProgram::mbtime:
    case TLedProgram::mbtemp:
        // Time and temperature list every available name. With 10 names, a text gets 4 and a
        // two-line text gets 2.
        return available;
    case TLedProgram::mbtext:
        return std::min(available, TextEffects);
    case TLedProgram::mbtext2:
        return std::min(available, TwoLineEffects);
    case TLedProgram::mbAnimination:
    case TLedProgram::mbdate:
        break;
    }
    // Animations, dates and values outside the enum get an empty effect list.
    return 0;
}

bool hasCrossOption(const ProgramItem &item)
{
    return (item.showlab & CrossOptionBits) != 0;
}

void setCrossOption(ProgramItem &item, bool on)
{
    // Writes exactly 1 or 0 into the low nibble. A stored low nibble of 5 reads as on, but setting
    // it on stores 1.
    item.showlab = static_cast<std::uint8_t>((item.showlab & 0xF0) | (on ? 1 : 0));
}

bool isInverse(const ProgramItem &item)
{
    return (item.fontbold & InverseBit) != 0;
}

void setInverse(ProgramItem &item, bool on)
{
    // The mask keeps only the low nibble before adding, so the sum acts as an OR and every higher
    // bit other than Inverser ends up cleared.
    item.fontbold = (item.fontbold & BoldBits) + (on ? InverseBit : 0);
}

bool isBold(const ProgramItem &item)
{
    return (item.fontbold & BoldBits) != 0;
}

void setBold(ProgramItem &item, bool on)
{
    // Clears the low nibble and writes 1 or 0 there, leaving Inverser and any higher bits as they
    // were.
    item.fontbold = (item.fontbold & ~BoldBits) | (on ? 1 : 0);
}

SliderStates sliderStatesOf(const ProgramItem &item)
{
    const bool standsStill = item.Check_BB == 1;
    switch (kindOfCode(item.nameint)) {
    case TLedProgram::mbAnimination:
        return {!standsStill, true};
    case TLedProgram::mbdate:
        // A still date (Check_BB 1) offers pause but no speed, and a moving date offers speed but
        // no pause.
        return {!standsStill, standsStill};
    case TLedProgram::mbtime:
    case TLedProgram::mbtemp:
    case TLedProgram::mbtext:
    case TLedProgram::mbtext2:
        break;
    }
    // For time, temperature and the texts, speed is off only for effect 1, and pause is always on.
    return {item.inmodeint != StandStillEffect, true};
}

QString displayTextOfKind(TLedProgram kind, const QDate &today)
{
    switch (kind) {
    case TLedProgram::mbtime:
        return sampleTimeText();
    case TLedProgram::mbdate:
        return sampleDateText(today);
    case TLedProgram::mbtemp:
        return sampleTemperatureText();
    case TLedProgram::mbAnimination:
    case TLedProgram::mbtext:
    case TLedProgram::mbtext2:
        break;
    }
    return QString();
}
