#pragma once

#include "program/itemkinds.h"
#include "program/programitem.h"

#include <QDate>
#include <QString>

// What the editor panel offers for an item of each kind, and the option bits
// the panel's yes/no choices stand for. Plain rules, no widgets.

// The option controls shown for a kind.
struct KindOptions {
    bool staticChoice = false;
    bool crossOption = false;
    bool inverser = false;
    bool effectList = false;
    bool speed = true;
    bool pause = false;
    bool faceSizes = false;     // the three size buttons and the display field
    bool textField = false;     // the text field, the size list, bold, italic, underline
    bool twoLineFields = false; // the two line fields
    bool animationList = false;

    bool operator==(const KindOptions &) const = default;
};
KindOptions optionsOfKind(TLedProgram kind);

// How many of the `available` effect names the effect list offers for a kind:
// all of them for the time and the temperature, the first four for a text,
// the first two for a two-line text, none for the others.
int effectEntriesOfKind(TLedProgram kind, int available);

// The Cross option: the low nibble of showlab; the size class in the high
// nibble stays.
bool hasCrossOption(const ProgramItem &item);
void setCrossOption(ProgramItem &item, bool on);

// The Inverser option: bit 4 of fontbold; the bold flag in the low bits stays.
bool isInverse(const ProgramItem &item);
void setInverse(ProgramItem &item, bool on);

// A text item's bold flag: the low four bits of fontbold.
bool isBold(const ProgramItem &item);
void setBold(ProgramItem &item, bool on);

// Which sliders the item's options leave usable. The entry effect 1 stands
// still, so it has no speed; a still animation has no speed either; a date
// standing still holds for its pause, a moving date slides at its speed.
struct SliderStates {
    bool speed = true;
    bool pause = true;

    bool operator==(const SliderStates &) const = default;
};
SliderStates sliderStatesOf(const ProgramItem &item);

// The sample text a time, date or temperature item shows in the display
// field when it is created; empty for the other kinds.
QString displayTextOfKind(TLedProgram kind, const QDate &today);
