/*
 * Tests the 128-character text that packs a week of opening hours, the send fields built from the
 * same week, and the ini keys that store it. The text holds fourteen 8-digit periods (first
 * periods Monday to Sunday, then second periods), then seven non-stop flags, one switch-off flag
 * and the close and restart times. Parsing a text must give back a week that builds the same text
 * again. The last test checks that the settings object and the editor write and read the same keys
 * in the "time" section.
 */
#include "app/settings/inifile.h"
#include "app/settings/tinioptions.h"
#include "schedule/hourstext.h"
#include "schedule/schedulestore.h"
#include "tests/schedule/weekfixture.h"
#include "tests/support/testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using S = SwitchOffField;

// Fourteen periods of 09:00 to 17:00, no non-stop day, the switch-off off, and a close at 18:00
// with restart at 09:00: 14*8 + 7 + 1 + 8 = 128 characters.
const QString kDefaultHoursText = QStringLiteral("09001700").repeated(14) + "0000000" + "0" + "18000900";

TEST(HoursText, OfAFreshEditor)
{
    const QString text = buildHoursText(WeekHours::editorDefaults());
    EXPECT_EQ(text.size(), 128);
    EXPECT_EQ(text, kDefaultHoursText);
}

TEST(HoursText, KeepsItsWidthWithOneDigitValuesAndRestoresTheWeek)
{
    WeekHours week = WeekHours::editorDefaults();
    // One-digit values are padded to two digits in the text, so "9 5" becomes "0905" and the width
    // stays 128.
    setDay(week, 1, QStringLiteral("9 5 12 0 14 0 18 0"));
    setDay(week, 7, QStringLiteral("10 00 11 00 15 00 19 30"));
    week.setNonStop(3, true);
    week.setSwitchOffInUse(true);
    week.setSwitchOff(S::CloseMinute, QStringLiteral("0")); // as an integer writer leaves it

    const QString text = buildHoursText(week);
    ASSERT_EQ(text.size(), 128);
    EXPECT_EQ(text.left(8), "09051200");
    EXPECT_EQ(text.mid(48, 8), "10001100");  // Sunday, period 1
    EXPECT_EQ(text.mid(56, 8), "14001800");  // Monday, period 2
    EXPECT_EQ(text.mid(104, 8), "15001930"); // Sunday, period 2
    // Offset 112 starts the flags. Only Wednesday (day 3) is non-stop, the switch-off is in use,
    // and the close minute "0" is padded so the times read 1800 and 0900.
    EXPECT_EQ(text.mid(112), "0010000"
                             "1"
                             "18000900");

    const auto restored = parseHoursText(text);
    ASSERT_TRUE(restored);
    EXPECT_EQ(dayText(*restored, 1), "09 05 12 00 14 00 18 00");
    EXPECT_EQ(dayText(*restored, 7), "10 00 11 00 15 00 19 30");
    EXPECT_TRUE(restored->nonStop(3));
    EXPECT_FALSE(restored->nonStop(4));
    EXPECT_TRUE(restored->switchOffInUse());
    EXPECT_EQ(switchOffText(*restored), "18:00 09:00");
    EXPECT_EQ(buildHoursText(*restored), text);

    // A text one character short is refused.
    EXPECT_FALSE(parseHoursText(text.left(127)));
}

