/*
 * Checks the per-kind item rules: how many effect entries a kind shows, the option bits kept in
 * showlab and fontbold, which sliders an item's effect and Static flag enable, the sample text
 * each face kind displays, and the two-line text field. Each test calls the free functions
 * directly on a ProgramItem or a kind, with no model, so every case stands alone.
 */
#include "program/itemcodes.h"
#include "program/itemoptions.h"
#include "program/twolinefield.h"

#include <gtest/gtest.h>

namespace {

// mbtext caps its list: 18 available shows 4, while 3 available shows all 3. mbdate and
// mbAnimination show none, whatever is available.
TEST(ItemOptions, EffectListLengthPerKind)
{
    struct Case {
        TLedProgram kind;
        int available;
        int shown;
    };
    const Case cases[] = {
        {TLedProgram::mbtime, 18, 18},       {TLedProgram::mbtemp, 17, 17}, {TLedProgram::mbtext, 18, 4},
        {TLedProgram::mbtext, 3, 3},         {TLedProgram::mbtext2, 18, 2}, {TLedProgram::mbdate, 18, 0},
        {TLedProgram::mbAnimination, 18, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(effectEntriesOfKind(c.kind, c.available), c.shown)
            << static_cast<int>(c.kind) << " of " << c.available;
        // The effect list is offered exactly when entries are shown, and always for mbtext.
        EXPECT_EQ(optionsOfKind(c.kind).effectList, c.shown > 0 || c.kind == TLedProgram::mbtext);
    }
}

TEST(ItemOptions, OptionBitsLeaveTheirNeighboursAlone)
{
    ProgramItem item;
    item.showlab = 0x40;    // large face, no Cross option
    item.fontbold = 1 + 32; // bold, and a bit beyond Inverser
    // Cross is the 0x01 bit of showlab, so 0x40 becomes 0x41 and the large-face bit stays.
    setCrossOption(item, true);
    EXPECT_EQ(item.showlab, 0x41);
    EXPECT_TRUE(hasCrossOption(item));
    // Setting Inverse turns 1 + 32 into 1 + 16: bit 16 is set, the 32 bit goes, and the bold bit 1
    // stays.
    setInverse(item, true);
    EXPECT_EQ(item.fontbold, 1 + 16);
    EXPECT_TRUE(isInverse(item));
    EXPECT_TRUE(isBold(item));
    setBold(item, false);
    EXPECT_EQ(item.fontbold, 16);
    setInverse(item, false);
    setCrossOption(item, false);
    // With bold and Inverse both off, fontbold is back to 0, and clearing Cross leaves only 0x40
    // in showlab.
    EXPECT_EQ(item.fontbold, 0);
    EXPECT_EQ(item.showlab, 0x40);
    EXPECT_FALSE(isInverse(item) || hasCrossOption(item));
}

TEST(ItemOptions, SlidersFollowEffectAndStatic)
{
    struct Case {
        std::uint8_t nameint;
        std::uint8_t effect;
        std::uint8_t still;
        SliderStates states;
    };
    // Each case sets nameint, the effect code in inmodeint and the still flag in Check_BB. In
    // these cases the first flag is off only for effect 1 or a still item, and the second is off
    // only for the moving date.
    const Case cases[] = {
        {kindcode::Time, 1, 0, {false, true}},
        {kindcode::Time, 3, 0, {true, true}},
        {kindcode::Text, 1, 0, {false, true}},
        {kindcode::TwoLineText, 2, 0, {true, true}},
        {5, 0, 1, {false, true}}, // a still animation
        {5, 0, 0, {true, true}},
        {kindcode::Date, 1, 1, {false, true}}, // a date standing still holds for its pause
        {kindcode::Date, 3, 0, {true, false}}, // a moving date slides at its speed
    };
    for (const Case &c : cases) {
        ProgramItem item;
        item.nameint = c.nameint;
        item.inmodeint = c.effect;
        item.Check_BB = c.still;
        EXPECT_EQ(sliderStatesOf(item), c.states) << int(c.nameint) << '/' << int(c.effect);
    }
    // Static on a date moves its effect, and the sliders with it.
    ProgramItem date;
    date.nameint = kindcode::Date;
    // setStatic on a date changes inmodeint as well as Check_BB, so the sliders are read again
    // after each call; clearing it leaves effect 3.
    setStatic(date, true);
    EXPECT_EQ(sliderStatesOf(date), (SliderStates{false, true}));
    setStatic(date, false);
    EXPECT_EQ(date.inmodeint, 3);
    EXPECT_EQ(sliderStatesOf(date), (SliderStates{true, false}));
}

TEST(ItemOptions, DisplayTextsOfTheFaceKinds)
{
    // Only mbdate depends on the day, so 1 May 2026 shows as 01/05/2026; the time and temperature
    // texts are fixed samples, and text has none.
    const QDate day(2026, 5, 1);
    EXPECT_EQ(displayTextOfKind(TLedProgram::mbtime, day), "12:30");
    EXPECT_EQ(displayTextOfKind(TLedProgram::mbdate, day), "01/05/2026");
    EXPECT_EQ(displayTextOfKind(TLedProgram::mbtemp, day), QString::fromUtf8("25°C "));
    EXPECT_TRUE(displayTextOfKind(TLedProgram::mbtext, day).isEmpty());
}

// Each typed string goes through twoLineFieldText, and itemTextOfField turns the field into item
// text of at most 18 characters: two lines of 8 plus the CR LF between them.
TEST(TwoLineField, KeepsTwoLinesOfEightCharacters)
{
    const struct {
        const char *typed;
        const char *field;
    } cases[] = {
        {"Garde", "Garde"},
        {"Garde24h", "Garde24h\n"},         // reaching 8 starts the second line
        {"Pharmacie", "Pharmaci\ne"},       // the ninth character goes down
        {"AB\nCD", "AB\nCD"},               // a typed break stays
        {"AB\r\nCD", "AB\nCD"},             // the item's CR LF
        {"AB\nCDEFGHIJKL", "AB\nCDEFGHIJ"}, // the second line keeps 8
        {"AB\nCD\nEF", "AB\nCD"},           // no third line
        {"", ""},
    };
    for (const auto &c : cases) {
        const QString field = twoLineFieldText(QString::fromLatin1(c.typed));
        EXPECT_EQ(field, QString::fromLatin1(c.field)) << c.typed;
        EXPECT_LE(itemTextOfField(field).size(), 18) << c.typed;
    }
    // The two-argument form joins a first and a second line. An empty second line adds no break,
    // while an empty first line still keeps one.
    EXPECT_EQ(twoLineFieldText("Garde", ""), "Garde");
    EXPECT_EQ(twoLineFieldText("Garde", "24h"), "Garde\n24h");
    EXPECT_EQ(twoLineFieldText("", "24h"), "\n24h");
    // The field uses LF and the item uses CR LF; these two calls convert between the forms.
    EXPECT_EQ(itemTextOfField("Garde\n24h"), "Garde\r\n24h");
    EXPECT_EQ(fieldTextOfItem("Garde\r\n24h"), "Garde\n24h");
}

// Letters, digits and the blank pass. Accented letters, punctuation, control characters and the
// degree sign are refused.
TEST(TwoLineField, AcceptsOnlyWhatThePixelFontsDraw)
{
    for (const QChar c : QStringLiteral("AZaz09 "))
        EXPECT_TRUE(isTwoLineCharacter(c)) << int(c.unicode());
    for (const QChar c : QString::fromUtf8("é-_.\t\nÀ°"))
        EXPECT_FALSE(isTwoLineCharacter(c)) << int(c.unicode());
}

} // namespace
