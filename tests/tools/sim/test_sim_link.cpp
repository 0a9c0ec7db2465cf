// The editor's link code against the virtual cross, over a real
// pseudo-terminal: every command acknowledged and kept, then the radio
// faults the simulator plays and what the link makes of them.
//
// Time limits: the link runs on a clock ten times faster than real time, so
// its 5000 ms acknowledgement limit passes in 500 real ms, while the
// simulator's delays are real. Nothing sleeps for the length of a limit.

#include "link/checksum.h"
#include "link/framecodec.h"
#include "link/portdiscovery.h"
#include "link/qtserialport.h"
#include "link/seriallink.h"
#include "link/settingcommands.h"
#include "tests/link/fakeserial.h"
#include "tests/link/linktestprint.h"
#include "tests/tools/sim/scaledclock.h"
#include "tests/tools/sim/simprocess.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Both serials are also used with the sync command: the first names the sync group.
const QString kFirst = QStringLiteral("LD010-0006");
const QString kSecond = QStringLiteral("LD010-0007");
// The link's milliseconds pass ten times as fast as real ones, so its 5000 ms limit takes 500 real
// ms.
constexpr int kTimeFactor = 10;

// The link as the editor runs it, pointed at one device.
struct EditorSide {
    explicit EditorSide(const QString &device)
        : ports(PortSelection::fixedDevice(device))
    {
    }

    ScaledClock clock{kTimeFactor};
    QtSerialPort realPort;
    // Divides every blocking wait by the same factor as the clock, with at least 1 ms.
    ScaledPort port{realPort, kTimeFactor};
    PortSelection ports;
    RecordingReporter reporter;
    SerialLink link{port, clock, ports, reporter};
    SettingCommands commands{link, ports, clock, reporter};
};

// The outcome of each reported step, in the order they were reported.
std::vector<LinkOutcome> stepOutcomes(const RecordingReporter &reporter)
{
    std::vector<LinkOutcome> outcomes;
    for (const RecordingReporter::Step &step : reporter.steps)
        outcomes.push_back(step.outcome);
    return outcomes;
}

TEST(SimulatedCross, EverySettingCommandIsAcknowledgedAndKept)
{
    // --pace makes the simulator charge every byte its line time.
    SimProcess sim({"--serial", kFirst, "--serial", kSecond, "--pace"});
    ASSERT_FALSE(sim.device().isEmpty());
    EditorSide editor(sim.device());
    // Six days of 16 digits plus Sunday's non-stop: 112 characters.
    const QByteArray hours = QByteArray("0830121514001900").repeated(6) + "0000235923590000";
    // Six dates with times of 12 digits each: 72 characters.
    const QByteArray special = "202612240900202612241900202612250900202612251200202612310900202612311700";
    // Taken before sending; each cross's clock must lie within 5 s of it.
    const QDateTime sent = QDateTime::currentDateTime();
    for (const QString &serial : {kFirst, kSecond}) {
        // The results are dropped here; the outcomes are checked through the reporter afterwards.
        static_cast<void>(editor.commands.sendSyncGroup(serial, kFirst));
        static_cast<void>(editor.commands.sendClock(serial));
        static_cast<void>(editor.commands.sendBrightness(
            serial, brightnessTail(ProgramKind::Normal, BrightnessLevel::High)));
        static_cast<void>(editor.commands.sendBrightness(
            serial, brightnessTail(ProgramKind::Special, BrightnessLevel::Low)));
        static_cast<void>(editor.commands.sendSchedule(serial, ScheduleCommand::NormalHours, hours));
        static_cast<void>(editor.commands.sendSchedule(serial, ScheduleCommand::SpecialHours, special));
        static_cast<void>(editor.commands.sendSchedule(serial, ScheduleCommand::SwitchOff, "1930"));
        static_cast<void>(editor.commands.sendSchedule(serial, ScheduleCommand::SwitchOn, "0815"));
        static_cast<void>(editor.commands.setConfiguration(serial, {1, 2, 3, 12}));
    }
    // All 20 steps the reporter records must be Done.
    EXPECT_EQ(stepOutcomes(editor.reporter), std::vector<LinkOutcome>(20, LinkOutcome::Done));
    // Not even the sends that retry needed a second try.
    EXPECT_TRUE(editor.reporter.failedTries.empty());

    const QJsonObject crosses = sim.state()["crosses"].toObject();
    for (const QString &serial : {kFirst, kSecond}) {
        const QJsonObject cross = crosses[serial].toObject();
        EXPECT_EQ(cross["syncGroup"], kFirst);
        const QDateTime clock = QDateTime::fromString(
            cross["clock"]["date"].toString() + 'T' + cross["clock"]["time"].toString(), Qt::ISODate);
        EXPECT_LE(std::abs(sent.secsTo(clock)), 5) << clock.toString().toStdString();
        EXPECT_EQ(cross["brightness"]["normal"]["level"], "high");
        EXPECT_EQ(cross["brightness"]["special"]["level"], "low");
        EXPECT_EQ(cross["hours"]["normal"], QString::fromLatin1(hours));
        EXPECT_EQ(cross["hours"]["special"], QString::fromLatin1(special));
        EXPECT_EQ(cross["switchOff"], "1930");
        EXPECT_EQ(cross["switchOn"], "0815");
        EXPECT_EQ(cross["configuration"]["month"], 12);
    }
    // No "noise" lines: the simulator took every byte the link sent as part of a unit.
    EXPECT_TRUE(sim.logOf("noise").isEmpty());
    // 0 only after a normal exit with code 0, so the simulator handled SIGTERM.
    EXPECT_EQ(sim.stop(), 0); // SIGTERM ends it cleanly
}

