#pragma once

#include "app/settings/inifile.h"
#include "app/settings/programkind.h"

#include <QByteArray>

#include <optional>

// The brightness choice of one program kind, as stored in section `bright`:
// automatic 1 = automatic, 2 = manual; level 1 low, 2 normal, 3 strong (used
// only when manual).
struct BrightnessChoice {
    int automatic = 1;
    int level = 1;

    static BrightnessChoice automaticChoice() { return {1, 1}; }
    static BrightnessChoice manual(int level) { return {2, level}; }
    bool operator==(const BrightnessChoice &other) const = default;
};

// 0 for automatic, 1..3 for the manual levels: the button shown as chosen and
// the digit sent. Nothing for a stored pair that names no button (an automatic
// value other than 1 or 2, or a manual level outside 1..3).
std::optional<int> brightnessIndex(const BrightnessChoice &choice);
// The choice of button 0..3.
BrightnessChoice brightnessChoiceForIndex(int index);

// The brightness field of a send, one byte per character on the wire. After a
// button press it holds the command code and the digit; after OK the normal
// program's field also ends in 0xFF 0x27.
QByteArray brightnessPressField(ProgramKind kind, int index);
QByteArray brightnessOkField(ProgramKind kind, int index);

// Keys missing or not numbers read as automatic, level 1.
BrightnessChoice loadBrightnessChoice(const IniValues &settings, ProgramKind kind);
// Automatic writes only the automatic key and keeps the stored level, so that
// going back to manual later finds it; manual writes both.
void saveBrightnessChoice(IniFile::Edit &edit, ProgramKind kind, const BrightnessChoice &choice);

// The send history stores both values back as it recorded them, whatever
// they hold.
void saveBrightnessValues(IniFile::Edit &edit, ProgramKind kind, const QString &automatic,
                          const QString &level);

// The brightness byte a program file carries: automatic x 16 + level, from the
// stored keys of the kind (a missing key counts as 1), cut to a byte.
int brightnessByte(const IniValues &settings, ProgramKind kind);
// Opening a program file stores its byte back: automatic = byte / 16 and
// level = byte mod 16, both keys written whatever they hold.
void saveBrightnessByte(IniFile::Edit &edit, ProgramKind kind, int byte);
// Whether both keys are written already as saveBrightnessByte would write
// them, so that storing the byte again would change nothing.
bool holdsBrightnessByte(const IniValues &settings, ProgramKind kind, int byte);
