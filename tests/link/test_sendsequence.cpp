// The whole send and the program transfer over the in-memory port, against
// the simulator's crosses: the order of the steps and every byte on the
// wire, tries and progress, a failure that does not stop the send, a port
// that cannot be opened, and a cancelled send.

#include "link/portdiscovery.h"
#include "link/programtransfer.h"
#include "link/sendsequence.h"
#include "link/seriallink.h"
#include "program/itemkinds.h"
#include "tests/link/linktestprint.h"
#include "tests/link/virtualfarend.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// kFirst is also the sync identifier of every full send, so both crosses are expected to report it
// as their sync group.
const QString kFirst = QStringLiteral("LD010-0006");
const QString kSecond = QStringLiteral("LD010-0007");

// Lights each pixel where (x·3 + y) mod 5 is 0, for example (0,0), (1,2) and (5,0), so the picture
// is neither blank nor full. The full-send test expects the 96 by 16 text picture built from it to
// arrive as two pages.
PagePicture patterned(int width, int height)
{
    PagePicture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setLit(x, y, (x * 3 + y) % 5 == 0);
    }
    return picture;
}

// An animation, a text of two pages and the time.
PreparedProgram threeItems(ProgramKind kind = ProgramKind::Normal)
{
    // Items keep this order: animation, text, time. The far end numbers them from 1 in the normal
    // program and from 100 in the special one, and the tests read the codes 82 and 0xF3 back at
    // positions 0 and 2. Each item carries a 15-byte zero Tanswer.
    PreparedProgram program;
    program.program = kind;
    PreparedItem animation;
    animation.values.nameint = 3;
    animation.values.inmodeint = animation.values.outmodeint = 5;
    animation.values.inspeed = 3;
    animation.code = 82;
    animation.Tanswer = QByteArray(15, '\0');
    PreparedItem text;
    text.values.nameint = kindcode::Text;
    text.values.inmodeint = text.values.outmodeint = 3;
    text.Tanswer = QByteArray(15, '\0');
    text.pictures.insert(QStringLiteral("LD0"), patterned(96, 16));
    PreparedItem time;
    time.values.nameint = kindcode::Time;
    time.code = 0xF3;
    time.Tanswer = QByteArray(15, '\0');
    program.items = {animation, text, time};
    return program;
}

// A normal send gets four brightness bytes and hours made of one sixteen-character group repeated
// seven times, 112 characters in all. A special send gets two brightness bytes and 72 characters
// of hours, which the far end is expected to store unchanged as Latin-1 text. Switch-off and
// switch-on times are set for both kinds, but only the normal plan sends them.
SendContent fullSend(const QStringList &crosses, ProgramKind kind = ProgramKind::Normal)
{
    SendContent content;
    content.program = kind;
    content.crosses = crosses;
    content.syncIdentifier = kFirst;
    content.brightness = kind == ProgramKind::Normal ? QByteArray("\xDC"
                                                                  "2\xFF\x27",
                                                                  4)
                                                     : QByteArray("\xDE"
                                                                  "1",
                                                                  2);
    content.timeness =
        kind == ProgramKind::Normal
            ? QByteArray("0830121514001900").repeated(7)
            : QByteArray("202612240900202612241900202612250900202612251200202612310900202612311700");
    content.timeStop = "1930";
    content.timeStart = "0815";
    content.items = threeItems(kind);
    return content;
}

// The link of the editor on the fake port, with the simulator's crosses at
// the other end.
struct Line {
    // The far end shares the port and the clock with the link. Members are built in declaration
    // order, which puts the clock before the port and the port before farEnd.
    explicit Line(const QStringList &serials, FaultSettings faults = {})
        : farEnd(port, serials, faults)
    {
    }

    // Each call builds a new SendSequence over the shared port, clock, selection and reporter. The
    // default cancel check never cancels.
    SendSummary send(
        const SendContent &content, CancelCheck cancelled = [] { return false; })
    {
        return SendSequence(port, clock, ports, reporter).run(content, nullptr, cancelled);
    }

    // Joins the wire lines of every planned step in plan order, using the fake clock's local time.
    // Compared with port.written(), this checks both the order of the steps and every byte.
    QByteArray expectedWire(const SendContent &content) const
    {
        QByteArray wire;
        for (const PlannedStep &step : plannedSteps(content)) {
            for (const QByteArray &line : wireLinesOf(content, step, clock.local))
                wire += line;
        }
        return wire;
    }

