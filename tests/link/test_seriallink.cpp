/*
 * Drives SerialLink against FakePort and FakeClock, so every wait and timeout is measured exactly
 * on the fake clock and never in real time. In the shown cases an operation opens the selected
 * device after a 200 ms pause, writes its frame, waits for the answer the fake port has been
 * scripted to give after a written pattern, and closes the port again. The tests check the time
 * limits of each kind of exchange, how wrong, stray or missing answers are told apart, the 5 ms
 * gap before 0xF0 bytes, recovery after port failures, echoed settings, schedule retries,
 * configuration read-back and the version query.
 */
#include "link/portdiscovery.h"
#include "link/seriallink.h"
#include "tests/link/fakeserial.h"
#include "tests/link/linktestprint.h"

#include <gtest/gtest.h>

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so spaced text such as "FF 28"
// gives two bytes.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

const QString kSerial = QStringLiteral("LD010-0006");
// Most answers are scripted to follow this trailer, so they arrive only after the whole command
// frame has been written.
const QByteArray kTrailer = hex("FF 28");

// Each test gets a fresh clock, port, link and reporter, so elapsed time and recorded writes start
// at zero. Members are built in declaration order, which puts the port, selection and reporter in
// place before the link that uses them.
class SerialLinkTest : public ::testing::Test
{
protected:
    FakeClock clock;
    FakePort port{clock};
    PortSelection ports = PortSelection::fixedDevice(QStringLiteral("/dev/ttyUSB0"));
    RecordingReporter reporter;
    SerialLink link{port, clock, ports, reporter};
    const QByteArray payload = commandPayload(kSerial, CommandCode::NormalBrightness, hex("33 FF 27"));
};

TEST_F(SerialLinkTest, SendCommandPausesOpensWritesTheFrameAndEndsWhenTheByteIsRead)
{
    // The pause before opening is 200 ms and the answer comes 100 ms after the trailer, so the 300
    // ms checked below proves the wait ended on the byte.
    port.answerAfter(kTrailer, hex("AA"), 100ms);
    const LinkResult result = link.SendCommand(payload);
    EXPECT_TRUE(result.ok()) << describeLinkResult(result).toStdString();
    EXPECT_EQ(port.openedDevices, QStringList{"/dev/ttyUSB0"});
    EXPECT_EQ(port.openTimes, std::vector<milliseconds>{200ms});
    EXPECT_EQ(port.written(), wrapCommand(payload));
    EXPECT_EQ(reporter.progressSteps, std::vector<int>{100});
    EXPECT_FALSE(port.isOpen());
    // One reader: the wait ends with the byte, not at the end of the time limit,
    // and it is one blocking wait that wakes on the byte, not a poll.
    EXPECT_EQ(clock.elapsed(), 200ms + 100ms);
    EXPECT_EQ(port.waits, 1);
}

TEST_F(SerialLinkTest, AcknowledgementLimitIsFiveSeconds)
{
    // The limit is 5000 ms, so 4999 ms still counts as an answer and 5001 ms does not. Each case
    // uses its own clock and port, so a timeout takes exactly 200 + 5000 = 5200 ms from zero.
    const struct {
        milliseconds delay;
        LinkOutcome outcome;
    } cases[] = {{4900ms, LinkOutcome::Done},
                 {4999ms, LinkOutcome::Done},
                 {5001ms, LinkOutcome::NoAnswer},
                 {5100ms, LinkOutcome::NoAnswer}};
    for (const auto &c : cases) {
        FakeClock caseClock;
        FakePort casePort(caseClock);
        SerialLink caseLink(casePort, caseClock, ports, reporter);
        casePort.answerAfter(kTrailer, hex("AA"), c.delay);
        const LinkResult result = caseLink.SendCommand(payload);
        EXPECT_EQ(outcomeOf(result), c.outcome) << c.delay.count();
        EXPECT_FALSE(casePort.isOpen());
        if (c.outcome == LinkOutcome::NoAnswer) {
            EXPECT_EQ(result.error().detail, "nothing from /dev/ttyUSB0 within 5000 ms");
            EXPECT_EQ(caseClock.elapsed(), 200ms + 5000ms);
        }
    }
}

