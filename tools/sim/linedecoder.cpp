/*
 * Cuts the byte stream a cross receives into line units: plain-text words, command frames and
 * their trailers, escaped upgrade blocks, and noise. feed appends to a buffer and asks next for
 * one step at a time; a step consumes a unit, consumes a preamble that is then shown with the unit
 * after it, or consumes nothing to wait for more bytes. A preamble opens a session and a word or
 * block closes it; command frames and trailers are recognised only inside one. A command frame's
 * length comes from its code and, for text pages, from the page size its address implies.
 */
#include "tools/sim/linedecoder.h"

#include "link/checksum.h"

namespace {

constexpr char kPreamble[] = "\x55\xFF\x55";
constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kPayloadStart = 0x00; // after the marker: a payload follows
constexpr std::uint8_t kTrailerEnd = 0x28;   // after the marker: the trailer
constexpr std::uint8_t kDelimiter = 0x7E;
constexpr std::uint8_t kEscape = 0x7D;
constexpr int kHeaderLength = 2 + crossline::AddressLength + 1; // FF 00, address, code
// Longer than any schedule text or block the cross accepts: without an end
// by then, the bytes are not a frame.
constexpr int kScheduleScanLimit = 240;
// Without a closing delimiter within this many bytes, the opening 7E is dropped as noise.
constexpr int kBlockScanLimit = 4096;

std::uint8_t at(QByteArrayView bytes, qsizetype index)
{
    return static_cast<std::uint8_t>(bytes[index]);
}

enum class Prefix {
    None,
    Partial, // the bytes so far could still become the pattern
    Full,
};

// Compares only as many bytes as both have: 55 FF against the preamble is Partial, 55 00 is None.
// Partial makes the decoder wait instead of calling the byte noise.
Prefix matchStart(QByteArrayView bytes, QByteArrayView pattern)
{
    const qsizetype length = std::min(bytes.size(), pattern.size());
    if (bytes.first(length) != pattern.first(length))
        return Prefix::None;
    return length == pattern.size() ? Prefix::Full : Prefix::Partial;
}

// Where the data of a command frame ends, from its code, as the cross knows it.
struct Extent {
    enum class Status {
        Found,
        NeedMore,
        Unknown,    // an unknown code whose frame ends with a trailer
        Unreadable, // no end in sight
    };
    Status status = Status::NeedMore;
    int length = 0;
    bool trailer = true; // setting commands end with FF 28, program items do not
};

// Data lengths without the FF 28 trailer, for codes whose frames always have the same size; A9
// carries no data at all.
std::optional<int> fixedDataLength(std::uint8_t code)
{
    switch (code) {
    case 0xA0: // sync identifier and its sum
        return 11;
    case 0xA3: // driver style, rotation, outline, temperature: the value twice
    case 0xAB:
    case 0xE0:
    case 0xE1:
        return 2;
    case 0xA5: // switch-off and switch-on: four digits and their sum
    case 0xA6:
    case 0xA8: // configuration: four bytes and their sum
        return 5;
    case 0xA9:
        return 0;
    case 0xDA:
        return 13;
    case 0xDC: // digit FF 27
        return 3;
    case 0xDE:
        return 1;
    default:
        return std::nullopt;
    }
}

// In a command frame a code byte 01..9F is a program item's sequence number; the item's own code
// lies inside the data.
bool isItemSequence(std::uint8_t code)
{
    return code >= 1 && code < 0xA0;
}

bool isTextPageCode(std::uint8_t code)
{
    return code >= 0xF5 && code <= 0xF7;
}

// Looks for FF 28 from the second data byte on and gives the data length before it: 31 32 FF 28
// gives 2. Below 240 bytes without a trailer the decoder waits; beyond that the frame is
// unreadable.
Extent untilTrailer(QByteArrayView after, Extent::Status found)
{
    for (qsizetype i = 1; i + 1 < after.size(); ++i) {
        if (at(after, i) == kMarker && at(after, i + 1) == kTrailerEnd)
            return {found, int(i)};
    }
    return {after.size() < kScheduleScanLimit ? Extent::Status::NeedMore : Extent::Status::Unreadable};
}

// Item frames have no FF 28 trailer, so their length is computed: a plain item is the record plus
// six bytes, a full text page the record, code, descriptor, pageBytes page bytes, sum and FF 27.
Extent itemExtent(QByteArrayView after, int pageBytes)
{
    constexpr int codeIndex = crossline::ItemRecordLength;
    if (after.size() <= codeIndex)
        return {};
    if (!isTextPageCode(at(after, codeIndex))) {
        constexpr int length = codeIndex + 6; // code, 01, code text, sum, FF 27
        return after.size() < length ? Extent{} : Extent{Extent::Status::Found, length, false};
    }
    constexpr int pageStart = codeIndex + 2; // after the code and the page descriptor
    const int fullLength = pageStart + pageBytes + 3;
    if (after.size() >= fullLength)
        return {Extent::Status::Found, fullLength, false};
    // A short last page: everything has come and the editor waits for the
    // answer, so the frame ends where the bytes end.
    const qsizetype shortPage = after.size() - pageStart - 3;
    // A short page of 10 bytes arrives as those 10 bytes, their sum and FF 27; the frame counts as
    // complete only if that sum matches, otherwise the decoder keeps waiting.
    if (shortPage >= 1 && after.endsWith("\xFF\x27") &&
        at(after, pageStart + shortPage) == sum8(after.sliced(pageStart, shortPage)))
        return {Extent::Status::Found, int(after.size()), false};
    return {};
}

Extent commandExtent(std::uint8_t code, QByteArrayView after, int pageBytes)
{
    // A fixed-length frame needs its trailer too: A0 is complete once 13 bytes follow the header.
    if (const std::optional<int> length = fixedDataLength(code))
        return {after.size() < *length + 2 ? Extent::Status::NeedMore : Extent::Status::Found, *length};
    if (code == 0xDB || code == 0xDD)
        return untilTrailer(after, Extent::Status::Found);
    if (isItemSequence(code))
        return itemExtent(after, pageBytes);
    // An unknown code is still consumed through its trailer so the stream stays in step.
    return untilTrailer(after, Extent::Status::Unknown);
}

QString hexByte(std::uint8_t byte)
{
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

// 7D followed by E1..E7 stands for one of the bytes that may not appear raw inside a block.
std::optional<std::uint8_t> unescaped(std::uint8_t code)
{
    switch (code) {
    case 0xE1:
        return 0x7D;
    case 0xE2:
        return 0x7E;
    case 0xE3:
        return 0x55;
    case 0xE4:
        return 0xFF;
    case 0xE5:
        return 0xF0;
    case 0xE6:
        return 0xA5;
    case 0xE7:
        return 0xA6;
    default:
        return std::nullopt;
    }
}

bool isCommandMarker(std::uint8_t byte)
{
    return byte == 0x55 || byte == 0xFF || byte == 0xF0 || byte == 0xA5 || byte == 0xA6;
}

// The body of a block, or the reason it cannot be read.
QByteArray unescapeBody(QByteArrayView escaped, QString &defect)
{
    // 7D E2 becomes 7E; a raw reserved byte or a 7D without a valid partner sets the defect and
    // returns an empty body.
    QByteArray body;
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const std::uint8_t byte = at(escaped, i);
        if (isCommandMarker(byte)) {
            defect = QStringLiteral("unescaped byte %1 inside a block").arg(hexByte(byte));
            return {};
        }
        if (byte != kEscape) {
            body.append(char(byte));
            continue;
        }
        const std::optional<std::uint8_t> value =
            i + 1 < escaped.size() ? unescaped(at(escaped, i + 1)) : std::nullopt;
        if (!value) {
            defect = QStringLiteral("escape 7D not followed by E1..E7");
            return {};
        }
        body.append(char(*value));
        ++i;
    }
    return body;
}

void readBlockBody(const QByteArray &body, LineUnit &unit)
{
    // Body layout: 01, the address, the code, the data, and a big-endian CRC-16 over everything
    // before it; the minimum holds no data.
    constexpr int minimum = 1 + crossline::AddressLength + 1 + 2;
    if (body.size() < minimum) {
        unit.defect = QStringLiteral("a block body of %1 bytes is too short").arg(body.size());
        return;
    }
    // Address, code and data are filled before the 01 and CRC checks, so a defective block still
    // logs what it carried.
    unit.address = QString::fromLatin1(body.sliced(1, crossline::AddressLength));
    unit.code = at(body, 1 + crossline::AddressLength);
    unit.data = body.sliced(minimum - 2, body.size() - minimum);
    if (at(body, 0) != 0x01) {
        unit.defect = QStringLiteral("a block body starts with %1, not 01").arg(hexByte(at(body, 0)));
        return;
    }
    const std::uint16_t sent = std::uint16_t(at(body, body.size() - 2) << 8 | at(body, body.size() - 1));
    const std::uint16_t computed = crc16(QByteArrayView(body).first(body.size() - 2));
    if (sent != computed)
        unit.defect = QStringLiteral("CRC %1%2 where the body gives %3%4")
                          .arg(hexByte(sent >> 8), hexByte(sent & 0xFF), hexByte(computed >> 8),
                               hexByte(computed & 0xFF));
}

} // namespace

