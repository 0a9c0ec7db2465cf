// The upgrade against the virtual cross over a pseudo-terminal: a package
// made here upgrades two crosses, which then report the new version; a
// refused firmware block fails the upgrade; and veltrano-cli upgrade check and
// load against it.
//
// The link's waits for answers run on real time; its fixed pauses (200 ms
// before each operation, the 5 and 7 s a cross is left after an upgrade) pass
// at once, so nothing sleeps for seconds.

#include "link/packagearchive.h"
#include "link/portdiscovery.h"
#include "link/qtserialport.h"
#include "link/upgradesequence.h"
#include "tests/link/linktestprint.h"
#include "tests/link/packagebuilder.h"
#include "tests/support/clirun.h"
#include "tests/tools/sim/scaledclock.h"
#include "tests/tools/sim/simprocess.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The simulator is started with these two serials, and the CLI tests match the same serials
// spelled out in its printed lines.
const QString kFirst = QStringLiteral("LD010-0006");
const QString kSecond = QStringLiteral("LD010-0007");

// Produces lower-case hex, the same form the simulator's state reports for the firmware and
// animation bytes it stored.
QString sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Keeps only the latest percentage so a test can check that a load reached 100; frames and notes
// are discarded.
class SilentObserver final : public UpgradeObserver
{
public:
    void progress(int percent) override { last = percent; }
    void frameSent(BlockCommand, const QByteArray &) override {}
    void note(const QString &) override {}
    int last = 0;
};

// The upgrade as the editor runs it, pointed at one device.
struct UpgradeSide {
    explicit UpgradeSide(const QString &device)
        : ports(PortSelection::fixedDevice(device))
    {
    }

    // The sequence uses this one clock for all its pauses, so skipped() afterwards totals every
    // pause that was passed over rather than slept.
    FastForwardClock clock;
    QtSerialPort port;
    PortSelection ports;
    SilentObserver observer;
    // Declared after the members it is built from, because members are constructed in declaration
    // order; moved above them, the sequence would be given references to objects not yet
    // constructed.
    UpgradeSequence sequence{port, clock, ports, observer};

    // Sends one version query per serial, in the order given. This is why those queries are the
    // first frames the simulator counts when a test refuses a block by number. The two empty
    // fields are left for comparePackage to fill with the package version and the compatibility
    // verdict.
    QList<UpgradeCross> check(const QStringList &serials, const UpgradePackage &package)
    {
        QList<UpgradeCross> crosses;
        for (const QString &serial : serials) {
            UpgradeCross cross{serial, sequence.checkVersion(serial).text, {}, {}};
            comparePackage(cross, package);
            crosses.append(cross);
        }
        return crosses;
    }
};

// Each test gets its own temporary home folder, and SetUp writes a fresh archive into it, so a
// test never sees another test's files.
class SimUpgrade : public ::testing::Test
{
protected:
    QTemporaryDir homeFolder;
    HomeFolder home{homeFolder.path()};
    QString archive = homeFolder.filePath("Autumn2026.cross");
    // Firmware 6.3.00 190901 for the crosses at 6.2.10 190414.
    const QByteArray image = firmwareImage(2041, "19 09 01 00");
    const QByteArray seven = animationData(1500, 7);

    // An ASSERT inside SetUp stops that test before its body runs, so no test works against a
    // half-written archive.
    void SetUp() override
    {
        ASSERT_TRUE(PackageBuilder()
                        .file("bin/LD0_6300.bin", image)
                        .file("Config.ini", "[System]\nSummerTime=1\nMaxBright=3\nMode=0\nMonth=12\n")
                        .file("AnimData/7/LD0/7.txtbin", seven)
                        .file("AnimData/7/LD0/Config.ini", "[setting]\nStaticFrame=4\nMirrorID=140\n")
                        .writeArchive(archive));
    }

    // On failure it records a non-fatal error and returns an empty package, so the test still runs
    // on and fails at its comparisons.
    UpgradePackage unpacked()
    {
        const Result<UpgradePackage> result = unpackPackage(archive, home);
        EXPECT_TRUE(result) << result.error().message.toStdString();
        return result.valueOr(UpgradePackage({}, {}));
    }
};