TEST_F(SerialLinkTest, WrongFirstByteFailsAndSaysWhatCame)
{
    // Only the first byte is judged, but the detail lists every byte that was received.
    port.answerAfter(kTrailer, hex("55 AA"), 10ms);
    const LinkResult result = link.SendCommand(payload);
    EXPECT_EQ(outcomeOf(result), LinkOutcome::WrongAnswer);
    EXPECT_EQ(result.error().detail, "expected AA, received 55 AA");
}

TEST_F(SerialLinkTest, MoreThanElevenWaitingBytesFailAtOnce)
{
    // Twelve waiting bytes fail at 210 ms, as soon as they arrive, and do not wait out the 5000 ms
    // limit.
    port.answerAfter(kTrailer, QByteArray(12, '\xAA'), 10ms);
    const LinkResult result = link.SendCommand(payload);
    EXPECT_EQ(outcomeOf(result), LinkOutcome::StrayBytes);
    EXPECT_EQ(clock.elapsed(), 200ms + 10ms);
    EXPECT_FALSE(port.isOpen());

    // Eleven bytes are still an answer: the first one decides.
    FakePort eleven(clock);
    SerialLink elevenLink(eleven, clock, ports, reporter);
    eleven.answerAfter(kTrailer, QByteArray(11, '\xAA'), 10ms);
    EXPECT_TRUE(elevenLink.SendCommand(payload).ok());
}

TEST_F(SerialLinkTest, GapOf5msBeforeEveryF0OfCommandFramesAndRawWritesOnly)
{
    // Records only the gaps greater than zero between consecutive written bytes, each paired with
    // the byte written after it. Writes made at the same instant therefore leave no entry.
    const auto gapsBefore = [](const FakePort &written) {
        std::vector<std::pair<std::uint8_t, milliseconds>> gaps;
        for (size_t i = 1; i < written.writes.size(); ++i) {
            const milliseconds gap = written.writes[i].at - written.writes[i - 1].at;
            if (gap > 0ms)
                gaps.emplace_back(written.writes[i].byte, gap);
        }
        return gaps;
    };
    const std::vector<std::pair<std::uint8_t, milliseconds>> twoGaps = {{0xF0, 5ms}, {0xF0, 5ms}};

    port.answerAfter(kTrailer, hex("AA"));
    ASSERT_TRUE(
        link.SendCommand(commandPayload(kSerial, CommandCode::TemperatureCorrection, hex("F0 F0"))).ok());
    EXPECT_EQ(gapsBefore(port), twoGaps);

    FakePort raw(clock);
    SerialLink rawLink(raw, clock, ports, reporter);
    ASSERT_TRUE(rawLink.SendRaw(hex("01 F0 02 F0")).ok());
    EXPECT_EQ(raw.written(), hex("01 F0 02 F0"));
    EXPECT_EQ(gapsBefore(raw), twoGaps);

    FakePort configuration(clock);
    SerialLink configurationLink(configuration, clock, ports, reporter);
    // The configuration frame also holds two 0xF0 bytes, yet no gap is expected, so the 5 ms gap
    // belongs only to command frames and raw writes.
    ASSERT_TRUE(
        configurationLink.WriteConfiguration(configurationWriteFrame(kSerial, {1, 0xF0, 0xF0, 6})).ok());
    EXPECT_TRUE(gapsBefore(configuration).empty());
}

TEST_F(SerialLinkTest, PortThatCannotBeOpenedOrConfiguredWritesNothing)
{
    // A refused open reports the device and the system error text. A refused configure is also
    // PortUnavailable, and neither attempt writes a byte.
    port.refuseOpen = true;
    LinkResult result = link.SendCommand(payload);
    EXPECT_EQ(outcomeOf(result), LinkOutcome::PortUnavailable);
    EXPECT_EQ(result.error().detail, "/dev/ttyUSB0: No such file or directory");

    port.refuseOpen = false;
    port.refuseConfigure = true;
    result = link.SendCommand(payload);
    EXPECT_EQ(outcomeOf(result), LinkOutcome::PortUnavailable);
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(port.written().isEmpty());
}

