/*
 * Tests replaceAnimationItems on the ProgramFixture model. The function puts the animations chosen
 * in the current program in place of its animation items. The tests check which items are kept,
 * how many animations are appended, that a pending item is dropped, that an animation limit stops
 * the filling, and that nothing changes without a current program.
 */
#include "program/animationchoice.h"
#include "tests/program/programfixture.h"

namespace {

using AnimationChoice = ProgramFixture;

// Builds a chosen animation from a position, a name, a speed, a stay time and a still flag, with
// showlab always 1.
ChosenAnimation chosen(int position, const char *name, std::uint8_t speed = 2, std::uint8_t stay = 9,
                       std::uint8_t still = 0)
{
    ChosenAnimation animation;
    animation.position = position;
    animation.name = QString::fromLatin1(name);
    animation.values.inspeed = speed;
    animation.values.stoptime = stay;
    animation.values.Check_BB = still;
    animation.values.showlab = 1;
    return animation;
}

TEST_F(AnimationChoice, OkReplacesTheAnimationItemsAndKeepsTheOthers)
{
    start(Program::Normal);
    model.setCrossClass(2);
    ASSERT_TRUE(add(TLedProgram::mbtext));
    ASSERT_TRUE(model.createAnimationItem(3, QStringLiteral("Old 3")) !=
                ProgramModel::CreateOutcome::Refused);
    ASSERT_TRUE(model.commitPending());
    ASSERT_TRUE(add(TLedProgram::mbtime));
    ASSERT_TRUE(add(TLedProgram::mbAnimination));
    model.createItem(TLedProgram::mbdate); // pending, never committed
    // Index 2 is the time item. Once the two animations ahead of it are removed, it moves to index
    // 1, which is why isChecked(1) is expected to be false below.
    model.store(Program::Normal).setChecked(2, false);

    // The animations are appended in the order given, not by position: Heart, Rain, Wave become
    // captions 3, 4 and 5.
    const int appended = replaceAnimationItems(
        model, {chosen(2, "Heart", 1, 3, 1), chosen(7, "Rain"), chosen(4, "Wave", 7, 1)});
    EXPECT_EQ(appended, 3);
    EXPECT_EQ(captions(Program::Normal),
              (QStringList{"1:Texte.0", "2:Temperature", "3:Heart", "4:Rain", "5:Wave"}));
    const ProgramStore &normal = model.store(Program::Normal);
    EXPECT_EQ(normal.itemCount(), 5);
    EXPECT_FALSE(normal.hasPending());
    EXPECT_FALSE(normal.isChecked(1)) << "the kept item keeps its check box";
    EXPECT_TRUE(normal.isChecked(2));
    const ProgramItem &heart = normal.itemAt(2);
    // nameint takes the chosen position, and GBHDarray equals the 2 passed to setCrossClass above.
    EXPECT_EQ(heart.nameint, 2);
    EXPECT_EQ(heart.datastring, "Heart");
    EXPECT_EQ(heart.inspeed, 1);
    EXPECT_EQ(heart.stoptime, 3);
    EXPECT_EQ(heart.Check_BB, 1);
    EXPECT_EQ(heart.showlab, 1);
    EXPECT_EQ(heart.GBHDarray, 2);
    EXPECT_EQ(normal.itemAt(4).inspeed, 7);
    EXPECT_EQ(normal.itemAt(1).nameint, kindcode::Time);
    // The current item ends on the last appended animation, at index 4.
    EXPECT_EQ(model.CurrentItemIndex, 4);
}

TEST_F(AnimationChoice, OnlyTheFreePlacesAreFilled)
{
    start(Program::Special);
    for (int k = 0; k < 4; ++k)
        ASSERT_TRUE(add(TLedProgram::mbtime));
    ASSERT_TRUE(add(TLedProgram::mbAnimination));
    // With these limits and four kept time items, only two of the three choices are appended,
    // giving six items numbered on from 5.
    model.setAnimationLimits(15, 5);
    EXPECT_EQ(replaceAnimationItems(model, {chosen(1, "A"), chosen(2, "B"), chosen(3, "C")}), 2);
    EXPECT_EQ(model.itemCount(Program::Special), 6);
    EXPECT_EQ(captions(Program::Special).mid(4), (QStringList{"5:A", "6:B"}));
}

TEST_F(AnimationChoice, NothingTickedRemovesTheAnimationsAndNoProgramChangesNothing)
{
    start(Program::Normal);
    ASSERT_TRUE(add(TLedProgram::mbAnimination));
    ASSERT_TRUE(add(TLedProgram::mbtemp));
    ASSERT_TRUE(add(TLedProgram::mbAnimination));
    // An empty choice removes both animations and keeps the Text2 item, now numbered 1.
    EXPECT_EQ(replaceAnimationItems(model, {}), 0);
    EXPECT_EQ(captions(Program::Normal), QStringList{"1:Text2"});

    // With no current program, the call appends nothing and leaves the normal program as it was.
    model.CurrentProgram = Program::None;
    EXPECT_EQ(replaceAnimationItems(model, {chosen(1, "A")}), 0);
    EXPECT_EQ(captions(Program::Normal), QStringList{"1:Text2"});
}

} // namespace