TEST_F(SimUpgrade, PackageMadeHereUpgradesTwoCrossesThatThenReportTheNewVersion)
{
    SimProcess sim({"--serial", kFirst, "--serial", kSecond, "--firmware", "190414.5"});
    ASSERT_FALSE(sim.device().isEmpty());
    const UpgradePackage package = unpacked();
    UpgradeSide side(sim.device());
    const QList<UpgradeCross> crosses = side.check({kFirst, kSecond}, package);
    for (const UpgradeCross &cross : crosses) {
        EXPECT_EQ(cross.current, "6.2.10 190414");
        EXPECT_EQ(cross.package, "6.3.00 190901");
        EXPECT_EQ(cross.compatibility, Compatibility::Yes);
    }

    // The load receives the crosses as check left them, with their versions and verdicts already
    // filled in.
    const LoadOutcome outcome = side.sequence.load(home, package, crosses);
    EXPECT_EQ(finalMessageLines(outcome), QStringList{"THE UPGRADE IS COMPLETE!"});
    EXPECT_TRUE(outcome.everyCrossUpgraded(2));
    EXPECT_EQ(side.observer.last, 100);
    // Per cross 5 + 5 + 7 s of waiting went by without being slept.
    EXPECT_GE(side.clock.skipped(), 2 * (2 * upgradetiming::FirmwareSettle + upgradetiming::AnimationSettle));

    for (const QString &serial : {kFirst, kSecond}) {
        SCOPED_TRACE(serial.toStdString());
        const QJsonObject cross = sim.state()["crosses"][serial].toObject();
        EXPECT_EQ(cross["firmware"]["size"], 2041);
        EXPECT_EQ(cross["firmware"]["sha256"], sha256(image));
        EXPECT_EQ(cross["firmware"]["upgrades"], 1);
        EXPECT_EQ(cross["configuration"]["summerTime"], 1);
        EXPECT_EQ(cross["configuration"]["maxBright"], 3);
        EXPECT_EQ(cross["configuration"]["mode"], 0);
        EXPECT_EQ(cross["configuration"]["month"], 12);
        const QJsonObject animation = cross["animations"]["7"].toObject();
        EXPECT_EQ(animation["complete"], true);
        EXPECT_EQ(animation["sha256"], sha256(seven));
        EXPECT_EQ(animation["staticFrames"], 4);
        EXPECT_EQ(animation["mirrorId"], 140);
        EXPECT_EQ(side.sequence.checkVersion(serial).text, "6.3.00 190901");
    }
}

TEST_F(SimUpgrade, FirmwareBlockRefusedThreeTimesFailsTheUpgrade)
{
    // Block frames are counted over the line: the two version queries, the
    // begin command, then the first firmware block and its two more tries.
    SimProcess sim({"--serial", kFirst, "--serial", kSecond, "--firmware", "190414.5", "--refuse-block", "4",
                    "--refuse-block", "5", "--refuse-block", "6"});
    ASSERT_FALSE(sim.device().isEmpty());
    const UpgradePackage package = unpacked();
    UpgradeSide side(sim.device());
    const LoadOutcome outcome = side.sequence.load(home, package, side.check({kFirst, kSecond}, package));
    EXPECT_EQ(finalMessageLines(outcome), QStringList{"UPGRADE FAILED. PLEASE TRY AGAIN!"});
    // The first cross is upgraded first, and its failure ends the whole load.
    EXPECT_EQ(outcome.failedCross, kFirst);
    EXPECT_EQ(outcomeOf(outcome.failure), LinkOutcome::Refused);

    EXPECT_EQ(sim.logOf("firmware-block").size(), 3);
    EXPECT_EQ(sim.logOf("end-upgrade").size(), 1); // the end command follows even a failed upgrade
    EXPECT_TRUE(sim.logOf("animation-block").isEmpty());
    const QJsonObject crosses = sim.state()["crosses"].toObject();
    EXPECT_EQ(crosses[kFirst]["firmware"]["upgrades"], 0);
    // The refused firmware leaves the cross reporting the version it started with.
    EXPECT_EQ(crosses[kFirst]["version"], "190414.5");
    // The second cross never got any firmware, so the load never reached it.
    EXPECT_EQ(crosses[kSecond]["firmware"]["size"], 0);
}

