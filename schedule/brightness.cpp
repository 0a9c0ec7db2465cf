/*
 * Stores, loads and encodes the brightness choice of each program kind as two integer keys in
 * section `bright`, with the special kind's keys prefixed by S. brightnessIndex and
 * brightnessChoiceForIndex map between the stored pair and buttons 0..3. The press and OK fields
 * turn a button into the bytes sent. brightnessByte, saveBrightnessByte and holdsBrightnessByte
 * pack the pair as automatic x 16 + level and unpack it.
 */
#include "schedule/brightness.h"

namespace {

const QString kBright = QStringLiteral("bright");

struct Keys {
    QString automatic;
    QString level;
};

Keys keysFor(ProgramKind kind)
{
    switch (kind) {
    case ProgramKind::Normal:
        return {QStringLiteral("brightauto"), QStringLiteral("bright")};
    case ProgramKind::Special:
        return {QStringLiteral("Sbrightauto"), QStringLiteral("Sbright")};
    }
    return {};
}

char commandCode(ProgramKind kind)
{
    switch (kind) {
    case ProgramKind::Normal:
        // Each kind has its own command byte, which opens both send fields.
        return char(0xDC);
    case ProgramKind::Special:
        return char(0xDE);
    }
    return 0;
}

char digit(int index)
{
    // Buttons 0..3 give the characters '0'..'3'.
    return char('0' + index);
}

} // namespace

std::optional<int> brightnessIndex(const BrightnessChoice &choice)
{
    const bool automatic = choice.automatic == 1;
    const bool manual = choice.automatic == 2 && choice.level >= 1 && choice.level <= 3;
    if (!automatic && !manual)
        return std::nullopt;
    // Automatic 1 zeroes the product and gives 0 whatever the level. Automatic 2 gives (level - 1)
    // + 1 = level, e.g. {2, 3} gives 3.
    return (choice.automatic - 1) * (choice.level - 1) + choice.automatic - 1;
}

BrightnessChoice brightnessChoiceForIndex(int index)
{
    return index == 0 ? BrightnessChoice::automaticChoice() : BrightnessChoice::manual(index);
}

QByteArray brightnessPressField(ProgramKind kind, int index)
{
    QByteArray field;
    field.append(commandCode(kind));
    field.append(digit(index));
    return field;
}

QByteArray brightnessOkField(ProgramKind kind, int index)
{
    QByteArray field = brightnessPressField(kind, index);
    switch (kind) {
    case ProgramKind::Normal:
        field.append(char(0xFF));
        field.append(char(0x27));
        break;
    case ProgramKind::Special:
        break;
    }
    return field;
}

BrightnessChoice loadBrightnessChoice(const IniValues &settings, ProgramKind kind)
{
    const Keys keys = keysFor(kind);
    return {settings.readInteger(kBright, keys.automatic, 1), settings.readInteger(kBright, keys.level, 1)};
}

void saveBrightnessChoice(IniFile::Edit &edit, ProgramKind kind, const BrightnessChoice &choice)
{
    const Keys keys = keysFor(kind);
    if (choice.automatic == 1) {
        edit.setInteger(kBright, keys.automatic, 1);
        return;
    }
    edit.setInteger(kBright, keys.automatic, 2);
    edit.setInteger(kBright, keys.level, choice.level);
}

void saveBrightnessValues(IniFile::Edit &edit, ProgramKind kind, const QString &automatic,
                          const QString &level)
{
    const Keys keys = keysFor(kind);
    edit.setString(kBright, keys.automatic, automatic);
    edit.setString(kBright, keys.level, level);
}

int brightnessByte(const IniValues &settings, ProgramKind kind)
{
    const BrightnessChoice stored = loadBrightnessChoice(settings, kind);
    // Example: automatic 2 and level 3 give 35, and the defaults 1 and 1 give 17. The mask keeps
    // the low eight bits.
    return (stored.automatic * 16 + stored.level) & 0xFF;
}

void saveBrightnessByte(IniFile::Edit &edit, ProgramKind kind, int byte)
{
    const Keys keys = keysFor(kind);
    // 35 splits back into automatic 2 and level 3.
    edit.setInteger(kBright, keys.automatic, byte / 16);
    edit.setInteger(kBright, keys.level, byte % 16);
}

bool holdsBrightnessByte(const IniValues &settings, ProgramKind kind, int byte)
{
    const Keys keys = keysFor(kind);
    // This is a text compare, so a key stored as "02" does not match the number 2 and counts as
    // different.
    return settings.readString(kBright, keys.automatic, QString()) == QString::number(byte / 16) &&
           settings.readString(kBright, keys.level, QString()) == QString::number(byte % 16);
}