namespace crossline {
QByteArray startDisplayWord()
{
    return QByteArrayLiteral("Startdisplay");
}
QByteArray serviceWord()
{
    return QByteArrayLiteral("SERVICE");
}
} // namespace crossline

// The first two characters of the serial pick the page size: HD, HT, or one of A..H, J, K followed
// by H mean large pages, so CH is large while IH and HX are small.
int pageBytesOf(const QString &serial)
{
    const QString family = serial.left(2);
    const bool large = family == QLatin1String("HD") || family == QLatin1String("HT") ||
                       (family.size() == 2 && family[1] == QLatin1Char('H') &&
                        QStringLiteral("ABCDEFGHJK").contains(family[0]));
    return large ? crossline::LargePageBytes : crossline::SmallPageBytes;
}

QList<LineUnit> LineDecoder::feed(QByteArrayView bytes)
{
    m_buffer.append(bytes);
    QList<LineUnit> units;
    while (!m_buffer.isEmpty()) {
        Step step = next();
        if (step.consumed == 0)
            break;
        // Applying the session flag at once lets bytes after a preamble in this same buffer be
        // read as a command frame.
        if (step.session)
            m_inSession = *step.session;
        if (!step.unit)
            m_preamble += m_buffer.first(step.consumed); // shown with the frame it opens
        if (step.unit) {
            step.unit->raw = m_preamble + m_buffer.first(step.consumed);
            m_preamble.clear();
            const bool noise = step.unit->framing == Framing::Noise;
            // Consecutive noise bytes within one feed call merge into a single unit.
            if (noise && !units.isEmpty() && units.last().framing == Framing::Noise)
                units.last().raw += step.unit->raw;
            else
                units.append(*step.unit);
        }
        m_buffer.remove(0, step.consumed);
    }
    return units;
}

