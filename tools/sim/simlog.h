#pragma once

#include "tools/sim/faultplan.h"
#include "tools/sim/virtualcrosses.h"

#include <QByteArray>
#include <QDateTime>

// One line of JSON for one piece of the line: when it came, what it was, to
// whom, what it said, and what went back (after the faults), e.g.
// {"time":"2026-03-01T07:05:09.120","kind":"clock","address":"LD010-0006",
//  "fields":{...},"answer":"AA","raw":"55 FF 55 ..."}
// Noise played around an answer is given by its length ("noiseBefore",
// "noiseAfter"). Ends with a newline.
QByteArray logLine(const QDateTime &time, const FrameReport &report, const Delivery &delivery);
