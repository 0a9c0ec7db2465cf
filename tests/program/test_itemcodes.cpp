/*
 * Tests the code tables of program items: effect positions and codes, the speed and pause sliders,
 * text and face sizes, the static option, the stored and wire speed bytes, and the kind codes with
 * their list labels. Each table is checked in both directions where a way back exists.
 */
#include "program/itemcodes.h"
#include "program/itemkinds.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

TEST(EffectCodes, PositionSixteenIsCodeEighteenBothWays)
{
    const struct {
        int position;
        int code;
    } cases[] = {{0, 1}, {1, 2}, {15, 16}, {16, 18}, {17, 18}, {18, 19}};
    for (const auto &c : cases)
        EXPECT_EQ(effectCodeOf(c.position), c.code) << "position " << c.position;

    EXPECT_EQ(positionOfEffect(1), 0);
    EXPECT_EQ(positionOfEffect(16), 15);
    // Code 18 reads back as position 16, so position 17 cannot be recovered.
    EXPECT_EQ(positionOfEffect(18), 16);
    EXPECT_EQ(positionOfEffect(0), std::nullopt) << "0 is no effect";
}

TEST(EffectCodes, ChoosingAnEffectKeepsInAndOutEqual)
{
    ProgramItem item;
    chooseEffect(item, 16);
    EXPECT_EQ(item.inmodeint, 18);
    EXPECT_EQ(item.outmodeint, 18);
}

TEST(SliderCodes, SpeedAndPauseTablesBothWays)
{
    // The speed codes fall as the position rises, and the pause codes rise.
    const int speeds[] = {7, 5, 3, 2, 1};
    const int pauses[] = {1, 3, 5, 7, 9};
    for (int position = 1; position <= 5; ++position) {
        EXPECT_EQ(speedCodeOf(position), speeds[position - 1]);
        EXPECT_EQ(positionOfSpeed(speeds[position - 1]), position);
        EXPECT_EQ(pauseCodeOf(position), pauses[position - 1]);
        EXPECT_EQ(positionOfPause(pauses[position - 1]), position);
    }
    // Positions outside 1 to 5 have no code.
    EXPECT_EQ(speedCodeOf(0), std::nullopt);
    EXPECT_EQ(pauseCodeOf(6), std::nullopt);
}

TEST(SliderCodes, StoredCodesOutsideTheTablesHaveNoPosition)
{
    for (int code : {0, 4, 6, 8, 255})
        EXPECT_EQ(positionOfSpeed(code), std::nullopt) << code;
    for (int code : {0, 2, 4, 10})
        EXPECT_EQ(positionOfPause(code), std::nullopt) << code;
}

TEST(TextSizes, ChooserEntriesAndReadBack)
{
    const struct {
        int entry;
        int fontsize;
        int showlab_1;
    } cases[] = {{-1, 8, 80}, {0, 9, 96}, {1, 12, 128}, {2, 16, 144}, {3, 17, 160}};
    for (const auto &c : cases) {
        const auto size = textSizeOf(c.entry);
        ASSERT_TRUE(size) << c.entry;
        EXPECT_EQ(size->fontsize, c.fontsize);
        EXPECT_EQ(size->showlab_1, c.showlab_1);
    }
    EXPECT_EQ(textSizeOf(4), std::nullopt);

    EXPECT_EQ(chooserEntryOfTextSize(96), 0);
    // 0x8F is not a value any entry writes, yet it reads as entry 1, while 144 reads as entry 2.
    EXPECT_EQ(chooserEntryOfTextSize(0x8F), 1);
    EXPECT_EQ(chooserEntryOfTextSize(144), 2);
    EXPECT_EQ(chooserEntryOfTextSize(160), 3);
    // 80 is what entry -1 writes, yet it has no chooser entry to read back to.
    EXPECT_EQ(chooserEntryOfTextSize(80), std::nullopt);

    EXPECT_EQ(textPreviewCodeOfFontSize(10), 112);
    // Font sizes 14 and 16 share the preview code 144, and 11 has none.
    EXPECT_EQ(textPreviewCodeOfFontSize(14), 144);
    EXPECT_EQ(textPreviewCodeOfFontSize(16), 144);
    EXPECT_EQ(textPreviewCodeOfFontSize(11), std::nullopt);
}

TEST(FaceSizes, SizeButtonsKeepTheCrossOption)
{
    ProgramItem item;
    // Trace: 0x31 becomes 0x21 for Small and 0x30 becomes 0x40 for Large. Only the high digit
    // follows the size, and the low digit is kept.
    item.showlab = 0x31;
    applyFaceSize(item, FaceSize::Small);
    EXPECT_EQ(item.showlab, 0x21);
    EXPECT_EQ(item.showlab_1, 32);
    EXPECT_EQ(item.fontsize, 9);

    item.showlab = 0x30;
    applyFaceSize(item, FaceSize::Large);
    EXPECT_EQ(item.showlab, 0x40);
    EXPECT_EQ(item.showlab_1, 64);
    EXPECT_EQ(item.fontsize, 16);

    EXPECT_EQ(faceSizeOfPreviewCode(48), FaceSize::Medium);
    EXPECT_EQ(facePreviewCodeOfFontSize(12), 48);
    // Font size 0 gives preview code 0, while 17 gives none.
    EXPECT_EQ(facePreviewCodeOfFontSize(0), 0);
    EXPECT_EQ(facePreviewCodeOfFontSize(17), std::nullopt);
}

