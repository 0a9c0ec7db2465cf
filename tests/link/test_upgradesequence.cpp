// The upgrade over the link, against crosses at the far end of an in-memory
// port on a fake clock: the order and content of the frames, the waits
// between them, the progress, what the home folder receives, every refusal,
// and the message the user is left with.

#include "app/settings/inifile.h"
#include "link/portdiscovery.h"
#include "link/upgradesequence.h"
#include "tests/link/fakecross.h"
#include "tests/link/linktestprint.h"
#include "tests/link/packagebuilder.h"
#include "tests/support/testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kFirst = QStringLiteral("LD010-0006");
const QString kSecond = QStringLiteral("LD010-0007");
// Command bytes FakeCrosses records for each frame, named for the steps of the sequence whose
// order the tests assert.
constexpr std::uint8_t kBegin = 0xE1, kFirmware = 0xE2, kEnd = 0xE3, kAnimation = 0xE7;
constexpr std::uint8_t kWrite = 0xA8, kReadBack = 0xA9;

// Keeps every progress percent, every block frame the sequence reports together with its command,
// and every note line, so later checks can test order and content.
class RecordingObserver final : public UpgradeObserver
{
public:
    void progress(int percent) override { percents.push_back(percent); }
    void frameSent(BlockCommand command, const QByteArray &frame) override
    {
        frames.push_back({command, frame});
    }
    void note(const QString &line) override { notes.append(line); }

    std::vector<int> percents;
    std::vector<std::pair<BlockCommand, QByteArray>> frames;
    QStringList notes;
};

// Reduces frames to their command bytes so a whole exchange compares as one vector.
std::vector<std::uint8_t> commandsOf(const std::vector<FakeCrosses::Frame> &frames)
{
    std::vector<std::uint8_t> commands;
    for (const FakeCrosses::Frame &frame : frames)
        commands.push_back(frame.command);
    return commands;
}

enum class Which { First, Last };

// When the first (or last) frame of a command reached a cross.
milliseconds arrival(const std::vector<FakeCrosses::Frame> &frames, std::uint8_t command,
                     Which which = Which::First)
{
    // First keeps the earliest match because at is set only while it is empty; Last overwrites on
    // every match and so ends with the latest.
    std::optional<milliseconds> at;
    for (const FakeCrosses::Frame &frame : frames) {
        if (frame.command == command && (which == Which::Last || !at))
            at = frame.at;
    }
    // A missing command fails the test but returns 0 ms, so the calling assertion still runs.
    EXPECT_TRUE(at) << "no frame " << int(command);
    return at.value_or(0ms);
}

// The package lives under the home folder the sequence writes into. The clock, port, fake crosses
// and sequence are declared in that order, so each exists before it is handed to the next.
class UpgradeSequenceTest : public ::testing::Test
{
protected:
    QTemporaryDir sandbox;
    HomeFolder home{sandbox.filePath("home")};
    QString packageFolder = home.file("UpGrade/Spring2026");
    UpgradePackage package{"Spring2026", packageFolder};
    FakeClock clock;
    FakePort port{clock};
    FakeCrosses crosses{port, clock};
    PortSelection ports = PortSelection::fixedDevice("/dev/ttyUSB0");
    RecordingObserver observer;
    UpgradeSequence sequence{port, clock, ports, observer};

    // Firmware 6.2.10 190414 of 2041 bytes, a configuration, animation 7 in
    // two blocks with its own settings and previews, animation 9 in one block
    // with the default settings, and animation 8 for another model only.
    const QByteArray image = firmwareImage(2041, "19 04 14 05");
    const QByteArray seven = animationData(1500, 7);
    const QByteArray nine = animationData(980, 9);

    // Runs before each test, so a test may overwrite a package file, as the 6.2.20 test does with
    // the image, without touching the others.
    void SetUp() override
    {
        PackageBuilder()
            .file("bin/LD0_62.bin", image)
            .file("Config.ini", "[System]\nSummerTime=1\nMaxBright=3\nMode=0\nMonth=12\n")
            .file("AnimData/7/LD0/7.txtbin", seven)
            .file("AnimData/7/LD0/Config.ini",
                  "[setting]\nStaticFrame=4\nMirrorID=140\n[Country]\n"
                  "ENGLISH=Heart\nFRANCAIS=Cœur\nITALIANO=Cuore\nNEDERLANDS=Hart\n")
            .file("AnimData/7/LD0/flash/7.swf", "moving heart")
            .file("AnimData/7/LD0/flash/Static/7.swf", "still heart")
            .file("AnimData/8/GB0/8.txtbin", animationData(500, 8))
            .file("AnimData/9/LD0/9.txtbin", nine)
            .writeFolder(packageFolder);
    }

