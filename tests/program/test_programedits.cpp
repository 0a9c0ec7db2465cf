/*
 * Exercises the model's editing operations on a committed normal program: removal, swapping with a
 * neighbour, clearing, copying a date window and resetting start values. The fixture gives slot 0
 * a date window, a caption prefix and an unchecked state, so each test can see which of these
 * travel with an item and which stay with the slot. english_arabe and GBHDarray get distinct
 * values per slot, which tells slot data apart from item data.
 */
#include "programfixture.h"

namespace {

// Three committed items of the normal program; the first carries a date
// window, a speed and a pause code that no slider offers.
class Edits : public ProgramFixture
{
protected:
    void SetUp() override
    {
        start(Program::Normal);
        ASSERT_TRUE(add(TLedProgram::mbtime));
        ASSERT_TRUE(add(TLedProgram::mbdate));
        ASSERT_TRUE(add(TLedProgram::mbtemp));
        ProgramItem &first = model.itemAt(Program::Normal, 0);
        // inspeed 4 and stoptime 2 are the codes no slider offers, and they must survive moves
        // unchanged.
        first.inspeed = 4;
        first.stoptime = 2;
        for (int slot = 0; slot < 3; ++slot) {
            model.itemAt(Program::Normal, slot).english_arabe = static_cast<std::uint8_t>(10 + slot);
            model.itemAt(Program::Normal, slot).GBHDarray = slot;
        }

        // These bytes are the window behind the caption prefix 1/5 To 15/6.
        window.setDateTime({0x21, 0x05, 0x01, 0x21, 0x06, 0x15, 0x08, 0x00, 0x23, 0x59, 0, 0, 0, 0});
        window.setFlag(1);
        model.dateWindow(0) = window;
        // The prefix is stored separately from the window, so it is derived here with datePrefixOf
        // to match it.
        model.store(Program::Normal).setDatePrefix(0, datePrefixOf(window));
        model.store(Program::Normal).setChecked(0, false);
    }

    const ProgramItem &slot(int index) { return model.itemAt(Program::Normal, index); }

