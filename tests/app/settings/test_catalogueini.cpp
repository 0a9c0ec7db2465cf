/*
 * Tests how the catalogue readers turn parsed INI text into enabled animations, effect names, and
 * default key and list strings. Each test builds its input inline through valuesOf and checks one
 * reader's result, including how a language's effect names are laid over the settings' names.
 */
#include "app/settings/catalogueini.h"

#include <gtest/gtest.h>

namespace {

// Parses UTF-8 text with IniDocument::parse and wraps it in IniValues, the form every reader here
// takes.
IniValues valuesOf(const char *text)
{
    return IniValues(IniDocument::parse(QString::fromUtf8(text)));
}

TEST(CatalogueIni, AnimationsEnabledByAValueEndingInOne)
{
    // total=50 is the section's first line and is skipped. Animinati3=1 and Animinati9=01 end in
    // 1, and Animinati7=10 ends in 0. The enabled entries are then named by position: "Animination
    // 1" and "Animination 2".
    const auto enabled = readEnabledAnimations(
        valuesOf("[Animination]\ntotal=50\nAniminati3=1\nAniminati7=10\nAniminati9=01\n"));
    EXPECT_EQ(enabled.numbers, (QStringList{"3", "9"}));
    EXPECT_EQ(enabled.entryNames, (QStringList{"Animination 1", "Animination 2"}));
}

TEST(CatalogueIni, TheFirstLineIsSkippedWhateverItIs)
{
    // Animinati1=1 is the first line, so it is dropped even though it ends in 1.
    const auto enabled = readEnabledAnimations(valuesOf("[Animination]\nAniminati1=1\nAniminati2=1\n"));
    EXPECT_EQ(enabled.numbers, QStringList{"2"});
}

TEST(CatalogueIni, MissingEffectNamesGetNumberedDefaults)
{
    // With count=2 and no names present, each list is numbered from 1, and departure starts with
    // "Non".
    const EffectNames names = readEffectNames(valuesOf("[mode]\ncount=2\n"));
    EXPECT_EQ(names.arrival, (QStringList{QStringLiteral("Arrivée1"), QStringLiteral("Arrivée2")}));
    EXPECT_EQ(names.departure, (QStringList{"Non", QStringLiteral("Départ1"), QStringLiteral("Départ2")}));
}

TEST(CatalogueIni, PresentEffectNamesAreSharedByBothLists)
{
    const EffectNames names = readEffectNames(valuesOf("[mode]\ncount=2\nno=None\nmode1=Left\nmode2=Up\n"));
    EXPECT_EQ(names.arrival, (QStringList{"Left", "Up"}));
    EXPECT_EQ(names.departure, (QStringList{"None", "Left", "Up"}));
    // Empty settings yield 18 names, and an overlarge count is held to 255.
    EXPECT_EQ(readEffectNames(valuesOf("")).arrival.size(), 18);
    EXPECT_EQ(readEffectNames(valuesOf("[mode]\ncount=2000000000\n")).arrival.size(), 255);
}

TEST(CatalogueIni, ALanguagesEffectNamesWinKeyByKey)
{
    const IniValues settings = valuesOf("[mode]\ncount=3\nno=None\nmode1=Static\nmode2=Blink\nmode3=Wipe\n");
    const EffectNames french = readEffectNames(
        settings, valuesOf("[Translations]\nmode1=x\n[mode]\nno=Aucun\nmode1=Fixe\nmode2=Clignote\n"));
    EXPECT_EQ(french.arrival, (QStringList{"Fixe", "Clignote", "Wipe"})) << "a name the language lacks stays";
    EXPECT_EQ(french.departure, (QStringList{"Aucun", "Fixe", "Clignote", "Wipe"}));
    // How many there are is the settings' say alone.
    EXPECT_EQ(readEffectNames(settings, valuesOf("[mode]\ncount=1\nmode4=Extra\n")).arrival,
              (QStringList{"Static", "Blink", "Wipe"}));
    // The keys are "no" and then mode1 up to the settings' count.
    EXPECT_EQ(effectNameKeys(settings), (QStringList{"no", "mode1", "mode2", "mode3"}));
    EXPECT_EQ(readEffectNames(settings, valuesOf("")).arrival, readEffectNames(settings).arrival);
}

TEST(CatalogueIni, GbKeysAndListsDefault)
{
    // With empty input every key has a built-in default list.
    const GbAnimationKeys gb = readGbAnimationKeys(valuesOf(""));
    EXPECT_EQ(parseNumberList(gb.gb).size(), 24);
    EXPECT_EQ(parseNumberList(gb.languageAni), (QList<int>{14, 15, 16, 17, 19, 20, 21, 23, 24, 25}));
    EXPECT_TRUE(readAnimationLists(valuesOf("")).ldList.isEmpty());
    EXPECT_EQ(readAnimationLists(valuesOf("[AnimationList]\nRandomList_FP=1,2\n")).randomListFp, "1,2");
}

} // namespace
