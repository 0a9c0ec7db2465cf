/*
 * Tests six dated instants paired into three rows of start and end. Their hour and minute fields
 * are numbered 1 to 12. Choosing a date or a field keeps the instants in order by raising any
 * later-numbered instant that would fall before the one it follows, and a failed choice leaves
 * everything unchanged. The tests also cover the 87-character text and its restore outcomes, the
 * 72-digit send string, and loading and saving the "time" keys, where missing or past dates become
 * today.
 */
#include "app/settings/inifile.h"
#include "schedule/schedulestore.h"
#include "schedule/specialhourstext.h"
#include "schedule/specialperiods.h"
#include "tests/support/testsupport.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A fixed today keeps every expected date independent of the clock.
const QDate kToday(2026, 3, 10);

// "10-03-2026 09:30" for one instant.
QString instantText(const SpecialPeriods &periods, int instant)
{
    return periods.date(instant).toString("dd-MM-yyyy") + ' ' + periods.hour(instant) + ':' +
           periods.minute(instant);
}

// Instant n keeps its hour in field 2n-1 and its minute in field 2n, so instant 3 uses fields 5
// and 6.
void setInstant(SpecialPeriods &periods, int instant, const QDate &date, const char *hour, const char *minute)
{
    periods.setDate(instant, date);
    periods.setField(2 * instant - 1, QString::fromLatin1(hour));
    periods.setField(2 * instant, QString::fromLatin1(minute));
}

// Six instants a day apart, at 08:00.
SpecialPeriods daysApart()
{
    SpecialPeriods periods = SpecialPeriods::startingOn(kToday);
    for (int instant = 1; instant <= SpecialPeriods::Instants; ++instant)
        setInstant(periods, instant, kToday.addDays(instant - 1), "08", "00");
    return periods;
}

TEST(SpecialPeriodsChain, AnEarlierInstantIsMovedUpToTheOneBefore)
{
    SpecialPeriods periods = daysApart();
    // Moving instant 3 back to day 1 puts it before instant 2 on day 2, so it is raised to instant
    // 2's date and time. Instant 4, on day 4, is already later and stays.
    ASSERT_TRUE(periods.chooseDate(3, kToday));
    EXPECT_EQ(instantText(periods, 3), "11-03-2026 08:00"); // instant 2's date and time
    EXPECT_EQ(instantText(periods, 4), "13-03-2026 08:00");
}

TEST(SpecialPeriodsChain, ALaterInstantPushesTheFollowingOnes)
{
    SpecialPeriods periods = daysApart();
    // Instant 2 moved to day 5 pushes instants 3 and 4 (days 3 and 4) up to it. Instant 5 is
    // already on day 5 and instant 6 is later, so neither changes.
    ASSERT_TRUE(periods.chooseDate(2, kToday.addDays(4))); // later than instant 4, earlier than 6
    EXPECT_EQ(instantText(periods, 1), "10-03-2026 08:00");
    EXPECT_EQ(instantText(periods, 3), "14-03-2026 08:00");
    EXPECT_EQ(instantText(periods, 4), "14-03-2026 08:00");
    EXPECT_EQ(instantText(periods, 5), "14-03-2026 08:00");
    EXPECT_EQ(instantText(periods, 6), "15-03-2026 08:00");
}

TEST(SpecialPeriodsChain, TheYearCountsInFullAcrossACentury)
{
    SpecialPeriods periods = daysApart();
    // Instant 1 on 31-12-2099 pushes every later instant to that date. Instant 2 on 01-01-2100 is
    // then accepted as later than instant 1, so years compare in full.
    ASSERT_TRUE(periods.chooseDate(1, QDate(2099, 12, 31)));
    EXPECT_EQ(periods.date(6), QDate(2099, 12, 31));
    ASSERT_TRUE(periods.chooseDate(2, QDate(2100, 1, 1)));
    EXPECT_EQ(periods.date(2), QDate(2100, 1, 1));
    EXPECT_EQ(periods.date(1), QDate(2099, 12, 31));
}

