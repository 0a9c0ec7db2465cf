/*
 * Checks how WeekChart::barsOf turns a week into bars, each a day, a kind and a minute range from
 * 0 to 1440.
 */
#include "tests/schedule/weekfixture.h"
#include "ui/weekchart.h"

#include <gtest/gtest.h>

namespace {

using Bar = WeekChart::Bar;
using Kind = WeekChart::BarKind;

TEST(WeekChart, BarsOfThePeriodsNonStopDaysAndTheDarkHours)
{
    WeekHours week = WeekHours::editorDefaults();
    setDay(week, 1, "08 30 12 00 14 00 19 15");
    // Every time equal means closed all day, so the day gets no bar.
    setDay(week, 2, "09 00 09 00 09 00 09 00"); // closed all day: no bar
    // The "xx" start hour drops only the period it belongs to; the afternoon period still becomes
    // a bar.
    setDay(week, 3, "xx 00 12 00 14 00 18 00");
    week.setNonStop(4, true);
    QList<Bar> bars = WeekChart::barsOf(week);
    EXPECT_TRUE(bars.contains(Bar{1, Kind::Open, 8 * 60 + 30, 12 * 60}));
    EXPECT_TRUE(bars.contains(Bar{1, Kind::Open, 14 * 60, 19 * 60 + 15}));
    EXPECT_FALSE(std::any_of(bars.begin(), bars.end(), [](const Bar &b) { return b.day == 2; }));
    EXPECT_TRUE(bars.contains(Bar{3, Kind::Open, 14 * 60, 18 * 60}));
    EXPECT_FALSE(bars.contains(Bar{3, Kind::Open, 0, 12 * 60}));
    EXPECT_TRUE(bars.contains(Bar{4, Kind::NonStop, 0, 24 * 60}));
    EXPECT_FALSE(std::any_of(bars.begin(), bars.end(), [](const Bar &b) { return b.kind == Kind::Dark; }));

    // With the switch-off in use, day 7 is dark before the 09:00 restart and after the 18:00
    // close.
    week.setSwitchOffInUse(true); // close 18:00, restart 09:00
    bars = WeekChart::barsOf(week);
    EXPECT_TRUE(bars.contains(Bar{7, Kind::Dark, 0, 9 * 60}));
    EXPECT_TRUE(bars.contains(Bar{7, Kind::Dark, 18 * 60, 24 * 60}));
}

} // namespace