TEST(WeekSendFields, NonStopDaysAndTheSwitchOffTime)
{
    WeekHours week = WeekHours::editorDefaults();
    setDay(week, 2, QStringLiteral("8 0 12 30 14 0 19 5"));
    week.setNonStop(6, true);

    WeekSendFields send = buildWeekSendFields(week);
    // timeness holds 16 digits per day for seven days. Saturday, at offset 80, is non-stop and is
    // sent as the fixed 00:00-23:59, 23:59-00:00 text instead of its own fields.
    ASSERT_EQ(send.timeness.size(), 112);
    EXPECT_EQ(send.timeness.mid(0, 16), "0900170009001700");
    EXPECT_EQ(send.timeness.mid(16, 16), "0800123014001905");
    EXPECT_EQ(send.timeness.mid(80, 16), "0000235923590000");
    // With the switch-off not in use both times are sent as "2400". Once it is in use the chosen
    // times are sent padded to four digits, so "7" gives "0700".
    EXPECT_EQ(send.timeStop, "2400");
    EXPECT_EQ(send.timeStart, "2400");

    week.setSwitchOffInUse(true);
    ASSERT_TRUE(week.chooseSwitchOff(S::CloseHour, QStringLiteral("20")));
    ASSERT_TRUE(week.chooseSwitchOff(S::RestartHour, QStringLiteral("7")));
    send = buildWeekSendFields(week);
    EXPECT_EQ(send.timeStop, "2000");
    EXPECT_EQ(send.timeStart, "0700");
}

TEST(WeekHoursStore, EditorDefaultsSaveAndReadBack)
{
    QTemporaryDir dir;
    const IniFile ini(dir.filePath("vividivu.ini"));
    // A missing file loads as the editor defaults.
    EXPECT_EQ(loadWeekHours(ini.snapshot()), WeekHours::editorDefaults());

    WeekHours week = WeekHours::editorDefaults();
    setDay(week, 4, QStringLiteral("08 30 12 00 13 30 19 00"));
    week.setNonStop(2, true);
    week.setSwitchOffInUse(true);
    IniFile::Edit edit(ini);
    saveWeekHours(week, edit);
    ASSERT_TRUE(edit.commit());

    // Each day field has its own key: Thursday's "08 30 12 00 13 30 19 00" puts "08" in starth4.1
    // and "00" in endm4.2.
    EXPECT_EQ(ini.readString("time", "starth4.1", ""), "08");
    EXPECT_EQ(ini.readString("time", "endm4.2", ""), "00");
    EXPECT_EQ(ini.readString("time", "non-stop2", ""), "1");
    EXPECT_EQ(ini.readString("time", "NormalCheck", ""), "1");
    EXPECT_EQ(ini.readString("time", "NormalClosetm", ""), "00");
    EXPECT_EQ(loadWeekHours(ini.snapshot()), week);
}

// The settings object and the editor read the same keys with their own
// defaults; what one writes the other reads.
TEST(WeekHoursStore, TheSettingsObjectAndTheEditorShareTheKeys)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("vividivu.ini");
    // Before anything is written, the editor's defaults for a missing file build the default text.
    EXPECT_EQ(buildHoursText(loadWeekHours(IniFile(path).snapshot())), kDefaultHoursText);

    TIniOptions options;
    options.loadFromFile(path);
    ASSERT_TRUE(options.saveToFile(path));

    const WeekHours week = loadWeekHours(IniFile(path).snapshot());
    // After the settings object saves its own defaults, the editor reads one-digit values, 9 0 12
    // 0 14 0 18 0, for every day, with every day non-stop.
    EXPECT_EQ(dayText(week, 1), "9 0 12 0 14 0 18 0");
    EXPECT_TRUE(week.nonStop(7));
    EXPECT_EQ(buildHoursText(week), QStringLiteral("09001200").repeated(7) +
                                        QStringLiteral("14001800").repeated(7) + "1111111" + "0" +
                                        "18000900");

    WeekHours edited = week;
    ASSERT_TRUE(edited.chooseField(1, DayField::E1h, QStringLiteral("11")));
    IniFile::Edit edit{IniFile(path)};
    saveWeekHours(edited, edit);
    ASSERT_TRUE(edit.commit());
    options.loadFromFile(path);
    EXPECT_EQ(options.endh[0][0], 11);
    // Choosing Monday's first end hour 11, later than its start 9, also moved the second period's
    // hours to 11 under the editor rule for E1h. The settings object then reads both changes.
    EXPECT_EQ(options.starth[0][1], 11); // the rule moved the afternoon start as well
    EXPECT_EQ(options.normalCloseth, 18);
}

} // namespace
