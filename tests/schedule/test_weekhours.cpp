/*
 * Tests the editor rules for a day's eight fields (two periods, each with start and end hour and
 * minute) and for the switch-off close and restart times. A chosen value is clamped against its
 * neighbours, so within a day each field stays at or after the one before it, and a value that
 * would go earlier is ignored. A day choice then recomputes the close time from the week's latest
 * closing. Values compare as numbers, so one-digit values read from the settings file work. A
 * field that is not a number makes the choice fail without changing anything.
 */
#include "schedule/weekhours.h"
#include "tests/schedule/weekfixture.h"

#include <gtest/gtest.h>

namespace {

using F = DayField;
using S = SwitchOffField;

// The editor's default day, with both periods from 09:00 to 17:00.
const QString kDefaultDay = QStringLiteral("09 00 17 00 09 00 17 00");

// One table row: Monday's text before, the field chosen, the value, and Monday's expected text
// after.
struct FieldCase {
    const char *name;
    const char *before;
    DayField chosen;
    const char *value;
    const char *after;
};

// Each case sets Monday, chooses one value and checks Monday's eight fields.
const FieldCase kFieldCases[] = {
    {"S1h collapses the day to v:S1m", "09 30 12 00 14 00 18 00", F::S1h, "10", "10 30 10 30 10 30 10 30"},
    {"S1m sets every minute", "09 00 17 00 09 00 17 00", F::S1m, "15", "09 15 17 15 09 15 17 15"},
    {"E1h after S1h moves the afternoon hours", "09 00 12 00 14 00 18 00", F::E1h, "13",
     "09 00 13 00 13 00 13 00"},
    {"E1h before S1h keeps the hours", "09 00 12 00 14 00 18 00", F::E1h, "08", "09 00 12 00 14 00 18 00"},
    {"E1h before S1h still raises the minutes to S1m", "09 30 12 15 14 00 18 45", F::E1h, "08",
     "09 30 12 30 14 30 18 30"},
    {"E1m before S1m in the same hour is refused", "12 30 12 45 12 45 12 45", F::E1m, "15",
     "12 30 12 45 12 45 12 45"},
    {"E1m equal to S1m in the same hour is taken", "12 15 12 30 12 30 12 30", F::E1m, "15",
     "12 15 12 15 12 15 12 15"},
    {"E1m in a later hour is taken", "09 30 12 00 14 00 18 00", F::E1m, "05", "09 30 12 05 14 05 18 05"},
    {"S2h before E1h is refused", "09 00 14 00 15 00 18 00", F::S2h, "13", "09 00 14 00 15 00 18 00"},
    {"S2h equal to E1h is taken with E2h", "09 00 14 00 15 00 18 00", F::S2h, "14",
     "09 00 14 00 14 00 14 00"},
    {"S2h raises its minutes to E1m", "09 00 14 30 15 00 18 00", F::S2h, "14", "09 00 14 30 14 30 14 30"},
    {"S2m after a later E1h is taken", "09 00 12 00 14 00 18 00", F::S2m, "30", "09 00 12 00 14 30 18 30"},
    {"S2m before E1m in the same hour is refused", "09 00 14 30 14 45 14 45", F::S2m, "15",
     "09 00 14 30 14 45 14 45"},
    {"E2h after S2h is taken", "09 00 12 00 14 00 18 00", F::E2h, "19", "09 00 12 00 14 00 19 00"},
    {"E2h before S2h still raises E2m", "09 00 12 00 14 30 18 15", F::E2h, "13", "09 00 12 00 14 30 18 30"},
    {"E2m before S2m in the same hour is refused", "09 00 12 00 14 30 14 30", F::E2m, "15",
     "09 00 12 00 14 30 14 30"},
    {"E2m after S2m in the same hour is taken", "09 00 12 00 14 30 14 30", F::E2m, "45",
     "09 00 12 00 14 30 14 45"},
    // Values read from the settings file may have one digit: they compare as numbers.
    {"one digit equals two digits (refused)", "9 30 09 5 9 5 9 5", F::E1m, "15", "9 30 09 5 9 5 9 5"},
    {"one digit is below two digits (taken)", "9 0 12 0 14 0 18 0", F::E1h, "10", "9 0 10 0 10 0 10 0"},
};

TEST(WeekHoursFieldRules, ExamplesOfEveryDayField)
{
    // Each case starts from the defaults so none depends on the one before, and day 2 is checked
    // to show that only the chosen day changes.
    for (const FieldCase &c : kFieldCases) {
        WeekHours week = WeekHours::editorDefaults();
        setDay(week, 1, QString::fromLatin1(c.before));
        // A refused value still succeeds: the day just keeps its old fields, as the "refused"
        // cases show.
        ASSERT_TRUE(week.chooseField(1, c.chosen, QString::fromLatin1(c.value))) << c.name;
        EXPECT_EQ(dayText(week, 1), QString::fromLatin1(c.after)) << c.name;
        EXPECT_EQ(dayText(week, 2), kDefaultDay) << c.name << ": another day changed";
    }
}

TEST(WeekHoursFieldRules, AFieldThatIsNotANumberFailsAndChangesNothing)
{
    WeekHours week = WeekHours::editorDefaults();
    // Wednesday's start hour "xx" makes Wednesday's E1h choice fail. Choosing "ab" on Monday then
    // fails with the chosen text in the message.
    week.setField(3, F::S1h, QStringLiteral("xx"));
    week.setSwitchOff(S::CloseHour, QStringLiteral("21"));
    const WeekHours before = week;

    const Result<void> result = week.chooseField(3, F::E1h, QStringLiteral("10"));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error().message, "'xx' is not a valid integer value");
    EXPECT_EQ(week, before);

