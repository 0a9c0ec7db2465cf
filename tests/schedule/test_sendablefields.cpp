// Hour and minute fields read from a damaged settings file never reach a
// frame: the first field a send would carry that is not a time is named with
// its key and value.

#include "app/settings/inifile.h"
#include "schedule/hourstext.h"
#include "schedule/schedulestore.h"
#include "schedule/sendablefields.h"
#include "schedule/specialhourstext.h"
#include "tests/schedule/weekfixture.h"
#include "tests/support/testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using S = SwitchOffField;

TEST(SendableFields, OneOrTwoDigitsWithinTheHoursOrMinutesOfADay)
{
    const struct {
        QString text;
        TimeFieldKind kind;
        bool sendable;
    } cases[] = {
        {"9", TimeFieldKind::Hour, true},
        {"09", TimeFieldKind::Hour, true},
        {"0", TimeFieldKind::Minute, true},
        {"23", TimeFieldKind::Hour, true},
        {"59", TimeFieldKind::Minute, true},
        {"24", TimeFieldKind::Hour, false},
        {"60", TimeFieldKind::Minute, false},
        {"ab", TimeFieldKind::Hour, false},
        {"123", TimeFieldKind::Hour, false},
        {"009", TimeFieldKind::Minute, false},
        {"", TimeFieldKind::Hour, false},
        {"+9", TimeFieldKind::Hour, false},
        {" 9", TimeFieldKind::Hour, false},
        {"-1", TimeFieldKind::Minute, false},
        {QString::fromLatin1("\xFF\x28"), TimeFieldKind::Minute, false},
        {QString(1000000, '1'), TimeFieldKind::Hour, false},
        {QString::fromUtf8("\xD9\xA3"), TimeFieldKind::Hour, false}, // an Arabic-Indic three
    };
    for (const auto &c : cases)
        EXPECT_EQ(isSendableTimeField(c.text, c.kind), c.sendable) << c.text.left(10).toStdString();
}

// The week of a settings file that is correct but for `key`.
WeekHours weekWith(const QString &key, const QString &value)
{
    IniDocument document;
    document.setValue("time", key, value);
    document.setValue("time", "NormalCheck", "1");
    return loadWeekHours(IniValues(document));
}

TEST(SendableFields, TheFirstBadFieldASendWouldCarryIsNamedWithItsKeyAndValue)
{
    const struct {
        const char *key;
        QString value;
        const char *message;
    } cases[] = {
        {"starth1.1", "ab", "opening hours: starth1.1 = \"ab\" is not an hour"},
        {"endm3.2", "123", "opening hours: endm3.2 = \"123\" is not a minute"},
        {"startm7.1", "", "opening hours: startm7.1 = \"\" is not a minute"},
        {"endh5.1", QString(1000000, '1'),
         "opening hours: endh5.1 = \"11111111111111111111... (1000000 characters)\" is not an hour"},
        {"starth2.2", QString::fromLatin1("\x01\xFF\x28"),
         "opening hours: starth2.2 = \"\xEF\xBF\xBD\xC3\xBF(\" is not an hour"},
        {"NormalClosetm", "75", "opening hours: NormalClosetm = \"75\" is not a minute"},
        {"NormalStartth", "9h", "opening hours: NormalStartth = \"9h\" is not an hour"},
    };
    for (const auto &c : cases) {
        const auto bad = firstUnsendableField(weekWith(c.key, c.value));
        ASSERT_TRUE(bad) << c.key;
        EXPECT_EQ(bad->key, c.key);
        EXPECT_EQ(bad->value, c.value);
        EXPECT_EQ(bad->message(), QString::fromUtf8(c.message));
    }
}

TEST(SendableFields, FieldsASendDoesNotCarryKeepTheirValuesAndStopNothing)
{
    WeekHours week = WeekHours::editorDefaults();
    setDay(week, 4, "ab 00 17 00 09 00 17 00");
    week.setSwitchOff(S::CloseHour, "xx");
    EXPECT_TRUE(firstUnsendableField(week)); // Thursday is sent

    week.setNonStop(4, true); // sent as the fixed non-stop text
    EXPECT_FALSE(firstUnsendableField(week));
    EXPECT_FALSE(unsendableSwitchOffField(week, S::CloseHour)); // the switch-off is not in use
    EXPECT_EQ(week.field(4, DayField::S1h), "ab");

    week.setSwitchOffInUse(true);
    const auto bad = firstUnsendableField(week);
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->key, "NormalCloseth");

    // The week of one-digit values that integer writers leave is sent as always.
    WeekHours oneDigits = WeekHours::editorDefaults();
    setDay(oneDigits, 1, "9 0 12 0 14 0 18 5");
    EXPECT_FALSE(firstUnsendableField(oneDigits));
    EXPECT_EQ(buildWeekSendFields(oneDigits).timeness.left(16), "0900120014001805");
}

TEST(SendableFields, SpecialFieldsOfTheInstantsSent)
{
    SpecialPeriods periods = SpecialPeriods::startingOn(QDate(2026, 3, 10));
    periods.setField(4, "7x"); // the end minute of row 1
    auto bad = firstUnsendableField(periods);
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->message(), "special periods: SpecialTime4 = \"7x\" is not a minute");

    // A row that is not used sends its start twice: its end fields stay out.
    periods.setNotUsed(1, true);
    EXPECT_FALSE(firstUnsendableField(periods));
    EXPECT_EQ(buildSpecialTimeness(periods).size(), 72);

    periods.setField(9, "25");
    bad = firstUnsendableField(periods);
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->message(), "special periods: SpecialTime9 = \"25\" is not an hour");
    EXPECT_TRUE(unsendableSpecialField(periods, 9));
    EXPECT_FALSE(unsendableSpecialField(periods, 4));
}

} // namespace
