// The crosses' side of the protocol: what each frame is answered with, what
// a cross keeps, and what it refuses to keep.

#include "tests/support/qtprinters.h"
#include "tests/tools/sim/crosslinebytes.h"
#include "tools/sim/virtualcrosses.h"

#include <QCryptographicHash>
#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using namespace crossbytes;

// kSerial and kLarge are the two serials the fixture plays. A frame sent to any other serial is
// ignored unless the setup plays every address.
const QString kSerial = QStringLiteral("LD010-0006");
const QString kLarge = QStringLiteral("HD110-0001");

// Addresses chooses between answering only the listed serials and answering any serial; playing()
// turns it into CrossSetup::anyAddress.
enum class Addresses { Listed, Any };

// Every other CrossSetup field keeps its default. The setup test changes version and refusedBlocks
// on the returned value before building its crosses.
CrossSetup playing(const QStringList &serials, Addresses addresses = Addresses::Listed)
{
    CrossSetup setup;
    setup.serials = serials;
    setup.anyAddress = addresses == Addresses::Any;
    return setup;
}

class CrossLine : public ::testing::Test
{
protected:
    // The decoder can return zero or several units for one call. A preamble, n payloads and the
    // closing FF 28 come back as n + 1 reports, one per unit, in line order.
    QList<FrameReport> send(const QByteArray &bytes)
    {
        QList<FrameReport> reports;
        for (const LineUnit &unit : decoder.feed(bytes))
            reports.append(crosses.receive(unit));
        return reports;
    }

    // If the count is not one, only an EXPECT fails and the test goes on. value(0) then gives a
    // default report when the list is empty.
    FrameReport sendOne(const QByteArray &bytes)
    {
        const QList<FrameReport> reports = send(bytes);
        EXPECT_EQ(reports.size(), 1);
        return reports.value(0);
    }

    // Const, so that its fields read as values: state()["a"]["b"].
    const QJsonObject state(const QString &serial = kSerial) const
    {
        // Each call takes a fresh stateJson snapshot, so the result reflects every frame received
        // so far.
        return crosses.stateJson()["crosses"].toObject()[serial].toObject();
    }

    LineDecoder decoder;
    // Both serials are played, so the large cross's text pages and kSerial's frames share one line
    // and one decoder.
    VirtualCrosses crosses{playing({kSerial, kLarge})};
};

TEST_F(CrossLine, EverySettingCommandIsAnsweredAsTheProtocolSays)
{
    // Together with the check below, this frame must be kept as 2026-03-01 07:05:09, weekday 7.
    // The refusal test changes only the first byte or the weekday digit of this same frame.
    const QByteArray clock = hex("09") + "026" + "03" + "01" + "7" + "07" + "05";
    // 16 digits repeated 7 times give the 112 digits the cross demands; the refusal test sends 111
    // and is refused.
    const QByteArray hours = QByteArray("0900120014001900").repeated(7);
    const struct {
        std::uint8_t code;
        QByteArray data;
        // std::nullopt means the frame is accepted but gets no answer at all. EXPECT_EQ on the
        // optional checks presence as well as bytes.
        std::optional<QByteArray> answer;
    } cases[] = {
        {0xA0, withSum("00000-0000"), hex("AA")},
        {0xDA, clock, hex("AA")},
        {0xDC, QByteArray("3") + hex("FF 27"), hex("AA")},
        {0xDE, "1", hex("AA")},
        {0xDB, withSum(hours), QByteArray(1, char(sum8(hours)))},
        {0xDD, withSum("2026120109002026120118000"), QByteArray(1, char(sum8("2026120109002026120118000")))},
        {0xA5, withSum("2400"), hex("C6")},
        {0xA6, withSum("0830"), QByteArray(1, char(sum8("0830")))},
        {0xA8, withSum(hex("01 02 03 0C")), std::nullopt},
        {0xA9, {}, hex("01 02 03 0C")},
        {0xA3, hex("02 02"), hex("02")},
        {0xAB, hex("03 03"), hex("03")},
        {0xE0, hex("01 01"), hex("AA")},
        {0xE1, hex("FD FD"), hex("AA")},
    };
    // All cases go to the same cross in order, so the state checks after the loop see the last
    // value each command left.
    for (const auto &c : cases) {
        const FrameReport report = sendOne(command(kSerial, c.code, c.data));
        EXPECT_TRUE(report.error.isEmpty())
            << report.kind.toStdString() << ": " << report.error.toStdString();
        EXPECT_EQ(report.answer, c.answer) << report.kind.toStdString();
    }
    // The A8 bytes 01 02 03 0C reappear as summerTime 1, maxBright 2, mode 3 and month 12, and A9
    // answers them back unchanged. E1's FD, read as a signed byte, is the -3 in
    // temperatureCorrection.
    const QJsonObject kept = state();
    EXPECT_EQ(kept["syncGroup"], "00000-0000");
    EXPECT_EQ(kept["clock"].toObject(),
              (QJsonObject{{"date", "2026-03-01"}, {"time", "07:05:09"}, {"weekday", 7}}));
    EXPECT_EQ(kept["brightness"]["normal"]["level"], "high");
    EXPECT_EQ(kept["brightness"]["special"]["level"], "low");
    EXPECT_EQ(kept["hours"]["normal"], QString::fromLatin1(hours));
    EXPECT_EQ(kept["hours"]["special"], "2026120109002026120118000");
    EXPECT_EQ(kept["switchOff"], "2400");
    EXPECT_EQ(kept["switchOn"], "0830");
    EXPECT_EQ(kept["configuration"].toObject(),
              (QJsonObject{{"summerTime", 1}, {"maxBright", 2}, {"mode", 3}, {"month", 12}}));
    EXPECT_EQ(
        kept["hardware"].toObject(),
        (QJsonObject{{"driverStyle", 1}, {"rotation", 3}, {"outline", 1}, {"temperatureCorrection", -3}}));
}

