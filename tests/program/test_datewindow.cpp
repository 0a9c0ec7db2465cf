/*
 * Tests DateWindow's 15-byte answer and the caption prefix built from it, ProgramEntry's splitting
 * of a caption into prefix, label and check, and TheDateAndTime's clearing of flags. The answer is
 * the flag byte followed by the 14 date-time bytes.
 */
#include "program/datewindow.h"
#include "program/programstore.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

DateWindow mayToJune()
{
    DateWindow window;
    // Fourteen bytes are given; after the flag byte they make the 15-byte answer checked below.
    window.setDateTime({0x21, 0x05, 0x01, 0x21, 0x06, 0x15, 0x08, 0x00, 0x23, 0x59, 0, 0, 0, 0});
    window.setFlag(1);
    window.setDates("01/05/2021");
    window.setDatee("15/06/2021");
    return window;
}

TEST(DateWindow, AnswerFollowsFlagAndBytes)
{
    DateWindow window;
    // A default window answers with 15 zero bytes.
    EXPECT_EQ(window.Tanswer(), QByteArray(15, '\0'));

    window = mayToJune();
    EXPECT_EQ(window.Tanswer(), QByteArray::fromHex("01"
                                                    "210501210615"
                                                    "08002359"
                                                    "00000000"));

    // Date byte 13 lands at answer byte 14, because byte 0 holds the flag.
    window.setDateByte(13, 0x7F);
    EXPECT_EQ(window.Tanswer().at(14), '\x7F');
    window.setFlag(0);
    EXPECT_EQ(window.Tanswer().at(0), '\0');
    EXPECT_EQ(window.Tanswer().size(), 15);
}

TEST(DateWindow, CaptionPrefixFromTheWindow)
{
    const DateWindow window = mayToJune();
    // Leading zeros of day and month are dropped, and the prefix ends with two spaces. A default
    // window gives no prefix.
    EXPECT_EQ(datePrefixOf(window), "1/5 To 15/6  ");
    const ProgramEntry entry{datePrefixOf(window), "Texte.2", true};
    // captionAt numbers from one, so index 2 writes "3:".
    EXPECT_EQ(entry.captionAt(2), "1/5 To 15/6  3:Texte.2");
    EXPECT_EQ(datePrefixOf(DateWindow()), "");
}

TEST(DateWindow, CaptionsReadBackIntoPrefixAndLabel)
{
    EXPECT_EQ(ProgramEntry::fromCaption("1/5 To 15/6  3:Texte.2", true),
              (ProgramEntry{"1/5 To 15/6  ", "Texte.2", true}));
    EXPECT_EQ(ProgramEntry::fromCaption("12:Animation 3", false), (ProgramEntry{"", "Animation 3", false}));
    // A caption without a leading number keeps all its text as the label and gets no prefix.
    EXPECT_EQ(ProgramEntry::fromCaption("no number", true), (ProgramEntry{"", "no number", true}));
}

TEST(TheDateAndTime, ClearingResetsFlagsOnlyAndStartsNonStop)
{
    TheDateAndTime table;
    EXPECT_EQ(table.Ctimeflag, 1);
    for (int slot : {0, 6, 7})
        table[slot] = mayToJune();
    // clearFlags(7) resets slots 0 to 6: only the flag byte changes, while the other bytes and the
    // dates stay.
    table.clearFlags(7);
    EXPECT_EQ(table[0].flag(), 0);
    EXPECT_EQ(table[0].Tanswer().at(0), '\0');
    EXPECT_EQ(table[0].Tanswer().mid(1), mayToJune().Tanswer().mid(1));
    EXPECT_EQ(table[0].dates(), "01/05/2021");
    EXPECT_EQ(table[6].flag(), 0);
    EXPECT_EQ(table[7].flag(), 1) << "only the first seven are reset";
}

} // namespace
