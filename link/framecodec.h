#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>

// The two framings the cross understands, built and recognised byte for byte.
// Pure computation: nothing here opens a port, waits or retries.
//
// Command frames: preamble 55 FF 55, a payload (FF 00, the 10-character serial
// number, a command code or item sequence number, data) and the trailer FF 28;
// unescaped, answered by one acknowledgement byte.
// Block frames: 7E, the escaped body (01, address, block command, data, CRC-16
// high byte first), 7E; answered by a 19- or 20-byte answer frame.
//
// Texts (serial numbers, identifiers, digits) reach the wire as the low 8 bits
// of each character, without any code-page conversion.

enum class CommandCode : std::uint8_t {
    SyncGroup = 0xA0,
    DriverStyle = 0xA3,
    SwitchOff = 0xA5,
    SwitchOn = 0xA6,
    ConfigurationWrite = 0xA8,
    ConfigurationRead = 0xA9,
    Rotation = 0xAB,
    Clock = 0xDA,
    NormalHours = 0xDB,
    NormalBrightness = 0xDC,
    SpecialHours = 0xDD,
    SpecialBrightness = 0xDE,
    OutlineStyle = 0xE0,
    TemperatureCorrection = 0xE1,
};

enum class BlockCommand : std::uint8_t {
    BeginUpgrade = 0xE1,
    FirmwareBlock = 0xE2,
    EndUpgrade = 0xE3,
    VersionQuery = 0xE4,
    AnimationBlock = 0xE7,
};

namespace framing {
constexpr std::uint8_t Acknowledged = 0xAA; // the answer to most command frames
constexpr std::uint8_t BlockDelimiter = 0x7E;
constexpr std::uint8_t EscapeMarker = 0x7D;
constexpr std::uint8_t GapMarker = 0xF0; // preceded by a short pause in command frames
constexpr int FirmwareBlockBytes = 1020;
constexpr int AnimationBlockBytes = 980;
} // namespace framing

QByteArray commandPreamble();              // 55 FF 55
QByteArray commandTrailer();               // FF 28
QByteArray wireBytes(const QString &text); // low 8 bits of every character
// "55 FF 55": upper-case two-digit bytes separated by single spaces.
QString hexText(QByteArrayView bytes);

// FF 00 + address + code + data. Callers append sum8 where the command wants it.
QByteArray commandPayload(const QString &serial, std::uint8_t code, QByteArrayView data = {});
QByteArray commandPayload(const QString &serial, CommandCode code, QByteArrayView data = {});
// Preamble + payload + trailer.
QByteArray wrapCommand(QByteArrayView payload);

// The acknowledgement byte a payload expects when the sender computes it from
// the payload: its last byte when the third byte from the end is 0xA3 or 0xAB
// (the echoed settings), else 0xAA. Senders that expect a sum8 pass it themselves.
std::uint8_t expectedAcknowledgement(QByteArrayView payload);

// The cross's system configuration, in the order it is written and read back.
struct ConfigurationValues {
    std::uint8_t summerTime = 0;
    std::uint8_t maxBright = 1;
    std::uint8_t mode = 2;
    std::uint8_t month = 6;

    QByteArray bytes() const;
    bool operator==(const ConfigurationValues &) const = default;
};

// Complete frames, preamble to trailer, written as they stand.
QByteArray configurationWriteFrame(const QString &serial, const ConfigurationValues &values);
QByteArray configurationReadBackFrame(const QString &serial);

// Block frames.
QByteArray blockBody(const QString &address, BlockCommand command, QByteArrayView data);
QByteArray escapeBlockBody(QByteArrayView body);
// nullopt when an escape marker is followed by anything but E1..E7 or ends the text.
std::optional<QByteArray> unescapeBlockBody(QByteArrayView escaped);
// 7E + escape(body + CRC) + 7E.
QByteArray blockFrame(const QString &address, BlockCommand command, QByteArrayView data);
// The data of the begin, end and version-query commands.
QByteArray emptyBlockData();

// Firmware (E2) blocks of 1020 bytes, the last one shorter.
int firmwareBlockCount(qsizetype fileSize);
QByteArray firmwareBlockData(const QByteArray &file, int blockIndex);

// Animation (E7) blocks of 980 bytes, each behind the animation header.
struct AnimationBlockHeader {
    std::uint16_t animationNumber = 0;
    std::uint16_t staticFrame = 0; // `StaticFrame` of the animation's Config.ini
    std::uint16_t mirrorId = 0;    // `MirrorID` of the same file
};
int animationBlockCount(qsizetype fileSize);
QByteArray animationBlockData(const AnimationBlockHeader &header, const QByteArray &file, int blockIndex);

// A version value: "190414.5" for the bytes 19 04 14 05 (three packed-decimal
// bytes, then a binary sub-version).
struct VersionValue {
    QString text;
    double value = 0;
};

enum class VersionReading {
    Read,       // text and value are set
    NoVersion,  // first byte 0xFF: the cross (or file) has no version
    Unreadable, // a byte is not packed decimal; the value is 0
};

struct VersionResult {
    VersionReading reading = VersionReading::Unreadable;
    VersionValue version;
};

// Reads the four version bytes of a version answer or of a firmware file.
VersionResult readVersionBytes(QByteArrayView fourBytes);

// Answers to block frames.
int blockAnswerLength(BlockCommand command); // 20 for the version query, else 19

enum class BlockAnswerKind {
    NotAnAnswer,       // too short, or the first byte is not 0x7E
    Accepted,          // status byte 0 (or a readable version for 0xE4)
    Refused,           // any other status byte
    NoVersion,         // 0xE4 answered with 0xFF: the query fails
    UnreadableVersion, // 0xE4 answered with a byte that is not packed decimal: value 0
};

struct BlockAnswer {
    BlockAnswerKind kind = BlockAnswerKind::NotAnAnswer;
    VersionValue version; // for 0xE4
};

BlockAnswer recogniseBlockAnswer(BlockCommand command, QByteArrayView answer);