    DateWindow window;
};

TEST_F(Edits, RemovingTheFirstRenumbersAndMovesDateWindowsWithTheirItems)
{
    // Flagging slot 1's window lets the test see it replaced by slot 2's unflagged window after
    // the removal.
    model.dateWindow(1).setFlag(1);
    const ProgramItem third = slot(2);
    ASSERT_TRUE(model.removeAt(Program::Normal, 1));

    // Captions renumber after the removal, and the first caption keeps its date prefix.
    EXPECT_EQ(captions(Program::Normal), (QStringList{"1/5 To 15/6  1:Temperature", "2:Text2"}));
    EXPECT_EQ(model.dateWindow(0), window);
    EXPECT_EQ(model.dateWindow(1).flag(), 0) << "slot 1 took the window of slot 2";
    EXPECT_EQ(slot(1).nameint, 240);
    // english_arabe and GBHDarray are not moved: slot 1 keeps 11 and 1 even though it now holds
    // the former third item.
    EXPECT_EQ(slot(1).english_arabe, 11) << "stays with the slot";
    EXPECT_EQ(slot(1).GBHDarray, 1) << "stays with the slot";
    // Removal shifts item data down but does not reset the slot that falls out of use.
    EXPECT_EQ(slot(2), third) << "the slot after the last item keeps its values";

    ASSERT_TRUE(model.removeAt(Program::Normal, 0));
    EXPECT_EQ(captions(Program::Normal), QStringList{"1:Text2"});
    // With the prefixed item gone, slot 0 takes the following window, which has none, and the
    // following checked state.
    EXPECT_FALSE(model.dateWindow(0).hasWindow());
    EXPECT_TRUE(model.isChecked(Program::Normal, 0));
}

TEST_F(Edits, RemovalRefusesPositionsOutsideTheProgram)
{
    // Position 3 equals the item count and -1 is negative. The special program has no items, so
    // even 0 is outside it.
    EXPECT_FALSE(model.removeAt(Program::Normal, 3));
    EXPECT_FALSE(model.removeAt(Program::Normal, -1));
    EXPECT_FALSE(model.removeAt(Program::Special, 0));
    EXPECT_EQ(model.itemCount(Program::Normal), 3);
}

TEST_F(Edits, SwappingCarriesFieldsWindowAndCheckButNotSlotValues)
{
    // Swapping 0 and 1 moves the item fields, the date window, the prefix and the unchecked state
    // to slot 1.
    ASSERT_TRUE(model.swapWithNext(Program::Normal, 0));

    EXPECT_EQ(captions(Program::Normal), (QStringList{"1:Heure", "1/5 To 15/6  2:Temperature", "3:Text2"}));
    EXPECT_EQ(slot(1).nameint, 239);
    EXPECT_EQ(slot(1).inspeed, 4) << "a code outside the table travels unchanged";
    EXPECT_EQ(slot(1).stoptime, 2);
    // Slot values stay where they are: slot 1 keeps 11 and 1 after the swap.
    EXPECT_EQ(slot(1).english_arabe, 11);
    EXPECT_EQ(slot(1).GBHDarray, 1);
    EXPECT_EQ(model.dateWindow(1), window);
    EXPECT_FALSE(model.dateWindow(0).hasWindow());
    EXPECT_TRUE(model.isChecked(Program::Normal, 0));
    EXPECT_FALSE(model.isChecked(Program::Normal, 1));

    ASSERT_TRUE(model.swapWithPrevious(Program::Normal, 1));
    EXPECT_EQ(captions(Program::Normal), (QStringList{"1/5 To 15/6  1:Temperature", "2:Heure", "3:Text2"}));
    EXPECT_EQ(model.dateWindow(0), window);
}

TEST_F(Edits, MovesPastTheEndsOrWhilePendingDoNothing)
{
    EXPECT_FALSE(model.swapWithPrevious(Program::Normal, 0));
    EXPECT_FALSE(model.swapWithNext(Program::Normal, 2));
    // createItem leaves a pending item, which shows as a fourth caption; while it is pending,
    // moves are refused.
    model.createItem(TLedProgram::mbtime);
    EXPECT_FALSE(model.swapWithNext(Program::Normal, 0));
    EXPECT_EQ(captions(Program::Normal),
              (QStringList{"1/5 To 15/6  1:Temperature", "2:Heure", "3:Text2", "4:Temperature"}));
}

TEST_F(Edits, RemovingWhilePendingDropsThePendingItem)
{
    model.createItem(TLedProgram::mbtext);
    // Removal is allowed while an item is pending, and it discards the pending item before
    // renumbering.
    ASSERT_TRUE(model.removeAt(Program::Normal, 0));
    EXPECT_EQ(captions(Program::Normal), (QStringList{"1:Heure", "2:Text2"}));
    EXPECT_FALSE(model.store(Program::Normal).hasPending());
}

TEST_F(Edits, ClearingEmptiesTheListsAndResetsOnlyFlags)
{
    const ProgramItem first = slot(0);
    model.createItem(TLedProgram::mbtext);
    // Clearing covers the pending item too, so both the committed and the working lists end up
    // empty.
    model.clearProgram(Program::Normal);
    EXPECT_EQ(model.itemCount(Program::Normal), 0);
    EXPECT_EQ(model.store(Program::Normal).workingCount(), 0);
    // The item data of slot 0 is left as it was, and the date window loses only its flag while
    // keeping its date bytes.
    EXPECT_EQ(slot(0), first);
    EXPECT_EQ(model.dateWindow(0).flag(), 0);
    EXPECT_EQ(model.dateWindow(0).date_time(), window.date_time());
}

TEST_F(Edits, CtrlClickCopiesTheDateWindowAndPrefix)
{
    // Copying to slot 2 copies both the window and the caption prefix. Slot 3 holds no item, so a
    // copy there is refused.
    ASSERT_TRUE(model.copyDateWindow(0, 2));
    EXPECT_EQ(model.dateWindow(2), window);
    EXPECT_EQ(captions(Program::Normal),
              (QStringList{"1/5 To 15/6  1:Temperature", "2:Heure", "1/5 To 15/6  3:Text2"}));
    EXPECT_FALSE(model.copyDateWindow(0, 3));
}

TEST_F(Edits, StartValues)
{
    // Ctimeflag is zeroed first, so the test can see the reset bring it back to 1.
    model.dateAndTime().Ctimeflag = 0;
    model.resetStartValues();
    EXPECT_EQ(model.CurrentProgram, Program::None);
    EXPECT_EQ(model.dateAndTime().Ctimeflag, 1);
}

} // namespace