    // A table row as the user would see it after comparison: comparePackage fills the package
    // version and compatibility.
    UpgradeCross row(const QString &serial, const QString &current)
    {
        UpgradeCross cross{serial, current, {}, {}};
        comparePackage(cross, package);
        return cross;
    }

    LoadOutcome load(const QList<UpgradeCross> &rows) { return sequence.load(home, package, rows); }

    // Reads the Translations entry filetypeForm.ComboBox2Items.<index> from a language file,
    // defaulting to "missing" so an absent key shows. The index is the animation number minus one:
    // 7 gives 6 and 9 gives 8.
    QString languageValue(const QString &language, int index) const
    {
        return IniFile(home.file("language/" + language + ".ini"))
            .readString("Translations", QStringLiteral("filetypeForm.ComboBox2Items.%1").arg(index),
                        "missing");
    }
};

TEST_F(UpgradeSequenceTest, TwoCrossesAtTheSameVersionGetEverythingAgainInOrderWithTheWaits)
{
    // Progress values are truncated: one firmware block of three in a unit of 25 gives 8, and two
    // give 16, not 17.
    const LoadOutcome outcome = load({row(kFirst, "6.2.10 190414"), row(kSecond, "6.2.10 190414")});
    EXPECT_EQ(outcome.end, LoadEnd::Complete);
    EXPECT_EQ(finalMessageLines(outcome), QStringList{"THE UPGRADE IS COMPLETE!"});
    EXPECT_EQ(outcome.upgraded, (QStringList{kFirst, kSecond}));
    EXPECT_TRUE(outcome.everyCrossUpgraded(2));

    // Begin, three firmware blocks and end, then the configuration write and read-back, then two
    // blocks of animation 7 and one of animation 9.
    const std::vector<std::uint8_t> expected = {kBegin, kFirmware, kFirmware,  kFirmware,  kEnd,
                                                kWrite, kReadBack, kAnimation, kAnimation, kAnimation};
    for (const QString &serial : {kFirst, kSecond}) {
        SCOPED_TRACE(serial.toStdString());
        const std::vector<FakeCrosses::Frame> frames = crosses.framesOf(serial);
        EXPECT_EQ(commandsOf(frames), expected);
        // 2041 bytes go as 1020, 1020 and 1.
        EXPECT_EQ(crosses.acceptedData(serial, kFirmware),
                  (std::vector<QByteArray>{firmwareBlockData(image, 0), firmwareBlockData(image, 1),
                                           firmwareBlockData(image, 2)}));
        // Only one image byte is left for the last block, which makes its data 7 bytes long in
        // all.
        EXPECT_EQ(crosses.acceptedData(serial, kFirmware)[2].size(), 2 + 4 + 1);
        EXPECT_EQ(crosses.acceptedData(serial, kWrite),
                  std::vector<QByteArray>{QByteArray::fromHex("01 03 00 0C 10")});
        // Each animation block carries the animation's number, static frame and mirror id: 4 and
        // 140 from animation 7's Config.ini, and the defaults 3 and 126 for animation 9.
        EXPECT_EQ(crosses.acceptedData(serial, kAnimation),
                  (std::vector<QByteArray>{animationBlockData({7, 4, 140}, seven, 0),
                                           animationBlockData({7, 4, 140}, seven, 1),
                                           animationBlockData({9, 3, 126}, nine, 0)}));
        // The cross is left 5 s after its firmware, 5 s more before its animations.
        EXPECT_GE(arrival(frames, kWrite) - arrival(frames, kEnd), upgradetiming::FirmwareSettle);
        EXPECT_GE(arrival(frames, kAnimation) - arrival(frames, kReadBack), upgradetiming::FirmwareSettle);
    }
    // 7 s after the animations of the first cross before the second one begins.
    EXPECT_GE(arrival(crosses.framesOf(kSecond), kBegin) -
                  arrival(crosses.framesOf(kFirst), kAnimation, Which::Last),
              upgradetiming::AnimationSettle);
    // The first cross begins within 300 ms, so no wait comes before it.
    EXPECT_LT(arrival(crosses.framesOf(kFirst), kBegin), 300ms);

    // Unit 25: the first cross's firmware fills 0..25 and its animations
    // 25..50, the second cross's firmware 50..75 and its animations 75..100.
    EXPECT_EQ(observer.percents,
              (std::vector<int>{8, 16, 25, 33, 41, 50, 50, 58, 66, 75, 83, 91, 100, 100, 100}));
}

