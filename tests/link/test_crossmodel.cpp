/*
 * Pins down how a cross serial number maps to a normalised serial, a model code, a CrossClass, a
 * page size in bytes and a text picture file. The serial goes through NormaliseVariant and then
 * NormaliseAlias, and in every case of the table the model code is the first three characters of
 * that result. PageBytes and the picture suffix are looked up from the model code, while
 * CrossClassOf works on the raw serial. The later tests isolate each rule: which variant pair is
 * replaced, where an alias prefix counts, and how picture file names are built.
 */
#include "link/crossmodel.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

TEST(CrossModel, SerialNumbersToModelClassPageAndPicture)
{
    const struct {
        const char *serial;
        const char *normalised;
        const char *model;
        CrossClass crossClass;
        int pageBytes;
        const char *picture;
    } cases[] = {
        {"AL012-0001", "LD012-0001", "LD0", CrossClass::Large, 96, "_LD0.bmp"},
        {"SL010-0002", "GB010-0002", "GB0", CrossClass::GB, 96, "_GB0.bmp"},
        {"RT110-0003", "LD110-0003", "LD1", CrossClass::Large, 96, "_LD1.bmp"},
        {"HT210-0001", "HD210-0001", "HD2", CrossClass::Large, 216, "_HD2.bmp"},
        {"GB210-0005", "GB210-0005", "GB2", CrossClass::Large, 96, "_LD0.bmp"},
        {"GB310-0005", "GB310-0005", "GB3", CrossClass::Large, 96, "_LD1.bmp"},
        {"FT010-0004", "FP010-0004", "FP0", CrossClass::FP, 96, "_FP0.bmp"},
        {"FP310-0004", "FP310-0004", "FP3", CrossClass::FP, 96, "_FP3.bmp"},
        {"GT010-0001", "LD010-0001", "LD0", CrossClass::Large, 96, "_LD0.bmp"},
        {"LT110-0001", "LD110-0001", "LD1", CrossClass::Large, 96, "_LD1.bmp"},
        // CF is also a dealer prefix of the FP family, and the prefix wins.
        {"CF010-0001", "FP010-0001", "FP0", CrossClass::FP, 96, "_FP0.bmp"},
        {"KH410-0001", "HD410-0001", "HD4", CrossClass::Large, 216, "_HD4.bmp"},
        {"HF010-0001", "FP010-0001", "FP0", CrossClass::FP, 96, "_FP0.bmp"},
        {"GB110-0001", "GB110-0001", "GB1", CrossClass::GB, 96, "_GB1.bmp"},
        {"XY010-0001", "XY010-0001", "XY0", CrossClass::Other, 96, "_XY0.bmp"},
        // A variant whose code is not in the class list: its model is LD2, its
        // class is taken from RT2 itself.
        {"RT210-0001", "LD210-0001", "LD2", CrossClass::Other, 96, "_LD2.bmp"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.serial);
        // Variant first, then alias: "AL012-0001" matches no variant pair, and the alias step
        // turns its leading AL into LD.
        EXPECT_EQ(NormaliseAlias(NormaliseVariant(c.serial)), c.normalised);
        EXPECT_EQ(ModelCode(c.serial), c.model);
        EXPECT_EQ(CrossClassOf(c.serial), c.crossClass);
        // Page bytes and pictures follow the model code, so GB2 and GB3 use the LD0 and LD1
        // pictures although their class is Large.
        EXPECT_EQ(PageBytes(ModelCode(c.serial)), c.pageBytes);
        EXPECT_EQ(textPictureSuffix(ModelCode(c.serial)), c.picture);
    }
}

TEST(CrossModel, VariantRuleTakesTheFirstPairFoundEverywhere)
{
    // Every occurrence of the chosen pair is replaced: both RT become LD, while the FT further on
    // stays as it is.
    EXPECT_EQ(NormaliseVariant("RT0RT-FT01"), "LD0LD-FT01");
    // The chosen pair is not simply the leftmost one: GT is replaced here although HT comes
    // earlier in the string.
    EXPECT_EQ(NormaliseVariant("HT1-GT0-01"), "HT1-LD0-01") << "GT is preferred to HT";
    EXPECT_EQ(NormaliseVariant("LD0T0-0001"), "LD0T0-0001");
    EXPECT_EQ(NormaliseVariant("rt010-0001"), "rt010-0001") << "case-sensitive";
}

TEST(CrossModel, AliasRuleReplacesThePrefixEverywhere)
{
    EXPECT_EQ(NormaliseAlias("AL0AL-0001"), "LD0LD-0001");
    // AL at position 6 is no prefix, so nothing changes.
    EXPECT_EQ(NormaliseAlias("LD010-AL01"), "LD010-AL01") << "only a leading prefix counts";
    // A string shorter than a prefix passes through unchanged, and an empty serial falls into
    // class Other.
    EXPECT_EQ(NormaliseAlias("A"), "A");
    EXPECT_EQ(NormaliseAlias(""), "");
    EXPECT_EQ(CrossClassOf(""), CrossClass::Other);
}

TEST(CrossModel, ClassIgnoresVariantsButNotAliases)
{
    EXPECT_EQ(CrossClassOf("FT010-0001"), CrossClass::FP);
    EXPECT_EQ(CrossClassOf("CG010-0001"), CrossClass::GB);
    EXPECT_EQ(CrossClassOf("HT110-0001"), CrossClass::Large);
    EXPECT_EQ(CrossClassOf("LD410-0001"), CrossClass::Other);
}

TEST(CrossModel, PageGeometryAndPictureFiles)
{
    // At one bit per pixel these sizes agree with the page bytes above: 72 × 24 / 8 = 216 and 48 ×
    // 16 / 8 = 96.
    EXPECT_EQ(textPageSize("HD1"), QSize(72, 24));
    EXPECT_EQ(textPageSize("LD0"), QSize(48, 16));
    EXPECT_EQ(textPictureSuffix("CF0"), "_CF0.bmp");
    EXPECT_EQ(PageBytes("CF0"), 96);
    // The suffix goes in before the .bmp extension. GB2 takes the LD0 picture, as in the table,
    // and HD2 keeps its own.
    EXPECT_EQ(textPictureFile("/home/cross/Texte.0_3.bmp", "GB2"), "/home/cross/Texte.0_3_LD0.bmp");
    EXPECT_EQ(textPictureFile("/home/cross/Texte.0_3.bmp", "HD2"), "/home/cross/Texte.0_3_HD2.bmp");
}

} // namespace
