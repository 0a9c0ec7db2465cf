#pragma once

#include "tools/sim/crossstate.h"
#include "tools/sim/linedecoder.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

// Which crosses the simulator plays and what they report.
struct CrossSetup {
    QStringList serials;                                  // the crosses played
    bool anyAddress = false;                              // play every address spoken to
    std::optional<VersionBytes> version = VersionBytes{}; // none: the crosses report no version
    QList<int> refusedBlocks; // block frames refused, counted from 1 over every block received
};

// What one piece of the line did, for the log and for the answer.
struct FrameReport {
    QString kind; // "clock", "text-page", "version-query", "noise", ...
    QString address;
    QJsonObject fields;
    QString error;                    // the frame is defective: no answer
    QString ignored;                  // the frame is for another cross
    std::optional<QByteArray> answer; // the cross's answer, before any fault
    bool changed = false;
    QByteArray raw;
};

// The crosses at the far end of one transmitter. All of them hear every frame;
// each keeps and answers only what is addressed to it, as crosses on the same
// radio channel do. "Startdisplay" and the service sequence reach all of them.
class VirtualCrosses
{
public:
    explicit VirtualCrosses(CrossSetup setup);

    FrameReport receive(const LineUnit &unit);

    // The state of every cross, by serial number, and the line-wide counts.
    QJsonObject stateJson() const;
    const CrossState *cross(const QString &serial) const;

private:
    CrossState *played(const QString &address);
    FrameReport commandFrame(const LineUnit &unit);
    FrameReport blockFrame(const LineUnit &unit);
    FrameReport word(const LineUnit &unit);

    CrossSetup m_setup;
    std::map<QString, CrossState> m_crosses;
    int m_blockFrames = 0;
    int m_serviceSequences = 0;
};