TEST(SimulatedCross, PortWindowOptionsAreAcknowledgedAndKept)
{
    SimProcess sim({"--serial", kFirst});
    ASSERT_FALSE(sim.device().isEmpty());
    EditorSide editor(sim.device());
    EXPECT_TRUE(editor.commands.sendHardwareOption(kFirst, HardwareOption::Outline, 1).ok());
    EXPECT_TRUE(editor.commands.sendHardwareOption(kFirst, HardwareOption::Temperature, -3).ok());
    EXPECT_TRUE(editor.commands.sendHardwareOption(kFirst, HardwareOption::DriverStyle, 1).ok());
    EXPECT_TRUE(editor.commands.sendHardwareOption(kFirst, HardwareOption::Rotation, 2).ok());
    EXPECT_EQ(
        sim.state()["crosses"][kFirst]["hardware"].toObject(),
        (QJsonObject{{"outline", 1}, {"temperatureCorrection", -3}, {"driverStyle", 1}, {"rotation", 3}}));
}

TEST(SimulatedCross, PacedLineCostsEveryByteItsLineTimeBothWays)
{
    SimProcess sim({"--serial", kFirst, "--pace"});
    ASSERT_FALSE(sim.device().isEmpty());
    // The bare port, without the link, so that only the line itself is timed.
    QtSerialPort port;
    ASSERT_TRUE(port.open(sim.device()) && port.configure());
    const QByteArray special(72, '0');
    const QByteArray frame = wrapCommand(schedulePayload(kFirst, ScheduleCommand::SpecialHours, special));
    QElapsedTimer real;
    real.start();
    // Written byte by byte, as the link writes them.
    for (const char byte : frame)
        ASSERT_TRUE(port.writeByte(std::uint8_t(byte)));
    // Blocks for up to 5 s until the single answer byte arrives.
    ASSERT_EQ(port.waitForBytes(1, 5000ms), 1);
    const qint64 elapsedMicroseconds = real.nsecsElapsed() / 1000;
    // The answer to a schedule is the sum8 of its text.
    EXPECT_EQ(port.read(1), QByteArray(1, char(sum8(special))));
    // Every byte of the frame crosses the line, then the answer byte does.
    const qint64 lineTime = qint64(frame.size() + 1) * 10'000'000 / 9600;
    EXPECT_GE(elapsedMicroseconds, lineTime) << frame.size() << " bytes";
}

TEST(SimulatedCrossFaults, AMillionBytesOfNoiseNeitherHoldTheSimulatorNorKeepItFromStopping)
{
    // Runs once without pacing and once with it.
    for (const QStringList &pace : {QStringList{}, QStringList{"--pace"}}) {
        // One million bytes follow every answer, the largest count the options accept.
        SimProcess sim(QStringList{"--serial", kFirst, "--garbage-after-ack", "1000000"} + pace);
        ASSERT_FALSE(sim.device().isEmpty());
        EditorSide editor(sim.device());
        static_cast<void>(
            editor.commands.sendClock(kFirst)); // whether the noise is read with the answer depends on timing
        // The log records the full noise count even though the outcome of the send is not checked.
        EXPECT_EQ(sim.logOf("clock").last()["noiseAfter"], 1000000);
        // stop() kills after 5 s and then returns -1, so 0 means SIGTERM ended the simulator while
        // the noise was still being written.
        EXPECT_EQ(sim.stop(), 0) << "SIGTERM ends it while the noise goes on";
    }
}