TEST_F(UpgradeSequenceTest, AnimationsLeaveTheirNamesCaptionAndPreviewsInTheHomeFolder)
{
    // Files already at home: an older preview to be replaced, and an English file with an
    // unrelated key that must survive.
    testsupport::writeBytes(home.file("video/7.swf"), "an older heart");
    testsupport::writeBytes(home.file("language/ENGLISH.ini"), "[Translations]\ntpform.Caption=Editor\n");
    ASSERT_EQ(load({row(kFirst, "6.2.10 190414")}).end, LoadEnd::Complete);

    EXPECT_EQ(languageValue("ENGLISH", 6), "Heart");
    EXPECT_EQ(languageValue("FRANCAIS", 6), "Cœur");
    EXPECT_EQ(languageValue("ITALIANO", 6), "Cuore");
    EXPECT_EQ(languageValue("NEDERLANDS", 6), "Hart");
    EXPECT_EQ(languageValue("ENGLISH", 8), "Animation 126"); // animation 9 has no Config.ini
    EXPECT_EQ(languageValue("ENGLISH", 7), "missing");       // animation 8 is not for LD0
    // The unrelated key is still there, so the language file keeps entries it already had.
    EXPECT_EQ(IniFile(home.file("language/ENGLISH.ini")).readString("Translations", "tpform.Caption", ""),
              "Editor");
    // The settings caption carries the version text of the package firmware.
    EXPECT_EQ(IniFile(home.settingsFile()).readString("system", "Caption", ""), "BREVANTIS 6.2.10 190414");
    EXPECT_EQ(testsupport::readBytes(home.file("video/7.swf")), "moving heart");
    // The still preview goes to video/Ani_Static, and the moving one replaces the older
    // video/7.swf.
    EXPECT_EQ(testsupport::readBytes(home.file("video/Ani_Static/7.swf")), "still heart");
    // Animation 9 has no previews, so none is written for it.
    EXPECT_FALSE(QFile::exists(home.file("video/9.swf")));
}

TEST_F(UpgradeSequenceTest, At6220WithAConfigurationTheFirmwareAndBothWaitsAreSkipped)
{
    // The image now carries a newer version; with a 6.2.20 cross and the package Config.ini, the
    // firmware is kept.
    testsupport::writeBytes(package.path("bin/LD0_62.bin"), firmwareImage(2041, "19 08 26 00"));
    ASSERT_EQ(load({row(kFirst, "6.2.20 190825")}).end, LoadEnd::Complete);
    const std::vector<FakeCrosses::Frame> frames = crosses.framesOf(kFirst);
    EXPECT_EQ(commandsOf(frames),
              (std::vector<std::uint8_t>{kWrite, kReadBack, kAnimation, kAnimation, kAnimation}));
    // With no firmware to send, the configuration write starts within 300 ms.
    EXPECT_LT(arrival(frames, kWrite), 300ms);
    // No settle separates the read-back from the animations here, because no firmware was sent.
    EXPECT_LT(arrival(frames, kAnimation) - arrival(frames, kReadBack), 1000ms);
    // The settle after the animations still runs before load returns, as clock.elapsed() shows.
    EXPECT_GE(clock.elapsed() - arrival(frames, kAnimation, Which::Last), upgradetiming::AnimationSettle);
    // Unit 50: the kept firmware counts as its half done.
    EXPECT_EQ(observer.percents, (std::vector<int>{50, 66, 83, 100, 100, 100}));
}

