#include "duty/calendarrota.h"
#include "duty/rotaimport.h"
#include "tests/duty/dutytesting.h"

#include <QStringList>

namespace {

// Every expected period is written in this zone's wall time.
const QTimeZone kParis("Europe/Paris");

// A calendar around the given lines of events, with CRLF line ends. Its
// first event's BEGIN:VEVENT is line 4.
QByteArray calendar(const QStringList &lines, const QStringList &zones = {})
{
    QStringList all = {"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Pharmacie//Rota//FR"};
    all += lines;
    all += zones;
    all.append("END:VCALENDAR");
    // CRLF between lines and after the last one, as iCalendar files use.
    return (all.join("\r\n") + "\r\n").toUtf8();
}

QStringList event(const QString &start, const QString &end, const QString &summary = "garde",
                  const QStringList &more = {})
{
    QStringList lines = {"BEGIN:VEVENT", "UID:" + start + "@rota", start, end, "SUMMARY:" + summary};
    lines += more;
    lines.append("END:VEVENT");
    return lines;
}

QStringList periodsOf(const ImportRead &read)
{
    QStringList lines;
    for (const ImportedPeriod &p : read.periods)
        lines.append(QString::number(p.line) + ' ' + periodText(p.period));
    return lines;
}

QStringList refusedOf(const QList<PeriodRefusal> &refused)
{
    QStringList lines;
    for (const PeriodRefusal &r : refused)
        lines.append(refusalLine(r));
    return lines;
}

// New York's rules as a calendar program writes them.
const QStringList kNewYork = {"BEGIN:VTIMEZONE",
                              "TZID:America/New_York",
                              "BEGIN:STANDARD",
                              "DTSTART:19701101T020000",
                              "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU",
                              "TZOFFSETFROM:-0400",
                              "TZOFFSETTO:-0500",
                              "END:STANDARD",
                              "BEGIN:DAYLIGHT",
                              "DTSTART:19700308T020000",
                              "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU",
                              "TZOFFSETFROM:-0500",
                              "TZOFFSETTO:-0400",
                              "END:DAYLIGHT",
                              "END:VTIMEZONE"};

TEST(CalendarRota, ConvertsEveryKindOfTimeIntoLocalTime)
{
    // Each dated case lands on 19:00 Paris on 12 January. 18:00Z is 19:00 at winter's +1, 17:00Z
    // in July is 19:00 at +2, 13:00 New York at -0500 is 18:00Z, and 03:00 Tokyo on the 13th at +9
    // is 18:00Z on the 12th. A floating time is kept as written, a date without an end gives one
    // day, and PT13H after 19:00 ends at 08:00.
    const struct {
        const char *what;
        QStringList event;
        const char *period; // START END NOTE, in Paris
    } cases[] = {
        {"UTC in winter", event("DTSTART:20270112T180000Z", "DTEND:20270113T070000Z"),
         "2027-01-12T19:00 2027-01-13T08:00 garde"},
        {"UTC in summer", event("DTSTART:20270712T170000Z", "DTEND:20270713T060000Z"),
         "2027-07-12T19:00 2027-07-13T08:00 garde"},
        {"a zone the file defines",
         event("DTSTART;TZID=America/New_York:20270112T130000",
               "DTEND;TZID=America/New_York:20270113T020000"),
         "2027-01-12T19:00 2027-01-13T08:00 garde"},
        {"a zone only the system knows",
         event("DTSTART;TZID=Asia/Tokyo:20270113T030000", "DTEND;TZID=Asia/Tokyo:20270113T160000"),
         "2027-01-12T19:00 2027-01-13T08:00 garde"},
        {"floating", event("DTSTART:20270112T190700", "DTEND:20270113T080000"),
         "2027-01-12T19:07 2027-01-13T08:00 garde"},
        {"all day, two days", event("DTSTART;VALUE=DATE:20270123", "DTEND;VALUE=DATE:20270125"),
         "2027-01-23T00:00 2027-01-25T00:00 garde"},
        {"all day without an end", event("DTSTART;VALUE=DATE:20270123", "TRANSP:TRANSPARENT"),
         "2027-01-23T00:00 2027-01-24T00:00 garde"},
        {"a duration", event("DTSTART:20270112T190000", "DURATION:PT13H"),
         "2027-01-12T19:00 2027-01-13T08:00 garde"},
    };
    for (const auto &c : cases) {
        // kNewYork is appended to every case, so only the New York case uses a zone the file
        // defines.
        const ImportRead read = readCalendarRota(calendar(c.event, kNewYork), kParis, at("2027-01-01T00:00"));
        EXPECT_EQ(periodsOf(read), QStringList({QString("4 ") + c.period})) << c.what;
        EXPECT_EQ(refusedOf(read.refused), QStringList()) << c.what;
    }
}

TEST(CalendarRota, UnfoldsLongLinesAndReadsSeveralEvents)
{
    QStringList lines = event("DTSTART:20270112T190000", "DTEND:20270113T080000", "Garde de nuit ave");
    lines.insert(5, " c le Dr Martin");
    lines += event("DTSTART:20270120T190000Z", "DTEND:20270121T070000Z", "deux");
    const ImportRead read = readCalendarRota(calendar(lines), kParis, at("2027-01-01T00:00"));
    EXPECT_EQ(periodsOf(read),
              QStringList({"4 2027-01-12T19:00 2027-01-13T08:00 Garde de nuit avec le Dr Martin",
                           "11 2027-01-20T20:00 2027-01-21T08:00 deux"}));
}

TEST(CalendarRota, ExpandsARecurrenceOverTheNext400Days)
{
    // Every Tuesday night since January 2026, but not on 2027-02-02.
    const QByteArray text =
        calendar(event("DTSTART;TZID=Europe/Paris:20260106T190000", "DTEND;TZID=Europe/Paris:20260107T080000",
                       "mardi", {"RRULE:FREQ=WEEKLY;BYDAY=TU", "EXDATE;TZID=Europe/Paris:20270202T190000"}));
    // At 07:00 the night of 12 January, 19:00 to 08:00, has not ended, so that occurrence is the
    // first one kept.
    const WallTime now = at("2027-01-13T07:00"); // inside the night of 12 January
    const ImportRead read = readCalendarRota(text, kParis, now);
    ASSERT_EQ(refusedOf(read.refused), QStringList());
    ASSERT_FALSE(read.periods.isEmpty());
    // Tuesdays from 12 January 2027 to 15 February 2028: 58, less the one excluded.
    EXPECT_EQ(read.periods.size(), 57);
    EXPECT_EQ(periodText(read.periods.first().period), "2027-01-12T19:00 2027-01-13T08:00 mardi");
    EXPECT_EQ(periodText(read.periods.last().period), "2028-02-15T19:00 2028-02-16T08:00 mardi");
    for (qsizetype i = 1; i < read.periods.size(); ++i) {
        const DutyPeriod &p = read.periods[i].period;
        EXPECT_EQ(p.start.date().dayOfWeek(), 2) << periodText(p).toStdString();
        EXPECT_EQ(p.start.hour(), 19) << periodText(p).toStdString(); // the same wall time across summer time
        EXPECT_NE(p.start.date(), QDate(2027, 2, 2));
        EXPECT_LT(read.periods[i - 1].period.start, p.start);
        EXPECT_EQ(read.periods[i].line, 4);
    }
    // 400 days after 13 January 2027 is 17 February 2028, so the Tuesday of 15 February is the
    // last one that fits.
    EXPECT_LT(read.periods.last().period.start, now.addDays(400));

    // A rule whose occurrences all lie in the past gives nothing.
    const QByteArray ended = calendar(
        event("DTSTART:20260106T190000", "DTEND:20260107T080000", "past", {"RRULE:FREQ=WEEKLY;COUNT=4"}));
    // COUNT=4 from 6 January 2026 ends within January 2026, well before now.
    EXPECT_TRUE(readCalendarRota(ended, kParis, now).periods.isEmpty());
}

TEST(CalendarRota, NamesTheLineOfWhatItCannotRead)
{
    const struct {
        const char *what;
        QByteArray text;
        QStringList refused;
    } cases[] = {
        {"not a calendar",
         "start;end\n12-01-2027 19:00;13-01-2027 08:00\n",
         {"line 1: not an iCalendar file (BEGIN:VCALENDAR missing)"}},
        {"an unknown zone",
         calendar(event("DTSTART;TZID=Mars/Olympus:20270112T190000", "DTEND:20270113T080000")),
         {"line 6: unknown time zone \"Mars/Olympus\""}},
        {"no start",
         calendar({"BEGIN:VEVENT", "UID:x", "SUMMARY:nothing", "END:VEVENT"}),
         {"line 4: the event has no start (DTSTART)"}},
    };
    for (const auto &c : cases) {
        const ImportRead read = readCalendarRota(c.text, kParis, at("2027-01-01T00:00"));
        EXPECT_EQ(refusedOf(read.refused), c.refused) << c.what;
        EXPECT_TRUE(read.periods.isEmpty()) << c.what;
    }
}

TEST(CalendarRota, AMalformedTimeIsRefusedWithItsLineAndTheOtherEventsAreRead)
{
    QStringList lines = event("DTSTART:20270112T190000", "DTEND:20270113T080000", "one");
    lines += event("DTSTART:2027O120T190000", "DTEND:20270121T080000", "two");
    const ImportRead read = readCalendarRota(calendar(lines), kParis, at("2027-01-01T00:00"));
    EXPECT_EQ(periodsOf(read), QStringList({"4 2027-01-12T19:00 2027-01-13T08:00 one"}));
    ASSERT_EQ(read.refused.size(), 1);
    EXPECT_EQ(read.refused.first().line, 12);
    EXPECT_TRUE(refusalLine(read.refused.first()).startsWith("line 12: the calendar cannot be read ("))
        << refusalLine(read.refused.first()).toStdString();
}

TEST(CalendarRota, AnEventThatEndsBeforeItStartsIsRefusedByTheRules)
{
    const ImportRead read = readCalendarRota(
        calendar(event("DTSTART:20270113T080000", "DTEND:20270112T190000")), kParis, at("2027-01-01T00:00"));
    const ImportPlan plan = planImport(DutyRota(), read);
    EXPECT_TRUE(plan.added.isEmpty());
    EXPECT_EQ(refusedOf(plan.refused), QStringList({"line 4: it does not end after it starts"}));
}

} // namespace
