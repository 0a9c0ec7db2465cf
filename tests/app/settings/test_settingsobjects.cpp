/*
 * Tests the settings objects that read and write INI files: TIniOptions, the package options, the
 * animation config and the change file. Each test loads from a file in a temporary folder, which
 * is either missing or written byte by byte with writeBytes, and checks the fields the loader
 * filled. Most tests then save and read the file back through IniFile to check what was written. A
 * missing file leaves each object's built-in defaults in place, and saving writes those defaults
 * out. Keys the object does not read survive a save.
 */
#include "app/settings/inifile.h"
#include "app/settings/packageoptions.h"
#include "app/settings/tinioptions.h"
#include "tests/support/testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::writeBytes;

namespace {

// Loading from a path where no file exists yet keeps the defaults. The save then writes a full
// time section: two periods for each of the seven days. SpecialTimeCheck1 must not be written at
// all.
TEST(TIniOptions, AMissingTimeSectionSavesTheObjectsOwnWeek)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("vividivu.ini");
    TIniOptions options;
    options.loadFromFile(path);
    ASSERT_TRUE(options.saveToFile(path));

    const IniFile ini(path);
    for (int day = 1; day <= 7; ++day) {
        const QString d = QString::number(day);
        EXPECT_EQ(ini.readString("time", "starth" + d + ".1", ""), "9");
        EXPECT_EQ(ini.readString("time", "endh" + d + ".1", ""), "12");
        EXPECT_EQ(ini.readString("time", "starth" + d + ".2", ""), "14");
        EXPECT_EQ(ini.readString("time", "endh" + d + ".2", ""), "18");
        EXPECT_EQ(ini.readString("time", "startm" + d + ".2", ""), "0");
        EXPECT_EQ(ini.readString("time", "non-stop" + d, ""), "1");
    }
    EXPECT_EQ(ini.readString("time", "NormalCheck", ""), "0");
    EXPECT_EQ(ini.readString("time", "NormalCloseth", ""), "18");
    EXPECT_EQ(ini.readString("time", "NormalStartth", ""), "9");
    EXPECT_EQ(ini.readString("time", "SpecialTimeYear6", ""), "01-01-2013");
    EXPECT_EQ(ini.readString("time", "SpecialTime12", ""), "00");
    EXPECT_EQ(ini.readString("time", "SpecialTimeCheck1", "absent"), "absent");
    for (const char *key : {"brightauto", "bright", "Sbrightauto", "Sbright"})
        EXPECT_EQ(ini.readString("bright", key, ""), "2") << key;
}

// Field arrays start at zero while INI keys count from one. So starth1.1 lands in starth[0][0],
// endh7.2 in endh[6][1] and non-stop3 in nonStop[2]. The text "08" reads as 8. Keys absent from
// the file, such as nonStop[3], specialTimeYear[0] and bright, keep their defaults.
TEST(TIniOptions, ReadsTwoDigitTextAndIntegersAlikeAndKeepsOtherKeys)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("vividivu.ini");
    writeBytes(path, "[system]\ncommport=3\n[time]\nstarth1.1=08\nstartm1.1=5\nendh7.2=19\n"
                     "non-stop3=0\nSpecialTimeYear2=14-07-2026\nSpecialTime4=30\n[bright]\nSbright=3\n");
    TIniOptions options;
    options.loadFromFile(path);
    EXPECT_EQ(options.starth[0][0], 8);
    EXPECT_EQ(options.startm[0][0], 5);
    EXPECT_EQ(options.endh[6][1], 19);
    EXPECT_FALSE(options.nonStop[2]);
    EXPECT_TRUE(options.nonStop[3]);
    EXPECT_EQ(options.specialTimeYear[1], QDate(2026, 7, 14));
    EXPECT_EQ(options.specialTimeYear[0], QDate(2013, 1, 1));
    EXPECT_EQ(options.specialTime[3], "30");
    EXPECT_EQ(options.sBright, 3);
    EXPECT_EQ(options.bright, 2);

    // Only bright changes before the save. The starth value read as 8 is written back as "8", and
    // commport, which TIniOptions does not read, must still be in the file afterwards.
    options.bright = 4;
    ASSERT_TRUE(options.saveToFile(path));
    const IniFile ini(path);
    EXPECT_EQ(ini.readString("time", "starth1.1", ""), "8");
    EXPECT_EQ(ini.readInteger("bright", "bright", 0), 4);
    EXPECT_EQ(ini.readInteger("system", "commport", 0), 3);
}

TEST(PackageOptions, DefaultsAndRoundTrip)
{
    QTemporaryDir dir;
    TPackageIniOptions package;
    package.loadFromFile(dir.filePath("missing.ini"));
    // A missing file gives the package options their defaults.
    EXPECT_EQ(package.summerTime, 0);
    EXPECT_EQ(package.maxBright, 1);
    EXPECT_EQ(package.mode, 2);
    EXPECT_EQ(package.month, 6);

    // The French name is written with single bytes such as \xE9, not UTF-8 sequences, so the
    // loader has to read it as Windows-1252 to get the accented text. staticFrame and english are
    // absent from the file and keep their defaults.
    const QString animationPath = dir.filePath("Config.ini");
    writeBytes(animationPath, "[setting]\nMirrorID=131\n[Country]\nFRANCAIS=Arriv\xE9"
                              "e du P\xE8re No\xEBl\n");
    TAnmiConfigIniOptions animation;
    animation.loadFromFile(animationPath);
    EXPECT_EQ(animation.staticFrame, 3);
    EXPECT_EQ(animation.mirrorId, 131);
    EXPECT_EQ(animation.english, "Animation 126");
    EXPECT_EQ(animation.francais, QStringLiteral("Arrivée du Père Noël"));
    // Saving and loading again must give back the same French text and the unchanged static frame.
    ASSERT_TRUE(animation.saveToFile(animationPath));
    TAnmiConfigIniOptions reloaded;
    reloaded.loadFromFile(animationPath);
    EXPECT_EQ(reloaded.francais, animation.francais);
    EXPECT_EQ(reloaded.staticFrame, 3);

    const QString changePath = dir.filePath("Change.ini");
    // readWillUpdate is false while the change file does not exist and true once the file holds
    // WillUpdate=1.
    EXPECT_FALSE(readWillUpdate(changePath));
    writeBytes(changePath, "[System]\nWillUpdate=1\n");
    EXPECT_TRUE(readWillUpdate(changePath));
}

} // namespace
