#pragma once

#include "tests/link/fakeserial.h"
#include "tools/sim/faultplan.h"

#include <QJsonObject>
#include <QStringList>

#include <memory>

// The simulator's crosses at the far end of a FakePort: what the link writes
// is cut into frames by the crosses' own decoder and answered as they answer,
// with the radio faults the simulator plays. Written from the cross's side,
// so a frame built wrongly is refused there, not read the way it was meant.
// What the crosses keep reads as the simulator's state file shows it (the
// simulator's types stay in the implementation: its names are its own).
class VirtualFarEnd
{
public:
    VirtualFarEnd(FakePort &port, const QStringList &serials, FaultSettings faults = {},
                  milliseconds answerDelay = 20ms);
    ~VirtualFarEnd();

    // The state of one cross: syncGroup, clock, brightness, hours, switchOff,
    // switchOn, programs (normal, special), displayStarts, ...
    const QJsonObject cross(const QString &serial) const;
    // The kind of every piece of the line so far ("clock", "item",
    // "text-page", "trailer", "noise", ...), in order.
    QStringList kinds() const;

private:
    struct Line;
    std::unique_ptr<Line> m_line;
};
