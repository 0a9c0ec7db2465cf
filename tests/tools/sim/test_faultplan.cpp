// The faults the simulator plays, in the order they apply, and its command
// line.

#include "tests/support/qtprinters.h"
#include "tools/sim/faultplan.h"
#include "tools/sim/simoptions.h"

#include <gtest/gtest.h>

namespace {

// The acknowledgement byte; deliver passes it through unchanged when no fault applies.
const QByteArray kAck("\xAA", 1);

// Two drops, then one wrong answer: answering frames 1 and 2 get nothing, frame 3 gets 55, frame 4
// gets AA.
TEST(FaultPlan, DroppedThenWrongThenRightAnswersCountingOnlyFramesThatCallForOne)
{
    FaultSettings settings;
    settings.dropAcks = 2;
    settings.wrongAcks = 1;
    FaultPlan plan(settings);
    // std::nullopt stands for a frame that calls for no answer; it uses up neither count and
    // reports no fault.
    EXPECT_TRUE(plan.deliver(std::nullopt).faults.isEmpty()); // a configuration write: not counted
    // The first answering frame spends one of the two drops: no bytes go out and "drop-ack" is
    // reported.
    const Delivery first = plan.deliver(kAck);
    EXPECT_TRUE(first.bytes.isEmpty());
    EXPECT_EQ(first.faults, QStringList{"drop-ack"});
    EXPECT_TRUE(plan.deliver(kAck).bytes.isEmpty());
    // With the drops used up, the wrong count applies and the answer is replaced by 55.
    const Delivery third = plan.deliver(kAck);
    EXPECT_EQ(third.bytes, QByteArray("\x55", 1));
    EXPECT_EQ(third.faults, QStringList{"wrong-ack"});
    // Every count is spent, so the answer passes unchanged.
    EXPECT_EQ(plan.deliver(kAck).bytes, kAck);
}

TEST(FaultPlan, StrayBytesOnceGarbageAndDelayEveryTime)
{
    FaultSettings settings;
    settings.strayBytes = 12;
    settings.garbageAfterAck = 3;
    settings.ackDelayMs = 40;
    FaultPlan plan(settings);
    const Delivery first = plan.deliver(kAck);
    // lineBytes puts the noise before the answer, then the answer, then the noise after it: 12
    // zero bytes, AA, 3 zero bytes, 16 in all. The faults are listed in that same order.
    EXPECT_EQ(first.lineBytes(), QByteArray(12, '\0') + kAck + QByteArray(3, '\0'));
    EXPECT_EQ(first.delayMs, 40);
    EXPECT_EQ(first.faults, (QStringList{"stray-bytes", "garbage-after-ack", "ack-delay"}));
    // The stray bytes came only once, while the garbage after the answer comes again.
    EXPECT_EQ(plan.deliver(kAck).lineBytes(), kAck + QByteArray(3, '\0'));
    // Noise never looks like the answer it precedes.
    const Noise noise = FaultPlan::noiseBefore(QByteArray(1, '\0'), 2);
    // Before an answer of 00 the noise byte is FF, so it cannot be taken for the answer; the count
    // is passed through as given.
    EXPECT_EQ(noise.byte, '\xFF');
    EXPECT_EQ(noise.count, 2);
}

TEST(FaultPlan, CountsAtTheirLimitsNeitherOverflowNorHoldTheirNoise)
{
    FaultSettings settings;
    // 1'000'000 is the largest value the options accept for these counts.
    settings.dropAcks = 1'000'000;
    settings.wrongAcks = 1'000'000;
    settings.garbageAfterAck = 1'000'000;
    settings.strayBytes = 1'000'000;
    FaultPlan dropping(settings);
    // A dropped frame reports only "drop-ack": the wrong answer and both kinds of noise do not
    // apply to it.
    EXPECT_EQ(dropping.deliver(kAck).faults, QStringList{"drop-ack"});

    settings.dropAcks = 0;
    FaultPlan noisy(settings);
    const Delivery delivery = noisy.deliver(kAck);
    // With no drops, the wrong count applies to the same frame.
    EXPECT_EQ(delivery.bytes, QByteArray("\x55", 1)); // wrong, not dropped
    // The noise is checked through its counts alone; lineBytes is not called, so no million-byte
    // arrays are built.
    EXPECT_EQ(delivery.before.count, 1'000'000);
    EXPECT_EQ(delivery.after.count, 1'000'000);
}

TEST(FaultPlan, UnplugsOnceAtTheFrameAfterTheCount)
{
    FaultSettings settings;
    // Counts answering frames before the unplug: with 1, frame 1 is answered and frame 2 pulls the
    // adapter.
    settings.unplugAfter = 1;
    FaultPlan plan(settings);
    EXPECT_FALSE(plan.deliver(kAck).unplug);
    const Delivery second = plan.deliver(kAck);
    EXPECT_TRUE(second.unplug);
    EXPECT_TRUE(second.bytes.isEmpty());
    // The unplug happens once; the frame after it is answered normally.
    EXPECT_EQ(plan.deliver(kAck).bytes, kAck); // the adapter plugged in again works
}

TEST(FaultPlan, AnswersToARangeOfFramesAreLost)
{
    FaultSettings settings;
    // The range counts only answering frames, from 1 and both ends included: answering frame 1
    // gets AA, frames 2 and 3 lose their answers, and frame 4 gets AA again.
    settings.dropAckFrames = std::pair{2, 3};
    FaultPlan plan(settings);
    EXPECT_EQ(plan.deliver(kAck).bytes, kAck);
    EXPECT_TRUE(plan.deliver(std::nullopt).faults.isEmpty()); // not counted: no answer called for
    const Delivery second = plan.deliver(kAck);
    EXPECT_TRUE(second.bytes.isEmpty());
    EXPECT_EQ(second.faults, QStringList{"drop-ack-frames"});
    EXPECT_TRUE(plan.deliver(kAck).bytes.isEmpty());
    EXPECT_EQ(plan.deliver(kAck).bytes, kAck);
}

TEST(SimOptions, ReadsCrossesVersionFaultsAndFiles)
{
    const ParsedSimOptions parsed = parseSimOptions({"veltrano-sim",
                                                     "--serial",
                                                     "LD010-0006",
                                                     "--serial",
                                                     "LD010-0007",
                                                     "--firmware",
                                                     "190414.5",
                                                     "--drop-ack",
                                                     "2",
                                                     "--drop-ack-frames",
                                                     "8-12",
                                                     "--refuse-block",
                                                     "3",
                                                     "--refuse-block",
                                                     "4",
                                                     "--unplug-after",
                                                     "0",
                                                     "--pace",
                                                     "--state",
                                                     "/tmp/s.json",
                                                     "--exit-after-idle",
                                                     "30"});
    // ASSERT, because the lines below dereference the options.
    ASSERT_TRUE(parsed.options) << parsed.error.toStdString();
    const SimOptions &options = *parsed.options;
    // Repeated --serial options add up in the order given, and so do repeated --refuse-block
    // options.
    EXPECT_EQ(options.crosses.serials, (QStringList{"LD010-0006", "LD010-0007"}));
    ASSERT_TRUE(options.crosses.version);
    EXPECT_EQ(options.crosses.version->text(), "190414.5");
    EXPECT_EQ(options.crosses.refusedBlocks, (QList<int>{3, 4}));
    EXPECT_EQ(options.faults.dropAcks, 2);
    // "8-12" is read as the pair (8, 12).
    EXPECT_EQ(options.faults.dropAckFrames, (std::pair{8, 12}));
    // 0 is accepted here, while --refuse-block and --exit-after-idle start at 1.
    EXPECT_EQ(options.faults.unplugAfter, 0);
    // --pace is a flag with no value, so the next argument is read as an option.
    EXPECT_TRUE(options.pace);
    EXPECT_EQ(options.stateFile, "/tmp/s.json");
    EXPECT_EQ(options.exitAfterIdleSeconds, 30);
    // --any stands in place of --serial; the `->` relies on this parse succeeding.
    EXPECT_FALSE(parseSimOptions({"veltrano-sim", "--any", "--no-version"}).options->crosses.version);
    // --version alone gives neither options nor an error, so callers tell it apart only by
    // versionRequested.
    const ParsedSimOptions version = parseSimOptions({"veltrano-sim", "--version"});
    EXPECT_TRUE(version.versionRequested);
    EXPECT_FALSE(version.options);
    EXPECT_TRUE(version.error.isEmpty());
}

TEST(SimOptions, RefusesWhatItCannotPlay)
{
    // Each case adds its arguments after the program name and expects this exact message.
    // 2147483647 fits in an int but is still refused by the range check. --drop-ack-frames refuses
    // a reversed range, a frame 0, a single number and a frame above the limit. "--version
    // 190826.0" shows that --version takes no value.
    const struct {
        QStringList arguments;
        const char *error;
    } cases[] = {
        {{}, "name the crosses with --serial SN, or play every address with --any"},
        {{"--serial", "LD010"}, "--serial must be 10 printable characters: LD010"},
        {{"--any", "--firmware", "19.08"}, "--firmware must look like 190826.0"},
        {{"--any", "--firmware", "190826.0", "--no-version"},
         "--firmware and --no-version exclude each other"},
        {{"--any", "--version", "190826.0"}, "unexpected argument: 190826.0"},
        {{"--any", "--drop-ack", "-1"}, "--drop-ack must be a whole number from 0 to 1000000"},
        {{"--any", "--wrong-ack", "2147483647"}, "--wrong-ack must be a whole number from 0 to 1000000"},
        {{"--any", "--garbage-after-ack", "1000001"},
         "--garbage-after-ack must be a whole number from 0 to 1000000"},
        {{"--any", "--ack-delay-ms", "3600001"}, "--ack-delay-ms must be a whole number from 0 to 3600000"},
        {{"--any", "--refuse-block", "0"}, "--refuse-block must be a whole number from 1 to 1000000"},
        {{"--any", "--exit-after-idle", "0"}, "--exit-after-idle must be a whole number from 1 to 86400"},
        {{"--any", "--drop-ack-frames", "12-8"},
         "--drop-ack-frames must be two frame numbers K-L with 1 <= K <= L <= 1000000"},
        {{"--any", "--drop-ack-frames", "0-3"},
         "--drop-ack-frames must be two frame numbers K-L with 1 <= K <= L <= 1000000"},
        {{"--any", "--drop-ack-frames", "5"},
         "--drop-ack-frames must be two frame numbers K-L with 1 <= K <= L <= 1000000"},
        {{"--any", "--drop-ack-frames", "1-1000001"},
         "--drop-ack-frames must be two frame numbers K-L with 1 <= K <= L <= 1000000"},
    };
    for (const auto &c : cases) {
        const ParsedSimOptions parsed = parseSimOptions(QStringList{"veltrano-sim"} + c.arguments);
        // A refused command line must give no options at all, as well as the exact message.
        EXPECT_FALSE(parsed.options) << c.error;
        EXPECT_EQ(parsed.error, c.error);
    }
}

} // namespace