    FakeClock clock;
    FakePort port{clock};
    PortSelection ports = PortSelection::fixedDevice(QStringLiteral("/dev/ttyUSB0"));
    RecordingReporter reporter;
    VirtualFarEnd farEnd;
};

// Formats each report as "serial step outcome tries". The start-display report has no serial, so
// its line begins with a space, as in " startdisplay ok 1".
QStringList stepsOf(const SendSummary &summary)
{
    QStringList steps;
    for (const StepReport &report : summary.steps)
        steps.append(report.step.serial + ' ' + sendStepName(report.step.step) + ' ' +
                     stepOutcomeName(report.outcome) + ' ' + QString::number(report.tries));
    return steps;
}

TEST(SendSequence, AFullSendToTwoCrossesInOrderByteForByte)
{
    Line line({kFirst, kSecond});
    const SendContent content = fullSend({kFirst, kSecond});
    const SendSummary summary = line.send(content);

    // Both crosses are synced first. Then come all the settings and the program of the first
    // cross, then those of the second, and one start-display for all of them.
    EXPECT_EQ(stepsOf(summary), QStringList({
                                    kFirst + " sync ok 1",
                                    kSecond + " sync ok 1",
                                    kFirst + " clock ok 1",
                                    kFirst + " brightness ok 1",
                                    kFirst + " hours ok 1",
                                    kFirst + " switch-off ok 1",
                                    kFirst + " switch-on ok 1",
                                    kFirst + " program ok 1",
                                    kSecond + " clock ok 1",
                                    kSecond + " brightness ok 1",
                                    kSecond + " hours ok 1",
                                    kSecond + " switch-off ok 1",
                                    kSecond + " switch-on ok 1",
                                    kSecond + " program ok 1",
                                    " startdisplay ok 1",
                                }));
    EXPECT_TRUE(summary.allAcknowledged());
    EXPECT_EQ(line.port.written(), line.expectedWire(content));
    for (const QString &serial : {kFirst, kSecond}) {
        const QJsonObject cross = line.farEnd.cross(serial);
        EXPECT_EQ(cross["syncGroup"], kFirst);
        const QJsonArray items = cross["programs"]["normal"].toArray();
        ASSERT_EQ(items.size(), 3) << serial.toStdString();
        EXPECT_EQ(items[0]["sequence"], 1);
        EXPECT_EQ(items[0]["code"], 82);
        EXPECT_EQ(items[1]["pages"].toArray().size(), 2);
        EXPECT_EQ(items[2]["code"], 0xF3);
        EXPECT_EQ(cross["switchOff"], "1930");
        EXPECT_EQ(cross["displayStarts"], 1);
    }
    // Every frame on the wire is expected to have been understood by the far end, so none is
    // recorded as noise.
    EXPECT_FALSE(line.farEnd.kinds().contains("noise"));
}

TEST(SendSequence, TheSpecialProgramHasNoSwitchTimesAndStartsAtOneHundred)
{
    Line line({kFirst});
    const SendContent content = fullSend({kFirst}, ProgramKind::Special);
    const SendSummary summary = line.send(content);
    // The special program has no switch-off or switch-on steps, so the plan is six steps long.
    EXPECT_EQ(stepsOf(summary),
              QStringList({kFirst + " sync ok 1", kFirst + " clock ok 1", kFirst + " brightness ok 1",
                           kFirst + " hours ok 1", kFirst + " program ok 1", " startdisplay ok 1"}));
    EXPECT_EQ(line.port.written(), line.expectedWire(content));
    const QJsonObject cross = line.farEnd.cross(kFirst);
    EXPECT_EQ(cross["hours"]["special"], QString::fromLatin1(content.timeness));
    const QJsonArray items = cross["programs"]["special"].toArray();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]["sequence"], 100);
}

