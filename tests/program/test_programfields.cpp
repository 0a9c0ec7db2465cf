/*
 * Checks the conversions between item values and the text and numbers stored in a program table.
 * These cover the text blank rule, directory text and its re-rooting, the inverted check state,
 * the Static bit folded into the speed, date bytes as hexadecimal, the preview code derived from
 * kind and font size, empty dates, and the program and class folders. Each conversion is a free
 * function, tested in both directions where it has two.
 */
#include "program/itemkinds.h"
#include "program/programfields.h"
#include "program/programfolders.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

namespace fields = programfields;

// storedText maps an empty text to Texte and a blank-only text to NULL. textOfStored turns NULL
// into one blank, so three blanks come back as one.
TEST(ProgramFields, TextRuleAndBack)
{
    struct Case {
        const char *datastring;
        const char *stored;
        const char *readBack;
    };
    const Case cases[] = {
        {"", "Texte", "Texte"}, // an empty text is stored as the word and stays it
        {" ", "NULL", " "},     // one blank
        {"   ", "NULL", " "},   // blanks only shrink to one
        {"Open", "Open", "Open"}, {" a ", " a ", " a "}, {"\t", "\t", "\t"}, // only the blank counts as blank
    };
    for (const Case &c : cases) {
        const QString stored = fields::storedText(QString::fromUtf8(c.datastring));
        EXPECT_EQ(stored, QString::fromUtf8(c.stored)) << c.datastring;
        EXPECT_EQ(fields::textOfStored(stored), QString::fromUtf8(c.readBack)) << c.datastring;
    }
}

// storedDirText prefers dirstr. Without it the raw datastring is used, so two blanks stay two
// blanks, and only an empty datastring becomes Texte.
TEST(ProgramFields, DirTextFallsBackToTheTextBeforeTheBlankRule)
{
    ProgramItem item;
    item.dirstr = QStringLiteral("/home/a/Texte.0_3.bmp");
    item.datastring = QStringLiteral("x");
    EXPECT_EQ(fields::storedDirText(item), "/home/a/Texte.0_3.bmp");
    item.dirstr.clear();
    EXPECT_EQ(fields::storedDirText(item), "x");
    item.datastring = QStringLiteral("  ");
    EXPECT_EQ(fields::storedDirText(item), "  ");
    item.datastring.clear();
    EXPECT_EQ(fields::storedDirText(item), "Texte");
}

// Only the last component after either a slash or a backslash is kept and put under the new root;
// a name with no separator is kept whole.
TEST(ProgramFields, DirTextIsReRootedByItsFileName)
{
    EXPECT_EQ(fields::reRootedDirText("/here", R"(C:\Program Files\Vivi\Texte.0_3.bmp)"),
              "/here/Texte.0_3.bmp");
    EXPECT_EQ(fields::reRootedDirText("/here", "/there/a\\b/Text2.1_4.bmp"), "/here/Text2.1_4.bmp");
    EXPECT_EQ(fields::reRootedDirText("/here", "Animination 2"), "/here/Animination 2");
    // A path ending in a separator has an empty file name.
    EXPECT_EQ(fields::fileNamePart("/there/"), "");
}

TEST(ProgramFields, CheckStateAndStaticBit)
{
    // The stored check is inverted: 0 means checked and 1 unchecked, and only the exact string 0
    // reads back as checked.
    EXPECT_EQ(fields::storedCheck(true), "0");
    EXPECT_EQ(fields::storedCheck(false), "1");
    EXPECT_TRUE(fields::checkedOfStored("0"));
    for (const char *other : {"1", "", "2", " 0"})
        EXPECT_FALSE(fields::checkedOfStored(other)) << other;

    ProgramItem item;
    // A stored speed of 128 or more carries the Static bit. 133 gives speed 5 with Check_BB 1,
    // while 3 gives speed 3 and clears Check_BB.
    fields::applyStoredSpeed(item, 128 + 5);
    EXPECT_EQ(item.inspeed, 5);
    EXPECT_EQ(item.Check_BB, 1);
    fields::applyStoredSpeed(item, 3);
    EXPECT_EQ(item.inspeed, 3);
    EXPECT_EQ(item.Check_BB, 0);
}