    EXPECT_EQ(week.chooseField(1, F::S1h, QStringLiteral("ab")).error().message,
              "'ab' is not a valid integer value");
    EXPECT_EQ(week, before);
}

TEST(WeekHoursSwitchOff, ADayChoiceRecomputesTheCloseTimeFromTheLatestClosing)
{
    WeekHours week = WeekHours::editorDefaults();
    setDay(week, 5, QStringLiteral("09 00 12 00 14 00 19 00"));
    // Close hour 21 is later than Friday's 19:00 closing, so it is taken.
    ASSERT_TRUE(week.chooseSwitchOff(S::CloseHour, QStringLiteral("21")));
    EXPECT_EQ(switchOffText(week), "21:00 09:00");

    // Any change of a day field brings the close hour back to the week's latest closing.
    ASSERT_TRUE(week.chooseField(2, F::S1m, QStringLiteral("00")));
    // The Tuesday choice changes nothing on Tuesday, yet the close time still drops from 21:00 to
    // Friday's 19:00.
    EXPECT_EQ(switchOffText(week), "19:00 09:00");

    // Monday S1h 10 with S1m 30 collapses Monday to 10:30; Friday still ends last.
    week.setField(1, F::S1m, QStringLiteral("30"));
    ASSERT_TRUE(week.chooseField(1, F::S1h, QStringLiteral("10")));
    EXPECT_EQ(dayText(week, 1), "10 30 10 30 10 30 10 30");
    // Monday now ends at 10:30, earlier than Friday, so 19:00 remains the close time.
    EXPECT_EQ(switchOffText(week), "19:00 09:00");

    // A non-stop day keeps its fields and still counts.
    setDay(week, 7, QStringLiteral("09 00 12 00 14 00 22 15"));
    week.setNonStop(7, true);
    ASSERT_TRUE(week.chooseField(2, F::S1m, QStringLiteral("00")));
    // Sunday's 22:15 end is the latest, so it becomes the close time even though Sunday is
    // non-stop.
    EXPECT_EQ(switchOffText(week), "22:15 09:00");
}

struct SwitchOffCase {
    const char *name;
    const char *start; // close and restart before the choice
    SwitchOffField chosen;
    const char *value;
    const char *after;
};

// Friday ends at 19:30, every other day at 17:00.
const SwitchOffCase kSwitchOffCases[] = {
    {"close hour is raised to the latest closing, with its minute", "20:00 09:00", S::CloseHour, "18",
     "19:30 09:00"},
    {"a later close hour is taken, minute 00", "19:30 09:00", S::CloseHour, "21", "21:00 09:00"},
    {"close minute is raised to the latest closing's minute", "19:00 09:00", S::CloseMinute, "15",
     "19:30 09:00"},
    {"a later close minute is taken", "19:30 09:00", S::CloseMinute, "45", "19:45 09:00"},
    {"close minute in another hour than the latest closing", "21:00 09:00", S::CloseMinute, "05",
     "21:05 09:00"},
    {"restart after the new close time follows it", "23:00 23:30", S::CloseHour, "19", "19:30 19:30"},
    {"restart hour is limited by the close hour", "20:00 09:00", S::RestartHour, "22", "20:00 20:00"},
    {"restart hour before the close hour keeps minute 00", "20:00 09:30", S::RestartHour, "07",
     "20:00 07:00"},
    {"restart minute is limited by the close minute in the same hour", "20:00 20:00", S::RestartMinute, "45",
     "20:00 20:00"},
    {"restart minute is free before the close hour", "20:00 08:00", S::RestartMinute, "45", "20:00 08:45"},
};

TEST(WeekHoursSwitchOff, ExamplesOfEverySwitchOffField)
{
    // Each case sets Friday's closing to 19:30 and the four switch-off fields from its start text,
    // then chooses one value.
    for (const SwitchOffCase &c : kSwitchOffCases) {
        WeekHours week = WeekHours::editorDefaults();
        setDay(week, 5, QStringLiteral("09 00 12 00 14 00 19 30"));
        const QString start = QString::fromLatin1(c.start);
        // For "20:00 09:00", mid(0,2) is the close hour 20, mid(3,2) the close minute 00, mid(6,2)
        // the restart hour 09 and mid(9,2) the restart minute 00.
        week.setSwitchOff(S::CloseHour, start.mid(0, 2));
        week.setSwitchOff(S::CloseMinute, start.mid(3, 2));
        week.setSwitchOff(S::RestartHour, start.mid(6, 2));
        week.setSwitchOff(S::RestartMinute, start.mid(9, 2));
        ASSERT_TRUE(week.chooseSwitchOff(c.chosen, QString::fromLatin1(c.value))) << c.name;
        // For example, close hour 18 on "20:00 09:00" is below Friday's 19:30, so the close
        // becomes 19:30. The restart 09:00 is before it and stays.
        EXPECT_EQ(switchOffText(week), QString::fromLatin1(c.after)) << c.name;
    }
}

TEST(WeekHoursSwitchOff, AFieldThatIsNotANumberFailsAndChangesNothing)
{
    WeekHours week = WeekHours::editorDefaults();
    // A switch-off choice also reads the day fields, so Thursday's E2h "1x" makes it fail with
    // that text.
    week.setField(4, F::E2h, QStringLiteral("1x"));
    const WeekHours before = week;
    EXPECT_EQ(week.chooseSwitchOff(S::CloseHour, QStringLiteral("20")).error().message,
              "'1x' is not a valid integer value");
    EXPECT_EQ(week, before);
}

} // namespace
