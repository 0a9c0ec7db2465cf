/*
 * Tests that turn a firmware date into the version text shown for a cross, turn version texts into
 * numbers that can be compared, and decide whether a package may be sent over the version a cross
 * reports. The date table is checked at the first and last date of each row. The serial-number
 * rule replaces the table with "1.0" or "1.1". Compatibility compares the cross's text with the
 * package's and gives no answer when either text is empty.
 */
#include "link/upgradeversion.h"
#include "tests/link/linktestprint.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionText, EveryRowOfTheTableAtItsEdges)
{
    // Each row's edges sit side by side, so a boundary moved by one day fails here: 150605 and
    // 150607 still give 5.0.53 while 150606 alone gives 6.0.00. Dates up to 140711 give the bare
    // "5.0.53" with no date, and dates past 500512 give an empty text.
    const struct {
        int date;
        const char *text;
    } cases[] = {
        {0, "5.0.53"},
        {140711, "5.0.53"},
        {140712, "5.0.53 140712"},
        {150605, "5.0.53 150605"},
        {150606, "6.0.00 150606"},
        {150607, "5.0.53 150607"},
        {150612, "5.0.53 150612"},
        {150613, "5.0.55 150613"},
        {150703, "5.0.55 150703"},
        {150704, "6.0.00 150704"},
        {160613, "6.0.00 160613"},
        {160614, "6.0.10 160614"},
        {170913, "6.0.10 170913"},
        {170914, "6.2.00 170914"},
        {190122, "6.2.00 190122"},
        {190123, "6.2.10 190123"},
        {190414, "6.2.10 190414"},
        {190415, "6.2.20 190415"},
        {190825, "6.2.20 190825"},
        {190826, "6.3.00 190826"},
        {500512, "6.3.00 500512"},
        {500513, ""},
    };
    // Streaming the date names the failing row in the report.
    for (const auto &c : cases)
        EXPECT_EQ(versionText(c.date), QString::fromLatin1(c.text)) << c.date;
}

TEST(VersionText, IntegerPartOfTheValueAndTheBcRule)
{
    // Only the integer part of the value counts, so 190414.5 is read as 190414 and falls in the
    // 6.2.10 row.
    EXPECT_EQ(versionTextFor("LD010-0006", 190414.5), "6.2.10 190414");
    EXPECT_EQ(versionTextFor("LD010-0006", 190825.99), "6.2.20 190825");
    // Any "BC" in the serial number, not only at its start.
    EXPECT_EQ(versionTextFor("BC010-0001", 140712.0), "1.1");
    EXPECT_EQ(versionTextFor("LDBC0-0001", 190826.0), "1.1");
    // The fraction is cut off, not rounded: 140711.9 stays below 140712 and gives "1.0", while
    // 140712.0 gives "1.1".
    EXPECT_EQ(versionTextFor("BC010-0001", 140711.9), "1.0");
    EXPECT_EQ(versionTextFor("Bc010-0001", 190826.0), "6.3.00 190826"); // case-sensitive
}

TEST(ComparableValue, DotsRemovedAndTheSpaceIsTheDecimalPoint)
{
    // Trace: "6.2.20" loses its dots to give 6220, and the space becomes the decimal point before
    // 190825, giving 6220.190825. A text with no space, such as "1.1", gives the whole number 11.
    EXPECT_DOUBLE_EQ(*comparableValue("6.2.20 190825"), 6220.190825);
    EXPECT_DOUBLE_EQ(*comparableValue("5.0.53"), 5053.0);
    EXPECT_DOUBLE_EQ(*comparableValue("1.1"), 11.0);
    // The texts that give no value are an empty text, a second space, a non-digit, nothing before
    // the space and nothing after it.
    for (const char *unreadable : {"", "6.2.20 190825 1", "6.2.x0", " 190825", "6.2.20 "})
        EXPECT_FALSE(comparableValue(QString::fromLatin1(unreadable)).has_value()) << unreadable;
}

TEST(Compatibility, FiveToSixIsRefusedAndOlderPackagesToo)
{
    // Each row holds the version text the cross reports, the package's version text and the answer
    // expected.
    const struct {
        const char *current;
        const char *package;
        Compatibility expected;
    } cases[] = {
        {"5.0.55 150701", "6.0.00 150801", Compatibility::No}, // 5 to 6 is refused
        {"5.0.53", "6.3.00 190826", Compatibility::No},
        {"6.2.10 190414", "6.2.10 190414", Compatibility::Yes}, // equal: sent again
        {"6.2.10 190414", "6.3.00 190826", Compatibility::Yes},
        {"6.3.00 190826", "6.2.20 190825", Compatibility::No},  // older package
        {"6.2.20 190825", "6.2.20 190901", Compatibility::Yes}, // same version, later date
        {"6.2.20 190901", "6.2.20 190825", Compatibility::No},
        {"5.0.53", "5.0.53", Compatibility::Yes}, // a package without firmware reads as 5.0.53
        {"6.0.00 150801", "5.0.53", Compatibility::No},
        {"", "6.3.00 190826", Compatibility::Unknown}, // the cross gave no version
        {"6.3.00 190826", "", Compatibility::Unknown},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(compatibilityOf(QString::fromLatin1(c.current), QString::fromLatin1(c.package)), c.expected)
            << c.current << " -> " << c.package;
    }
    // Unknown has an empty text, so nothing is shown when no answer is possible.
    EXPECT_EQ(compatibilityText(Compatibility::Yes), "YES");
    EXPECT_EQ(compatibilityText(Compatibility::No), "NO");
    EXPECT_EQ(compatibilityText(Compatibility::Unknown), "");
}

} // namespace