// 2041 bytes of a fixed pattern with bytes 4 to 7 set to 19 08 26 00; after the upgrade the test
// expects the version "190826.0".
QByteArray firmwareImage()
{
    QByteArray image(2041, '\0');
    // i * 13 + 7 wraps modulo 256 when stored as a char.
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 13 + 7);
    return image.replace(4, 4, QByteArray::fromHex("19 08 26 00"));
}

TEST(SimulatedCross, UpgradeBlocksVersionQueryAndRawWords)
{
    SimProcess sim({"--serial", kFirst, "--firmware", "190414.5"});
    ASSERT_FALSE(sim.device().isEmpty());
    EditorSide editor(sim.device());
    const QByteArray empty = emptyBlockData();
    // The simulator was started with --firmware 190414.5, so the first query must return that
    // version.
    BlockExchange version = editor.link.QueryVersion(blockFrame(kFirst, BlockCommand::VersionQuery, empty));
    EXPECT_EQ(outcomeOf(version.result), LinkOutcome::Done)
        << describeLinkResult(version.result).toStdString();
    EXPECT_EQ(version.version.text, "190414.5");

    const QByteArray image = firmwareImage();
    // Sends one block frame and keeps only its outcome.
    const auto exchange = [&](BlockCommand command, const QByteArray &data) {
        return outcomeOf(editor.link.ExchangeBlock(blockFrame(kFirst, command, data), command).result);
    };
    EXPECT_EQ(exchange(BlockCommand::BeginUpgrade, empty), LinkOutcome::Done);
    // One FirmwareBlock frame for each block that firmwareBlockCount gives for 2041 bytes.
    for (int block = 0; block < firmwareBlockCount(image.size()); ++block)
        EXPECT_EQ(exchange(BlockCommand::FirmwareBlock, firmwareBlockData(image, block)), LinkOutcome::Done);
    EXPECT_EQ(exchange(BlockCommand::EndUpgrade, empty), LinkOutcome::Done);
    version = editor.link.QueryVersion(blockFrame(kFirst, BlockCommand::VersionQuery, empty));
    EXPECT_EQ(version.version.text, "190826.0");

    EXPECT_TRUE(editor.link.SendRaw("Startdisplay").ok());
    EXPECT_TRUE(editor.commands.sendServiceSequence().ok());
    // Nothing answers raw words: wait until the simulator has read them all.
    EXPECT_TRUE(sim.waitForLogLines("service", ServiceSequenceRepeats));

    const QJsonObject cross = sim.state()["crosses"][kFirst].toObject();
    // The simulator keeps the size and the SHA-256 of the image it received; toHex gives lowercase
    // hex to compare against.
    EXPECT_EQ(cross["firmware"]["size"], 2041);
    EXPECT_EQ(cross["firmware"]["sha256"],
              QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex()));
    // One Startdisplay word was sent, so the count is 1.
    EXPECT_EQ(cross["displayStarts"], 1);
    EXPECT_EQ(sim.state()["serviceSequences"], ServiceSequenceRepeats);
}

TEST(SimulatedCross, FrameWithAWrongSumGetsNoAcknowledgement)
{
    SimProcess sim({"--serial", kFirst});
    ASSERT_FALSE(sim.device().isEmpty());
    EditorSide editor(sim.device());
    // The last byte of the payload is the sum of its text.
    QByteArray payload = syncGroupPayload(kFirst, unsynchronisedIdentifier());
    payload[payload.size() - 1] = char(0xDC); // the sum of "00000-0000" is DD
    // Goes around SettingCommands: the port is opened, the bytes written and the AA awaited by
    // hand, so the bad frame goes out exactly once.
    ASSERT_TRUE(editor.link.OpenPort().ok());
    ASSERT_TRUE(editor.link.WriteCommandBytes(wrapCommand(payload)).ok());
    // NoAnswer once the scaled limit of 5000 link ms, 500 real ms, has passed.
    EXPECT_EQ(outcomeOf(editor.link.WaitAck(0xAA)), LinkOutcome::NoAnswer);
    editor.link.ClosePort();
    const QList<QJsonObject> frames = sim.logOf("sync-group");
    ASSERT_EQ(frames.size(), 1);
    // The simulator logs why it stayed silent, and a null answer.
    EXPECT_EQ(frames[0]["error"], "sum8 of the text is DD, the frame says DC");
    EXPECT_TRUE(frames[0]["answer"].isNull());
}