TEST(SendSequence, TheSendKindsAloneGoToEveryCross)
{
    struct Case {
        PendingSendKind kind;
        ProgramKind program;
        QStringList steps;
    };
    const Case cases[] = {
        {PendingSendKind::Clock, ProgramKind::Normal, {kFirst + " clock", kSecond + " clock"}},
        {PendingSendKind::Brightness, ProgramKind::Normal, {kFirst + " brightness", kSecond + " brightness"}},
        {PendingSendKind::OpeningHours,
         ProgramKind::Normal,
         {kFirst + " hours", kFirst + " switch-off", kFirst + " switch-on", kSecond + " hours",
          kSecond + " switch-off", kSecond + " switch-on"}},
        {PendingSendKind::OpeningHours, ProgramKind::Special, {kFirst + " hours", kSecond + " hours"}},
    };
    // Only the plan is checked here and nothing is sent. Switch-off and switch-on are added to
    // opening hours only for the normal program.
    for (const Case &c : cases) {
        SendContent content = fullSend({kFirst, kSecond}, c.program);
        content.kind = c.kind;
        QStringList steps;
        for (const PlannedStep &step : plannedSteps(content))
            steps.append(step.serial + ' ' + sendStepName(step.step));
        EXPECT_EQ(steps, c.steps) << int(c.kind);
    }
}

TEST(SendSequence, AFrameNeverAnsweredFailsItsProgramAndTheOtherCrossIsStillSent)
{
    // Answered frames: 2 sync, then 5 settings of the first cross; frames 8 to
    // 12 are the five tries of its first item.
    FaultSettings faults;
    faults.dropAckFrames = std::pair{8, 12};
    Line line({kFirst, kSecond}, faults);
    const SendSummary summary = line.send(fullSend({kFirst, kSecond}));

    EXPECT_FALSE(summary.allAcknowledged());
    const QStringList steps = stepsOf(summary);
    // Index 7 is the first cross's program: 0 and 1 are the two syncs and 2 to 6 its five
    // settings. The five dropped frames use up all five tries of its first item.
    EXPECT_EQ(steps.at(7), kFirst + " program failed 5");
    EXPECT_EQ(steps.mid(8),
              QStringList({kSecond + " clock ok 1", kSecond + " brightness ok 1", kSecond + " hours ok 1",
                           kSecond + " switch-off ok 1", kSecond + " switch-on ok 1",
                           kSecond + " program ok 1", " startdisplay ok 1"}));
    // The failure ends only the first cross's program. The second cross still receives all three
    // items and the display is still started.
    EXPECT_EQ(line.farEnd.cross(kSecond)["programs"]["normal"].toArray().size(), 3);
    EXPECT_EQ(line.reporter.failedTries.size(), 4u); // tries 1 to 4 of the item; the fifth ends it
    EXPECT_TRUE(summary.steps.at(7).detail.startsWith("no answer in time"));
}

TEST(SendSequence, APortThatCannotBeOpenedIsAPortErrorAtEveryStep)
{
    Line line({kFirst});
    // No step is tried. Each planned step still gets a report, as PortError with zero tries, and
    // nothing reaches the wire.
    line.port.refuseOpen = true;
    SendContent content = fullSend({kFirst});
    const SendSummary summary = line.send(content);
    for (const StepReport &report : summary.steps) {
        EXPECT_EQ(report.outcome, StepOutcome::PortError) << sendStepName(report.step.step).toStdString();
        EXPECT_EQ(report.tries, 0);
    }
    EXPECT_EQ(summary.steps.size(), plannedSteps(content).size());
    EXPECT_TRUE(line.port.written().isEmpty());
}

TEST(SendSequence, ACancelledSendFinishesTheFrameOnTheWireAndWritesNothingMore)
{
    Line line({kFirst, kSecond});
    const SendContent content = fullSend({kFirst, kSecond});
    // Asked before each step and each frame: yes once the first item of the
    // first cross has been answered.
    const auto afterFirstItem = [&line] { return line.farEnd.kinds().contains("item"); };
    const SendSummary summary = line.send(content, afterFirstItem);

    const QStringList steps = stepsOf(summary);
    // The step that was running reports one try, and every step after it is cancelled without a
    // try.
    EXPECT_EQ(steps.at(7), kFirst + " program cancelled 1");
    for (const QString &step : steps.mid(8))
        EXPECT_TRUE(step.endsWith(" cancelled 0")) << step.toStdString();
    EXPECT_TRUE(summary.anyCancelled());
    // Only the first item reached the first cross. The second cross's clock was never set, and the
    // display was never started.
    EXPECT_EQ(line.farEnd.cross(kFirst)["programs"]["normal"].toArray().size(), 1);
    const QList<ProgramFrame> frames = programFrames(kFirst, content.items);
    EXPECT_TRUE(line.port.written().endsWith(frames.at(0).payload)); // no trailer after it
    EXPECT_TRUE(line.farEnd.cross(kSecond)["clock"].isNull());
    EXPECT_EQ(line.farEnd.cross(kFirst)["displayStarts"], 0);
}

