/*
 * Builds command and block frames byte for byte and recognises the cross's answers. Command frames
 * put a payload between a fixed preamble and trailer. Block frames append a CRC of the unescaped
 * body, escape body and CRC together, and enclose the result in delimiters. Firmware and animation
 * files are cut into fixed-size blocks whose data carries big-endian lengths and offsets. Answers
 * are told apart by length, first byte and a status or version field.
 */
#include "link/framecodec.h"

#include "link/checksum.h"

#include <algorithm>
#include <array>

namespace {

// Body bytes that may not appear inside a block frame, in the order of their
// escape codes 0xE1..0xE7.
constexpr std::array<std::uint8_t, 7> kEscaped = {0x7D, 0x7E, 0x55, 0xFF, 0xF0, 0xA5, 0xA6};
// kEscaped[i] is sent as the marker followed by 0xE1 + i, so 0x7E goes out as 7D E2.
constexpr std::uint8_t kFirstEscapeCode = 0xE1;
constexpr std::uint8_t kBlockStart = 0x01;
constexpr std::array<std::uint8_t, 4> kAnimationConstant = {0x13, 0x12, 0x06, 0x8D};
// Answers carry their status byte at offset 15, and their version in bytes 15 to 18.
constexpr int kStatusIndex = 15;
constexpr int kVersionIndex = 15;

void appendByte(QByteArray &bytes, unsigned value)
{
    bytes.append(static_cast<char>(value & 0xFF));
}

// High byte first: 0x1234 appends 12 34.
void appendBigEndian16(QByteArray &bytes, unsigned value)
{
    appendByte(bytes, value >> 8);
    appendByte(bytes, value);
}

void appendBigEndian32(QByteArray &bytes, std::uint32_t value)
{
    appendBigEndian16(bytes, value >> 16);
    appendBigEndian16(bytes, value & 0xFFFF);
}

int blockCount(qsizetype fileSize, int blockBytes)
{
    // Rounds up: a 2041-byte file gives three 1020-byte blocks, and an empty file gives none.
    return static_cast<int>((fileSize + blockBytes - 1) / blockBytes);
}

// The bytes of block `index`; the last block carries what is left of the file.
QByteArrayView blockSlice(const QByteArray &file, int blockIndex, int blockBytes)
{
    // A negative index or one at or past the end gives an empty slice; the last block is shortened
    // to the bytes left.
    const qsizetype offset = qsizetype(blockIndex) * blockBytes;
    if (blockIndex < 0 || offset >= file.size())
        return {};
    return QByteArrayView(file).sliced(offset, std::min<qsizetype>(blockBytes, file.size() - offset));
}

bool isPackedDecimal(std::uint8_t byte)
{
    // Both nibbles must be 0..9, so 0x19 passes and 0x1A does not.
    return (byte >> 4) <= 9 && (byte & 0x0F) <= 9;
}

std::uint8_t at(QByteArrayView bytes, qsizetype index)
{
    return static_cast<std::uint8_t>(bytes[index]);
}

} // namespace

QByteArray commandPreamble()
{
    // The explicit length keeps every byte whatever the literal holds; commandPayload needs it for
    // its 0x00.
    return QByteArray("\x55\xFF\x55", 3);
}

QByteArray commandTrailer()
{
    return QByteArray("\xFF\x28", 2);
}

QByteArray wireBytes(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // Each character is cut to its low 8 bits: U+00E9 becomes E9 and U+0141 becomes 41.
    for (const QChar ch : text)
        appendByte(bytes, ch.unicode());
    return bytes;
}

QString hexText(QByteArrayView bytes)
{
    // Bytes joined by single spaces, then upper-cased, giving "55 FF 55".
    return QString::fromLatin1(bytes.toByteArray().toHex(' ').toUpper());
}

QByteArray commandPayload(const QString &serial, std::uint8_t code, QByteArrayView data)
{
    QByteArray payload("\xFF\x00", 2);
    payload += wireBytes(serial);
    appendByte(payload, code);
    payload += data;
    return payload;
}

QByteArray commandPayload(const QString &serial, CommandCode code, QByteArrayView data)
{
    return commandPayload(serial, static_cast<std::uint8_t>(code), data);
}

