/*
 * Checks, through their public calls, three things: the wall-clock time type, the rota that holds
 * duty periods, and the choice of the next three periods with the special-period rows built from
 * them. The WallTime tests cover the two accepted text forms and minute arithmetic. The DutyRota
 * tests cover refusing bad or overlapping periods and keeping periods in start order. The
 * NextThree tests share one four-period rota. They check the choice at several clock times, the
 * six-instant rows and the three-character tail built from it, and when a set of rows already sent
 * still matches the rota.
 */
#include "duty/dutyrota.h"
#include "duty/nextthree.h"
#include "schedule/specialhourstext.h"
#include "tests/duty/dutytesting.h"

#include <QStringList>

namespace {

TEST(WallTime, ReadsTheTwoFormsAndNothingElse)
{
    // Each text is paired with the ISO form it must read as, or with nullptr when it must be
    // refused. The accepted forms are day-first with a space and ISO with a T, both to the minute,
    // and spaces around the text are allowed.
    const struct {
        const char *text;
        const char *iso; // nullptr: refused
    } cases[] = {
        {"12-01-2027 08:05", "2027-01-12T08:05"},
        {"2027-01-12T08:05", "2027-01-12T08:05"},
        {"  29-02-2028 23:59 ", "2028-02-29T23:59"},
        {"29-02-2027 08:00", nullptr}, // no such day
        {"12-01-2027 24:00", nullptr},
        {"12-01-2027 08:60", nullptr},
        {"2027-01-12 08:00", nullptr},
        {"12/01/2027 08:00", nullptr},
        {"12-01-2027 8:00", nullptr},
        {"2027-01-12T08:00:30", nullptr},
        {"", nullptr},
    };
    for (const auto &c : cases) {
        const std::optional<WallTime> time = WallTime::fromText(QString::fromLatin1(c.text));
        // A text that is wrongly refused compares "refused" with the expected ISO text. The
        // failure then names the case instead of dereferencing an empty optional.
        if (c.iso)
            EXPECT_EQ(time ? time->isoText() : QString("refused"), c.iso) << c.text;
        else
            EXPECT_FALSE(time) << c.text;
    }
}

TEST(WallTime, DropsSecondsAndCountsMinutesAcrossDays)
{
    // Seconds are dropped, not rounded: 07:59:59 becomes 07:59.
    EXPECT_EQ(WallTime::of(QDateTime(QDate(2027, 1, 12), QTime(7, 59, 59))).isoText(), "2027-01-12T07:59");
    EXPECT_EQ(at("2027-01-12T23:30").addMinutes(45).isoText(), "2027-01-13T00:15");
    EXPECT_EQ(at("2027-01-01T00:10").addMinutes(-20).isoText(), "2026-12-31T23:50");
    // A day and half an hour apart: 24 * 60 + 30 = 1470 minutes.
    EXPECT_EQ(at("2027-01-12T08:00").minutesTo(at("2027-01-13T08:30")), 24 * 60 + 30);
    EXPECT_LT(at("2027-01-12T23:59"), at("2027-01-13T00:00"));
    EXPECT_EQ(at("2027-01-12T08:00").dayFirstText(), "12-01-2027 08:00");
}

TEST(DutyRota, RefusesPeriodsThatDoNotEndAfterTheyStartOrOverlap)
{
    const DutyPeriod held = period("2027-01-12T08:00", "2027-01-13T08:00");
    // An empty fault means the candidate must be accepted. Periods that only touch the held one at
    // an end are not overlaps.
    const struct {
        const char *what;
        DutyPeriod candidate;
        std::optional<PeriodFault> fault;
    } cases[] = {
        {"ends before it starts", period("2027-02-02T08:00", "2027-02-01T08:00"),
         PeriodFault::EndNotAfterStart},
        {"ends when it starts", period("2027-02-02T08:00", "2027-02-02T08:00"),
         PeriodFault::EndNotAfterStart},
        {"starts inside", period("2027-01-13T07:59", "2027-01-14T08:00"), PeriodFault::OverlapsRota},
        {"ends inside", period("2027-01-11T08:00", "2027-01-12T08:01"), PeriodFault::OverlapsRota},
        {"inside", period("2027-01-12T12:00", "2027-01-12T13:00"), PeriodFault::OverlapsRota},
        {"around", period("2027-01-11T08:00", "2027-01-14T08:00"), PeriodFault::OverlapsRota},
        {"the same", held, PeriodFault::OverlapsRota},
        {"ends as it starts", period("2027-01-11T08:00", "2027-01-12T08:00"), std::nullopt},
        {"starts as it ends", period("2027-01-13T08:00", "2027-01-14T08:00"), std::nullopt},
    };
    for (const auto &c : cases) {
        // Each case gets a fresh rota, so a candidate accepted in one case cannot make a later
        // case fail as an overlap.
        DutyRota rota;
        ASSERT_TRUE(rota.add(held));
        const Result<void, PeriodRefusal> added = rota.add(c.candidate);
        // The Result is turned into an optional refusal, so accepted and refused cases compare in
        // one expression.
        const std::optional<PeriodRefusal> refusal = added ? std::nullopt : std::optional(added.error());
        EXPECT_EQ(refusal ? std::optional(refusal->fault) : std::nullopt, c.fault) << c.what;
        // Only an overlap names another period, and that period must be the held one.
        if (refusal && c.fault == PeriodFault::OverlapsRota) {
            EXPECT_EQ(refusal->other, held) << c.what;
        }
        // A refused candidate leaves the rota as it was; an accepted one makes a second period.
        EXPECT_EQ(rota.periods().size(), c.fault ? 1 : 2) << c.what;
    }
}

TEST(DutyRota, KeepsPeriodsInTimeOrderAndRemovesByStart)
{
    DutyRota rota;
    // The periods are added out of order to show that the rota sorts them by start rather than
    // keeping the order they were added in.
    for (const DutyPeriod &p : {period("2027-03-01T08:00", "2027-03-02T08:00", "c"),
                                period("2027-01-01T08:00", "2027-01-02T08:00", "a"),
                                period("2027-02-01T08:00", "2027-02-02T08:00", "b")})
        ASSERT_TRUE(rota.add(p));
    QStringList notes;
    for (const DutyPeriod &p : rota.periods())
        notes.append(p.note);
    EXPECT_EQ(notes, QStringList({"a", "b", "c"}));

    // Removal needs the exact start minute; one minute late removes nothing.
    EXPECT_FALSE(rota.removeStartingAt(at("2027-02-01T08:01")));
    EXPECT_TRUE(rota.removeStartingAt(at("2027-02-01T08:00")));
    ASSERT_EQ(rota.periods().size(), 2);
    // With b removed, c moves up to the second place.
    EXPECT_EQ(rota.periods()[1].note, "c");
}

// A rota of four periods: two nights, a weekend, a night.
DutyRota fourPeriods()
{
    // The second period starts at 19:07 so that a minute other than zero is carried into the
    // special-period rows.
    DutyRota rota;
    for (const DutyPeriod &p : {period("2027-01-12T19:00", "2027-01-13T08:00", "one"),
                                period("2027-01-20T19:07", "2027-01-21T08:00", "two"),
                                period("2027-01-23T12:00", "2027-01-25T08:00", "three"),
                                period("2027-02-03T19:00", "2027-02-04T08:00", "four")})
        EXPECT_TRUE(rota.add(p));
    return rota;
}

TEST(NextThree, FollowsTheClockAcrossTheEndOfAPeriod)
{
    const DutyRota rota = fourPeriods();
    // Each step lists the periods nextThree must give at that time, each as start, end and note.
    const struct {
        const char *now;
        QStringList expected;
    } steps[] = {
        {"2027-01-01T00:00",
         {"2027-01-12T19:00 2027-01-13T08:00 one", "2027-01-20T19:07 2027-01-21T08:00 two",
          "2027-01-23T12:00 2027-01-25T08:00 three"}},
        {"2027-01-12T19:00",
         {"2027-01-12T19:00 2027-01-13T08:00 one", "2027-01-20T19:07 2027-01-21T08:00 two",
          "2027-01-23T12:00 2027-01-25T08:00 three"}},
        // running: it starts now, not in the past
        {"2027-01-13T07:59",
         {"2027-01-13T07:59 2027-01-13T08:00 one", "2027-01-20T19:07 2027-01-21T08:00 two",
          "2027-01-23T12:00 2027-01-25T08:00 three"}},
        // the minute it ends it is gone, and the fourth comes in
        {"2027-01-13T08:00",
         {"2027-01-20T19:07 2027-01-21T08:00 two", "2027-01-23T12:00 2027-01-25T08:00 three",
          "2027-02-03T19:00 2027-02-04T08:00 four"}},
        {"2027-01-24T03:30",
         {"2027-01-24T03:30 2027-01-25T08:00 three", "2027-02-03T19:00 2027-02-04T08:00 four"}},
        {"2027-02-04T08:00", {}},
    };
    for (const auto &step : steps) {
        QStringList next;
        for (const DutyPeriod &p : nextThree(rota, at(step.now)))
            next.append(periodText(p));
        EXPECT_EQ(next, step.expected) << step.now;
    }
    // The next change is when the first listed period ends, not when it starts. The list at 19:00
    // on the 12th equals the list on the 1st, while 08:00 on the 13th drops the first period.
    EXPECT_EQ(nextChange(rota, at("2027-01-01T00:00")), at("2027-01-13T08:00"));
    EXPECT_EQ(nextChange(rota, at("2027-01-13T08:00")), at("2027-01-21T08:00"));
    // Once the last period has ended nothing is left to change, so no time is returned.
    EXPECT_FALSE(nextChange(rota, at("2027-02-04T08:00")));
}

TEST(NextThree, FillTheSpecialPeriodsWithMinutesAsTheyAre)
{
    const DutyRota rota = fourPeriods();
    // At 07:59 the first night is still running, so its row starts at that minute instead of
    // 19:00.
    const std::optional<SpecialPeriods> special = specialPeriodsOf(nextThree(rota, at("2027-01-13T07:59")));
    ASSERT_TRUE(special);
    // Per instant: date, hour, minute. The running night starts at 07:59
    // today; 19:07 stays 19:07.
    EXPECT_EQ(buildSpecialTimeness(*special), "202701130759"
                                              "202701130800"
                                              "202701201907"
                                              "202701210800"
                                              "202701231200"
                                              "202701250800");
    // With all three periods present the text ends in 000; the next test shows this tail changing
    // as periods run out.
    EXPECT_TRUE(buildSpecialHoursText(*special).endsWith("000"));
    SpecialPeriods ordered = *special;
    // chainOrder must accept rows that nextThree already put in time order, and must leave them
    // unchanged.
    ASSERT_TRUE(ordered.chainOrder(1));
    EXPECT_EQ(ordered, *special);
}

TEST(NextThree, RowsLeftOverAreNotUsedAndTakeTheLastEnd)
{
    const DutyRota rota = fourPeriods();
    // At 03:30 on the 24th only three and four remain, so the third row is left over.
    const std::optional<SpecialPeriods> special = specialPeriodsOf(nextThree(rota, at("2027-01-24T03:30")));
    ASSERT_TRUE(special);
    // Both instants of the unused third row repeat the last end, 2027-02-04T08:00.
    EXPECT_EQ(buildSpecialTimeness(*special), "202701240330"
                                              "202701250800"
                                              "202702031900"
                                              "202702040800"
                                              "202702040800"
                                              "202702040800");
    const QString text = buildSpecialHoursText(*special);
    EXPECT_EQ(text.mid(40, 20), "04-02-202704-02-2027"); // row 3's dates
    EXPECT_EQ(text.right(3), "001");
    SpecialPeriods ordered = *special;
    ASSERT_TRUE(ordered.chainOrder(1));
    EXPECT_EQ(ordered, *special);

    // At 07:00 on 4 February only the fourth period remains and the tail becomes 011. Once that
    // period has ended there is nothing to fill, and specialPeriodsOf gives no value.
    const std::optional<SpecialPeriods> one = specialPeriodsOf(nextThree(rota, at("2027-02-04T07:00")));
    ASSERT_TRUE(one);
    EXPECT_EQ(buildSpecialHoursText(*one).right(3), "011");
    EXPECT_FALSE(specialPeriodsOf(nextThree(rota, at("2027-02-04T08:00"))));
}

TEST(NextThree, SentPeriodsCarryTheRotaUntilItsNextThreeChange)
{
    const DutyRota rota = fourPeriods();
    // Both dereferences rely on the rota still having periods left at these times.
    const SpecialPeriods beforeTheFirst = *specialPeriodsOf(nextThree(rota, at("2027-01-10T12:00")));
    const SpecialPeriods whileTheFirstRan = *specialPeriodsOf(nextThree(rota, at("2027-01-13T03:00")));
    SpecialPeriods otherMinute = beforeTheFirst;
    otherMinute.setField(8, "05"); // row 2 ends at 08:05
    SpecialPeriods notANumber = beforeTheFirst;
    notANumber.setField(3, "xx");
    // A copy with a period on the 15th, which falls among the first three and shifts the list.
    DutyRota grown = rota;
    ASSERT_TRUE(grown.add(period("2027-01-15T19:00", "2027-01-16T08:00")));

    const struct {
        const char *what;
        // The struct holds references to the locals above, which live until the end of the test.
        const SpecialPeriods &sent;
        const DutyRota &rota;
        const char *now;
        bool carries;
    } cases[] = {
        {"sent before, checked before", beforeTheFirst, rota, "2027-01-11T00:00", true},
        {"sent before, checked while the first runs", beforeTheFirst, rota, "2027-01-13T07:59", true},
        {"sent while it ran, checked later while it runs", whileTheFirstRan, rota, "2027-01-13T07:00", true},
        {"sent while it ran, checked before the time sent", whileTheFirstRan, rota, "2027-01-13T02:00",
         false},
        {"the first has ended", beforeTheFirst, rota, "2027-01-13T08:00", false},
        {"a period added among the three", beforeTheFirst, grown, "2027-01-11T00:00", false},
        {"another minute", otherMinute, rota, "2027-01-11T00:00", false},
        {"a field that is no number", notANumber, rota, "2027-01-11T00:00", false},
    };
    // Rows sent while the first period ran start at the minute they were sent. They are carried
    // only from that minute until that period ends. Rows with another minute, an unreadable field,
    // or a list the rota no longer gives are not carried.
    for (const auto &c : cases)
        EXPECT_EQ(carriesNextThree(c.sent, c.rota, at(c.now)), c.carries) << c.what;

    // Two periods left: the third row is not used, and a rota with one more
    // period than was sent is not carried.
    const SpecialPeriods lastTwo = *specialPeriodsOf(nextThree(rota, at("2027-01-24T03:30")));
    EXPECT_TRUE(carriesNextThree(lastTwo, rota, at("2027-01-24T05:00")));
    DutyRota longer = rota;
    ASSERT_TRUE(longer.add(period("2027-03-01T19:00", "2027-03-02T08:00")));
    // The longer rota now has a third period after the last two, and the unused row cannot match
    // it.
    EXPECT_FALSE(carriesNextThree(lastTwo, longer, at("2027-01-24T05:00")));
}

} // namespace
