#pragma once

#include "tools/animgen/ledframe.h"

#include <QByteArray>
#include <QList>

// The sample animations as the picture box shows them: a 192 x 192 picture
// of the whole cross (white corners, the arms' pattern lit, one LED cell every
// 4 pixels) whose band plays the frames. Several frames make a GIF that loops
// for ever, `delayCs` hundredths of a second per frame; one frame a still
// picture. Frames after the first only carry the band. Empty on failure.
QByteArray encodeCrossAnimation(const QList<LedFrame> &frames, int delayCs);
