/*
 * Drives CrossSelection through its tick rules. openForSend sorts the known crosses and ticks
 * those marked in use, or only the first sorted entry when none is. Ticks stay within one
 * CrossClass: ticking another class replaces the selection, and unticking the last cross of a
 * class falls back to row 0. confirm writes the ticked serials, the class, the flags and the
 * synchronisation answer into a CrossChoice, and returns one tick per row. The last test covers
 * chooseAtProgramStart, which fills a CrossChoice from the number of known crosses alone.
 */
#include "link/crossselection.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

using Known = CrossSelection::KnownEntry;

// Keeps the given order, which is unsorted in several tests, and marks as in use each serial that
// also appears in inUse.
QList<Known> known(const QStringList &serials, const QStringList &inUse = {})
{
    QList<Known> crosses;
    for (const QString &serial : serials)
        crosses.append(Known{serial, inUse.contains(serial)});
    return crosses;
}

TEST(CrossSelection, WithoutUsingOnlyTheFirstSortedCrossIsTicked)
{
    CrossSelection selection;
    // Entries come back sorted, so GB010-0001 is row 0 and, with nothing in use, the only tick.
    selection.openForSend(known({"LD010-0007", "LD010-0006", "GB010-0001"}));
    EXPECT_EQ(selection.entries().at(0).serial, "GB010-0001");
    EXPECT_EQ(selection.tickedSerials(), QStringList{"GB010-0001"});
    EXPECT_EQ(selection.currentRow(), 0);
    EXPECT_FALSE(selection.syncPossible());
}

TEST(CrossSelection, UsingValuesComeBackEvenAcrossClasses)
{
    CrossSelection selection;
    selection.openForSend(
        known({"GB010-0001", "LD010-0006", "LD010-0007", "LD010-0008"}, {"LD010-0006", "LD010-0008"}));
    EXPECT_EQ(selection.tickedSerials(), (QStringList{"LD010-0006", "LD010-0008"}));
    // GB010-0001 sorts first, so the first ticked row, LD010-0006, is row 1.
    EXPECT_EQ(selection.currentRow(), 1);

    // Reopening replaces the earlier ticks, and in-use crosses of two classes, FP and LD, are both
    // ticked here.
    selection.openForSend(known({"FP010-0001", "LD010-0006", "LD010-0007"}, {"FP010-0001", "LD010-0007"}));
    EXPECT_EQ(selection.tickedSerials(), (QStringList{"FP010-0001", "LD010-0007"}));
}

TEST(CrossSelection, TickingAnotherClassSwitchesTheWholeSelection)
{
    CrossSelection selection;
    selection.openForSend(
        known({"GB010-0001", "GB110-0002", "LD010-0006", "LD010-0007"}, {"LD010-0006", "LD010-0007"}));
    ASSERT_EQ(selection.tickedSerials(), (QStringList{"LD010-0006", "LD010-0007"}));

    // Row 0 is GB010-0001. The LD ticks go and the result holds both GB entries.
    selection.setTicked(0, true);
    EXPECT_EQ(selection.tickedSerials(), (QStringList{"GB010-0001", "GB110-0002"}));
    EXPECT_EQ(selection.selectionClass(), CrossClass::GB);
}

TEST(CrossSelection, UntickingTheLastOfTheClassTicksTheFirstEntry)
{
    CrossSelection selection;
    selection.openForSend(known({"GB010-0001", "LD010-0006", "LD010-0007"}, {"LD010-0006"}));
    // A second tick in the class already selected just adds to it.
    selection.setTicked(2, true);
    EXPECT_EQ(selection.tickedSerials(), (QStringList{"LD010-0006", "LD010-0007"})) << "same class keeps";
    selection.setTicked(1, false);
    // With no LD tick left, row 0 is ticked and its class GB becomes the selection class.
    selection.setTicked(2, false);
    EXPECT_EQ(selection.tickedSerials(), QStringList{"GB010-0001"});
    EXPECT_EQ(selection.selectionClass(), CrossClass::GB);
}

TEST(CrossSelection, ASingleCrossMayBeUnticked)
{
    CrossSelection selection;
    selection.openForSend(known({"LD010-0006"}));
    // A lone entry may stay unticked: confirm reports no tick and empties the crosses the choice
    // held before.
    selection.setTicked(0, false);
    CrossChoice choice;
    choice.crosses = {"LD010-0007"};
    EXPECT_EQ(selection.confirm(choice), QList<bool>{false});
    EXPECT_TRUE(choice.crosses.isEmpty());
}

