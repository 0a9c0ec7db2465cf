/*
 * Simulates crosses at the far end of a FakePort. After every byte written, take() sees the whole
 * line and checks whether a complete frame has built up since the last one. A frame is either a
 * block frame between 0x7E bytes or a fixed-length configuration frame. Each frame is recorded
 * with the fake clock's time and answered from the script: versions, refused block ordinals, or
 * the four bytes a configuration write stored.
 */
#include "tests/link/fakecross.h"

#include "link/framecodec.h"

namespace {

constexpr int kAddressLength = 10;
constexpr int kReadBackLength = 18; // 55 FF 55 FF 00, address, A9, FF 28
// Read-back: 5 + 10 + code + 2 trailer bytes = 18; a write adds four values and their sum, giving
// 23.
constexpr int kWriteLength = 23;    // the same with four values and their sum

} // namespace

FakeCrosses::FakeCrosses(FakePort &port, FakeClock &clock, milliseconds answerDelay)
    : m_clock(clock)
{
    // The lambda captures this, so the port must not write once this object is gone.
    port.setFarEnd([this](const QByteArray &written) { return take(written); }, answerDelay);
}

std::vector<FakeCrosses::Frame> FakeCrosses::framesOf(const QString &serial) const
{
    std::vector<Frame> result;
    for (const Frame &frame : frames) {
        if (frame.serial == serial)
            result.push_back(frame);
    }
    return result;
}

std::vector<QByteArray> FakeCrosses::acceptedData(const QString &serial, std::uint8_t command) const
{
    std::vector<QByteArray> result;
    for (const Frame &frame : frames) {
        if (frame.serial == serial && frame.command == command && !frame.refused)
            result.push_back(frame.data);
    }
    return result;
}

// Reply: 7E 01, the serial, the command, two zero bytes, the status and a closing 7E, with no
// escaping applied.
QByteArray FakeCrosses::blockAnswer(const Frame &frame, const QByteArray &statusBytes) const
{
    QByteArray answer("\x7E\x01");
    answer += frame.serial.toLatin1();
    answer += char(frame.command);
    answer += QByteArray(2, '\0');
    answer += statusBytes;
    answer += char(0x7E);
    return answer;
}

// Only a whole configuration frame is accepted: right start and end, and code A9 with 18 bytes or
// A8 with 23. Anything else keeps take() waiting.
std::optional<QByteArray> FakeCrosses::configurationFrame(const QByteArray &pending)
{
    if (!pending.startsWith(QByteArray("\x55\xFF\x55", 3)) || !pending.endsWith(QByteArray("\xFF\x28", 2)))
        return std::nullopt;
    const qsizetype codeAt = 5 + kAddressLength;
    if (pending.size() <= codeAt)
        return std::nullopt;
    const auto code = std::uint8_t(pending[codeAt]);
    if ((code == 0xA9 && pending.size() == kReadBackLength) ||
        (code == 0xA8 && pending.size() == kWriteLength))
        return pending;
    return std::nullopt;
}

// Everything since the last frame is looked at; a complete frame is kept and answered.
QByteArray FakeCrosses::take(const QByteArray &written)
{
    // m_consumed marks the end of the last frame taken, so an incomplete frame builds up across
    // calls.
    const QByteArray pending = written.mid(m_consumed);
    const bool blockFrameDone =
        pending.size() > 2 && pending.startsWith(char(0x7E)) && pending.endsWith(char(0x7E));
    const std::optional<QByteArray> configuration = configurationFrame(pending);
    if (!blockFrameDone && !configuration)
        return {};
    m_consumed = written.size();
    Frame frame{m_clock.elapsed(), {}, 0, {}, pending, false};

    if (configuration) {
        frame.serial = QString::fromLatin1(pending.mid(5, kAddressLength));
        frame.command = std::uint8_t(pending[5 + kAddressLength]);
        // The data runs from after the code to before the trailer: 23 - 8 - 10 = 5 bytes for a
        // write, 0 for a read-back.
        frame.data = pending.mid(6 + kAddressLength, pending.size() - 8 - kAddressLength);
        frames.push_back(frame);
        if (frame.command == 0xA8) {
            m_configuration[frame.serial] = frame.data.left(4);
            return {};
        }
        // A serial never written reads back empty, so no answer arrives unless wrongReadBack is
        // set.
        const QByteArray kept = m_configuration[frame.serial];
        return wrongReadBack ? QByteArray(4, '\x09') : kept;
    }

    const std::optional<QByteArray> body =
        unescapeBlockBody(QByteArrayView(pending).sliced(1, pending.size() - 2));
    // A body too short or one that does not unescape goes unrecorded and unanswered, though
    // m_consumed has already moved past it.
    if (!body || body->size() < 2 + kAddressLength + 2)
        return {};
    frame.serial = QString::fromLatin1(body->mid(1, kAddressLength));
    frame.command = std::uint8_t(body->at(1 + kAddressLength));
    frame.data = body->mid(2 + kAddressLength, body->size() - 4 - kAddressLength);
    // Every complete block frame counts, from 1, whatever its command.
    frame.refused = refusedBlocks.count(++m_blockOrdinal) > 0;
    frames.push_back(frame);
    if (frame.command == 0xE4) {
        const auto version = versions.find(frame.serial);
        if (version == versions.end())
            return {};
        return blockAnswer(frame, frame.refused ? QByteArray(4, '\xFF') : version->second);
    }
    // Other commands get a status of 01 if refused, else 00, followed by two zeros.
    return blockAnswer(frame, QByteArray(1, frame.refused ? '\x01' : '\x00') + QByteArray(2, '\0'));
}
