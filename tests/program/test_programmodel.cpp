/*
 * Tests how ProgramModel creates items: refusal before a program is started, the item limits of
 * each program, the animation limits, the default fields of each kind, the captions, and the
 * picture files of text items. Each case starts a program through the fixture, creates an item
 * with createItem or createAnimationItem, and then commits or discards it. A created item stays
 * pending: workingCount includes it, but itemCount does not until commitPending succeeds. The
 * fixture's written list shows which picture files a text item caused to be written.
 */
#include "programfixture.h"

namespace {

using Outcome = ProgramModel::CreateOutcome;

class Creation : public ProgramFixture
{
};

// With no program started, createItem refuses, so there is nothing pending to commit and the
// Normal program stays empty.
TEST_F(Creation, NothingIsCreatedBeforeAProgramIsStarted)
{
    EXPECT_EQ(model.createItem(TLedProgram::mbtime), Outcome::Refused);
    EXPECT_FALSE(model.commitPending());
    EXPECT_EQ(model.itemCount(Program::Normal), 0);
}

TEST_F(Creation, NormalProgramStopsAtFortyFourAndNeverFillsSlot44)
{
    start(Program::Normal);
    // Slot 44 is copied before the adds so the last check can show that the refused create wrote
    // nothing into it.
    const ProgramItem untouched = model.itemAt(Program::Normal, 44);
    for (int item = 0; item < 44; ++item)
        ASSERT_TRUE(add(TLedProgram::mbtime)) << item;

    EXPECT_EQ(model.createItem(TLedProgram::mbtext), Outcome::Refused);
    EXPECT_EQ(model.store(Program::Normal).workingCount(), 44);
    EXPECT_FALSE(model.commitPending());
    EXPECT_EQ(model.itemCount(Program::Normal), 44);
    EXPECT_EQ(model.itemAt(Program::Normal, 44), untouched);
    EXPECT_EQ(model.TextPictureCounter, -1) << "a refused text item takes no picture number";
}

TEST_F(Creation, SpecialProgramRefusesTheSeventhItemAtCommit)
{
    start(Program::Special);
    for (int item = 0; item < 6; ++item)
        ASSERT_TRUE(add(TLedProgram::mbdate)) << item;

    // The Special program accepts a seventh createItem as Created, and its limit is only applied
    // by commitPending. The commit fails, the item stays pending, and the committed count stays at
    // 6.
    EXPECT_EQ(model.createItem(TLedProgram::mbdate), Outcome::Created);
    EXPECT_FALSE(model.commitPending());
    EXPECT_EQ(model.itemCount(Program::Special), 6);
    EXPECT_TRUE(model.store(Program::Special).hasPending());
}

TEST_F(Creation, AnimationLimitCountsOnlyAnimationsOfTheSameProgram)
{
    // With these limits, Normal takes 15 animations and Special takes 2, as the refusals below
    // show.
    model.setAnimationLimits(15, 2);
    start(Program::Normal);
    for (int item = 0; item < 15; ++item)
        ASSERT_TRUE(add(TLedProgram::mbAnimination)) << item;
    // A pending text item sits at position 15, and the refused animation must leave it in place.
    ASSERT_EQ(model.createItem(TLedProgram::mbtext), Outcome::Created);

    EXPECT_EQ(model.createAnimationItem(2, "Animination 2"), Outcome::Refused);
    EXPECT_EQ(model.store(Program::Normal).entryAt(15).label, "Texte.15") << "the pending item stays";
    EXPECT_TRUE(model.commitPending());
    // Once the animation limit is reached, items of other kinds are still accepted.
    EXPECT_TRUE(add(TLedProgram::mbtime));
    EXPECT_TRUE(add(TLedProgram::mbdate));
    EXPECT_EQ(model.animationCount(Program::Normal), 15);

    // Special counts only its own animations, so two fit there even though Normal already holds
    // 15.
    start(Program::Special);
    EXPECT_TRUE(add(TLedProgram::mbAnimination));
    EXPECT_TRUE(add(TLedProgram::mbAnimination));
    EXPECT_EQ(model.createAnimationItem(3, "Animination 3"), Outcome::Refused);
}

TEST_F(Creation, KindDefaults)
{
    struct Expected {
        TLedProgram kind;
        int nameint, inmode, outmode, outspeed, showlab, showlab_1, fontsize, font5x7;
        QString datastring;
    };
    const Expected cases[] = {
        {TLedProgram::mbtime, 239, 1, 1, 5, 0x31, 48, 12, 0, "12:30"},
        {TLedProgram::mbdate, 238, 3, 0, 1, 0x31, 48, 12, 0, "05/03/2024"},
        {TLedProgram::mbtemp, 240, 1, 1, 5, 0x31, 48, 12, 0, QStringLiteral(u"25\u00B0C ")},
        {TLedProgram::mbtext, 241, 3, 3, 5, 1, 96, 9, 0, ""},
        {TLedProgram::mbtext2, 246, 1, 1, 5, 1, 0, 0, 1, " "}, // size fields untouched
    };
    start(Program::Normal);
    // The cross class set here shows up as GBHDarray in every created item.
    model.setCrossClass(2);
    for (const Expected &e : cases) {
        ASSERT_NE(model.createItem(e.kind), Outcome::Refused);
        // CurrentItemIndex points at the item just created, so each case reads the fresh pending
        // item.
        const ProgramItem &item = model.itemAt(Program::Normal, model.CurrentItemIndex);
        SCOPED_TRACE(e.nameint);
        EXPECT_EQ(item.nameint, e.nameint);
        EXPECT_EQ(item.inmodeint, e.inmode);
        EXPECT_EQ(item.outmodeint, e.outmode);
        // inspeed, stoptime, Check_BB and GBHDarray are the same for every kind, so they are
        // checked against constants rather than the table.
        EXPECT_EQ(item.inspeed, 3);
        EXPECT_EQ(item.stoptime, 5);
        EXPECT_EQ(item.outspeed, e.outspeed);
        EXPECT_EQ(item.showlab, e.showlab);
        EXPECT_EQ(item.showlab_1, e.showlab_1);
        EXPECT_EQ(item.fontsize, e.fontsize);
        EXPECT_EQ(item.Font5x7, e.font5x7);
        EXPECT_EQ(item.datastring, e.datastring);
        EXPECT_EQ(item.Check_BB, 0);
        EXPECT_EQ(item.GBHDarray, 2);
        // Each item is committed before the next kind is created; otherwise the next createItem
        // would replace the pending entry instead of adding one.
        EXPECT_TRUE(model.commitPending());
    }
}

TEST_F(Creation, AnimationsTakeTheirPositionAndKeepUnnamedFields)
{
    start(Program::Normal);
    // slot is a reference to position 0 taken before creation. The fields set here show which ones
    // createAnimationItem resets (fontbold, Check_BB) and which it keeps (fontsize).
    ProgramItem &slot = model.itemAt(Program::Normal, 0);
    slot.fontsize = 17;
    slot.fontbold = 16;
    slot.Check_BB = 1;
    ASSERT_EQ(model.createAnimationItem(137, "Animination 137"), Outcome::Created);
    EXPECT_EQ(slot.nameint, 137);
    EXPECT_EQ(slot.datastring, "Animination 137");
    EXPECT_EQ(slot.inmodeint, 0);
    EXPECT_EQ(slot.showlab, 1) << "above 136 the Cross option starts on";
    EXPECT_EQ(slot.fontsize, 17);
    EXPECT_EQ(slot.fontbold, 0);
    EXPECT_EQ(slot.Check_BB, 0);
    // Captions number items from 1, so slot 0 reads "1:".
    EXPECT_EQ(model.captionOf(Program::Normal, 0), "1:Animination 137");

    // A second animation created while one is pending reuses slot 0. At 136 the Cross option
    // (showlab) is off, so 136 is the boundary.
    ASSERT_EQ(model.createAnimationItem(136, "Animination 136"), Outcome::Created);
    EXPECT_EQ(slot.showlab, 0);
    EXPECT_EQ(model.createAnimationItem(201, "none"), Outcome::Refused);
}

TEST_F(Creation, FaceLabelsComeFromTheKindList)
{
    start(Program::Normal);
    // Captions are looked up in itemKinds, so the text set at index 3 appears as the caption of
    // the date item.
    model.itemKinds().setText(3, "Datum");
    ASSERT_TRUE(add(TLedProgram::mbtime));
    ASSERT_TRUE(add(TLedProgram::mbdate));
    ASSERT_TRUE(add(TLedProgram::mbtemp));
    EXPECT_EQ(captions(Program::Normal), (QStringList{"1:Temperature", "2:Datum", "3:Text2"}));
}

TEST_F(Creation, AKindChosenTwiceLeavesOnePendingEntry)
{
    start(Program::Normal);
    ASSERT_TRUE(add(TLedProgram::mbtime));
    // Choosing the same kind twice replaces the pending entry: CurrentItemIndex stays 1, and
    // discarding leaves only the committed item.
    model.createItem(TLedProgram::mbtext);
    model.createItem(TLedProgram::mbtext);
    EXPECT_EQ(captions(Program::Normal), (QStringList{"1:Temperature", "2:Texte.1"}));
    EXPECT_EQ(model.CurrentItemIndex, 1);
    EXPECT_TRUE(model.discardPending());
    EXPECT_EQ(model.store(Program::Normal).workingCount(), 1);
}

TEST_F(Creation, TextCreatedAgainKeepsItsLabelButNotItsPicture)
{
    start(Program::Normal);
    ASSERT_EQ(model.createItem(TLedProgram::mbtext), Outcome::Created);
    ASSERT_TRUE(model.commitPending());
    const QString firstPicture = model.itemAt(Program::Normal, 0).dirstr;
    // After the item is removed and created again, the label number 0 is used again. The picture
    // counter has moved on to 1, though, so a second file with suffix _1 is written.
    ASSERT_TRUE(model.removeAt(Program::Normal, 0));
    ASSERT_EQ(model.createItem(TLedProgram::mbtext), Outcome::Created);

    EXPECT_EQ(captions(Program::Normal), QStringList{"1:Texte.0"});
    EXPECT_EQ(firstPicture, "/home/cross/Texte.0_0.bmp");
    EXPECT_EQ(model.itemAt(Program::Normal, 0).dirstr, "/home/cross/Texte.0_1.bmp");
    EXPECT_EQ(written, (QStringList{"/home/cross/Texte.0_0.bmp", "/home/cross/Texte.0_1.bmp"}));
    EXPECT_EQ(model.TextPictureCounter, 1);
}

TEST_F(Creation, SpecialTextLabelsAndAMissingPicture)
{
    start(Program::Special);
    ASSERT_TRUE(add(TLedProgram::mbtime));
    // With the picture write failing, createItem still creates the item and reports
    // CreatedWithoutPicture. The item's dirstr still names the file that could not be written.
    pictureWritable = false;
    EXPECT_EQ(model.createItem(TLedProgram::mbtext2), Outcome::CreatedWithoutPicture);
    EXPECT_TRUE(model.commitPending());
    EXPECT_EQ(captions(Program::Special), (QStringList{"1:Temperature", "2:Text2_1"}));
    EXPECT_EQ(model.itemAt(Program::Special, 1).dirstr, "/home/cross/Text2_1_0.bmp");
}

} // namespace
