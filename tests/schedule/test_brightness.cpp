/*
 * Tests the brightness settings. It covers mapping an automatic/level pair to a list index and
 * back, the byte fields sent for each program kind, and loading and saving the two keys per kind
 * in the "bright" section. It also covers the single byte that packs both keys. Each store test
 * works on an ini file in a fresh temporary directory. It either writes raw text or goes through
 * an IniFile::Edit, which must commit before the file is read back.
 */
#include "app/settings/inifile.h"
#include "schedule/brightness.h"
#include "tests/support/testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Formats bytes as upper-case hex pairs separated by spaces, so an expected field can be written
// as "DC 30" instead of as a raw byte array.
QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

TEST(Brightness, IndexOfEveryStoredPair)
{
    struct Case {
        int automatic, level;
        std::optional<int> index;
    };
    // An automatic value of 1 maps to index 0 whatever the level. Automatic 2 maps levels 1 to 3
    // to indices 1 to 3. Any other pair, such as level 0 or 4 or automatic 0 or 3, has no index.
    const Case cases[] = {
        {1, 1, 0},
        {1, 3, 0},
        {1, 9, 0},
        {2, 1, 1},
        {2, 2, 2},
        {2, 3, 3},
        {2, 0, std::nullopt},
        {2, 4, std::nullopt},
        {3, 1, std::nullopt},
        {0, 1, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(brightnessIndex({c.automatic, c.level}), c.index) << c.automatic << ',' << c.level;
    // The round trip checks that the choice built for each of the four indices maps back to that
    // same index.
    for (int index = 0; index <= 3; ++index)
        EXPECT_EQ(brightnessIndex(brightnessChoiceForIndex(index)), index);
}

TEST(Brightness, SendFieldsOfBothKinds)
{
    EXPECT_EQ(hex(brightnessPressField(ProgramKind::Normal, 0)), "DC 30");
    // For Normal the OK field is the press field followed by two more bytes, while for Special the
    // press and OK fields are the same two bytes.
    EXPECT_EQ(hex(brightnessOkField(ProgramKind::Normal, 0)), "DC 30 FF 27");
    EXPECT_EQ(hex(brightnessOkField(ProgramKind::Normal, 3)), "DC 33 FF 27");
    EXPECT_EQ(hex(brightnessPressField(ProgramKind::Special, 2)), "DE 32");
    EXPECT_EQ(hex(brightnessOkField(ProgramKind::Special, 2)), "DE 32");
}

TEST(Brightness, LoadDefaultsAndKeysThatAreNotNumbers)
{
    QTemporaryDir dir;
    const IniFile ini(dir.filePath("vividivu.ini"));
    EXPECT_EQ(loadBrightnessChoice(ini.snapshot(), ProgramKind::Normal), BrightnessChoice::automaticChoice());
    // For Normal, "two" does not read as a number and falls back to 1, while the level keeps 3.
    // For Special, the automatic 2 is kept and the level "x" falls back to 1.
    testsupport::writeBytes(ini.path(), "[bright]\nbrightauto=two\nbright=3\nSbrightauto=2\nSbright=x\n");
    EXPECT_EQ(loadBrightnessChoice(ini.snapshot(), ProgramKind::Normal), (BrightnessChoice{1, 3}));
    EXPECT_EQ(loadBrightnessChoice(ini.snapshot(), ProgramKind::Special), (BrightnessChoice{2, 1}));
}

TEST(Brightness, AutomaticLeavesTheStoredLevelAlone)
{
    QTemporaryDir dir;
    const IniFile ini(dir.filePath("vividivu.ini"));
    const auto save = [&](ProgramKind kind, BrightnessChoice choice) {
        IniFile::Edit edit(ini);
        saveBrightnessChoice(edit, kind, choice);
        ASSERT_TRUE(edit.commit());
    };

    save(ProgramKind::Special, BrightnessChoice::manual(2));
    EXPECT_EQ(ini.readString("bright", "Sbrightauto", ""), "2");
    EXPECT_EQ(ini.readString("bright", "Sbright", ""), "2");
    EXPECT_EQ(ini.readString("bright", "brightauto", "absent"), "absent");

    save(ProgramKind::Normal, BrightnessChoice::manual(3));
    // Saving the automatic choice writes only the automatic key, so the manual level 3 saved just
    // before stays in the file and loads back with it.
    save(ProgramKind::Normal, BrightnessChoice::automaticChoice());
    EXPECT_EQ(ini.readString("bright", "brightauto", ""), "1");
    EXPECT_EQ(ini.readString("bright", "bright", ""), "3");
    EXPECT_EQ(loadBrightnessChoice(ini.snapshot(), ProgramKind::Normal), (BrightnessChoice{1, 3}));

    save(ProgramKind::Normal, BrightnessChoice::manual(1));
    EXPECT_EQ(ini.readString("bright", "bright", ""), "1");
}

} // namespace

TEST(Brightness, ProgramFileByteFromAndBackToTheKeys)
{
    QTemporaryDir dir;
    const IniFile ini(dir.filePath("vividivu.ini"));
    // Missing keys count as 1 each.
    EXPECT_EQ(brightnessByte(ini.snapshot(), ProgramKind::Normal), 0x11);
    testsupport::writeBytes(ini.path(), "[bright]\nbrightauto=2\nbright=3\nSbright=2\n");
    // The byte holds the automatic value in its high hex digit and the level in its low one:
    // brightauto=2 and bright=3 give 0x23. Special has only Sbright=2, so its missing automatic
    // key gives 0x12.
    EXPECT_EQ(brightnessByte(ini.snapshot(), ProgramKind::Normal), 0x23);
    EXPECT_EQ(brightnessByte(ini.snapshot(), ProgramKind::Special), 0x12);

    // Back: both keys of the kind, the other kind untouched, even a level
    // that an automatic choice would leave alone.
    EXPECT_FALSE(holdsBrightnessByte(ini.snapshot(), ProgramKind::Special, 0x13));
    IniFile::Edit edit(ini);
    saveBrightnessByte(edit, ProgramKind::Special, 0x13);
    ASSERT_TRUE(edit.commit());
    EXPECT_TRUE(holdsBrightnessByte(ini.snapshot(), ProgramKind::Special, 0x13));
    EXPECT_FALSE(holdsBrightnessByte(ini.snapshot(), ProgramKind::Special, 0x12));
    // A missing key reads as 1 here, but not in every reader of the settings.
    EXPECT_FALSE(
        holdsBrightnessByte(IniFile(dir.filePath("none.ini")).snapshot(), ProgramKind::Normal, 0x11));
    // Saving 0x13 for Special wrote 1 and 3 into the two Special keys, even though an automatic
    // value of 1 would leave the level alone on a normal save. The Normal byte is still 0x23.
    EXPECT_EQ(ini.readString("bright", "Sbrightauto", ""), "1");
    EXPECT_EQ(ini.readString("bright", "Sbright", ""), "3");
    EXPECT_EQ(brightnessByte(ini.snapshot(), ProgramKind::Special), 0x13);
    EXPECT_EQ(brightnessByte(ini.snapshot(), ProgramKind::Normal), 0x23);
}
