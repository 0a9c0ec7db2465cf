// veltrano-cli upgrade inspect and the command line of every upgrade kind:
// nothing here needs a cross.

#include "tests/link/packagebuilder.h"
#include "tests/support/clirun.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a temporary home with a package archive under incoming/; inspect unpacks the
// archive into the home and prints a plan per serial, with no cross attached.
class CliUpgradeInspect : public ::testing::Test
{
protected:
    QTemporaryDir home;
    // This works only because home is declared first, since members are initialized in declaration
    // order; swapping the two would call filePath on a QTemporaryDir that is not yet built.
    QString package = home.filePath("incoming/Spring2026.cross");

    void SetUp() override
    {
        // writeArchive writes into incoming/, which must exist first.
        ASSERT_TRUE(QDir().mkpath(home.filePath("incoming")));
        // Firmware images for three families, a configuration, animations for folders 7, 8 and 12,
        // and an empty AnimData/extra folder that inspect has to skip with a warning.
        ASSERT_TRUE(PackageBuilder()
                        .file("bin/LD0_6300.bin", firmwareImage(2041, "19 08 26 00"))
                        .file("bin/GB0_6000.bin", firmwareImage(3000, "15 08 01 00"))
                        .file("bin/BC0_11.bin", firmwareImage(1000, "19 08 26 00"))
                        .file("Config.ini", "[System]\nSummerTime=1\nMaxBright=3\nMode=0\nMonth=12\n")
                        .file("AnimData/7/LD0/7.txtbin", animationData(1500, 7))
                        .file("AnimData/8/GB0/8.txtbin", animationData(500, 8))
                        .file("AnimData/12/LD0/12.txtbin", animationData(980, 12))
                        .directory("AnimData/extra/")
                        .writeArchive(package));
    }

    // The package path always comes first, followed by the caller's options.
    CliRun inspect(const QStringList &options)
    {
        return runCli(QStringList{"upgrade", "inspect", package} + options, home.path());
    }
};