LineDecoder::Step LineDecoder::next() const
{
    const QByteArrayView bytes(m_buffer);
    // The order matters: preamble, block, words, then FF frames only in a session; a byte that
    // could still begin a preamble or word is held, not reported as noise.
    const Prefix preamble = matchStart(bytes, QByteArrayView(kPreamble, 3));
    if (preamble == Prefix::Full)
        return {3, std::nullopt, true};
    if (at(bytes, 0) == kDelimiter)
        return blockFrame();
    bool waitForMore = preamble == Prefix::Partial;
    for (const QByteArray &word : {crossline::startDisplayWord(), crossline::serviceWord()}) {
        const Prefix match = matchStart(bytes, word);
        if (match == Prefix::Full) {
            LineUnit unit;
            unit.framing = Framing::Word;
            unit.data = word;
            return {int(word.size()), unit, false};
        }
        waitForMore = waitForMore || match == Prefix::Partial;
    }
    // Outside a session FF is just noise, and inside one FF followed by anything but 28 or 00 is
    // too.
    if (m_inSession && at(bytes, 0) == kMarker) {
        if (bytes.size() < 2)
            return {};
        if (at(bytes, 1) == kTrailerEnd) {
            LineUnit unit;
            unit.framing = Framing::Trailer;
            return {2, unit, std::nullopt};
        }
        if (at(bytes, 1) == kPayloadStart)
            return commandFrame();
    }
    if (waitForMore)
        return {};
    return {1, LineUnit{}, std::nullopt}; // noise
}