QByteArray wrapCommand(QByteArrayView payload)
{
    QByteArray frame = commandPreamble();
    frame += payload;
    frame += commandTrailer();
    return frame;
}

std::uint8_t expectedAcknowledgement(QByteArrayView payload)
{
    // Shorter than three bytes there is no code position, so 0xAA is expected.
    if (payload.size() < 3)
        return framing::Acknowledged;
    // Example: a payload ending A3 01 05 expects 05.
    const std::uint8_t code = at(payload, payload.size() - 3);
    if (code == static_cast<std::uint8_t>(CommandCode::DriverStyle) ||
        code == static_cast<std::uint8_t>(CommandCode::Rotation))
        return at(payload, payload.size() - 1);
    return framing::Acknowledged;
}

QByteArray ConfigurationValues::bytes() const
{
    QByteArray values;
    // Written in the order summerTime, maxBright, mode, month; the defaults give 00 01 02 06.
    for (const std::uint8_t value : {summerTime, maxBright, mode, month})
        appendByte(values, value);
    return values;
}

QByteArray configurationWriteFrame(const QString &serial, const ConfigurationValues &values)
{
    QByteArray data = values.bytes();
    // The sum covers only the four values: with the defaults, 0 + 1 + 2 + 6 gives 09 after them.
    appendByte(data, sum8(values.bytes()));
    return wrapCommand(commandPayload(serial, CommandCode::ConfigurationWrite, data));
}

QByteArray configurationReadBackFrame(const QString &serial)
{
    return wrapCommand(commandPayload(serial, CommandCode::ConfigurationRead));
}

QByteArray blockBody(const QString &address, BlockCommand command, QByteArrayView data)
{
    QByteArray body;
    appendByte(body, kBlockStart);
    body += wireBytes(address);
    appendByte(body, static_cast<std::uint8_t>(command));
    body += data;
    return body;
}

QByteArray escapeBlockBody(QByteArrayView body)
{
    // Each escaped byte grows to two, the marker and then its code.
    QByteArray escaped;
    escaped.reserve(body.size() + body.size() / 8);
    for (const char ch : body) {
        const auto byte = static_cast<std::uint8_t>(ch);
        const auto found = std::find(kEscaped.begin(), kEscaped.end(), byte);
        if (found == kEscaped.end()) {
            escaped.append(ch);
            continue;
        }
        appendByte(escaped, framing::EscapeMarker);
        appendByte(escaped, kFirstEscapeCode + (found - kEscaped.begin()));
    }
    return escaped;
}

std::optional<QByteArray> unescapeBlockBody(QByteArrayView escaped)
{
    QByteArray body;
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        if (at(escaped, i) != framing::EscapeMarker) {
            body.append(escaped[i]);
            continue;
        }
        // A marker as the last byte has no code to read, so the whole text is rejected.
        if (i + 1 >= escaped.size())
            return std::nullopt;
        // Moves i onto the code byte, so the loop resumes after the pair.
        const int code = at(escaped, ++i) - kFirstEscapeCode;
        // Codes outside E1..E7 reject the text rather than being copied.
        if (code < 0 || code >= int(kEscaped.size()))
            return std::nullopt;
        appendByte(body, kEscaped[code]);
    }
    return body;
}

QByteArray blockFrame(const QString &address, BlockCommand command, QByteArrayView data)
{
    const QByteArray body = blockBody(address, command, data);
    QByteArray frame;
    appendByte(frame, framing::BlockDelimiter);
    // The CRC is computed over the unescaped body and then escaped with it, so CRC bytes that
    // equal a delimiter are escaped too; the delimiters stay outside the escaping.
    frame += escapeBlockBody(body + crc16Bytes(crc16(body)));
    appendByte(frame, framing::BlockDelimiter);
    return frame;
}

QByteArray emptyBlockData()
{
    return QByteArray(2, '\0');
}

int firmwareBlockCount(qsizetype fileSize)
{
    return blockCount(fileSize, framing::FirmwareBlockBytes);
}