TEST(SimulatedCrossFaults, DroppedAcknowledgementsAreRetriedOnlyWhereTheLinkRetries)
{
    // Seven drops: one for the clock, five for the switch-off tries, and one more for the first
    // try of switch-on.
    SimProcess sim({"--serial", kFirst, "--drop-ack", "7"});
    ASSERT_FALSE(sim.device().isEmpty());
    EditorSide editor(sim.device());
    // A single command is not tried again.
    EXPECT_EQ(outcomeOf(editor.commands.sendClock(kFirst)), LinkOutcome::NoAnswer);
    EXPECT_EQ(sim.logOf("clock").size(), 1);
    // A schedule is tried five times under one preamble, then fails.
    EXPECT_EQ(outcomeOf(editor.commands.sendSchedule(kFirst, ScheduleCommand::SwitchOff, "2400")),
              LinkOutcome::NoAnswer);
    EXPECT_EQ(sim.logOf("switch-off").size(), 5);
    // Four of the five tries are reported as failed tries.
    EXPECT_EQ(editor.reporter.failedTries.size(), 4u);
    // The next one loses one answer more and gets through on its second try.
    editor.reporter.failedTries.clear();
    // The seventh drop takes the first try; the second try is answered.
    EXPECT_TRUE(editor.commands.sendSchedule(kFirst, ScheduleCommand::SwitchOn, "2400").ok());
    EXPECT_EQ(editor.reporter.failedTries,
              (std::vector<std::pair<int, LinkOutcome>>{{1, LinkOutcome::NoAnswer}}));
    EXPECT_EQ(sim.state()["crosses"][kFirst]["switchOn"], "2400");
}

TEST(SimulatedCrossFaults, WrongAcknowledgementFailsACommandAndCostsAScheduleOneTry)
{
    // Two wrong answers: one for the clock, and one for the first try of the schedule.
    SimProcess sim({"--serial", kFirst, "--wrong-ack", "2"});
    ASSERT_FALSE(sim.device().isEmpty());
    EditorSide editor(sim.device());
    const LinkResult clock = editor.commands.sendClock(kFirst);
    EXPECT_EQ(outcomeOf(clock), LinkOutcome::WrongAnswer);
    // Reads "expected AA, received 55".
    EXPECT_EQ(clock.error().detail, "expected AA, received 55");
    EXPECT_TRUE(editor.commands.sendSchedule(kFirst, ScheduleCommand::SwitchOff, "2400").ok());
    // Only the first try failed, so the schedule still went through.
    EXPECT_EQ(editor.reporter.failedTries,
              (std::vector<std::pair<int, LinkOutcome>>{{1, LinkOutcome::WrongAnswer}}));
}

TEST(SimulatedCrossFaults, LateAcknowledgementWithinAndBeyondTheLimit)
{
    const struct {
        // 300 real ms are 3000 link ms, inside the 5000 ms limit; 800 real ms are 8000, beyond it.
        int delayMs; // real; ten times as long to the link
        LinkOutcome outcome;
    } cases[] = {{300, LinkOutcome::Done}, {800, LinkOutcome::NoAnswer}};
    for (const auto &c : cases) {
        // --pace, so each byte also costs its line time.
        SimProcess sim({"--serial", kFirst, "--ack-delay-ms", QString::number(c.delayMs), "--pace"});
        ASSERT_FALSE(sim.device().isEmpty());
        EditorSide editor(sim.device());
        QElapsedTimer real;
        real.start();
        EXPECT_EQ(outcomeOf(editor.commands.sendBrightness(
                      kFirst, brightnessTail(ProgramKind::Special, BrightnessLevel::Normal))),
                  c.outcome)
            << c.delayMs;
        // Answered when the byte came, or failed when the limit passed.
        const auto waited = std::chrono::milliseconds(real.elapsed());
        // At least the delay or the scaled limit, whichever is shorter: 300 ms in the first case,
        // 500 ms in the second.
        EXPECT_GE(waited, std::min(std::chrono::milliseconds(c.delayMs), editor.clock.real(5000ms)));
        // 250 ms of slack for the line and the link's own steps.
        EXPECT_LT(waited, std::min(std::chrono::milliseconds(c.delayMs), editor.clock.real(5000ms)) + 250ms);
    }
}

