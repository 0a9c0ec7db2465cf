// The cross's side of the upgrade: the firmware image assembled from its
// blocks between the begin and the end command, animations from theirs, and
// the version query. Every block is answered by a fixed-length answer frame.

#include "tools/sim/framehandling.h"

#include "tools/sim/linedecoder.h"

#include <QtEndian>

namespace {

constexpr std::uint8_t kAccepted = 0x00;
constexpr std::uint8_t kRefused = 0x01;
// Four of these bytes fill a version answer when the cross has no version or refuses the query.
constexpr std::uint8_t kNoVersion = 0xFF;
// Firmware and animation payloads come in blocks of these sizes, and every block offset must be a
// multiple of its size.
constexpr int kFirmwareBlockBytes = 1020;
constexpr int kAnimationBlockBytes = 980;
constexpr char kAnimationConstant[] = "\x13\x12\x06\x8D";

std::uint8_t at(QByteArrayView bytes, qsizetype index)
{
    // The cast keeps bytes of 0x80 and above positive.
    return static_cast<std::uint8_t>(bytes[index]);
}

int bigEndian16(QByteArrayView bytes, qsizetype index)
{
    // There is no bounds check here; every caller first checks that the data is long enough for
    // the fields it reads.
    return qFromBigEndian<quint16>(bytes.data() + index);
}

int bigEndian32(QByteArrayView bytes, qsizetype index)
{
    return int(qFromBigEndian<quint32>(bytes.data() + index));
}

// 7E 01, the address, the command, 00 00, then the four answer bytes (status
// and padding, or the version), then 7E; 19 bytes, 20 for the version query.
QByteArray answerFrame(const QString &address, std::uint8_t command, QByteArrayView answerBytes)
{
    QByteArray frame("\x7E\x01");
    // The address is cut or NUL-padded to exactly crossline::AddressLength bytes, so the frame's
    // length does not depend on the address.
    frame += address.toLatin1().leftJustified(crossline::AddressLength, '\0', true);
    frame += char(command);
    frame += QByteArray(2, '\0');
    frame += answerBytes;
    frame += char(0x7E);
    return frame;
}

QByteArray statusBytes(std::uint8_t status)
{
    // Three bytes: the status, then two zero bytes.
    const char bytes[] = {char(status), '\0', '\0'};
    return QByteArray(bytes, sizeof bytes);
}

// An accepted block is kept by the cross; a refused one leaves it as it was.
Handling answeredBlock(const QString &address, std::uint8_t command, std::uint8_t status, QJsonObject fields)
{
    Handling handling;
    handling.fields = std::move(fields);
    handling.answer = answerFrame(address, command, statusBytes(status));
    // changed tells the caller that the state was altered; a refused block never sets it.
    handling.changed = status == kAccepted;
    return handling;
}

Handling refusedBlock(const QString &address, std::uint8_t command, const QString &why,
                      QJsonObject fields = {})
{
    // The reason is added under "refused", alongside any fields the block had already decoded.
    fields.insert("refused", why);
    return answeredBlock(address, command, kRefused, fields);
}

void place(BlockImage &image, int offset, QByteArrayView bytes)
{
    // The image grows with zero bytes up to the block's end, so blocks may arrive in any order.
    // 1020 bytes at offset 2040 in an empty image give 3060 bytes, the first 2040 of them zero. A
    // block sent twice is counted twice in blocks.
    if (image.bytes.size() < offset + bytes.size())
        image.bytes.resize(offset + bytes.size(), '\0');
    std::copy(bytes.begin(), bytes.end(), image.bytes.begin() + offset);
    ++image.blocks;
}

bool isPackedDecimal(std::uint8_t byte)
{
    // Each nibble must be 0..9: 0x25 passes, 0x2A does not.
    return (byte >> 4) <= 9 && (byte & 0x0F) <= 9;
}

// After an upgrade the cross reports the version its new image carries.
void takeVersionOfImage(CrossState &state)
{
    const QByteArray &image = state.firmware.image.bytes;
    // The version is bytes 4 to 7 of the new image. If the image is shorter than 8 bytes, or any
    // of bytes 4 to 6 is not packed decimal, the old version stays.
    if (image.size() < 8 || !isPackedDecimal(at(image, 4)) || !isPackedDecimal(at(image, 5)) ||
        !isPackedDecimal(at(image, 6)))
        return;
    state.version = VersionBytes{at(image, 4), at(image, 5), at(image, 6), at(image, 7)};
}

Handling firmwareBlock(CrossState &state, const QString &address, QByteArrayView data)
{
    constexpr std::uint8_t command = 0xE2;
    // The first two bytes count the bytes that follow them. A block needs those two, a 4-byte
    // offset and at least one data byte, so a 1026-byte block says 1024 and carries 1020 bytes.
    if (data.size() < 7 || bigEndian16(data, 0) != data.size() - 2)
        return refusedBlock(address, command, QStringLiteral("the length field does not match the block"));
    const int offset = bigEndian32(data, 2);
    const QByteArrayView bytes = data.sliced(6);
    // Built before the remaining checks so that a refusal still reports the decoded offset and
    // size.
    const QJsonObject fields{{"offset", offset}, {"bytes", int(bytes.size())}};
    if (!state.firmware.upgrading)
        return refusedBlock(address, command, QStringLiteral("no upgrade was begun"), fields);
    // A short block is allowed, but only at a multiple of 1020, which lets an image end with a
    // partial block.
    if (offset % kFirmwareBlockBytes != 0 || bytes.size() > kFirmwareBlockBytes)
        return refusedBlock(address, command, QStringLiteral("not a block of 1020 bytes at a block boundary"),
                            fields);
    place(state.firmware.image, offset, bytes);
    return answeredBlock(address, command, kAccepted, fields);
}

Handling animationBlock(CrossState &state, const QString &address, QByteArrayView data)
{
    constexpr std::uint8_t command = 0xE7;
    // Header layout: length at 0-1, animation number 2-3, fixed constant 4-7, static frames 8-9,
    // mirror id 10-11, total size 12-15, offset 16-19. At least one data byte must follow.
    constexpr int header = 20;
    if (data.size() <= header || bigEndian16(data, 0) != data.size() - 2)
        return refusedBlock(address, command, QStringLiteral("the length field does not match the block"));
    const int number = bigEndian16(data, 2);
    const int total = bigEndian32(data, 12);
    const int offset = bigEndian32(data, 16);
    const QByteArrayView bytes = data.sliced(header);
    // Read before the checks so that a refusal still reports what the header said.
    const QJsonObject fields{{"animation", number},
                             {"staticFrames", bigEndian16(data, 8)},
                             {"mirrorId", bigEndian16(data, 10)},
                             {"totalSize", total},
                             {"offset", offset},
                             {"bytes", int(bytes.size())}};
    if (data.sliced(4, 4) != QByteArrayView(kAnimationConstant, 4))
        return refusedBlock(address, command, QStringLiteral("the header constant is not 13 12 06 8D"),
                            fields);
    // The block must also end inside the declared total. With a total of 2000, blocks at 0, 980
    // and 1960 carry 980, 980 and 40 bytes.
    if (offset % kAnimationBlockBytes != 0 || bytes.size() > kAnimationBlockBytes ||
        offset + bytes.size() > total)
        return refusedBlock(address, command, QStringLiteral("not a block of 980 bytes inside the animation"),
                            fields);
    // operator[] creates the entry only here, after every check has passed, so a refused block
    // leaves no empty animation behind.
    AnimationImage &animation = state.animations[number];
    // A block at offset 0 starts the animation over and drops whatever an earlier send left.
    if (offset == 0)
        animation = AnimationImage{};
    animation.staticFrames = bigEndian16(data, 8);
    animation.mirrorId = bigEndian16(data, 10);
    animation.totalSize = total;
    place(animation.image, offset, bytes);
    // Complete once a block reaches the total; in the example above, after the 40 bytes at 1960.
    // It is recomputed on every block, so a block resent afterwards at a lower non-zero offset
    // sets it back to false.
    animation.image.complete = offset + bytes.size() == total;
    return answeredBlock(address, command, kAccepted, fields);
}

Handling versionQuery(const CrossState &state, const QString &address)
{
    Handling handling;
    // Without a known version the four bytes stay FF and the version field is null.
    QByteArray bytes(4, char(kNoVersion));
    if (state.version) {
        const char version[] = {char(state.version->year), char(state.version->month),
                                char(state.version->day), char(state.version->sub)};
        bytes = QByteArray(version, sizeof version);
    }
    handling.fields =
        QJsonObject{{"version", state.version ? QJsonValue(state.version->text()) : QJsonValue()}};
    handling.answer = answerFrame(address, 0xE4, bytes);
    return handling;
}

Handling plainBlock(CrossState &state, std::uint8_t command, const QString &address, QByteArrayView data)
{
    // Only E1, E3 and E4 are handled here, and each must carry exactly 00 00 as data.
    if (command != 0xE1 && command != 0xE3 && command != 0xE4)
        return refusedBlock(address, command, QStringLiteral("unknown block command"));
    if (data != QByteArrayView("\0\0", 2))
        return refusedBlock(address, command, QStringLiteral("the data is not 00 00"));
    if (command == 0xE4)
        return versionQuery(state, address);
    if (command == 0xE1) {
        // Begin drops any partial image, so a second begin restarts the upgrade from nothing.
        state.firmware.image = BlockImage{};
        state.firmware.upgrading = true;
    } else if (state.firmware.upgrading && state.firmware.image.blocks > 0) {
        state.firmware.upgrading = false;
        state.firmware.image.complete = true;
        ++state.firmware.upgrades;
        takeVersionOfImage(state);
    } else {
        state.firmware.upgrading = false; // an end without blocks installs nothing
    }
    return answeredBlock(address, command, kAccepted, {});
}

} // namespace

Handling handleBlock(CrossState &state, std::uint8_t command, const QString &address, QByteArrayView data,
                     bool refuse)
{
    // With refuse set, the state is left untouched. A version query gets the all-FF answer, like a
    // cross without a version, and every other command gets a refused status.
    if (refuse) {
        if (command == 0xE4)
            return Handling{QJsonObject{{"refused", "fault"}}, QString(),
                            answerFrame(address, command, QByteArray(4, char(kNoVersion))), false};
        return refusedBlock(address, command, QStringLiteral("fault"));
    }
    // Firmware and animation blocks carry their own headers. Every other command goes to
    // plainBlock, which refuses unknown ones.
    switch (command) {
    case 0xE2:
        return firmwareBlock(state, address, data);
    case 0xE7:
        return animationBlock(state, address, data);
    default:
        return plainBlock(state, command, address, data);
    }
}