// Every refused frame goes to the same fresh fixture, so no setting it carries may show up
// afterwards.
TEST_F(CrossLine, WrongFramesAreNeitherAnsweredNorKept)
{
    const struct {
        std::uint8_t code;
        QByteArray data;
        const char *error;
    } cases[] = {
        {0xA0, QByteArray("00000-0000") + '\xDC', "sum8 of the text is DD, the frame says DC"},
        {0xA5, QByteArray("2400") + '\xC7', "sum8 of the text is C6, the frame says C7"},
        {0xA5, withSum("24:0"), "the text holds a byte that is not a digit"},
        {0xDB, withSum(QByteArray(111, '0')), "the text has 111 digits, not 112"},
        {0xDA, hex("09") + "026" + "03" + "01" + "1" + "07" + "05",
         "weekday 1 is not that of 2026-03-01 (7)"},
        {0xDA, hex("60") + "026" + "03" + "01" + "7" + "07" + "05", "not a date and time"},
        {0xDC, QByteArray("4") + hex("FF 27"), "brightness 34 is not 0..3"},
        {0xA3, hex("01 02"), "the two copies differ: 01 02"},
        {0xA3, hex("03 03"), "no setting has the value 03"},
        {0xAB, hex("02 02"), "no setting has the value 02"}, // the third turn is code 03
        {0xE0, hex("02 02"), "no setting has the value 02"},
        {0xE1, hex("F5 F5"), "no setting has the value F5"}, // -11 degrees
    };
    // A refusal must stay silent (no answer) and report changed == false, not merely carry an
    // error.
    for (const auto &c : cases) {
        const FrameReport report = sendOne(command(kSerial, c.code, c.data));
        EXPECT_TRUE(report.error.startsWith(QLatin1String(c.error))) << report.error.toStdString();
        EXPECT_FALSE(report.answer) << c.error;
        EXPECT_FALSE(report.changed) << c.error;
    }
    // None of these fields was set by an earlier accepted frame, so a null here means the refused
    // frames kept nothing.
    EXPECT_TRUE(state()["syncGroup"].isNull());
    EXPECT_TRUE(state()["switchOff"].isNull());
    EXPECT_TRUE(state()["clock"].isNull());
    EXPECT_TRUE(state()["hardware"]["rotation"].isNull());
}

