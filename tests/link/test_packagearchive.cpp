// Unpacking upgrade packages: a good one lands whole in UpGrade/<name>/, and a
// hostile or damaged one is refused before anything is written, leaving
// UpGrade/ (and everything outside it) as it was.

#include "link/packagearchive.h"
#include "tests/link/linktestprint.h"
#include "tests/link/packagebuilder.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every file and folder under a folder, relative to it, sorted.
QStringList treeOf(const QString &folder)
{
    QStringList entries;
    // Hidden and system entries are listed too, so no stray file escapes the comparison.
    // NoDotAndDotDot keeps out only . and ..
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(folder).relativeFilePath(it.next()));
    // Sorting removes any dependence on the order in which the iterator walks the tree.
    entries.sort();
    return entries;
}

class PackageArchiveTest : public ::testing::Test
{
protected:
    // The home folder sits one level down, so that a path climbing out of it
    // still lands in this test's own folder, where the test can look.
    QTemporaryDir sandbox;
    HomeFolder home{sandbox.filePath("home")};
    // The archive sits beside home, not inside it. Its base name, Spring2026, is the package name
    // every test expects.
    QString archive = sandbox.filePath("Spring2026.cross");

    // A failed assertion here stops the test before its body runs.
    void SetUp() override { ASSERT_TRUE(home.ensureExists()); }
};

TEST_F(PackageArchiveTest, GoodPackageLandsWholeUnderItsName)
{
    const QByteArray image = firmwareImage(2041, "19 08 26 00");
    ASSERT_TRUE(PackageBuilder()
                    .file("bin/LD0_6300.bin", image)
                    .file("Config.ini", "[System]\nMaxBright=3\n")
                    .directory("AnimData/")
                    .file("AnimData/7/LD0/7.txtbin", animationData(1500, 7))
                    .writeArchive(archive));

    const Result<UpgradePackage> result = unpackPackage(archive, home);
    // On failure, the message is streamed so the cause shows in the test output.
    ASSERT_TRUE(result) << result.error().message.toStdString();
    EXPECT_EQ(result->name(), "Spring2026");
    EXPECT_EQ(result->folder(), home.file("UpGrade/Spring2026"));
    // Folders appear as entries of their own: both the one added explicitly and those implied by
    // file paths such as bin/.
    EXPECT_EQ(treeOf(home.file("UpGrade")),
              (QStringList{"Spring2026", "Spring2026/AnimData", "Spring2026/AnimData/7",
                           "Spring2026/AnimData/7/LD0", "Spring2026/AnimData/7/LD0/7.txtbin",
                           "Spring2026/Config.ini", "Spring2026/bin", "Spring2026/bin/LD0_6300.bin"}));
    // The unpacked firmware matches the packed image byte for byte.
    EXPECT_EQ(testsupport::readBytes(result->path("bin/LD0_6300.bin")), image);
}

TEST_F(PackageArchiveTest, UnpackingAgainReplacesTheEarlierFolderWhole)
{
    // The first package holds bin/old.bin and Change.ini; the second holds only bin/new.bin.
    ASSERT_TRUE(PackageBuilder().file("bin/old.bin", "old").file("Change.ini", "x").writeArchive(archive));
    ASSERT_TRUE(unpackPackage(archive, home).ok());
    ASSERT_TRUE(PackageBuilder().file("bin/new.bin", "new").writeArchive(archive));
    ASSERT_TRUE(unpackPackage(archive, home).ok());
    // Neither old file survives, so the earlier folder is replaced, not merged with the new one.
    EXPECT_EQ(treeOf(home.file("UpGrade")),
              (QStringList{"Spring2026", "Spring2026/bin", "Spring2026/bin/new.bin"}));
}