LineDecoder::Step LineDecoder::commandFrame() const
{
    const QByteArrayView bytes(m_buffer);
    if (bytes.size() < kHeaderLength)
        return {};
    LineUnit unit;
    unit.framing = Framing::Command;
    unit.address = QString::fromLatin1(bytes.sliced(2, crossline::AddressLength));
    unit.code = at(bytes, kHeaderLength - 1);
    const QByteArrayView after = bytes.sliced(kHeaderLength);
    const Extent extent = commandExtent(unit.code, after, pageBytesOf(unit.address));
    switch (extent.status) {
    case Extent::Status::NeedMore:
        return {};
    case Extent::Status::Unreadable:
        unit.defect = QStringLiteral("no end found for code %1").arg(hexByte(unit.code));
        // Only the header is consumed, so the bytes after it are searched again for a frame.
        return {kHeaderLength, unit, std::nullopt};
    case Extent::Status::Unknown:
        unit.data = after.first(extent.length).toByteArray();
        unit.defect = QStringLiteral("unknown command code %1").arg(hexByte(unit.code));
        return {kHeaderLength + extent.length + 2, unit, std::nullopt};
    case Extent::Status::Found:
        break;
    }
    unit.data = after.first(extent.length).toByteArray();
    if (!extent.trailer) {
        if (!unit.data.endsWith("\xFF\x27"))
            unit.defect = QStringLiteral("an item frame that does not end with FF 27");
        // Item frames carry their FF 27 inside the data; a frame without it is still consumed
        // whole but marked defective.
        return {kHeaderLength + extent.length, unit, std::nullopt};
    }
    if (after.sliced(extent.length, 2) != QByteArrayView("\xFF\x28", 2)) {
        unit.defect = QStringLiteral("the trailer FF 28 is missing");
        // The two bytes standing where the trailer should be are left in the buffer to be read
        // again.
        return {kHeaderLength + extent.length, unit, std::nullopt};
    }
    return {kHeaderLength + extent.length + 2, unit, std::nullopt};
}

LineDecoder::Step LineDecoder::blockFrame() const
{
    const QByteArrayView bytes(m_buffer);
    const qsizetype end = bytes.indexOf(char(kDelimiter), 1);
    if (end < 0)
        return bytes.size() < kBlockScanLimit ? Step{} : Step{1, LineUnit{}, false};
    if (end == 1)
        return {1, LineUnit{}, false}; // two delimiters: the first closed a frame that was lost
    LineUnit unit;
    unit.framing = Framing::Block;
    const QByteArray body = unescapeBody(bytes.sliced(1, end - 1), unit.defect);
    if (unit.defect.isEmpty())
        readBlockBody(body, unit);
    // The closing 7E is consumed with the block, and every block step ends the session.
    return {int(end + 1), unit, false};
}

std::optional<LineUnit> LineDecoder::giveUpIncomplete()
{
    if (m_buffer.isEmpty())
        return std::nullopt;
    LineUnit unit;
    // The leftover bytes, with any held preamble, become one defective unit; the session flag is
    // left as it was.
    unit.raw = m_preamble + m_buffer;
    m_preamble.clear();
    unit.defect = QStringLiteral("an unfinished frame, given up after a silence");
    m_buffer.clear();
    return unit;
}

// Unlike giveUpIncomplete, this also ends the session, so command frames need a new preamble.
void LineDecoder::reset()
{
    m_buffer.clear();
    m_preamble.clear();
    m_inSession = false;
}
