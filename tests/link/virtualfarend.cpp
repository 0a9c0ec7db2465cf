/*
 * Backs VirtualFarEnd with a Line that holds the simulated crosses, a fault plan and the crosses'
 * decoder. The FakePort hands Line::take everything written so far and gets back the answer bytes,
 * after the given delay. kinds and cross read what that same Line has collected.
 */
#include "tests/link/virtualfarend.h"

#include "tools/sim/linedecoder.h"
#include "tools/sim/virtualcrosses.h"

struct VirtualFarEnd::Line {
    Line(const QStringList &serials, FaultSettings faults)
        : crosses(CrossSetup{serials, false, VersionBytes{}, {}})
        , faults(faults)
    {
    }

    // Everything written since the last call: the answers it calls for.
    QByteArray take(const QByteArray &written)
    {
        // consumed marks how much of the growing buffer was already decoded, so only the new tail
        // is fed and no frame is answered twice.
        const QByteArray fresh = written.mid(consumed);
        consumed = written.size();
        QByteArray answers;
        for (const LineUnit &unit : decoder.feed(fresh)) {
            const FrameReport report = crosses.receive(unit);
            kinds.append(report.kind);
            // Each answer passes through the fault plan, so the bytes returned may differ from
            // what the crosses produced.
            answers += this->faults.deliver(report.answer).bytes;
        }
        return answers;
    }

    VirtualCrosses crosses;
    FaultPlan faults;
    LineDecoder decoder;
    qsizetype consumed = 0;
    QStringList kinds;
};

VirtualFarEnd::VirtualFarEnd(FakePort &port, const QStringList &serials, FaultSettings faults,
                             milliseconds answerDelay)
    : m_line(std::make_unique<Line>(serials, faults))
{
    // The Line lives behind a unique_ptr, so its address stays fixed and the pointer captured here
    // is valid for as long as this object lives.
    port.setFarEnd([line = m_line.get()](const QByteArray &written) { return line->take(written); },
                   answerDelay);
}

VirtualFarEnd::~VirtualFarEnd() = default;

const QJsonObject VirtualFarEnd::cross(const QString &serial) const
{
    return m_line->crosses.stateJson()["crosses"][serial].toObject();
}

QStringList VirtualFarEnd::kinds() const
{
    return m_line->kinds;
}