TEST(SpecialPeriodsFields, AStartFieldIsCopiedToTheRowsEndThenChained)
{
    SpecialPeriods periods = SpecialPeriods::startingOn(kToday);
    setInstant(periods, 4, kToday, "18", "00");
    // Field 1 is row 1's start hour. Choosing it copies the start's hour and minute to the row's
    // end, instant 2, and then chains the later instants.
    ASSERT_TRUE(periods.chooseField(1, "09"));
    EXPECT_EQ(instantText(periods, 1), "10-03-2026 09:00");
    EXPECT_EQ(instantText(periods, 2), "10-03-2026 09:00");
    // Instants 3 (00:00) and 4 (18:00): 3 is moved up to 2, 4 is already later.
    EXPECT_EQ(instantText(periods, 3), "10-03-2026 09:00");
    EXPECT_EQ(instantText(periods, 4), "10-03-2026 18:00");

    ASSERT_TRUE(periods.chooseField(2, "30"));
    EXPECT_EQ(instantText(periods, 2), "10-03-2026 09:30");

    // An end field is only set, then chained: 08:00 is before the start.
    ASSERT_TRUE(periods.chooseField(3, "08"));
    // End hour 8 made the end 08:30, before the start 09:30, so chaining raised it back to 09:30.
    // End minute 45 then gives 09:45.
    EXPECT_EQ(instantText(periods, 2), "10-03-2026 09:30");
    ASSERT_TRUE(periods.chooseField(4, "45"));
    EXPECT_EQ(instantText(periods, 2), "10-03-2026 09:45");

    // Row 3 starts with field 9.
    ASSERT_TRUE(periods.chooseField(10, "15"));
    // Field 10 is row 3's start minute, and copying it to the row's end sets field 12, the end
    // minute of instant 6.
    EXPECT_EQ(periods.field(12), "15");
}

TEST(SpecialPeriodsFields, AFieldThatIsNotANumberFailsAndChangesNothing)
{
    SpecialPeriods periods = daysApart();
    periods.setField(7, "ab");
    const SpecialPeriods before = periods;
    // Field 7 is instant 4's hour, and "ab" cannot be compared, so the date choice fails with the
    // conversion message and the periods stay equal to the copy.
    EXPECT_EQ(periods.chooseDate(5, kToday).error().message, "'ab' is not a valid integer value");
    EXPECT_EQ(periods, before);
    EXPECT_FALSE(periods.chooseField(1, "x9"));
    EXPECT_EQ(periods, before);
}

TEST(SpecialHoursText, BuildRestoreAndRefuse)
{
    SpecialPeriods periods = daysApart();
    periods.setField(3, "9");
    periods.setNotUsed(2, true);
    const QString text = buildSpecialHoursText(periods);
    // Six dates of 10 characters, twelve two-digit fields and three not-used flags: 60 + 24 + 3 =
    // 87.
    ASSERT_EQ(text.size(), 87);
    EXPECT_EQ(text.left(20), "10-03-202611-03-2026");
    // The one-digit field 3 "9" is padded to "09", and the flags "010" mark only row 2 as not
    // used.
    EXPECT_EQ(text.mid(60), "080009000800080008000800"
                            "010");

    const SpecialRestore restored = parseSpecialHoursText(text);
    ASSERT_EQ(restored.outcome, SpecialRestore::Outcome::Restored);
    EXPECT_EQ(restored.periods.field(3), "09");
    EXPECT_EQ(restored.periods.date(6), QDate(2026, 3, 15));
    EXPECT_TRUE(restored.periods.notUsed(2));
    EXPECT_FALSE(restored.periods.notUsed(3));

    // An empty text and 87 zeros are not a schedule. A text with the right layout but 31 February
    // as its second date fails instead, with a message holding the whole text and the expected
    // date format.
    EXPECT_EQ(parseSpecialHoursText("").outcome, SpecialRestore::Outcome::NotASchedule);
    EXPECT_EQ(parseSpecialHoursText(QString(87, '0')).outcome, SpecialRestore::Outcome::NotASchedule);

    QString bad = text;
    bad.replace(10, 10, "31-02-2026");
    const SpecialRestore failed = parseSpecialHoursText(bad);
    EXPECT_EQ(failed.outcome, SpecialRestore::Outcome::Failed);
    EXPECT_EQ(failed.message, "time:" + bad + "\ndd-MM-yyyy");
}