TEST_F(PackageArchiveTest, HostileEntriesRefuseThePackageBeforeAnythingIsWritten)
{
    // Each case pairs a package with a phrase its refusal must contain. An empty phrase is
    // contained in any message, so for the entry listed twice (a file and then a folder with the
    // same name) only the refusal and its prefix are checked.
    const struct {
        const char *what;
        PackageBuilder package;
        const char *reason;
    } cases[] = {
        {"zip slip", PackageBuilder().file("bin/a.bin", "a").file("../escaped.bin", "x"), "climbs out"},
        {"zip slip inside a path", PackageBuilder().file("bin/../../escaped.bin", "x"), "climbs out"},
        {"absolute path", PackageBuilder().file(sandbox.filePath("escaped.bin"), "x"), "absolute path"},
        {"drive letter", PackageBuilder().file("C:/escaped.bin", "x"), "drive"},
        {"backslashes", PackageBuilder().file("..\\escaped.bin", "x"), "backslash"},
        {"symbolic link", PackageBuilder().file("bin/a.bin", "a").symbolicLink("bin/b.bin", "/etc/passwd"),
         "symbolic link"},
        {"entry listed twice", PackageBuilder().file("bin/a.bin", "a").file("bin/a.bin/", "x"), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same archive path, so the name at the start of the message is
        // always Spring2026.cross.
        ASSERT_TRUE(c.package.writeArchive(archive));
        const Result<UpgradePackage> result = unpackPackage(archive, home);
        ASSERT_FALSE(result);
        EXPECT_TRUE(result.error().message.startsWith("Spring2026.cross "))
            << result.error().message.toStdString();
        EXPECT_TRUE(result.error().message.contains(QLatin1String(c.reason)))
            << result.error().message.toStdString();
        // At most an empty UpGrade/, when the refusal came while unpacking.
        QStringList tree = treeOf(sandbox.path());
        tree.removeAll("home/UpGrade");
        // Only the archive and the home folder remain.
        EXPECT_EQ(tree, (QStringList{"Spring2026.cross", "home"}));
    }
}

TEST_F(PackageArchiveTest, SizeAndCountLimitsRefuseThePackage)
{
    const ArchiveLimits defaults;
    PackageBuilder tooMany;
    // i runs from 0 to maxEntries inclusive, which is one entry more than allowed. With the
    // default of 10000, that makes 10001, as the expected message says.
    for (int i = 0; i <= defaults.maxEntries; ++i)
        tooMany.file(QStringLiteral("AnimData/%1.txt").arg(i), "");
    // In the third case both byte limits are 1024. Each 600-byte entry passes on its own, but
    // together they make 1200 bytes and the total limit refuses them.
    const struct {
        const char *what;
        PackageBuilder package;
        ArchiveLimits limits;
        const char *reason;
    } cases[] = {
        {"more than 10000 entries", tooMany, defaults, "10001 entries, more than 10000"},
        {"an entry over 64 MB",
         PackageBuilder().file("bin/LD0.bin", QByteArray(int(defaults.maxEntryBytes) + 1, '\0')), defaults,
         "larger than 64 MB"},
        {"a total over the limit",
         PackageBuilder().file("a.bin", QByteArray(600, 'a')).file("b.bin", QByteArray(600, 'b')),
         ArchiveLimits{defaults.maxEntries, 1024, 1024}, "more than 1024 bytes"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.package.writeArchive(archive));
        const Result<UpgradePackage> result = unpackPackage(archive, home, c.limits);
        ASSERT_FALSE(result);
        EXPECT_TRUE(result.error().message.contains(QLatin1String(c.reason)))
            << result.error().message.toStdString();
        // Size and count refusals leave UpGrade/ empty.
        EXPECT_TRUE(treeOf(home.file("UpGrade")).isEmpty())
            << treeOf(home.file("UpGrade")).join(' ').toStdString();
    }
    // The default total is 512 MiB, which is 536870912 bytes.
    EXPECT_EQ(defaults.maxTotalBytes, qint64(512) * 1024 * 1024);
}

TEST_F(PackageArchiveTest, DamagedArchivesAndOtherFilesAreRefusedAndAnEarlierUnpackingStays)
{
    // 4000 identical bytes, long enough that a byte 100 past their start still falls inside them.
    const QByteArray content(4000, 'F');
    // A good first unpacking, which every later refusal must leave intact.
    ASSERT_TRUE(PackageBuilder().file("bin/LD0.bin", "kept").writeArchive(archive));
    ASSERT_TRUE(unpackPackage(archive, home).ok());

    // Stored without compression so the content appears verbatim in the archive and indexOf can
    // find it. If it were compressed, indexOf would not find it and the change would land
    // elsewhere.
    ASSERT_TRUE(PackageBuilder()
                    .file("bin/LD0.bin", content)
                    .writeArchive(archive, PackageBuilder::Compression::Store));
    // The stored archive's bytes, from which the damaged variants below are made.
    const QByteArray good = testsupport::readBytes(archive);
    QByteArray flipped = good;
    flipped[flipped.indexOf(content) + 100] = 'G'; // stored bytes no longer match their CRC
    const struct {
        const char *what;
        QByteArray bytes;
        const char *reason;
    } cases[] = {
        {"a byte changed", flipped, "is damaged"},
        {"cut short", good.left(good.size() / 2), "ZIP"},
        {"a text file", "[System]\nWillUpdate=1\n", "is not a ZIP archive"},
        {"an empty file", "", "ZIP"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case's bytes overwrite the archive file, while the folder unpacked earlier stays as
        // it was.
        testsupport::writeBytes(archive, c.bytes);
        const Result<UpgradePackage> result = unpackPackage(archive, home);
        ASSERT_FALSE(result);
        EXPECT_TRUE(result.error().message.contains(QLatin1String(c.reason)))
            << result.error().message.toStdString();
        EXPECT_EQ(treeOf(home.file("UpGrade")),
                  (QStringList{"Spring2026", "Spring2026/bin", "Spring2026/bin/LD0.bin"}));
        EXPECT_EQ(testsupport::readBytes(home.file("UpGrade/Spring2026/bin/LD0.bin")), "kept");
    }
    // An archive file that does not exist is refused, and the message begins with its file name.
    const Result<UpgradePackage> missing = unpackPackage(sandbox.filePath("absent.cross"), home);
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().message.startsWith("absent.cross cannot be read"))
        << missing.error().message.toStdString();
}

TEST(EntryNames, OnlyPlainRelativePathsPass)
{
    // Dots inside a name, as in a..b or ..x, are not a step to the parent folder. A trailing slash
    // marks a folder.
    for (const char *fine :
         {"bin/LD0.bin", "AnimData/7/LD0/flash/Static/7.swf", "AnimData/", "a..b/c", "..x"})
        EXPECT_TRUE(checkEntryName(QString::fromLatin1(fine))) << fine;
    // Refused: an empty name, absolute and drive paths, backslashes, empty components, and any .
    // or .. component.
    for (const char *unsafe :
         {"", "/etc/passwd", "../x", "a/../../x", "a/..", "C:/x", "a\\b", "a//b", "./a", "a/./b"})
        EXPECT_FALSE(checkEntryName(QString::fromLatin1(unsafe))) << unsafe;
}

TEST(PackageName, FileNameWithoutItsExtension)
{
    // Only the last extension is dropped, so pack.v2.cross gives pack.v2.
    EXPECT_EQ(packageNameOf("/tmp/Spring2026.cross"), "Spring2026");
    EXPECT_EQ(packageNameOf("C:/x/pack.v2.cross"), "pack.v2");
}

} // namespace