QByteArray firmwareBlockData(const QByteArray &file, int blockIndex)
{
    const QByteArrayView slice = blockSlice(file, blockIndex, framing::FirmwareBlockBytes);
    QByteArray data;
    // The length counts the slice plus the four offset bytes, so a full block gives 1024. The
    // offset is the block's first file byte; block 2 starts at 2040.
    appendBigEndian16(data, unsigned(slice.size()) + 4);
    appendBigEndian32(data, std::uint32_t(blockIndex) * framing::FirmwareBlockBytes);
    data += slice;
    return data;
}

int animationBlockCount(qsizetype fileSize)
{
    return blockCount(fileSize, framing::AnimationBlockBytes);
}

QByteArray animationBlockData(const AnimationBlockHeader &header, const QByteArray &file, int blockIndex)
{
    const QByteArrayView slice = blockSlice(file, blockIndex, framing::AnimationBlockBytes);
    QByteArray data;
    // The slice plus 18 header bytes: number 2, constant 4, static frame 2, mirror 2, file size 4,
    // offset 4; a full block gives 998.
    appendBigEndian16(data, unsigned(slice.size()) + 18);
    appendBigEndian16(data, header.animationNumber);
    for (const std::uint8_t byte : kAnimationConstant)
        appendByte(data, byte);
    appendBigEndian16(data, header.staticFrame);
    appendBigEndian16(data, header.mirrorId);
    // Every block repeats the whole file size, and its offset is index × 980.
    appendBigEndian32(data, std::uint32_t(file.size()));
    appendBigEndian32(data, std::uint32_t(blockIndex) * framing::AnimationBlockBytes);
    data += slice;
    return data;
}

VersionResult readVersionBytes(QByteArrayView fourBytes)
{
    VersionResult result;
    // Fewer than four bytes leave the default Unreadable result with value 0.
    if (fourBytes.size() < 4)
        return result;
    // Only the first byte decides NoVersion; the other three are not examined.
    if (at(fourBytes, 0) == 0xFF) {
        result.reading = VersionReading::NoVersion;
        return result;
    }
    QString text;
    for (qsizetype i = 0; i < 3; ++i) {
        if (!isPackedDecimal(at(fourBytes, i)))
            return result;
        // Packed-decimal bytes printed as two hex digits show their decimal digits: 19 04 14 gives
        // "190414".
        text += QStringLiteral("%1").arg(unsigned(at(fourBytes, i)), 2, 16, QLatin1Char('0'));
    }
    // The fourth byte is binary and printed in decimal without padding: 05 gives ".5" and 0x12
    // gives ".18".
    text += QLatin1Char('.') + QString::number(at(fourBytes, 3));
    result.reading = VersionReading::Read;
    // The text also gives the numeric value: "190414.5" becomes 190414.5.
    result.version = {text, text.toDouble()};
    return result;
}

int blockAnswerLength(BlockCommand command)
{
    return command == BlockCommand::VersionQuery ? 20 : 19;
}

BlockAnswer recogniseBlockAnswer(BlockCommand command, QByteArrayView answer)
{
    BlockAnswer result;
    // Answers longer than expected pass this check, and their extra bytes are ignored.
    if (answer.size() < blockAnswerLength(command) || at(answer, 0) != framing::BlockDelimiter)
        return result;
    if (command != BlockCommand::VersionQuery) {
        // Any non-zero status byte counts as a refusal.
        result.kind = at(answer, kStatusIndex) == 0 ? BlockAnswerKind::Accepted : BlockAnswerKind::Refused;
        return result;
    }
    // The version answer is one byte longer, so the four bytes at 15 to 18 fit its 20-byte
    // minimum.
    const VersionResult version = readVersionBytes(answer.sliced(kVersionIndex, 4));
    result.version = version.version;
    switch (version.reading) {
    case VersionReading::Read:
        result.kind = BlockAnswerKind::Accepted;
        break;
    case VersionReading::NoVersion:
        result.kind = BlockAnswerKind::NoVersion;
        break;
    case VersionReading::Unreadable:
        result.kind = BlockAnswerKind::UnreadableVersion;
        break;
    }
    return result;
}
