/*
 * Routes each decoded piece of the line to the crosses it concerns and builds the report that the
 * log and the answer come from. receive picks a path by framing: command and block frames are
 * named, checked for a defect and for an address, then passed to the frame-handling functions;
 * words either count a service sequence or start every cross's display. Crosses are kept by
 * address in a sorted map, and one is added on first contact when any address is played.
 */
#include "tools/sim/virtualcrosses.h"

#include "tools/sim/framehandling.h"

namespace {

// A code in the table names its command. Any other code from 1 to 0x9F is a program item, or a
// text page when the byte just past the item record is 0xF5 or more, so code 3 with 0xF7 at
// ItemRecordLength gives text-page.
QString commandKind(std::uint8_t code, QByteArrayView data)
{
    switch (code) {
    case 0xA0:
        return QStringLiteral("sync-group");
    case 0xA3:
        return QStringLiteral("driver-style");
    case 0xA5:
        return QStringLiteral("switch-off");
    case 0xA6:
        return QStringLiteral("switch-on");
    case 0xA8:
        return QStringLiteral("configuration-write");
    case 0xA9:
        return QStringLiteral("configuration-read");
    case 0xAB:
        return QStringLiteral("rotation");
    case 0xDA:
        return QStringLiteral("clock");
    case 0xDB:
        return QStringLiteral("hours-normal");
    case 0xDC:
        return QStringLiteral("brightness-normal");
    case 0xDD:
        return QStringLiteral("hours-special");
    case 0xDE:
        return QStringLiteral("brightness-special");
    case 0xE0:
        return QStringLiteral("outline");
    case 0xE1:
        return QStringLiteral("temperature-correction");
    }
    if (code >= 1 && code < 0xA0) {
        const bool page = data.size() > crossline::ItemRecordLength &&
                          static_cast<std::uint8_t>(data[crossline::ItemRecordLength]) >= 0xF5;
        return page ? QStringLiteral("text-page") : QStringLiteral("item");
    }
    return QStringLiteral("unknown-command");
}

QString blockKind(std::uint8_t command)
{
    switch (command) {
    case 0xE1:
        return QStringLiteral("begin-upgrade");
    case 0xE2:
        return QStringLiteral("firmware-block");
    case 0xE3:
        return QStringLiteral("end-upgrade");
    case 0xE4:
        return QStringLiteral("version-query");
    case 0xE7:
        return QStringLiteral("animation-block");
    }
    return QStringLiteral("unknown-block");
}

bool isItemSequence(std::uint8_t code)
{
    return code >= 1 && code < 0xA0;
}

// The handler's fields join what the report already says about the frame.
void take(FrameReport &report, Handling handling)
{
    // A field the report already has under the same key, such as sequence, takes the handler's
    // value.
    for (auto field = handling.fields.constBegin(); field != handling.fields.constEnd(); ++field)
        report.fields.insert(field.key(), field.value());
    report.error = std::move(handling.error);
    report.answer = std::move(handling.answer);
    report.changed = handling.changed;
}

} // namespace

VirtualCrosses::VirtualCrosses(CrossSetup setup)
    : m_setup(std::move(setup))
{
    for (const QString &serial : m_setup.serials)
        m_crosses[serial].version = m_setup.version;
}

// Returns null for an address that is not played. With anyAddress, an unknown address gets a new
// cross with the setup's version, which later frames then find.
CrossState *VirtualCrosses::played(const QString &address)
{
    if (const auto found = m_crosses.find(address); found != m_crosses.end())
        return &found->second;
    if (!m_setup.anyAddress)
        return nullptr;
    CrossState &cross = m_crosses[address];
    cross.version = m_setup.version;
    return &cross;
}

const CrossState *VirtualCrosses::cross(const QString &serial) const
{
    const auto found = m_crosses.find(serial);
    return found == m_crosses.end() ? nullptr : &found->second;
}

FrameReport VirtualCrosses::receive(const LineUnit &unit)
{
    FrameReport report;
    switch (unit.framing) {
    case Framing::Command:
        report = commandFrame(unit);
        break;
    case Framing::Block:
        report = blockFrame(unit);
        break;
    case Framing::Word:
        report = word(unit);
        break;
    case Framing::Trailer:
        report.kind = QStringLiteral("trailer");
        break;
    case Framing::Noise:
        report.kind = QStringLiteral("noise");
        report.error = unit.defect;
        break;
    }
    // Set after the switch, so every report carries its bytes whatever the framing.
    report.raw = unit.raw;
    return report;
}

FrameReport VirtualCrosses::commandFrame(const LineUnit &unit)
{
    FrameReport report;
    report.kind = commandKind(unit.code, unit.data);
    report.address = unit.address;
    // Set before the defect check, so a defective item frame still logs its sequence.
    if (isItemSequence(unit.code))
        report.fields.insert("sequence", unit.code);
    if (!unit.defect.isEmpty()) {
        report.error = unit.defect;
        return report;
    }
    CrossState *cross = played(unit.address);
    if (!cross) {
        report.ignored = QStringLiteral("addressed to another cross");
        return report;
    }
    if (isItemSequence(unit.code))
        take(report, handleProgramItem(*cross, unit.code, unit.data, pageBytesOf(unit.address)));
    else
        take(report, handleSettingCommand(*cross, unit.code, unit.data));
    return report;
}

FrameReport VirtualCrosses::blockFrame(const LineUnit &unit)
{
    FrameReport report;
    report.kind = blockKind(unit.code);
    report.address = unit.address;
    if (!unit.defect.isEmpty()) {
        // A defective block without an address is logged as plain block instead of by its code.
        report.kind = unit.address.isEmpty() ? QStringLiteral("block") : report.kind;
        report.error = unit.defect;
        return report;
    }
    CrossState *cross = played(unit.address);
    if (!cross) {
        report.ignored = QStringLiteral("addressed to another cross");
        return report;
    }
    // Counted from 1 only for frames that reach a played cross, so refusedBlocks holding 2 refuses
    // the second such frame.
    const bool refuse = m_setup.refusedBlocks.contains(++m_blockFrames);
    take(report, handleBlock(*cross, unit.code, unit.address, unit.data, refuse));
    return report;
}

FrameReport VirtualCrosses::word(const LineUnit &unit)
{
    FrameReport report;
    // Both kinds of word change the state, so the server rewrites the state file after each one.
    report.changed = true;
    if (unit.data == crossline::serviceWord()) {
        report.kind = QStringLiteral("service");
        ++m_serviceSequences;
        return report;
    }
    report.kind = QStringLiteral("start-display");
    // Only crosses already in the map count this start; one added later by anyAddress misses it.
    for (auto &[serial, cross] : m_crosses)
        ++cross.displayStarts;
    return report;
}

QJsonObject VirtualCrosses::stateJson() const
{
    QJsonObject crosses;
    for (const auto &[serial, cross] : m_crosses)
        crosses.insert(serial, cross.toJson());
    return QJsonObject{{"crosses", crosses}, {"serviceSequences", m_serviceSequences}};
}