TEST_F(CliUpgradeInspect, PrintsTheComparisonAndThePlanOfEachCross)
{
    // The one --current value applies to every --serial, and each serial gets its own report, in
    // the order given.
    const CliRun run = inspect({"--serial", "LD010-0006", "--serial", "GB010-0001", "--serial", "BC010-0001",
                                "--serial", "HD110-0001", "--current", "6.2.10 190414"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Only LD0 files are planned for the LD serial: firmware of 2041 bytes in 3 blocks, animations
    // 7 and 12 of 1500 and 980 bytes in 2 and 1 blocks, while folder 8's GB0 animation is left
    // out; the other crosses get one reason line each.
    EXPECT_EQ(run.lines(), (QStringList{
                               "LD010-0006 6.2.10 190414 -> 6.3.00 190826 YES",
                               "  firmware bin/LD0_6300.bin 2041 bytes 3 blocks",
                               "  configuration 1,3,0,12",
                               "  animation 7 AnimData/7/LD0/7.txtbin 1500 bytes 2 blocks",
                               "  animation 12 AnimData/12/LD0/12.txtbin 980 bytes 1 blocks",
                               "GB010-0001 6.2.10 190414 -> 6.0.00 150801 NO",
                               "  not sent: the package is older than the cross's firmware",
                               "BC010-0001 6.2.10 190414 -> 1.1 -",
                               "  not sent: the package is older than the cross's firmware",
                               "HD110-0001 6.2.10 190414 -> 5.0.53 NO",
                               "  not sent: the package is older than the cross's firmware",
                           }));
    // The skipped folder gives exactly one warning line on stderr, yet status stays 0.
    EXPECT_EQ(run.err,
              "veltrano-cli upgrade inspect: AnimData/extra is not an animation folder (1..255): skipped\n");
    // Unpacked into the home folder, nothing sent.
    EXPECT_EQ(testsupport::readBytes(home.filePath("UpGrade/Spring2026/bin/LD0_6300.bin")).size(), 2041);
}

TEST_F(CliUpgradeInspect, FirmwareSkippedFrom6220AndNothingWithoutACurrentVersion)
{
    // At 6.2.20 the firmware step reads "skipped" while the configuration is still planned; mid(0,
    // 3) checks only the first three lines of the plan.
    const CliRun kept = inspect({"--serial", "LD010-0006", "--current", "6.2.20 190825"});
    EXPECT_EQ(kept.status, 0);
    EXPECT_EQ(kept.lines().mid(0, 3), (QStringList{"LD010-0006 6.2.20 190825 -> 6.3.00 190826 YES",
                                                   "  firmware skipped", "  configuration 1,3,0,12"}));

    // A "BC" cross has no compatibility: it is never sent.
    const CliRun bc = inspect({"--serial", "BC010-0001", "--current", "1.1"});
    // Even with equal versions, a BC cross shows "-" for compatibility and is refused as
    // incompatible.
    EXPECT_EQ(bc.lines(), (QStringList{"BC010-0001 1.1 -> 1.1 -", "  not sent: incompatible version"}));

    // Without --current every serial shows "-" as its version and is not sent; refusing to send is
    // not an error, so status is 0.
    const CliRun unknown = inspect({"--serial", "LD010-0006", "--serial", "SL010-0002"});
    EXPECT_EQ(unknown.status, 0);
    EXPECT_EQ(unknown.lines(),
              (QStringList{"LD010-0006 - -> 6.3.00 190826 -", "  not sent: the cross gave no version",
                           "SL010-0002 - -> 6.0.00 150801 -", "  not sent: the cross gave no version"}));
}

TEST_F(CliUpgradeInspect, RefusedPackagesExitOneWithTheReason)
{
    // Every case rewrites the same package path, replacing the archive SetUp built.
    const struct {
        const char *what;
        PackageBuilder package;
        const char *reason;
    } cases[] = {
        {"zip slip", PackageBuilder().file("../../evil.bin", "x"),
         "Spring2026.cross has an unsafe entry \"../../evil.bin\""},
        {"symbolic link", PackageBuilder().symbolicLink("bin/LD0.bin", "/etc/passwd"), "has a symbolic link"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // An ASSERT inside the loop ends the whole test if the archive cannot be written.
        ASSERT_TRUE(c.package.writeArchive(package));
        const CliRun run = inspect({"--serial", "LD010-0006"});
        EXPECT_EQ(run.status, 1);
        // A refused package prints nothing at all on stdout; the reason goes to stderr behind the
        // command's prefix.
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith("veltrano-cli upgrade inspect: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.reason))) << run.err.toStdString();
    }
    // Bytes that are not an archive get their own reason, and here the whole stderr text is
    // compared exactly.
    testsupport::writeBytes(package, "not an archive");
    const CliRun text = inspect({"--serial", "LD010-0006"});
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.err, "veltrano-cli upgrade inspect: Spring2026.cross is not a ZIP archive\n");
    // After all three refused packages, no unpack folder named after the package is left in the
    // home.
    EXPECT_FALSE(QFile::exists(home.filePath("UpGrade/Spring2026")));
}

// runCli gets no home folder here: every case is judged on its arguments alone.
TEST(CliUpgrade, CommandLineMistakesExitTwo)
{
    const struct {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{"upgrade"}, "veltrano-cli upgrade: give the kind: check, inspect, load"},
        {{"upgrade", "flash"}, "veltrano-cli upgrade: unknown kind flash (check, inspect, load)"},
        {{"upgrade", "check", "--port", "/dev/null"}, "veltrano-cli upgrade check: --serial is needed"},
        {{"upgrade", "check", "--serial", "LD010-0006"}, "veltrano-cli upgrade check: --port is needed"},
        {{"upgrade", "check", "--port", "/dev/null", "--serial", "LD010"},
         "veltrano-cli upgrade check: --serial must be a 10-character serial number"},
        {{"upgrade", "inspect", "--serial", "LD010-0006"},
         "veltrano-cli upgrade inspect: give one package file"},
        {{"upgrade", "load", "a.cross", "--serial", "LD010-0006"},
         "veltrano-cli upgrade load: --port is needed"},
        {{"upgrade", "inspect", "a.cross", "--serial", "LD010-0006", "--port", "/dev/null"},
         "veltrano-cli upgrade inspect: unknown option --port"},
    };
    for (const auto &c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments.join(' ').toStdString();
        // startsWith lets usage text follow the message.
        EXPECT_TRUE(run.err.startsWith(QLatin1String(c.message))) << run.err.toStdString();
    }
    // --help on each kind exits 0 and prints to stdout a usage that names --serial.
    for (const char *kind : {"check", "inspect", "load"}) {
        const CliRun help = runCli({"upgrade", kind, "--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(help.out.contains("--serial")) << kind;
    }
}

} // namespace