TEST(StaticOption, DateEffectFollowsStaticOtherKindsKeepTheirs)
{
    ProgramItem date;
    date.nameint = kindcode::Date;
    // For a date item, static sets Check_BB to 1 and both modes to 1. Clearing it sets Check_BB to
    // 0 and both modes to 3.
    setStatic(date, true);
    EXPECT_EQ(date.Check_BB, 1);
    EXPECT_EQ(date.inmodeint, 1);
    EXPECT_EQ(date.outmodeint, 1);
    setStatic(date, false);
    EXPECT_EQ(date.Check_BB, 0);
    EXPECT_EQ(date.inmodeint, 3);
    EXPECT_EQ(date.outmodeint, 3);

    ProgramItem animation;
    animation.nameint = 5;
    animation.inmodeint = 7;
    // For kinds other than date, only Check_BB changes, and the mode set before is kept.
    setStatic(animation, true);
    EXPECT_EQ(animation.Check_BB, 1);
    EXPECT_EQ(animation.inmodeint, 7);
}

TEST(SpeedBytes, TableAndWireForms)
{
    const struct {
        int inspeed;
        int checkBB;
        int fontbold;
        int stored;
        int wire;
    } cases[] = {
        {3, 0, 0, 3, 0x03},    {3, 1, 0, 131, 0x83},     {3, 0, 16, 3, 0x43},
        {1, 1, 17, 129, 0xC1}, {0x13, 0, 1, 0x13, 0x03}, {0x13, 0, 16, 0x13, 0x53},
    };
    for (const auto &c : cases) {
        ProgramItem item;
        item.inspeed = c.inspeed;
        item.Check_BB = c.checkBB;
        item.fontbold = c.fontbold;
        EXPECT_EQ(storedSpeedOf(item), c.stored) << c.inspeed << ' ' << c.checkBB << ' ' << c.fontbold;
        EXPECT_EQ(wireSpeedOf(item), c.wire) << c.inspeed << ' ' << c.checkBB << ' ' << c.fontbold;
    }
}

TEST(ItemKinds, CodesAndTheKindList)
{
    // Date, time, temperature and text take codes 238 to 241, Text2 takes 246, and 17 reads as an
    // animation.
    EXPECT_EQ(kindOfCode(238), TLedProgram::mbdate);
    EXPECT_EQ(kindOfCode(239), TLedProgram::mbtime);
    EXPECT_EQ(kindOfCode(240), TLedProgram::mbtemp);
    EXPECT_EQ(kindOfCode(241), TLedProgram::mbtext);
    EXPECT_EQ(kindOfCode(246), TLedProgram::mbtext2);
    EXPECT_EQ(kindOfCode(17), TLedProgram::mbAnimination);

    ItemKindList list;
    // The list's entry order differs from the order of the kind codes, so each entry is checked
    // for both the kind it creates and its own text.
    const TLedProgram creates[] = {TLedProgram::mbtext, TLedProgram::mbtext2, TLedProgram::mbAnimination,
                                   TLedProgram::mbdate, TLedProgram::mbtime,  TLedProgram::mbtemp};
    const char *texts[] = {"Texte", "Animation", "Date", "Heure", "Temperature", "Text2"};
    for (int entry = 0; entry < ItemKindList::EntryCount; ++entry) {
        EXPECT_EQ(list.kindCreatedBy(entry), creates[entry]);
        EXPECT_EQ(list.text(entry), texts[entry]);
    }
    // labelOf reads the text of the entry that creates the kind; entry 4 creates the time item, so
    // renaming entry 4 renames it.
    EXPECT_EQ(list.labelOf(TLedProgram::mbtime), "Temperature");
    list.setText(4, "Uhrzeit");
    EXPECT_EQ(list.labelOf(TLedProgram::mbtime), "Uhrzeit");

    // The normal program joins the label and the number with ".", the special program with "_".
    EXPECT_EQ(textLabel(TLedProgram::mbtext, Program::Normal, 3), "Texte.3");
    EXPECT_EQ(textLabel(TLedProgram::mbtext, Program::Special, 0), "Texte_0");
    EXPECT_EQ(textLabel(TLedProgram::mbtext2, Program::Normal, 2), "Text2.2");
    EXPECT_EQ(textLabel(TLedProgram::mbtext2, Program::Special, 5), "Text2_5");
}

} // namespace