TEST_F(CrossLine, OnlyThePlayedCrossesAnswerUnlessEveryAddressIsPlayed)
{
    // LD010-0009 is not among the fixture's serials, so the cross must ignore the frame without
    // creating an entry for it.
    const QByteArray toOther = command("LD010-0009", 0xDE, "2");
    const FrameReport ignored = sendOne(toOther);
    EXPECT_EQ(ignored.ignored, "addressed to another cross");
    EXPECT_FALSE(ignored.answer);
    EXPECT_FALSE(crosses.cross("LD010-0009"));

    // A separate decoder keeps this line apart from the fixture's own. With any address played,
    // the same frame is answered AA and creates the cross, which stores the raw digit '2'.
    VirtualCrosses any(playing({}, Addresses::Any));
    LineDecoder line;
    const QList<LineUnit> units = line.feed(toOther);
    ASSERT_EQ(units.size(), 1);
    EXPECT_EQ(any.receive(units[0]).answer, hex("AA"));
    ASSERT_TRUE(any.cross("LD010-0009"));
    EXPECT_EQ(any.cross("LD010-0009")->specialBrightness->digit, '2');
}

TEST_F(CrossLine, ProgramItemsAreKeptBySequenceNumberAndANewTransferReplacesThem)
{
    // itemRecord's two arguments come back as inEffect and outEffect (3 and 4 below).
    const QByteArray animation = itemRecord(3, 4) + hex("52 01 52 52 FF 27");
    const QByteArray time = itemRecord(1, 1) + hex("F3 01 F3 F3 FF 27");
    const QList<FrameReport> first =
        send(preamble() + payload(kSerial, 1, animation) + payload(kSerial, 2, time) + hex("FF 28"));
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(first[0].answer, hex("52")); // the frame's sum8: that of the code text
    EXPECT_EQ(first[1].answer, hex("F3"));
    const QJsonArray normal = state()["programs"]["normal"].toArray();
    ASSERT_EQ(normal.size(), 2);
    EXPECT_EQ(normal[0]["code"], 0x52);
    EXPECT_EQ(normal[0]["inEffect"], 3);
    EXPECT_EQ(normal[0]["outEffect"], 4);
    EXPECT_EQ(normal[0]["dateWindow"], QString("11 ").repeated(15).trimmed());

    // A new transfer holding only sequence 1 replaces the whole list rather than merging into it,
    // so the count drops from 2 to 1.
    send(preamble() + payload(kSerial, 1, time) + hex("FF 28"));
    EXPECT_EQ(state()["programs"]["normal"].toArray().size(), 1);
}

TEST_F(CrossLine, TextOfTenPagesIsReassembledUnderItsFirstSequenceNumber)
{
    // 72 x 24 pages for the large cross: 9 strips of 24 rows. Page k lights
    // the leftmost pixel of row k of the first strip.
    QByteArray line = preamble();
    for (int page = 0; page < 10; ++page) {
        // 72 x 24 pixels at one bit each: 1728 / 8 = 216 bytes per page.
        QByteArray bytes(216, '\0');
        // Byte k with its top bit set is the leftmost pixel of row k, because each 72-pixel row
        // takes 9 bytes.
        bytes[page] = char(0x80);
        // Pages 0..7 travel under code F6 and sequence 5, pages 8..9 under F7 and sequence 6. The
        // refusal test shows that a page under the wrong one of these codes is refused.
        const char code = page < 8 ? char(0xF6) : char(0xF7);
        const QByteArray data = itemRecord(3, 3) + code + char(0xA0 + page) + withSum(bytes) + hex("FF 27");
        line += payload(kLarge, page < 8 ? 5 : 6, data);
    }
    const QList<FrameReport> reports = send(line + hex("FF 28"));
    // Ten page frames plus the closing frame. Each answer is the page's sum8: 215 zero bytes and
    // one 80 add up to 80.
    ASSERT_EQ(reports.size(), 11);
    for (int page = 0; page < 10; ++page)
        EXPECT_EQ(reports[page].answer, hex("80")) << reports[page].error.toStdString();

    const QJsonArray normal = state(kLarge)["programs"]["normal"].toArray();
    ASSERT_EQ(normal.size(), 1);
    const QJsonObject text = normal[0].toObject();
    // The pages are reassembled under the first sequence number. 6 is listed only in
    // continuedUnder, not kept as an item of its own.
    EXPECT_EQ(text["sequence"], 5);
    EXPECT_EQ(text["continuedUnder"].toArray(), QJsonArray{6});
    EXPECT_EQ(text["pageCount"], 10);
    const QJsonArray pages = text["pages"].toArray();
    ASSERT_EQ(pages.size(), 10);
    const QJsonArray rows = pages[9]["rows"].toArray();
    ASSERT_EQ(rows.size(), 24);
    EXPECT_EQ(rows[9], "#" + QString(71, '.'));
    EXPECT_EQ(rows[0], QString(72, '.'));
}