TEST(ProgramFields, DateBytesAsHexAndBack)
{
    // 1 May 2021 to 15 June 2021, 08:00 to 23:59.
    const QString text = QStringLiteral("2105012106150800235900000000");
    // Each pair of digits becomes one byte as written, so 21 becomes 0x21; the result is empty for
    // any invalid text.
    const auto bytes = fields::dateBytesOfHex(text);
    ASSERT_TRUE(bytes);
    const DateWindow::Bytes expected = {0x21, 0x05, 0x01, 0x21, 0x06, 0x15, 0x08,
                                        0x00, 0x23, 0x59, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(*bytes, expected);
    EXPECT_EQ(fields::hexOfDateBytes(expected), text);

    const DateWindow::Bytes high = {0xAB, 0xFF, 0x0C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xE1};
    const QString highText = "ABFF0C" + QStringLiteral("00").repeated(10) + "E1";
    // Output uses upper-case digits, and input also accepts lower case.
    EXPECT_EQ(fields::hexOfDateBytes(high), highText);
    EXPECT_EQ(fields::dateBytesOfHex(highText.toLower()), high);

    // These are refused: an empty text, 26 or 30 digits instead of 28, a non-hex G, and a blank or
    // plus sign among the digits.
    for (const char *bad : {"", "21050121061508002359000000", "2105012106150800235900000000FF",
                            "21050121061508002359000000G0", "2105012106150800235900000 +0"})
        EXPECT_FALSE(fields::dateBytesOfHex(bad)) << bad;
}

TEST(ProgramFields, PreviewCodeDerivedByKind)
{
    struct Case {
        std::uint8_t nameint;
        int fontsize;
        std::uint8_t before;
        std::uint8_t after;
    };
    // Time, date, temperature and animation follow the face rule: 9 gives 32, 12 gives 48, 16
    // gives 64 and 0 gives 0. Text kinds use the text rule, where 8 gives 80, 10 gives 112, 14
    // gives 144 and 17 gives 160, and they fall back to the face rule for 0. A size neither rule
    // knows leaves showlab_1 unchanged.
    const Case cases[] = {
        {kindcode::Time, 9, 0, 32},
        {kindcode::Date, 12, 0, 48},
        {kindcode::Temperature, 16, 0, 64},
        {kindcode::Time, 0, 48, 0},
        {kindcode::Time, 10, 7, 7}, // a size the face rule does not know
        {kindcode::Text, 8, 0, 80},
        {kindcode::Text, 10, 0, 112},
        {kindcode::Text, 14, 0, 144},
        {kindcode::TwoLineText, 17, 0, 160},
        {kindcode::Text, 11, 5, 5}, // unknown to both rules
        {kindcode::Text, 0, 96, 0}, // the face rule's 0 stands
        {3, 16, 0, 64},             // an animation follows the face rule
    };
    for (const Case &c : cases) {
        ProgramItem item;
        item.nameint = c.nameint;
        item.fontsize = c.fontsize;
        item.showlab_1 = c.before;
        fields::derivePreviewCode(item);
        EXPECT_EQ(item.showlab_1, c.after) << int(c.nameint) << ' ' << c.fontsize;
    }
}

TEST(ProgramFields, EmptyDatesAreStoredAsNo)
{
    EXPECT_EQ(fields::storedDate(""), "NO");
    EXPECT_EQ(fields::storedDate("01/05/2021"), "01/05/2021");
}

TEST(ProgramFolders, ProgramAndClassFolders)
{
    // The normal program lives under Data1 and the special one under Data2, with classes 0, 1 and
    // 2 mapped to FP, GB and HD.
    EXPECT_EQ(programClassFolder(Program::Normal, 0), "Data1/FP");
    EXPECT_EQ(programClassFolder(Program::Normal, 1), "Data1/GB");
    EXPECT_EQ(programClassFolder(Program::Special, 2), "Data2/HD");
    // The other class and an undetected one have no folder of their own.
    EXPECT_EQ(programClassFolder(Program::Special, 3), "Data2");
    EXPECT_EQ(programClassFolder(Program::Normal, -1), "Data1");
    // Each of classes 0 to 2 has a folder name that maps back to it. The lookup is case-sensitive,
    // so hd is refused.
    for (int crossClass = 0; crossClass < 3; ++crossClass)
        EXPECT_EQ(crossClassOfFolderName(*classFolderName(crossClass)), crossClass);
    EXPECT_FALSE(crossClassOfFolderName("hd"));
}

} // namespace