TEST_F(UpgradeSequenceTest, RefusalsStopTheLoadAtTheCrossThatFailed)
{
    // Refused frames and a wrong read-back decide where the first cross stops. After a refused
    // begin or firmware block, the end frame is still sent. A block gets three tries in all before
    // the load fails: in the second case, one block is accepted, the next is tried three times,
    // then comes the end frame.
    const struct {
        const char *what;
        std::set<int> refused;
        bool wrongReadBack;
        LoadEnd end;
        std::vector<std::uint8_t> firstCross;
    } cases[] = {
        {"begin refused", {1}, false, LoadEnd::Failed, {kBegin, kEnd}},
        {"a block refused three times",
         {3, 4, 5},
         false,
         LoadEnd::Failed,
         {kBegin, kFirmware, kFirmware, kFirmware, kFirmware, kEnd}},
        {"a configuration not read back",
         {},
         true,
         LoadEnd::Failed,
         {kBegin, kFirmware, kFirmware, kFirmware, kEnd, kWrite, kReadBack}},
        {"an animation block refused three times",
         {7, 8, 9},
         false,
         LoadEnd::AnimationFailed,
         {kBegin, kFirmware, kFirmware, kFirmware, kEnd, kWrite, kReadBack, kAnimation, kAnimation,
          kAnimation, kAnimation}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Everything that records frames or time is rebuilt for each case; home and package are
        // shared.
        FakeClock caseClock;
        FakePort casePort(caseClock);
        FakeCrosses caseCrosses(casePort, caseClock);
        caseCrosses.refusedBlocks = c.refused;
        caseCrosses.wrongReadBack = c.wrongReadBack;
        RecordingObserver caseObserver;
        UpgradeSequence caseSequence(casePort, caseClock, ports, caseObserver);
        const LoadOutcome outcome =
            caseSequence.load(home, package, {row(kFirst, "6.2.10 190414"), row(kSecond, "6.2.10 190414")});
        EXPECT_EQ(outcome.end, c.end);
        EXPECT_EQ(outcome.failedCross, kFirst);
        EXPECT_FALSE(outcome.failure.ok());
        EXPECT_FALSE(outcome.everyCrossUpgraded(2));
        EXPECT_EQ(commandsOf(caseCrosses.framesOf(kFirst)), c.firstCross);
        // The failure stops the load, so the second cross receives nothing.
        EXPECT_TRUE(caseCrosses.framesOf(kSecond).empty());
        // Progress still ends at 100 after a failure.
        EXPECT_EQ(caseObserver.percents.back(), 100);
        // A firmware or configuration failure and an animation failure lead with different lines.
        EXPECT_EQ(finalMessageLines(outcome).first(), c.end == LoadEnd::Failed
                                                          ? "UPGRADE FAILED. PLEASE TRY AGAIN!"
                                                          : "UPGRADE ANIMATION FAILED. PLEASE TRY AGAIN!");
    }
}

TEST_F(UpgradeSequenceTest, ABlockRefusedTwiceIsAcceptedAtItsThirdTryAndEveryTryIsShown)
{
    // The first firmware block is refused twice and accepted at its third try.
    crosses.refusedBlocks = {2, 3};
    ASSERT_EQ(load({row(kFirst, "6.2.10 190414")}).end, LoadEnd::Complete);
    EXPECT_EQ(crosses.acceptedData(kFirst, kFirmware).size(), 3u);
    const QByteArray firstBlock =
        blockFrame(kFirst, BlockCommand::FirmwareBlock, firmwareBlockData(image, 0));
    std::vector<QByteArray> firmwareFrames;
    for (const auto &[command, frame] : observer.frames) {
        EXPECT_TRUE(command == BlockCommand::FirmwareBlock || command == BlockCommand::AnimationBlock);
        if (command == BlockCommand::FirmwareBlock)
            firmwareFrames.push_back(frame);
    }
    // Five frames: three tries of block 0, then blocks 1 and 2; each retry is reported as a frame
    // of its own.
    ASSERT_EQ(firmwareFrames.size(), 5u);
    EXPECT_EQ(firmwareFrames[0], firstBlock);
    EXPECT_EQ(firmwareFrames[2], firstBlock);
    EXPECT_EQ(firmwareFrames[4],
              blockFrame(kFirst, BlockCommand::FirmwareBlock, firmwareBlockData(image, 2)));
    // One note per retry, found by the text "try ".
    EXPECT_EQ(observer.notes.filter("try ").size(), 2);
}

TEST_F(UpgradeSequenceTest, EndMessagesWhenNotEveryCrossIsSent)
{
    // Change.ini with WillUpdate=1 turns the end of a full upgrade into RestartRequired instead of
    // Complete.
    testsupport::writeBytes(package.path("Change.ini"), "[System]\nWillUpdate=1\n");
    UpgradeCross unknownPackage = row(kSecond, "6.2.10 190414");
    // With no package version, there is nothing to send to this cross.
    unknownPackage.package.clear();
    // All cases reuse the fixture's one sequence, home folder and fake crosses.
    const struct {
        const char *what;
        QList<UpgradeCross> rows;
        LoadEnd end;
        QStringList lines;
        bool everyOne;
    } cases[] = {
        {"no cross answered",
         {row(kFirst, ""), row(kSecond, "")},
         LoadEnd::NoAnswer,
         {"UPGRADE FAILED. PLEASE TRY AGAIN!", "NO ANSWER FROM: LD010-0006, LD010-0007"},
         false},
        {"nothing to send",
         {unknownPackage},
         LoadEnd::LatestVersion,
         {"THE CURRENT VERSION IS THE LATEST VERSION . "},
         false},
        {"5 to 6 refused",
         {row(kFirst, "5.0.55 150701"), row(kSecond, "")},
         LoadEnd::Incompatible,
         {"INCOMPATIBLE VERSION . UPGRADE FAILED.", "NO ANSWER FROM: LD010-0007"},
         false},
        {"the upgrader must go on",
         {row(kFirst, "6.2.10 190414")},
         LoadEnd::RestartRequired,
         {"TO TURN OFF THE SOFTWARE IN ORDER TO CONTINUE THE UPGRADE."},
         true},
        {"one done, one silent",
         {row(kFirst, ""), row(kSecond, "6.2.10 190414")},
         LoadEnd::RestartRequired,
         {"TO TURN OFF THE SOFTWARE IN ORDER TO CONTINUE THE UPGRADE.", "NO ANSWER FROM: LD010-0006"},
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const LoadOutcome outcome = load(c.rows);
        EXPECT_EQ(outcome.end, c.end);
        EXPECT_EQ(finalMessageLines(outcome), c.lines);
        // everyCrossUpgraded is given the row count and holds only when each row was upgraded; one
        // silent cross out of two makes it false.
        EXPECT_EQ(outcome.everyCrossUpgraded(int(c.rows.size())), c.everyOne);
        EXPECT_EQ(outcome.packageName, "Spring2026");
    }
}

TEST_F(UpgradeSequenceTest, SkippedCrossesMoveTheProgressOnAndGetNothing)
{
    // Two silent crosses, and one at 5.0.55 that cannot take 6.2.10.
    const LoadOutcome outcome = load({row(kFirst, ""), row(kSecond, ""), row("LD010-0008", "5.0.55 150701")});
    EXPECT_EQ(outcome.unanswered, (QStringList{kFirst, kSecond}));
    EXPECT_EQ(outcome.notSent, QStringList{"LD010-0008"});
    EXPECT_TRUE(crosses.frames.empty());
    // Three rows give a unit of 100 / (2 × 3), truncated to 16.
    EXPECT_EQ(observer.percents, (std::vector<int>{32, 48})); // unit 16: (q + 2) x unit
}

TEST_F(UpgradeSequenceTest, VersionCheckGivesTheVersionTextOrNothing)
{
    // Version bytes each fake cross answers with; LD010-0010 is absent and so never answers.
    crosses.versions = {{kFirst, QByteArray::fromHex("19 04 14 05")},
                        {"BC010-0001", QByteArray::fromHex("19 08 26 00")},
                        {"LD010-0008", QByteArray::fromHex("FF FF FF FF")},
                        {"LD010-0009", QByteArray::fromHex("00 00 00 00")}};
    // FF FF FF FF gives NoVersion, while all zeros is Done with no version text; the BC cross's
    // bytes read as 1.1.
    const struct {
        const char *serial;
        const char *text;
        bool answered;
        LinkOutcome outcome;
    } cases[] = {
        {"LD010-0006", "6.2.10 190414", true, LinkOutcome::Done},
        {"BC010-0001", "1.1", true, LinkOutcome::Done},
        {"LD010-0008", "", false, LinkOutcome::NoVersion},
        {"LD010-0009", "", false, LinkOutcome::Done}, // a version of 0 is none
        {"LD010-0010", "", false, LinkOutcome::NoAnswer},
    };
    for (const auto &c : cases) {
        const VersionCheck check = sequence.checkVersion(QString::fromLatin1(c.serial));
        EXPECT_EQ(check.text, QString::fromLatin1(c.text)) << c.serial;
        EXPECT_EQ(check.answered, c.answered) << c.serial;
        EXPECT_EQ(outcomeOf(check.result), c.outcome) << c.serial;
    }
}

} // namespace