TEST_F(SerialLinkTest, UnpluggedOrFailingPortEndsTheOperationAndTheNextOneOpensAgain)
{
    port.answerAfter(kTrailer, hex("AA"), 300ms);
    // The port is pulled 100 ms into the 300 ms wait for the answer, after the 200 ms pause before
    // opening.
    port.unplugAt = 200ms + 100ms; // while the acknowledgement is awaited
    EXPECT_EQ(outcomeOf(link.SendCommand(payload)), LinkOutcome::PortLost);
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(link.SendCommand(payload).ok());

    // Writing fails ten bytes into the next frame, part way through it.
    port.failWriteAfter = int(port.writes.size()) + 10;
    EXPECT_EQ(outcomeOf(link.SendCommand(payload)), LinkOutcome::WriteFailed);
    EXPECT_FALSE(port.isOpen());
    port.failWriteAfter.reset();
    EXPECT_TRUE(link.SendCommand(payload).ok());
    // Four calls give four opens: no call keeps the port open for the next one.
    EXPECT_EQ(port.openedDevices.size(), 4);
}

TEST_F(SerialLinkTest, EchoedSettingsExpectTheirOwnValueBack)
{
    const QByteArray rotation = commandPayload(kSerial, CommandCode::Rotation, hex("03 03"));
    // An echoed setting wants its own value back, so the usual AA is a wrong answer and 03, the
    // value sent, is accepted.
    port.answerAfter(kTrailer, hex("AA"), 10ms, 1);
    EXPECT_EQ(outcomeOf(link.SendCommandEcho(rotation)), LinkOutcome::WrongAnswer);
    port.answerAfter(kTrailer, hex("03"), 10ms, 1);
    EXPECT_TRUE(link.SendCommandEcho(rotation).ok());
}

TEST_F(SerialLinkTest, ScheduleRetriesUpToFiveTimesWithTheSum8Acknowledgement)
{
    const QByteArray text = "2400";
    const QByteArray schedule = commandPayload(kSerial, 0xA5, text + char(0xC6));
    // The cross answers the third try only.
    port.answerAfter(wrapCommand(schedule) + schedule + kTrailer + schedule + kTrailer, hex("C6"), 50ms, 1);
    EXPECT_TRUE(link.SendSchedule(schedule, 0xC6).ok());
    // Only the first try is wrapped in the full command. The retries rewrite just the payload and
    // trailer, and one more trailer follows the acknowledgement.
    EXPECT_EQ(port.written(), wrapCommand(schedule) + schedule + kTrailer + schedule + kTrailer + kTrailer);
    // Progress rises by 20 for each try and jumps to 100 once the answer comes.
    EXPECT_EQ(reporter.progressSteps, (std::vector<int>{20, 40, 60, 100}));
    EXPECT_EQ(reporter.failedTries, (std::vector<std::pair<int, LinkOutcome>>{{1, LinkOutcome::NoAnswer},
                                                                              {2, LinkOutcome::NoAnswer}}));

    FakePort silent(clock);
    RecordingReporter silentReporter;
    SerialLink silentLink(silent, clock, ports, silentReporter);
    const milliseconds start = clock.elapsed();
    EXPECT_EQ(outcomeOf(silentLink.SendSchedule(schedule, 0xC6)), LinkOutcome::NoAnswer);
    // Without any answer there are five tries, four reported failures (the fifth ends the
    // schedule), and at least 200 + 5 × 5000 ms of waiting.
    EXPECT_EQ(silent.written(), commandPreamble() + (schedule + kTrailer).repeated(5));
    EXPECT_EQ(silentReporter.progressSteps, (std::vector<int>{20, 40, 60, 80, 100}));
    EXPECT_EQ(silentReporter.failedTries.size(), 4u);
    EXPECT_GE(clock.elapsed() - start, 200ms + 5 * 5000ms);
}

TEST_F(SerialLinkTest, ScheduleStopsAtOnceWhenStrayBytesClosedThePort)
{
    const QByteArray schedule = commandPayload(kSerial, 0xA6, QByteArray("2400\xC6"));
    // Twenty stray bytes close the port, so the schedule returns after its first try and does not
    // retry.
    port.answerAfter(kTrailer, QByteArray(20, '\x00'), 10ms);
    EXPECT_EQ(outcomeOf(link.SendSchedule(schedule, 0xC6)), LinkOutcome::StrayBytes);
    EXPECT_EQ(port.written(), wrapCommand(schedule));
}