TEST(SimulatedCrossFaults, StrayBytesBeforeTheAnswer)
{
    // 12 stray bytes plus the answer make 13 waiting, reported as StrayBytes; with 3, the four
    // bytes are read as a wrong answer.
    const struct {
        int count;
        LinkOutcome outcome;
        const char *detail;
    } cases[] = {{12, LinkOutcome::StrayBytes, "13 bytes waiting"},
                 {3, LinkOutcome::WrongAnswer, "expected AA, received 00 00 00 AA"}};
    for (const auto &c : cases) {
        SimProcess sim({"--serial", kFirst, "--stray-bytes", QString::number(c.count)});
        ASSERT_FALSE(sim.device().isEmpty());
        EditorSide editor(sim.device());
        QElapsedTimer real;
        real.start();
        const LinkResult result = editor.commands.sendClock(kFirst);
        EXPECT_EQ(outcomeOf(result), c.outcome);
        EXPECT_EQ(result.error().detail, c.detail);
        // Either way the failure comes well before the scaled limit runs out.
        EXPECT_LT(std::chrono::milliseconds(real.elapsed()), editor.clock.real(5000ms)); // at once
        // The stray bytes are played only once, so the next clock is answered cleanly.
        EXPECT_TRUE(editor.commands.sendClock(kFirst).ok()) << c.count; // the noise came once
    }
}

TEST(SimulatedCrossFaults, GarbageAfterEveryAcknowledgementIsLeftBehind)
{
    SimProcess sim({"--serial", kFirst, "--garbage-after-ack", "5", "--pace"});
    ASSERT_FALSE(sim.device().isEmpty());
    EditorSide editor(sim.device());
    // Four sends of three kinds all succeed, though 5 bytes of garbage follow every answer.
    EXPECT_TRUE(editor.commands.sendClock(kFirst).ok());
    EXPECT_TRUE(editor.commands.sendSchedule(kFirst, ScheduleCommand::SwitchOff, "2400").ok());
    EXPECT_TRUE(editor.commands.setConfiguration(kFirst, {}).ok());
    EXPECT_TRUE(editor.commands.sendClock(kFirst).ok());
    // The log shows the answer and the 5 bytes that followed it.
    EXPECT_EQ(sim.logOf("clock").last()["answer"], "AA");
    EXPECT_EQ(sim.logOf("clock").last()["noiseAfter"], 5);
}

TEST(SimulatedCrossFaults, RefusedBlockIsReportedAndTheNextOneAccepted)
{
    // Refuses only the first block frame: the same BeginUpgrade frame sent again is accepted.
    SimProcess sim({"--serial", kFirst, "--refuse-block", "1"});
    ASSERT_FALSE(sim.device().isEmpty());
    EditorSide editor(sim.device());
    const QByteArray begin = blockFrame(kFirst, BlockCommand::BeginUpgrade, emptyBlockData());
    EXPECT_EQ(outcomeOf(editor.link.ExchangeBlock(begin, BlockCommand::BeginUpgrade).result),
              LinkOutcome::Refused);
    EXPECT_EQ(outcomeOf(editor.link.ExchangeBlock(begin, BlockCommand::BeginUpgrade).result),
              LinkOutcome::Done);
}

TEST(SimulatedCrossFaults, AdapterPulledOutMidOperationFailsThenWorksOncePluggedInAgain)
{
    // With 1, the clock is answered and the next answering frame, the brightness, pulls the
    // adapter out.
    SimProcess sim({"--serial", kFirst, "--unplug-after", "1", "--replug-after-ms", "100"});
    ASSERT_FALSE(sim.device().isEmpty());
    {
        EditorSide editor(sim.device());
        EXPECT_TRUE(editor.commands.sendClock(kFirst).ok());
        const LinkResult pulled =
            editor.commands.sendBrightness(kFirst, brightnessTail(ProgramKind::Normal, BrightnessLevel::Low));
        EXPECT_EQ(outcomeOf(pulled), LinkOutcome::PortLost) << describeLinkResult(pulled).toStdString();
    }
    // Plugged in again, the adapter has a device of its own (the old path may
    // by then belong to another pseudo-terminal of the machine).
    ASSERT_TRUE(sim.waitForNewDevice());
    // A new editor pointed at the new device.
    EditorSide editor(sim.device());
    EXPECT_TRUE(
        editor.commands.sendBrightness(kFirst, brightnessTail(ProgramKind::Normal, BrightnessLevel::High))
            .ok());
    const QJsonObject cross = sim.state()["crosses"][kFirst].toObject();
    // The clock was kept before the unplug and is still there.
    EXPECT_FALSE(cross["clock"].isNull()); // what the cross kept before is still there
    EXPECT_EQ(cross["brightness"]["normal"]["level"], "high");
}

TEST(SimulatedCross, EndsByItselfAfterAQuietSpell)
{
    // --any with a 1 s idle limit and no traffic: the simulator must exit with code 0 within 5 s.
    SimProcess sim({"--any", "--exit-after-idle", "1"});
    ASSERT_FALSE(sim.device().isEmpty());
    EXPECT_EQ(sim.waitForExit(5000), 0);
}

} // namespace