TEST_F(CrossLine, TextPagesThatDoNotAddUpAreRefused)
{
    // 96 bytes of 01 add up to a sum8 of 60, the value quoted in the error below.
    const QByteArray page = withSum(QByteArray(96, '\x01')) + hex("FF 27");
    const struct {
        QByteArray head;
        const char *error;
    } cases[] = {
        {itemRecord(3, 4) + hex("F5 10"), "a text page with two different effects"},
        {itemRecord(3, 3) + hex("F5 A0"), "page 0 of 10 does not belong under code F5"},
        {itemRecord(3, 3) + hex("F7 A1"), "page 1 of 10 does not belong under code F7"},
    };
    for (const auto &c : cases) {
        const FrameReport report = sendOne(preamble() + payload(kSerial, 1, c.head + page));
        EXPECT_EQ(report.error, c.error);
        EXPECT_FALSE(report.answer);
    }
    // withSum appends the sum after the 96 data bytes, so index 96 is the sum byte: 60 becomes 61.
    QByteArray badSum = page;
    badSum[96] = char(badSum[96] + 1);
    EXPECT_EQ(sendOne(preamble() + payload(kSerial, 1, itemRecord(3, 3) + hex("F5 10") + badSum)).error,
              "sum8 of the page is 60, the frame says 61");
}

TEST_F(CrossLine, FirmwareIsAssembledFromItsBlocksAndBringsItsVersion)
{
    // The i * 7 pattern makes every block differ, so the sha256 check fails if a block is stored
    // at the wrong offset.
    QByteArray image(2041, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7);
    // Bytes 4..7 of the image are what the version answer (E4) must return after the upgrade.
    image.replace(4, 4, hex("19 04 14 05"));
    const auto firmwareBlock = [&](int index) {
        // 2041 bytes in steps of 1020 give blocks of 1020, 1020 and 1 byte, at offsets 0, 1020 and
        // 2040.
        const QByteArray bytes = image.mid(index * 1020, 1020);
        // The big-endian length counts the 4 offset bytes plus the data. The last block has length
        // 1 + 4 = 5 and offset 2040, the same form as the refused block in the next test.
        const int length = int(bytes.size()) + 4;
        const int offset = index * 1020;
        return block(kSerial, 0xE2,
                     QByteArray{} + char(length >> 8) + char(length) + char(offset >> 24) +
                         char(offset >> 16) + char(offset >> 8) + char(offset) + bytes);
    };
    // E1 begins the upgrade, the E2 blocks carry the image, and E3 ends it: five frames, each
    // answered.
    const QList<FrameReport> reports =
        send(block(kSerial, 0xE1, hex("00 00")) + firmwareBlock(0) + firmwareBlock(1) + firmwareBlock(2) +
             block(kSerial, 0xE3, hex("00 00")));
    ASSERT_EQ(reports.size(), 5);
    for (const FrameReport &report : reports) {
        ASSERT_TRUE(report.answer) << report.error.toStdString();
        EXPECT_EQ(report.answer->size(), 19);
        EXPECT_EQ(report.answer->at(0), '\x7E');
        // Byte 15 of the 19-byte answer is 0 on acceptance; the next test shows 01 for a refused
        // block.
        EXPECT_EQ(report.answer->at(15), '\0') << report.kind.toStdString();
    }
    const QJsonObject firmware = state()["firmware"].toObject();
    EXPECT_EQ(firmware["size"], 2041);
    EXPECT_EQ(firmware["blocks"], 3);
    EXPECT_EQ(firmware["complete"], true);
    EXPECT_EQ(firmware["sha256"],
              QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex()));

    const FrameReport version = sendOne(block(kSerial, 0xE4, hex("00 00")));
    ASSERT_TRUE(version.answer);
    EXPECT_EQ(version.answer->size(), 20);
    // Bytes 15..18 of the 20-byte version answer equal the image's bytes 4..7.
    EXPECT_EQ(version.answer->mid(15, 4), hex("19 04 14 05"));
}

