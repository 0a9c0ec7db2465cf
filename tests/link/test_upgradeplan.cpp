// What the upgrade would send to a cross: the package's files for its model,
// the comparison of versions and the decision made before sending.

#include "link/upgradeplan.h"
#include "tests/link/linktestprint.h"
#include "tests/link/packagebuilder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kLd = QStringLiteral("LD010-0006");

// Each test gets a fresh temporary folder as the package root. The package reads that folder when
// asked, so files written after construction, even between two planCross calls, are seen.
class UpgradePlanTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    UpgradePackage package{"Spring2026", folder.path()};

    // Starts from a cross with no package version or compatibility and lets comparePackage fill
    // both from the folder.
    UpgradeCross compared(const QString &serial, const QString &current)
    {
        UpgradeCross cross{serial, current, {}, {}};
        comparePackage(cross, package);
        return cross;
    }
};

TEST_F(UpgradePlanTest, FirmwareImageIsTheFirstBinByNameThatContainsTheModelAfterDealerNormalisation)
{
    // The directory LD0_0.bin sorts before LD0_a.BIN by name yet is not chosen, so only files
    // count; the upper-case extension still matches.
    PackageBuilder()
        .file("bin/LD1.bin", "1")
        .file("bin/LD0_b.bin", "b")
        .file("bin/LD0_a.BIN", "a")
        .file("bin/GB0_x.bin", "g")
        .file("bin/LD0_notes.txt", "t")
        .directory("bin/LD0_0.bin/")
        .writeFolder(folder.path());
    // The model is the serial's first three characters after dealer normalisation: LD010 gives LD0
    // and LD110 gives LD1. LD0_a.BIN wins over LD0_b.bin by name order.
    const struct {
        const char *serial;
        std::optional<QString> image;
    } cases[] = {
        {"LD010-0006", "bin/LD0_a.BIN"}, {"AL012-0001", "bin/LD0_a.BIN"}, // dealer prefix AL is LD
        {"LD110-0001", "bin/LD1.bin"},   {"SL010-0002", "bin/GB0_x.bin"}, // SL is GB
        {"RT110-0003", std::nullopt},                                     // variants are not mapped here
        {"HD110-0001", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(package.firmwareImageFor(QString::fromLatin1(c.serial)), c.image) << c.serial;
}

TEST_F(UpgradePlanTest, AnimationFoldersAreTheNumbersOneTo255InNumericOrder)
{
    // Numbers must be written without leading zeros: 07 is skipped though 7 is in range, as are 0,
    // 256, a non-number and the plain file AnimData/5.
    PackageBuilder builder;
    for (const char *name : {"12/", "3/", "255/", "256/", "0/", "07/", "abc/"})
        builder.directory(QStringLiteral("AnimData/") + QLatin1String(name));
    builder.file("AnimData/5", "a file, not a folder").writeFolder(folder.path());
    const UpgradePackage::AnimationFolders folders = package.animationFolders();
    // Numeric order; text order would put 12 and 255 before 3.
    EXPECT_EQ(folders.numbers, (QList<int>{3, 12, 255}));
    // Skipped entries are reported as paths, sorted by their text.
    EXPECT_EQ(folders.skipped,
              (QStringList{"AnimData/0", "AnimData/07", "AnimData/256", "AnimData/5", "AnimData/abc"}));
}

TEST_F(UpgradePlanTest, ComparingSetsThePackageVersionAndTheCompatibility)
{
    PackageBuilder()
        .file("bin/LD0.bin", firmwareImage(2041, "19 04 14 05"))
        .file("bin/BC0.bin", firmwareImage(100, "15 08 01 00"))
        .file("bin/GB0.bin", firmwareImage(6, "15 08 01 00")) // too short to carry a version
        .writeFolder(folder.path());
    // A missing image (HD1) and one too short to carry a version (GB0) both leave the package text
    // 5.0.53. Against that, an equal current version is Yes and a higher one is No. An empty
    // current version and the BC model give Unknown.
    const struct {
        const char *serial;
        const char *current;
        const char *package;
        Compatibility compatibility;
    } cases[] = {
        {"LD010-0006", "6.2.10 190414", "6.2.10 190414", Compatibility::Yes},
        {"LD010-0006", "6.3.00 190826", "6.2.10 190414", Compatibility::No},
        {"LD010-0006", "5.0.55 150701", "6.2.10 190414", Compatibility::No},
        {"LD010-0006", "", "6.2.10 190414", Compatibility::Unknown},
        {"BC010-0001", "1.1", "1.1", Compatibility::Unknown},
        {"HD110-0001", "6.0.00 150801", "5.0.53", Compatibility::No}, // no image: version 0
        {"GB010-0001", "5.0.53", "5.0.53", Compatibility::Yes},
    };
    for (const auto &c : cases) {
        const UpgradeCross cross = compared(QString::fromLatin1(c.serial), QString::fromLatin1(c.current));
        EXPECT_EQ(cross.package, QString::fromLatin1(c.package)) << c.serial << ' ' << c.current;
        EXPECT_EQ(cross.compatibility, c.compatibility) << c.serial << ' ' << c.current;
    }
}

TEST_F(UpgradePlanTest, DecisionBeforeSending)
{
    PackageBuilder().file("bin/LD0.bin", firmwareImage(2041, "19 04 14 05")).writeFolder(folder.path());
    // These cases set current, package and compatibility directly instead of going through
    // comparePackage, so planCross decides from those fields and the folder alone.
    const struct {
        UpgradeCross cross;
        CrossDecision decision;
    } cases[] = {
        {{kLd, "6.2.10 190414", "6.2.10 190414", Compatibility::Yes}, CrossDecision::Send},
        {{kLd, "", "6.2.10 190414", Compatibility::Unknown}, CrossDecision::NoCurrentVersion},
        {{kLd, "6.2.10 190414", "", Compatibility::Unknown}, CrossDecision::NoPackageVersion},
        {{kLd, "6.3.00 190826", "6.2.10 190414", Compatibility::No}, CrossDecision::Older},
        {{kLd, "5.0.55 150701", "6.0.00 150801", Compatibility::No}, CrossDecision::Incompatible},
        {{"BC010-0001", "1.1", "1.1", Compatibility::Unknown}, CrossDecision::Incompatible},
        // Due for its firmware, but the package has none for HD1.
        {{"HD110-0001", "5.0.53", "5.0.53", Compatibility::Yes}, CrossDecision::NoFirmware},
    };
    for (const auto &c : cases) {
        const CrossPlan plan = planCross(c.cross, package);
        EXPECT_EQ(plan.decision, c.decision)
            << c.cross.serial.toStdString() << ' ' << c.cross.current.toStdString();
        // Only a missing current or package version counts as skipped; the other refusals do not.
        EXPECT_EQ(isSkipped(plan.decision), c.decision == CrossDecision::NoCurrentVersion ||
                                                c.decision == CrossDecision::NoPackageVersion);
        // Every plan that is not sent carries no firmware, no animations, and a reason that can be
        // shown.
        if (plan.decision != CrossDecision::Send) {
            EXPECT_FALSE(plan.firmware);
            EXPECT_TRUE(plan.animations.isEmpty());
            EXPECT_FALSE(decisionReason(plan.decision).isEmpty());
        }
    }
}

TEST_F(UpgradePlanTest, FirmwareIsKeptFrom6220OnlyWhenThePackageBringsAConfiguration)
{
    PackageBuilder().file("bin/LD0.bin", firmwareImage(2041, "19 08 26 00")).writeFolder(folder.path());
    // Two crosses due for the same package: one already at 6.2.20, one at 6.2.10.
    const UpgradeCross at6220{kLd, "6.2.20 190825", "6.3.00 190826", Compatibility::Yes};
    const UpgradeCross at6210{kLd, "6.2.10 190414", "6.3.00 190826", Compatibility::Yes};

    // Without a Config.ini, the 6.2.20 cross still gets the firmware and no configuration.
    CrossPlan plan = planCross(at6220, package);
    EXPECT_FALSE(plan.firmwareKept);
    EXPECT_FALSE(plan.configuration);
    ASSERT_TRUE(plan.firmware);
    EXPECT_EQ(plan.firmware->path, "bin/LD0.bin");
    EXPECT_EQ(plan.firmwareBlocks, 3); // 2041 bytes: 1020, 1020 and 1

    // writeFolder adds Config.ini beside the existing LD0.bin, which the 6.2.10 plan below still
    // finds.
    PackageBuilder().file("Config.ini", "[System]\nSummerTime=1\nMaxBright=3\n").writeFolder(folder.path());
    plan = planCross(at6220, package);
    EXPECT_TRUE(plan.firmwareKept);
    EXPECT_FALSE(plan.firmware);
    // The keys missing from Config.ini leave the third and fourth values at 2 and 6.
    EXPECT_EQ(plan.configuration, (ConfigurationValues{1, 3, 2, 6}));

    // Below 6.2.20 the firmware is sent even with a configuration, and the configuration goes too.
    plan = planCross(at6210, package);
    EXPECT_FALSE(plan.firmwareKept);
    EXPECT_TRUE(plan.firmware);
    EXPECT_TRUE(plan.configuration);
}

TEST_F(UpgradePlanTest, AnimationsForTheModelAsItStandsWithTheirSettings)
{
    // Animation 4 has files for GB0 only, and animation 9's LD0 folder holds other.txtbin rather
    // than 9.txtbin; neither is planned, and neither gives a warning.
    PackageBuilder()
        .file("bin/LD0.bin", firmwareImage(2041, "19 08 26 00"))
        .file("AnimData/12/LD0/12.txtbin", animationData(1961, 12))
        .file("AnimData/12/LD0/Config.ini",
              "[setting]\nStaticFrame=5\nMirrorID=130\n[Country]\nENGLISH=Heart\n")
        .file("AnimData/3/LD0/3.txtbin", animationData(980, 3))
        .file("AnimData/4/GB0/4.txtbin", animationData(500, 4)) // no LD0 file: passed over
        .file("AnimData/9/LD0/other.txtbin", animationData(500, 9))
        .directory("AnimData/extra/")
        .writeFolder(folder.path());
    const CrossPlan plan = planCross({kLd, "6.2.10 190414", "6.3.00 190826", Compatibility::Yes}, package);
    ASSERT_EQ(plan.animations.size(), 2);
    EXPECT_EQ(plan.animations[0].number, 3);
    EXPECT_EQ(plan.animations[0].blocks, 1);
    EXPECT_EQ(plan.animations[0].options.staticFrame, 3); // no Config.ini: the defaults
    EXPECT_EQ(plan.animations[0].options.mirrorId, 126);
    EXPECT_EQ(plan.animations[1].number, 12);
    EXPECT_EQ(plan.animations[1].file.path, "AnimData/12/LD0/12.txtbin");
    EXPECT_EQ(plan.animations[1].blocks, 3);
    EXPECT_EQ(plan.animations[1].options.staticFrame, 5);
    EXPECT_EQ(plan.animations[1].options.mirrorId, 130);
    EXPECT_EQ(plan.animations[1].options.english, "Heart");
    // FRANCAIS is absent from animation 12's Config.ini, so it falls back to "Animation 126"
    // rather than following its MirrorID of 130.
    EXPECT_EQ(plan.animations[1].options.francais, "Animation 126");
    // Only the non-numeric folder warns; folders without a file for the model pass silently.
    EXPECT_EQ(plan.warnings, QStringList{"AnimData/extra is not an animation folder (1..255): skipped"});

    // The animation folder is named by the serial number's first three characters as they stand.
    const CrossPlan alias =
        planCross({"AL012-0001", "6.2.10 190414", "6.3.00 190826", Compatibility::Yes}, package);
    // AL012 still gets the firmware through the dealer mapping, so it is sent, but its animations
    // are looked for under AL0 and there are none.
    EXPECT_EQ(alias.decision, CrossDecision::Send);
    EXPECT_TRUE(alias.animations.isEmpty());
}

} // namespace