TEST(CrossSelection, SynchronisationNeedsTwoCrossesOfOneModelCode)
{
    CrossSelection selection;
    // Two LD0 crosses are ticked, so synchronisation is offered.
    selection.openForSend(known({"LD010-0006", "LD010-0007", "LD110-0001"}, {"LD010-0006", "LD010-0007"}));
    ASSERT_TRUE(selection.syncPossible());
    // The field text is the first ticked serial followed by the given word.
    EXPECT_EQ(selection.syncFieldText("MASTER"), "LD010-0006 MASTER");
    selection.setSynchronise(true);
    CrossChoice choice;
    selection.confirm(choice);
    EXPECT_TRUE(choice.synchronise);
    EXPECT_EQ(choice.syncIdentifier, "LD010-0006");

    // LD110-0001 is also Large, so it joins the ticks, and the yes answer is dropped.
    selection.setTicked(2, true);
    EXPECT_FALSE(selection.synchronise()) << "every tick change resets the answer to no";
    // LD0 and LD1 are left, with no two crosses of one model code, so even an explicit yes is
    // confirmed as no and the identifier gets its fixed default.
    selection.setTicked(1, false);
    EXPECT_EQ(selection.tickedSerials(), (QStringList{"LD010-0006", "LD110-0001"}));
    EXPECT_FALSE(selection.syncPossible());
    selection.setSynchronise(true);
    selection.confirm(choice);
    EXPECT_FALSE(choice.synchronise);
    EXPECT_EQ(choice.syncIdentifier, "00000-0000");
}

TEST(CrossSelection, ConfirmFillsTheCrossesAndTheFlags)
{
    CrossSelection selection;
    selection.openForSend(known({"LD010-0007", "FP010-0001", "LD010-0006"}, {"FP010-0001", "LD010-0006"}));
    CrossChoice choice;
    choice.crosses = {"LD010-0001", "LD010-0002", "LD010-0003"};
    // Rows sort as FP010-0001, LD010-0006, LD010-0007, which gives the returned ticks true, true,
    // false.
    const QList<bool> ticks = selection.confirm(choice);

    EXPECT_EQ(ticks, (QList<bool>{true, true, false}));
    EXPECT_EQ(choice.crosses, (QStringList{"FP010-0001", "LD010-0006"}));
    EXPECT_EQ(choice.crossClass, 2) << "the class of the last ticked cross";
    // One ticked FP cross sets both flags, and a lone LD cross clears them again, so confirm
    // rewrites the flags on each call.
    EXPECT_TRUE(choice.fpCross);
    EXPECT_TRUE(choice.nonLargeCross);

    selection.openForSend(known({"LD010-0006"}));
    selection.confirm(choice);
    EXPECT_FALSE(choice.fpCross);
    EXPECT_FALSE(choice.nonLargeCross);
}

TEST(CrossSelection, TheChoiceStopsAtSixtyOneCrosses)
{
    QStringList serials;
    // Serials LD010-0000 to LD010-0061, all in use.
    for (int number = 0; number < 62; ++number)
        serials.append(QStringLiteral("LD010-%1").arg(number, 4, 10, QLatin1Char('0')));
    CrossSelection selection;
    selection.openForSend(known(serials, serials));
    CrossChoice choice;
    // All 62 rows are ticked, but only the first 61 serials reach the choice, and index 60 is
    // LD010-0060.
    EXPECT_EQ(selection.confirm(choice).count(true), 62);
    EXPECT_EQ(choice.crosses.size(), 61);
    EXPECT_EQ(choice.crosses.value(60), "LD010-0060");
}

TEST(CrossSelection, HistoryListsTheRecordedCrossesWithTheFirstTicked)
{
    CrossSelection selection;
    // History takes plain serials without in-use flags and ticks only the first.
    selection.openForHistory({"LD010-0006", "LD010-0007", "LD010-0008"});
    EXPECT_EQ(selection.entries().size(), 3);
    EXPECT_EQ(selection.tickedSerials(), QStringList{"LD010-0006"});
    // Row 2 shares model code LD0 with row 0, so the two ticks allow synchronisation.
    selection.setTicked(2, true);
    EXPECT_TRUE(selection.syncPossible());
}

TEST(CrossChoice, ProgramStartByNumberOfKnownCrosses)
{
    CrossChoice choice;
    // The same choice object is reused below, so each call has to overwrite every field it checks.
    EXPECT_EQ(chooseAtProgramStart({}, choice), StartChoice::NoCross);
    EXPECT_EQ(choice.crossClass, -1);

    // One FP cross: class 0, and both flags set.
    EXPECT_EQ(chooseAtProgramStart({"FT010-0001"}, choice), StartChoice::SingleCross);
    EXPECT_EQ(choice.crossClass, 0);
    EXPECT_TRUE(choice.fpCross);
    EXPECT_TRUE(choice.nonLargeCross);

    // One HD cross: class 2, both flags cleared, and no choice recorded.
    EXPECT_EQ(chooseAtProgramStart({"HD110-0001"}, choice), StartChoice::SingleCross);
    EXPECT_EQ(choice.crossClass, 2);
    EXPECT_FALSE(choice.fpCross);
    EXPECT_FALSE(choice.nonLargeCross);
    EXPECT_FALSE(choice.choiceMade);

    // With two crosses the user is asked, and choiceMade turns true.
    EXPECT_EQ(chooseAtProgramStart({"HD110-0001", "GB010-0001"}, choice), StartChoice::AskUser);
    EXPECT_TRUE(choice.choiceMade);
}

} // namespace