TEST_F(SerialLinkTest, ConfigurationReadBackDropsUnequalAnswersUntil8000ms)
{
    const QByteArray readBack = configurationReadBackFrame(kSerial);
    // An unequal answer is dropped and the read-back goes on waiting. The equal answer at 3000 ms
    // is accepted because it comes within the 8000 ms limit.
    port.answerAfter(readBack, hex("00 01 02 03"), 100ms, 1);
    port.answerAfter(readBack, hex("00 01 02 06"), 3000ms, 1);
    EXPECT_TRUE(link.ReadBackConfiguration(readBack, hex("00 01 02 06")).ok());

    port.answerAfter(readBack, hex("00 01 02 03"), 100ms, 1);
    // When only unequal answers come, the result is WrongAnswer, and its detail gives the last
    // answer received.
    LinkResult result = link.ReadBackConfiguration(readBack, hex("00 01 02 06"));
    EXPECT_EQ(outcomeOf(result), LinkOutcome::WrongAnswer);
    EXPECT_EQ(result.error().detail, "expected 00 01 02 06, last received 00 01 02 03");

    // An equal answer at 8100 ms comes too late and counts as no answer.
    port.answerAfter(readBack, hex("00 01 02 06"), 8100ms, 1);
    EXPECT_EQ(outcomeOf(link.ReadBackConfiguration(readBack, hex("00 01 02 06"))), LinkOutcome::NoAnswer);
}

QByteArray versionAnswer(const char *first, const char *version)
{
    // The first byte is at offset 0 and the three version bytes are at offsets 15 to 17.
    return hex(first) + QByteArray(14, '\0') + hex(version) + QByteArray(2, '\0'); // 20 bytes
}

TEST_F(SerialLinkTest, BlockExchangesAndTheVersionQuery)
{
    const QByteArray query = blockFrame(kSerial, BlockCommand::VersionQuery, emptyBlockData());
    const QByteArray begin = blockFrame(kSerial, BlockCommand::BeginUpgrade, emptyBlockData());

    // A 19-byte answer that begins with 7E is enough to acknowledge BeginUpgrade.
    port.answerAfter(begin, QByteArray(1, '\x7E') + QByteArray(18, '\0'), 500ms, 1);
    EXPECT_TRUE(link.ExchangeBlock(begin, BlockCommand::BeginUpgrade).result.ok());
    EXPECT_EQ(port.written().right(begin.size()), begin);

    // A wrong first byte ends the ordinary exchange...
    port.answerAfter(query, versionAnswer("00", "19 08 26"), 100ms, 1);
    EXPECT_EQ(outcomeOf(link.ExchangeBlock(query, BlockCommand::VersionQuery).result),
              LinkOutcome::NotAnAnswer);
    // ...and is dropped by the version query, which reads the next answer.
    port.answerAfter(query, versionAnswer("00", "19 08 26"), 100ms, 1);
    port.answerAfter(query, versionAnswer("7E", "19 08 26"), 200ms, 1);
    const BlockExchange version = link.QueryVersion(query);
    EXPECT_TRUE(version.result.ok());
    // The text is built from the three version bytes 19 08 26 with ".0" added.
    EXPECT_EQ(version.version.text, "190826.0");

    // The version query waits 5000 ms, other exchanges 8000 ms.
    port.answerAfter(query, versionAnswer("7E", "19 08 26"), 6000ms, 1);
    EXPECT_EQ(outcomeOf(link.QueryVersion(query).result), LinkOutcome::NoAnswer);
    port.answerAfter(query, versionAnswer("7E", "19 08 26"), 6000ms, 1);
    EXPECT_TRUE(link.ExchangeBlock(query, BlockCommand::VersionQuery).result.ok());

    // Bytes FF FF FF give NoVersion. The bytes 19 0B 26 give UnreadableVersion, and the numeric
    // value is left at 0.
    port.answerAfter(query, versionAnswer("7E", "FF FF FF"), 100ms, 1);
    EXPECT_EQ(outcomeOf(link.QueryVersion(query).result), LinkOutcome::NoVersion);
    port.answerAfter(query, versionAnswer("7E", "19 0B 26"), 100ms, 1);
    const BlockExchange unreadable = link.QueryVersion(query);
    EXPECT_EQ(outcomeOf(unreadable.result), LinkOutcome::UnreadableVersion);
    EXPECT_EQ(unreadable.version.value, 0);
}

} // namespace