TEST(SpecialTimeness, ARowNotUsedSendsItsStartTwice)
{
    SpecialPeriods periods = daysApart();
    setInstant(periods, 4, kToday.addDays(3), "21", "45");
    // Each instant is sent as 12 digits in yyyyMMddhhmm order, so offset 36 is instant 4.
    EXPECT_EQ(buildSpecialTimeness(periods).mid(36, 12), "202603132145");

    periods.setNotUsed(2, true);
    const QString send = buildSpecialTimeness(periods);
    ASSERT_EQ(send.size(), 72);
    // With row 2 not used, instant 4 at offset 36 repeats instant 3's date and time, while the
    // other rows keep their own.
    EXPECT_EQ(send.mid(0, 12), "202603100800");
    EXPECT_EQ(send.mid(24, 12), "202603120800");
    EXPECT_EQ(send.mid(36, 12), "202603120800");
    EXPECT_EQ(send.mid(60, 12), "202603150800");
}

TEST(SpecialPeriodsStore, MissingAndPastDatesBecomeToday)
{
    QTemporaryDir dir;
    const IniFile ini(dir.filePath("vividivu.ini"));
    SpecialPeriods periods;
    // A missing file loads as six instants on today at 00:00, with no row marked not used.
    ASSERT_TRUE(loadSpecialPeriods(ini.snapshot(), kToday, periods));
    EXPECT_EQ(periods, SpecialPeriods::startingOn(kToday));
    EXPECT_EQ(buildSpecialHoursText(periods),
              QStringLiteral("10-03-2026").repeated(6) + QString(24, '0') + "000");

    testsupport::writeBytes(ini.path(),
                            "[time]\nSpecialTimeYear1=01-01-2013\nSpecialTimeYear2=10-03-2026\n"
                            "SpecialTimeYear3=20-04-2026\nSpecialTime5=14\nSpecialTimeCheck3=1\n");
    ASSERT_TRUE(loadSpecialPeriods(ini.snapshot(), kToday, periods));
    // The 2013 date is in the past and dates 4 to 6 are missing, so all of them become today,
    // while 20-04-2026 is kept. A missing field reads "00", and SpecialTimeCheck3=1 marks row 3 as
    // not used.
    EXPECT_EQ(periods.date(1), kToday);
    EXPECT_EQ(periods.date(2), kToday);
    EXPECT_EQ(periods.date(3), QDate(2026, 4, 20));
    EXPECT_EQ(periods.date(4), kToday);
    EXPECT_EQ(periods.field(5), "14");
    EXPECT_EQ(periods.field(6), "00");
    EXPECT_TRUE(periods.notUsed(3));
    EXPECT_FALSE(periods.notUsed(1));

    IniFile::Edit edit(ini);
    saveSpecialPeriods(periods, edit);
    ASSERT_TRUE(edit.commit());
    EXPECT_EQ(ini.readString("time", "SpecialTimeYear3", ""), "20-04-2026");
    // Saving writes the keys of every row, with "0" for a row that is used.
    EXPECT_EQ(ini.readString("time", "SpecialTimeCheck1", ""), "0");
    SpecialPeriods reread;
    ASSERT_TRUE(loadSpecialPeriods(ini.snapshot(), kToday, reread));
    EXPECT_EQ(reread, periods);
}

TEST(SpecialPeriodsStore, ADateThatDoesNotReadStopsTheLoad)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("vividivu.ini");
    SpecialPeriods periods = daysApart();
    const SpecialPeriods before = periods;
    // An ISO date, an empty value and day 32 all fail with the expected format as the message. The
    // periods keep their earlier content even though the same file also sets SpecialTime1 to 07.
    for (const char *text : {"2026-03-10", "", "32-01-2026"}) {
        testsupport::writeBytes(path, QByteArray("[time]\nSpecialTime1=07\nSpecialTimeYear4=") + text + "\n");
        const Result<void> result = loadSpecialPeriods(IniFile(path).snapshot(), kToday, periods);
        EXPECT_EQ(result.error().message, "dd-MM-yyyy") << text;
        EXPECT_EQ(periods, before) << text;
    }
}

} // namespace
