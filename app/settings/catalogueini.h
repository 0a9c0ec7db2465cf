#pragma once

#include "app/settings/inivalues.h"

#include <QString>
#include <QStringList>

// The animation catalogue and effect-name keys of vividivu.ini, read the way
// the main window reads them at its first showing.

// Section `GBAnimination`.
struct GbAnimationKeys {
    QString gb;          // comma-separated two-digit animation numbers
    QString languageAni; // animations whose picture depends on the language
};
GbAnimationKeys readGbAnimationKeys(const IniValues &ini);

// Section `Animination`: the first line is skipped; every further line whose
// value ends with "1" enables one animation, whose number is the text of the
// key after its nine-character prefix. The enabled animations are numbered
// 1..n in file order and listed as "Animination 1" .. "Animination n".
struct EnabledAnimations {
    QStringList numbers;    // as written after the prefix, in file order
    QStringList entryNames; // "Animination 1", "Animination 2", ...
};
EnabledAnimations readEnabledAnimations(const IniValues &ini);

// Section `mode`: `count` effects named `mode1`..`mode<count>`; the departure
// list starts with the no-effect entry `no`.
struct EffectNames {
    QStringList arrival;
    QStringList departure;
};
EffectNames readEffectNames(const IniValues &ini);
// The keys of the names the lists show: `no`, then `mode1`..`mode<count>`.
QStringList effectNameKeys(const IniValues &settings);
// The same in a language: a language file's own section `mode` (the same
// name keys) wins, key by key, over the settings' names. How many effects
// there are is the settings' `count` alone: the crosses' effects do not
// change with the language.
EffectNames readEffectNames(const IniValues &settings, const IniValues &language);

// Section `AnimationList`.
struct AnimationLists {
    QString ldList;
    QString specilList;
    QString randomList;
    QString gbList;
    QString randomListGb;
    QString randomListFp;
};
AnimationLists readAnimationLists(const IniValues &ini);

// "01,02, 4" -> {1, 2, 4}; entries that are not numbers are skipped.
QList<int> parseNumberList(const QString &commaSeparated);
