#pragma once

#include "program/programmodel.h"

#include <QList>
#include <QString>

// What the animation chooser hands the program: one ticked animation, with
// the values set for it in the chooser.
struct ChosenAnimation {
    int position = 0; // in the animation catalogue, from 1
    QString name;
    TheAnimationData values; // effect, speed, stay, Static and option fields
};

// The chooser's OK on the current program. Every animation item is deleted,
// from the last to the first; a pending item is discarded; then the chosen
// animations are appended in order, each committed and checked, while the
// program has places left (44 items, 6 for the special program). Each takes
// its values from the chooser and the current cross class, and its caption is
// its position, ":" and the animation's name. Returns how many were
// appended; CurrentItemIndex is then the last of them. Without a current
// program nothing changes.
int replaceAnimationItems(ProgramModel &programs, const QList<ChosenAnimation> &chosen);