TEST_F(CrossLine, AFirmwareBlockWithoutABeginIsRefused)
{
    // Length 5, offset 0, one data byte: a well-formed block, refused only because no E1 came
    // before it.
    const QByteArray data = hex("00 05 00 00 00 00 AB");
    const FrameReport report = sendOne(block(kSerial, 0xE2, data));
    // Even a refused block is answered, with byte 15 set to 01, rather than left silent.
    ASSERT_TRUE(report.answer);
    EXPECT_EQ(report.answer->at(15), '\x01');
    EXPECT_EQ(report.fields["refused"], "no upgrade was begun");
}

TEST(VirtualCrossSetup, VersionRefusedBlocksAndAnimations)
{
    CrossSetup setup = playing({kSerial});
    // Without a version, the E4 answer carries FF FF FF FF.
    setup.version.reset();
    setup.refusedBlocks = {2};
    VirtualCrosses crosses(setup);
    LineDecoder line;
    const auto answer = [&](const QByteArray &bytes) {
        const QList<LineUnit> units = line.feed(bytes);
        // "none" stands for a frame with no answer and "?" for bytes that did not yield exactly
        // one unit, so at() and mid() always have bytes to compare.
        return units.size() == 1 ? crosses.receive(units[0]).answer.value_or("none") : QByteArray("?");
    };
    const QByteArray version = block(kSerial, 0xE4, hex("00 00"));
    EXPECT_EQ(answer(version).mid(15, 4), hex("FF FF FF FF"));

    // An animation of 1000 bytes: blocks of 980 and 20; the second block
    // frame of the line is refused once, then accepted.
    const auto animationBlock = [&](int offset, int count) {
        // The length counts everything after the two length bytes: 10 header bytes + 4 total bytes
        // + 4 offset bytes + count = count + 18.
        const int length = count + 18;
        return block(kSerial, 0xE7,
                     QByteArray{} + char(length >> 8) + char(length) + hex("00 0C 13 12 06 8D 00 03 00 7E") +
                         hex("00 00 03 E8") + char(offset >> 24) + char(offset >> 16) + char(offset >> 8) +
                         char(offset) + QByteArray(count, '\x42'));
    };
    // The version frame was the first block frame on this line, so this is the second one, listed
    // in refusedBlocks. The identical resend is accepted, and the 20 bytes at 980 complete the
    // 1000 declared by 00 00 03 E8.
    EXPECT_EQ(answer(animationBlock(0, 980)).at(15), '\x01');
    EXPECT_EQ(answer(animationBlock(0, 980)).at(15), '\0');
    EXPECT_EQ(answer(animationBlock(980, 20)).at(15), '\0');
    const QJsonObject animation = crosses.stateJson()["crosses"][kSerial]["animations"]["12"].toObject();
    EXPECT_EQ(animation["size"], 1000);
    EXPECT_EQ(animation["complete"], true);
    EXPECT_EQ(animation["staticFrames"], 3);
    EXPECT_EQ(animation["mirrorId"], 126);
}

TEST_F(CrossLine, StartDisplayReachesEveryCrossAndTheServiceSequenceIsCounted)
{
    // These frames carry no serial, so both played crosses count the display start. Each SERVICE
    // is counted once at the top level of stateJson, not per cross.
    send(QByteArray("Startdisplay") + "SERVICE" + "SERVICE");
    EXPECT_EQ(state(kSerial)["displayStarts"], 1);
    EXPECT_EQ(state(kLarge)["displayStarts"], 1);
    EXPECT_EQ(crosses.stateJson()["serviceSequences"], 2);
}

} // namespace
