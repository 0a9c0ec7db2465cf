/*
 * Tests the animation catalogue end to end. It checks how the settings lists are merged and
 * filtered by the cross choice, and which GIF file a number maps to for each language and still or
 * moving variant. It also covers how names are looked up in a language file, how a catalogue is
 * built and searched by position and by number, and the speed percentage for each code. The lists
 * in kLists share numbers (2, 3, 9, 4), so the expected merges show both order and de-duplication.
 */
#include "render/animationcatalogue.h"

#include <gtest/gtest.h>

namespace {

// Parses INI text into the values that the catalogue functions read.
IniValues valuesOf(const QString &text)
{
    return IniValues(IniDocument::parse(text));
}

// Initialised by position, so the order must follow AnimationLists' members, as the trailing names
// show.
const AnimationLists kLists = {
    QStringLiteral("1,2,3"),   // LDList
    QStringLiteral("3,9"),     // SpecilList
    QStringLiteral("10,2,11"), // RandomList
    QStringLiteral("01,04"),   // GBList
    QStringLiteral("4,20"),    // RandomList_GB
    QStringLiteral("30,9"),    // RandomList_FP
};

TEST(AnimationCatalogue, ListsMergedByFamilyInOrderEachNumberOnce)
{
    struct Case {
        CatalogueChoice choice;
        QList<int> merged;
        QList<int> random;
    };
    // With the first flag, LD 1,2,3 is followed by special 3,9, which adds only 9, and then random
    // 10,2,11, which adds 10 and 11. Otherwise GB "01,04" reads as 1 and 4, and random GB 4,20
    // adds 20. With the second flag, the FP list 30,9 takes the special list's place in the merge
    // and also joins the random numbers.
    const Case cases[] = {
        {{true, false}, {1, 2, 3, 9, 10, 11}, {10, 2, 11}},
        {{true, true}, {1, 2, 3, 9, 10, 11}, {10, 2, 11}}, // an FP cross changes nothing for the large family
        {{false, false}, {1, 4, 20, 3, 9}, {4, 20}},
        {{false, true}, {1, 4, 20, 30, 9}, {4, 20, 30, 9}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(mergedAnimationNumbers(kLists, c.choice), c.merged);
        EXPECT_EQ(randomAnimationNumbers(kLists, c.choice), c.random);
    }
}

TEST(AnimationCatalogue, AnItemStoresAtMostTwoHundredPositions)
{
    // The LD list has 250 numbers, but the merge keeps only the first 200 in order, so the special
    // list's 999 never gets in.
    QStringList many;
    for (int number = 1; number <= 250; ++number)
        many << QString::number(number);
    AnimationLists lists;
    lists.ldList = many.join(u',');
    lists.specilList = QStringLiteral("999");
    const QList<int> merged = mergedAnimationNumbers(lists, {true, false});
    EXPECT_EQ(merged.size(), 200);
    EXPECT_EQ(merged.last(), 200);
}

TEST(AnimationCatalogue, FilesByLanguageAndVariant)
{
    struct Case {
        int number;
        AnimationVariant variant;
        const char *language;
        const char *languageAni;
        const char *file;
    };
    const auto moving = AnimationVariant::Moving;
    const auto still = AnimationVariant::Still;
    // Numbers found in LanguageAni get a language folder for ENGLISH, NEDERLANDS and ITALIANO,
    // with S/ for the still variant. Other languages, and numbers not found, use video/ or
    // video/Ani_Static/. By the last cases, the number is searched padded to three digits: 1
    // becomes "001", and 140 becomes "140", which "014" lacks.
    const Case cases[] = {
        {5, moving, "ENGLISH", "014,015", "video/5.gif"},
        {5, still, "ENGLISH", "014,015", "video/Ani_Static/5.gif"},
        {14, moving, "ENGLISH", "014,015", "video/SAnimination/English/14.gif"},
        {14, still, "ENGLISH", "014,015", "video/SAnimination/English/S/14.gif"},
        {15, moving, "NEDERLANDS", "014,015", "video/SAnimination/Belgium/15.gif"},
        {15, still, "NEDERLANDS", "014,015", "video/SAnimination/Belgium/S/15.gif"},
        {14, moving, "ITALIANO", "014,015", "video/SAnimination/Italian/14.gif"},
        {14, still, "ITALIANO", "014,015", "video/SAnimination/Italian/S/14.gif"},
        {14, moving, "FRANCAIS", "014,015", "video/14.gif"},
        {14, still, "FRANCAIS", "014,015", "video/Ani_Static/14.gif"},
        {14, moving, "Chinese", "014,015", "video/14.gif"},
        // The text is searched as written: "14" is not "014".
        {14, moving, "ENGLISH", "14,15,16", "video/14.gif"},
        {1, moving, "ENGLISH", "0014", "video/SAnimination/English/1.gif"}, // "001" occurs in "0014"
        {140, moving, "ENGLISH", "014", "video/140.gif"},
    };
    for (const Case &c : cases) {
        // The streamed inputs label any failing case.
        EXPECT_EQ(animationFile(c.number, c.variant, QString::fromLatin1(c.language),
                                QString::fromLatin1(c.languageAni)),
                  QString::fromLatin1(c.file))
            << c.number << ' ' << c.language << ' ' << c.languageAni;
    }
}

TEST(AnimationCatalogue, NamesByListIndexInFrenchByNumberOtherwise)
{
    // The upper-case key for item 8 is still found, so key case does not matter.
    const IniValues names = valuesOf(QStringLiteral("[Translations]\n"
                                                    "filetypeForm.ComboBox2Items.0=Zero\n"
                                                    "filetypeForm.ComboBox2Items.1=One\n"
                                                    "FILETYPEFORM.COMBOBOX2ITEMS.8=Eight\n"));
    struct Case {
        const char *language;
        int index;
        int number;
        const char *name;
    };
    // FRANCAIS reads key `index`; other languages read key number - 1, so 9 gives 8, "Eight". A
    // missing key falls back to "Animination" plus the key plus one: index 5 gives 6, and number
    // 30 gives 30.
    const Case cases[] = {
        {"FRANCAIS", 0, 9, "Zero"},           {"FRANCAIS", 1, 9, "One"},
        {"ENGLISH", 0, 9, "Eight"},           {"ITALIANO", 1, 2, "One"},
        {"ENGLISH", 0, 30, "Animination 30"}, {"FRANCAIS", 5, 1, "Animination 6"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(animationName(names, QString::fromLatin1(c.language), c.index, c.number),
                  QString::fromUtf8(c.name));
    }
}

TEST(AnimationCatalogue, BuiltFromTheSettingsAndTheLanguageFile)
{
    const IniValues settings = valuesOf(QStringLiteral("[AnimationList]\n"
                                                       "LDList=2,14\n"
                                                       "RandomList=7\n"
                                                       "[GBAnimination]\n"
                                                       "LanguageAni=014\n"));
    const IniValues names = valuesOf(QStringLiteral("[Translations]\n"
                                                    "filetypeForm.ComboBox2Items.1=Heart\n"
                                                    "filetypeForm.ComboBox2Items.13=Open\n"
                                                    "filetypeForm.ComboBox2Items.6=Rain\n"));
    // Names are read by number - 1: 2 gives key 1 (Heart), 14 gives 13 (Open), 7 gives 6 (Rain).
    // The last field is true only for 7, the one number in RandomList.
    const AnimationCatalogue catalogue =
        AnimationCatalogue::build(settings, names, QStringLiteral("ENGLISH"), {true, false});
    const QList<AnimationEntry> expected = {
        {1, 2, "Heart", "video/2.gif", "video/Ani_Static/2.gif", false},
        {2, 14, "Open", "video/SAnimination/English/14.gif", "video/SAnimination/English/S/14.gif", false},
        {3, 7, "Rain", "video/7.gif", "video/Ani_Static/7.gif", true},
    };
    EXPECT_EQ(catalogue.entries(), expected);
    // Positions count from 1, so position 0 and one past the last entry give null.
    EXPECT_EQ(catalogue.atPosition(3)->number, 7);
    EXPECT_EQ(catalogue.atPosition(0), nullptr);
    EXPECT_EQ(catalogue.atPosition(4), nullptr);
    EXPECT_EQ(catalogue.forNumber(14)->position, 2);
    // 3 is in none of these lists, so no entry matches.
    EXPECT_EQ(catalogue.forNumber(3), nullptr);
    // Without crosses of the large family the LD list is not offered.
    EXPECT_EQ(AnimationCatalogue::build(settings, names, QStringLiteral("ENGLISH"), {}).size(), 0);
}

TEST(AnimationCatalogue, SpeedFactorOfTheSpeedCode)
{
    // Only codes 1, 2, 3, 5 and 7 are given their own percentages here; codes 4 and 0 give 100.
    const std::pair<int, int> cases[] = {{1, 305}, {2, 203}, {3, 153}, {5, 101}, {7, 70}, {4, 100}, {0, 100}};
    for (const auto &[code, percent] : cases)
        EXPECT_EQ(animationSpeedPercent(code), percent) << code;
}

} // namespace