TEST(ProgramTransfer, ATryThatFailsIsRepeatedAndTheProgressStaysWithinTheBar)
{
    FaultSettings faults;
    // Frames are counted over the whole transfer, so frames 2 and 3 are the first two writes of
    // the text's first page. The third write of that page is answered.
    faults.dropAckFrames = std::pair{2, 3}; // the first page of the text, twice
    Line line({kFirst}, faults);
    SerialLink link(line.port, line.clock, line.ports, line.reporter);
    const PreparedProgram program = threeItems();
    // The program goes straight through a SerialLink, outside any SendSequence. The reported
    // tries, 3, match the three writes the second frame needed.
    const TransferOutcome outcome = sendProgramTo(link, line.reporter, kFirst, program, [] { return false; });

    EXPECT_TRUE(outcome.result.ok());
    EXPECT_EQ(outcome.tries, 3);
    // unit 33: frame 1; two failed tries of frame 2 (33 x 0 + 6 x t); frames 2 to 4; the end.
    EXPECT_EQ(line.reporter.progressSteps, std::vector<int>({0, 33, 6, 12, 66, 99, 100, 100}));
    // The preamble is written once and the trailer once. Only the second frame is written three
    // times.
    QByteArray wire = commandPreamble();
    const QList<ProgramFrame> frames = programFrames(kFirst, program);
    for (int i = 0; i < frames.size(); ++i)
        wire += i == 1 ? frames[i].payload.repeated(3) : frames[i].payload;
    EXPECT_EQ(line.port.written(), wire + commandTrailer());
}

TEST(ProgramTransfer, FiveFailedTriesEndTheTransferWithoutItsTrailer)
{
    FaultSettings faults;
    // Frames 2 to 6 are all five tries of the text's first page, so the transfer ends there.
    faults.dropAckFrames = std::pair{2, 6};
    Line line({kFirst}, faults);
    SerialLink link(line.port, line.clock, line.ports, line.reporter);
    const PreparedProgram program = threeItems();
    const TransferOutcome outcome = sendProgramTo(link, line.reporter, kFirst, program, [] { return false; });

    EXPECT_EQ(outcomeOf(outcome.result), LinkOutcome::NoAnswer);
    EXPECT_EQ(outcome.tries, 5);
    // Progress is still taken to 100 when the transfer fails.
    EXPECT_EQ(line.reporter.progressSteps.back(), 100);
    const QList<ProgramFrame> frames = programFrames(kFirst, program);
    // Nothing is written after the fifth failed try: no further frames and no trailer. The port is
    // closed.
    EXPECT_EQ(line.port.written(), commandPreamble() + frames[0].payload + frames[1].payload.repeated(5));
    EXPECT_FALSE(line.port.isOpen());
}

TEST(SendSummary, PerCrossEveryStepWithItsOutcomeAndTime)
{
    using std::chrono::milliseconds;
    SendSummary summary;
    // Reports are grouped by serial. The start-display report has an empty serial and is printed
    // as its own last line.
    summary.steps = {
        {{SendStep::Clock, kFirst}, StepOutcome::Acknowledged, 1, milliseconds(230), QString()},
        {{SendStep::Program, kFirst}, StepOutcome::Failed, 5, milliseconds(25410), "no answer in time"},
        {{SendStep::Clock, kSecond},
         StepOutcome::PortError,
         0,
         milliseconds(200),
         "cannot open the serial port"},
        {{SendStep::StartDisplay, QString()}, StepOutcome::Acknowledged, 1, milliseconds(212), QString()},
    };
    // A cross's header adds up its step times: 230 ms + 25410 ms = 25.64 s, shown as "25.6 s".
    // Failed steps give their tries and their detail, and the acknowledged start-display reads
    // "written".
    EXPECT_EQ(summaryText(summary),
              "LD010-0006: 1 step failed (25.6 s)\n"
              "  clock        acknowledged              0.2 s\n"
              "  program      failed after 5 tries     25.4 s  no answer in time\n"
              "LD010-0007: 1 step failed (0.2 s)\n"
              "  clock        port error                0.2 s  cannot open the serial port\n"
              "Startdisplay: written (0.2 s)");
    EXPECT_FALSE(summary.allAcknowledged());
}

} // namespace
