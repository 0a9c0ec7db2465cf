// The simulator's receiver: how it cuts the line into frames, whatever the
// chunks the bytes arrive in, and which framing faults it catches.

#include "tests/support/qtprinters.h"
#include "tests/tools/sim/crosslinebytes.h"
#include "tools/sim/linedecoder.h"

#include <gtest/gtest.h>

namespace {

using namespace crossbytes;

// Ten characters, as --serial requires.
const QString kSerial = QStringLiteral("LD010-0006");

// The clock of 2026-03-01 07:05:09, a Sunday.
const QByteArray kClockData = hex("09") + "026" + "03" + "01" + "7" + "07" + "05";

// Feeds the line to one decoder in slices of `chunk` bytes and joins the units that each feed
// returns; a 10-byte line in chunks of 7 is fed as 7 bytes, then 3.
QList<LineUnit> decodeInChunks(const QByteArray &line, int chunk)
{
    LineDecoder decoder;
    QList<LineUnit> units;
    for (qsizetype at = 0; at < line.size(); at += chunk)
        units += decoder.feed(QByteArrayView(line).sliced(at, std::min<qsizetype>(chunk, line.size() - at)));
    return units;
}

// The framing of each unit in order, so that a whole sequence of kinds can be compared at once.
QList<Framing> framings(const QList<LineUnit> &units)
{
    QList<Framing> result;
    for (const LineUnit &unit : units)
        result.append(unit.framing);
    return result;
}

TEST(LineDecoder, SettingCommandIsOneFrameWhateverTheChunks)
{
    const QByteArray line = command(kSerial, 0xDA, kClockData);
    // 1 feeds byte by byte, line.size() feeds the whole line at once, and 2 and 7 cut inside the
    // frame.
    for (const int chunk : {1, 2, 7, int(line.size())}) {
        const QList<LineUnit> units = decodeInChunks(line, chunk);
        ASSERT_EQ(units.size(), 1) << chunk;
        EXPECT_EQ(units[0].framing, Framing::Command);
        EXPECT_EQ(units[0].address, kSerial);
        EXPECT_EQ(units[0].code, 0xDA);
        EXPECT_EQ(units[0].data, kClockData);
        // raw keeps the bytes exactly as received, framing included, not just the data.
        EXPECT_EQ(units[0].raw, line);
        EXPECT_TRUE(units[0].defect.isEmpty()) << units[0].defect.toStdString();
    }
}

TEST(LineDecoder, SeveralPayloadsFollowOnePreambleAsTheTransfersWriteThem)
{
    // A program transfer: two items without trailers, then one trailer.
    const QByteArray item = itemRecord(3, 3) + hex("F3 01 F3 F3 FF 27");
    // 96 bytes of 01 add up to 96, so char(96) is the page's sum; it is followed by FF 27.
    const QByteArray page =
        itemRecord(1, 1) + hex("F5 10") + QByteArray(96, '\x01') + char(96) + hex("FF 27");
    const QByteArray transfer =
        preamble() + payload(kSerial, 1, item) + payload(kSerial, 2, page) + hex("FF 28");
    // Chunks of 5 split the transfer at points unrelated to its frames.
    const QList<LineUnit> program = decodeInChunks(transfer, 5);
    EXPECT_EQ(framings(program), (QList<Framing>{Framing::Command, Framing::Command, Framing::Trailer}));
    EXPECT_EQ(program[0].data, item);
    EXPECT_EQ(program[1].data, page);

    // A schedule tried twice under one preamble, then the trailer once more.
    const QByteArray hours = payload(kSerial, 0xA5, withSum("2400")) + hex("FF 28");
    // Chunks of 3; the result is still two commands and one trailer.
    const QList<LineUnit> schedule = decodeInChunks(preamble() + hours + hours + hex("FF 28"), 3);
    EXPECT_EQ(framings(schedule), (QList<Framing>{Framing::Command, Framing::Command, Framing::Trailer}));
    EXPECT_EQ(schedule[1].data, withSum("2400"));
}

TEST(LineDecoder, ScheduleTextEndsAtTheTrailerEvenWhenItsSumIsFF)
{
    // Digits whose sum8 is FF: the text, FF, then the trailer FF 28.
    const QByteArray text = "96000";
    // Guards the premise: if the sum of the text were not FF, this test would prove nothing.
    ASSERT_EQ(sum8(text), 0xFF);
    // The frame ends FF FF 28, the sum and then the trailer, and the sum byte must stay in the
    // data.
    const QList<LineUnit> units = decodeInChunks(command(kSerial, 0xDD, withSum(text)), 4);
    ASSERT_EQ(units.size(), 1);
    EXPECT_EQ(units[0].data, withSum(text));
    EXPECT_TRUE(units[0].defect.isEmpty());
}

TEST(LineDecoder, BlockFrameIsUnescapedAndItsCrcChecked)
{
    // The data holds 7E, 7D and FF, which block() has to escape; after unescaping, the decoder
    // must return exactly these bytes.
    const QByteArray data = hex("00 0A 00 00 00 00") + hex("7E 7D 55 FF F0 A5");
    const QByteArray frame = block(kSerial, 0xE2, data);
    const QList<LineUnit> units = decodeInChunks(frame, 3);
    ASSERT_EQ(units.size(), 1);
    EXPECT_EQ(units[0].framing, Framing::Block);
    EXPECT_EQ(units[0].address, kSerial);
    EXPECT_EQ(units[0].code, 0xE2);
    EXPECT_EQ(units[0].data, data);
    EXPECT_TRUE(units[0].defect.isEmpty()) << units[0].defect.toStdString();
}

TEST(LineDecoder, DefectsItCatches)
{
    const QByteArray good = block(kSerial, 0xE4, hex("00 00"));
    QByteArray badCrc = good;
    // Flips the lowest bit of the byte before the last one, which the decoder must report as a CRC
    // defect.
    badCrc[badCrc.size() - 2] = char(badCrc[badCrc.size() - 2] ^ 0x01);
    QByteArray rawMarker = good;
    // Puts a raw FF at offset 5 of the block frame.
    rawMarker.insert(5, '\xFF');
    const struct {
        QByteArray line;
        const char *defect;
    } cases[] = {
        {badCrc, "CRC"},
        {rawMarker, "unescaped byte FF inside a block"},
        {hex("7E 01 7D 00 7E"), "escape 7D not followed by E1..E7"},
        {hex("7E 01 02 03 7E"), "a block body of 3 bytes is too short"},
        {preamble() + payload(kSerial, 0xDE, "2") + hex("FF 29"), "the trailer FF 28 is missing"},
        {preamble() + payload(kSerial, 0xB7, "12") + hex("FF 28"), "unknown command code B7"},
        {preamble() + payload(kSerial, 3, itemRecord(1, 1) + hex("F2 01 F2 F2 FF 28")),
         "an item frame that does not end with FF 27"},
    };
    for (const auto &c : cases) {
        const QList<LineUnit> units = decodeInChunks(c.line, 4);
        ASSERT_FALSE(units.isEmpty()) << c.defect;
        // Only the start of the defect text is compared, so any detail after it is free to vary.
        EXPECT_TRUE(units[0].defect.startsWith(QLatin1String(c.defect))) << units[0].defect.toStdString();
    }
}

TEST(LineDecoder, RawWordsNoiseAndLoneTrailers)
{
    // Two noise bytes, two words, a preamble with nothing but a trailer after it, then a lone "S".
    const QByteArray line = hex("00 13") + "Startdisplay" + "SERVICE" + preamble() + hex("FF 28") + "S";
    LineDecoder decoder;
    const QList<LineUnit> units = decoder.feed(line);
    // A preamble followed directly by FF 28 gives only a Trailer unit and no command.
    EXPECT_EQ(framings(units),
              (QList<Framing>{Framing::Noise, Framing::Word, Framing::Word, Framing::Trailer}));
    EXPECT_EQ(units[0].raw, hex("00 13"));
    EXPECT_EQ(units[1].data, "Startdisplay");
    EXPECT_EQ(units[2].data, "SERVICE");
    // "S" may still become a word; after a silence it is given up.
    EXPECT_TRUE(decoder.holdsIncomplete());
    const std::optional<LineUnit> givenUp = decoder.giveUpIncomplete();
    ASSERT_TRUE(givenUp);
    EXPECT_EQ(givenUp->raw, "S");
    EXPECT_FALSE(decoder.holdsIncomplete());
}

TEST(LineDecoder, PageLengthIsTheCrossesOwnAndAShortLastPageEndsWithItsSum)
{
    // For these serials the page is 216 bytes for HD, HT and AH and 96 for LD and GB.
    EXPECT_EQ(pageBytesOf("HD110-0001"), 216);
    EXPECT_EQ(pageBytesOf("HT210-0001"), 216);
    EXPECT_EQ(pageBytesOf("AH012-0001"), 216);
    EXPECT_EQ(pageBytesOf("LD010-0006"), 96);
    EXPECT_EQ(pageBytesOf("GB210-0005"), 96);

    // 96 bytes to an HD cross are not a page of its size: it waits for more.
    const QByteArray page = QByteArray(96, '\x01');
    const QByteArray head = itemRecord(1, 1) + hex("F5 20");
    LineDecoder decoder;
    // 96 bytes plus their sum are less than a 216-byte page, and no FF 27 has come yet, so the
    // decoder returns nothing and keeps the bytes.
    EXPECT_TRUE(decoder.feed(preamble() + payload("HD110-0001", 1, head + page + char(96))).isEmpty());
    // The same bytes, the last page of two, end the frame once FF 27 follows their sum.
    const QList<LineUnit> units = decoder.feed(hex("FF 27"));
    ASSERT_EQ(units.size(), 1);
    EXPECT_EQ(units[0].data, head + page + char(96) + hex("FF 27"));
}

} // namespace