// One simulator serves both runs and keeps counting frames, so the second run's queries come after
// frame 2 and are answered.
TEST_F(SimUpgrade, CliCheckPrintsEachCrossAndFailsWhenOneGaveNoVersion)
{
    // The second version query is refused: the cross reports no version.
    SimProcess sim({"--serial", kFirst, "--serial", kSecond, "--firmware", "190414.5", "--refuse-block", "2"});
    ASSERT_FALSE(sim.device().isEmpty());
    const QStringList arguments = {"upgrade",  "check", "--port",   sim.device(),
                                   "--serial", kFirst,  "--serial", kSecond};
    // A missing version makes the command exit with status 1 while still printing a line for each
    // cross.
    const CliRun refused = runCli(arguments, home.root());
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.lines(), (QStringList{"LD010-0006 6.2.10 190414", "LD010-0007 no answer"}));
    EXPECT_TRUE(refused.err.startsWith("veltrano-cli upgrade check: LD010-0007: "))
        << refused.err.toStdString();

    const CliRun answered = runCli(arguments, home.root());
    EXPECT_EQ(answered.status, 0) << answered.err.toStdString();
    EXPECT_EQ(answered.lines(), (QStringList{"LD010-0006 6.2.10 190414", "LD010-0007 6.2.10 190414"}));
}

// Frame 3 is the begin command that follows the two version queries, so the refusal lands before
// any firmware block is sent.
TEST_F(SimUpgrade, CliLoadChecksComparesAndStopsAtARefusedBegin)
{
    SimProcess sim({"--serial", kFirst, "--serial", kSecond, "--firmware", "190414.5", "--refuse-block", "3"});
    ASSERT_FALSE(sim.device().isEmpty());
    const CliRun run =
        runCli({"upgrade", "load", archive, "--port", sim.device(), "--serial", kFirst, "--serial", kSecond},
               home.root());
    EXPECT_EQ(run.status, 1);
    const QStringList lines = run.lines();
    ASSERT_GE(lines.size(), 5) << run.out.toStdString();
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"LD010-0006 6.2.10 190414", "LD010-0007 6.2.10 190414",
                                            "LD010-0006 6.2.10 190414 -> 6.3.00 190901 YES",
                                            "LD010-0007 6.2.10 190414 -> 6.3.00 190901 YES"}));
    // Progress still reaches 100 on this failure, and the end command is still sent, as the log
    // counts below confirm.
    EXPECT_TRUE(lines.contains("progress 100")) << run.out.toStdString();
    EXPECT_EQ(lines.last(), "UPGRADE FAILED. PLEASE TRY AGAIN!");
    EXPECT_TRUE(run.err.contains("LD010-0006: refused")) << run.err.toStdString();
    EXPECT_EQ(sim.logOf("begin-upgrade").size(), 1);
    EXPECT_EQ(sim.logOf("end-upgrade").size(), 1);
    EXPECT_TRUE(sim.logOf("firmware-block").isEmpty());
}

// The cross already reports a newer build than the package holds, so the comparison says NO.
TEST_F(SimUpgrade, CliLoadOfAnOlderPackageSendsNothing)
{
    SimProcess sim({"--serial", kFirst, "--firmware", "191001.0"});
    ASSERT_FALSE(sim.device().isEmpty());
    const CliRun run =
        runCli({"upgrade", "load", archive, "--port", sim.device(), "--serial", kFirst}, home.root());
    // An incompatible package makes the command exit with status 1 after only the version query.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.lines().contains("LD010-0006 6.3.00 191001 -> 6.3.00 190901 NO"))
        << run.out.toStdString();
    EXPECT_EQ(run.lines().last(), "INCOMPATIBLE VERSION . UPGRADE FAILED.");
    EXPECT_EQ(sim.log().size(), 1); // the version query alone
}

} // namespace
