/*
 * Turns iCalendar text into duty periods and refusals, each tied to a line of the file.
 * readCalendarRota strips a BOM and carriage returns and checks that the first non-blank line is
 * BEGIN:VCALENDAR. It then has libical parse the text and walks the tree for VEVENTs in file
 * order. Separately, eventLines scans the raw lines for each event's BEGIN line and property
 * lines. The two lists are paired by index. One EventReader per event first looks for a reason to
 * refuse it, then appends either the single period or the expanded occurrences to the shared
 * ImportRead.
 */
#include "duty/calendarrota.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <libical/ical.h>

#include <memory>
#include <variant>

namespace {

// Where each event of the file is, so that what libical reports can name a
// line: the BEGIN:VEVENT line and the first line of each of its properties.
struct EventLines {
    // The 1-based line of BEGIN:VEVENT, used whenever no property line fits.
    int begin = 0;
    QList<std::pair<QString, int>> properties; // upper-case name, line

    // The first entry with the name wins, so a repeated property reports its first line. A name
    // not present falls back to the BEGIN line.
    int lineOf(const char *property) const
    {
        for (const auto &[name, line] : properties) {
            if (name == QLatin1String(property))
                return line;
        }
        return begin;
    }
};

QString propertyName(const QString &line)
{
    // Without ':' or ';' the index is -1, and left(-1) returns the whole line.
    // "DTSTART;TZID=X:20240101T080000" gives "DTSTART".
    const qsizetype end = line.indexOf(QRegularExpression(QStringLiteral("[:;]")));
    return line.left(end).trimmed().toUpper();
}

QList<EventLines> eventLines(const QStringList &lines)
{
    QList<EventLines> events;
    bool inEvent = false;
    for (int index = 0; index < lines.size(); ++index) {
        const QString &line = lines[index];
        // Folded continuation lines start with whitespace and belong to the line above, so
        // skipping them keeps each property at its first line.
        if (line.isEmpty() || line.front().isSpace()) // folded continuation
            continue;
        const QString upper = line.trimmed().toUpper();
        if (upper == QLatin1String("BEGIN:VEVENT")) {
            // index + 1 turns the list index into a 1-based line number.
            events.append(EventLines{index + 1, {}});
            inEvent = true;
        } else if (upper == QLatin1String("END:VEVENT")) {
            inEvent = false;
        } else if (inEvent) {
            // Only lines between BEGIN:VEVENT and END:VEVENT are recorded, so calendar headers and
            // VTIMEZONE lines never match a property. The lines of a component nested inside an
            // event are recorded with it.
            events.last().properties.append(std::pair(propertyName(line), index + 1));
        }
    }
    return events;
}

struct ComponentFree {
    // Freeing the root releases the whole parsed tree, so the event pointers collected from it are
    // valid only while the root lives.
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

struct RecurFree {
    void operator()(icalrecur_iterator *iterator) const { icalrecur_iterator_free(iterator); }
};

// Every VEVENT of the calendar in file order, also when the file holds
// several calendars one after the other.
void collectEvents(icalcomponent *component, QList<icalcomponent *> &events)
{
    // The search stops at a VEVENT, so components nested inside an event are not searched.
    if (icalcomponent_isa(component) == ICAL_VEVENT_COMPONENT) {
        events.append(component);
        return;
    }
    for (icalcomponent *child = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); child;
         child = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT))
        collectEvents(child, events);
}

// The wall time of an iCalendar time in `local`.
WallTime wallTimeOf(const icaltimetype &time, const QTimeZone &local)
{
    // A date-only value is taken as midnight of that day.
    if (icaltime_is_date(time))
        return WallTime(QDate(time.year, time.month, time.day), 0, 0);
    if (!time.zone) // floating: the same on every wall
        return WallTime(QDate(time.year, time.month, time.day), time.hour, time.minute);
    // A zoned time is converted to an instant from its own zone and then read back as wall time in
    // local.
    const time_t utc = icaltime_as_timet_with_zone(time, time.zone); // from its own zone
    return WallTime::of(QDateTime::fromSecsSinceEpoch(qint64(utc), local));
}

// A zone the property names that libical did not find, in the file or in the system.
std::optional<QString> unknownZone(icalproperty *property, const icaltimetype &time)
{
    icalparameter *tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    // A TZID that libical resolved leaves time.zone set. Only an unresolved TZID on a time that is
    // neither UTC nor date-only counts as unknown.
    if (!tzid || time.zone || icaltime_is_utc(time) || icaltime_is_date(time))
        return std::nullopt;
    return QString::fromUtf8(icalparameter_get_tzid(tzid));
}

class EventReader
{
public:
    EventReader(icalcomponent *event, const EventLines &lines, const QTimeZone &local, const WallTime &now)
        : m_event(event)
        , m_lines(lines)
        , m_local(local)
        , m_now(now)
    {
    }

    void readInto(ImportRead &read);

private:
    std::optional<PeriodRefusal> firstProblem() const;
    void addOccurrences(ImportRead &read, const icaltimetype &start, const icaltimetype &end) const;
    bool excluded(const WallTime &start) const;
    ImportedPeriod periodOf(const icaltimetype &start, const icaltimetype &end) const;
    PeriodRefusal refusal(PeriodFault fault, const char *property, const QString &detail = QString()) const
    {
        return refusalOn(m_lines.lineOf(property), fault, detail);
    }

    icalcomponent *m_event;
    // The reader holds references, so it must not outlive the caller's lines, zone and now.
    // readCalendarRota uses each reader within a single expression.
    const EventLines &m_lines;
    const QTimeZone &m_local;
    const WallTime &m_now;
};

std::optional<PeriodRefusal> EventReader::firstProblem() const
{
    // libical records what it could not read as X-LIC-ERROR properties on the event, and only the
    // first is reported.
    icalproperty *error = icalcomponent_get_first_property(m_event, ICAL_XLICERROR_PROPERTY);
    if (error) {
        const QString text = QString::fromUtf8(icalproperty_get_xlicerror(error));
        // libical quotes the line it could not read; find its property.
        for (const auto &[name, line] : m_lines.properties) {
            // The first property whose name appears in libical's message takes the refusal. X-
            // names are passed over, so X-LIC-ERROR itself never matches, and empty names are
            // passed over because they would match any text.
            if (!name.isEmpty() && !name.startsWith(QLatin1String("X-")) && text.contains(name))
                return refusalOn(line, PeriodFault::CalendarError, text);
        }
        return refusalOn(m_lines.begin, PeriodFault::CalendarError, text);
    }
    icalproperty *start = icalcomponent_get_first_property(m_event, ICAL_DTSTART_PROPERTY);
    // "BEGIN" is never stored as a property name, so lineOf falls back to the event's BEGIN line.
    if (!start)
        return refusal(PeriodFault::NoStart, "BEGIN");
    if (const auto zone = unknownZone(start, icalcomponent_get_dtstart(m_event)))
        return refusal(PeriodFault::UnknownTimeZone, "DTSTART", *zone);
    // DTEND is checked only when present. An event with no DTEND is not refused for it.
    if (icalproperty *end = icalcomponent_get_first_property(m_event, ICAL_DTEND_PROPERTY)) {
        if (const auto zone = unknownZone(end, icalcomponent_get_dtend(m_event)))
            return refusal(PeriodFault::UnknownTimeZone, "DTEND", *zone);
    }
    return std::nullopt;
}

ImportedPeriod EventReader::periodOf(const icaltimetype &start, const icaltimetype &end) const
{
    DutyPeriod period{wallTimeOf(start, m_local), wallTimeOf(end, m_local),
                      QString::fromUtf8(icalcomponent_get_summary(m_event)).simplified()};
    // Every period, including each occurrence of a rule, carries the line of its event's
    // BEGIN:VEVENT.
    return {m_lines.begin, period};
}

bool EventReader::excluded(const WallTime &start) const
{
    for (icalproperty *exdate = icalcomponent_get_first_property(m_event, ICAL_EXDATE_PROPERTY); exdate;
         exdate = icalcomponent_get_next_property(m_event, ICAL_EXDATE_PROPERTY)) {
        // An occurrence is dropped only when an EXDATE, converted to local wall time, equals its
        // start exactly.
        if (wallTimeOf(icalproperty_get_exdate(exdate), m_local) == start)
            return true;
    }
    return false;
}

void EventReader::addOccurrences(ImportRead &read, const icaltimetype &start, const icaltimetype &end) const
{
    icalproperty *rule = icalcomponent_get_first_property(m_event, ICAL_RRULE_PROPERTY);
    // The length is taken once from DTSTART and DTEND, so each occurrence keeps it: 08:00 to 20:00
    // gives twelve hours every time.
    const icaldurationtype length = icaltime_subtract(end, start);
    // Expansion stops at the first occurrence starting RecurrenceDays (400) days after now or
    // later.
    const WallTime horizon = m_now.addDays(RecurrenceDays);
    const std::unique_ptr<icalrecur_iterator, RecurFree> occurrences(
        icalrecur_iterator_new(icalproperty_get_rrule(rule), start));
    if (!occurrences) {
        read.refused.append(refusal(PeriodFault::CalendarError, "RRULE", QStringLiteral("RRULE")));
        return;
    }
    // A rule without an end is cut at the horizon; the count keeps a rule that
    // never reaches it (a start centuries back, every minute) from running on.
    for (int step = 0; step < 1'000'000; ++step) {
        icaltimetype next = icalrecur_iterator_next(occurrences.get());
        if (icaltime_is_null_time(next))
            return;
        // Each occurrence is given the zone of DTSTART, so wallTimeOf converts it the same way as
        // the start.
        next.zone = start.zone;
        const ImportedPeriod occurrence = periodOf(next, icaltime_add(next, length));
        // The iterator yields starts in order, so the first one past the horizon ends the
        // expansion.
        if (!(occurrence.period.start < horizon))
            return;
        // An occurrence already ended at now is skipped without stopping the loop, since later
        // ones may still be current.
        if (!occurrence.period.endedAt(m_now) && !excluded(occurrence.period.start))
            read.periods.append(occurrence);
    }
}

void EventReader::readInto(ImportRead &read)
{
    if (const auto problem = firstProblem()) {
        read.refused.append(*problem);
        return;
    }
    const icaltimetype start = icalcomponent_get_dtstart(m_event);
    icaltimetype end = icalcomponent_get_dtend(m_event);
    // When libical gives no end, the period ends where it starts.
    if (icaltime_is_null_time(end))
        end = start;
    if (icalcomponent_get_first_property(m_event, ICAL_RRULE_PROPERTY))
        addOccurrences(read, start, end);
    else
        read.periods.append(periodOf(start, end));
}

bool startsAsCalendar(const QStringList &lines)
{
    for (const QString &line : lines) {
        // Only the first non-blank line decides, ignoring surrounding spaces and letter case.
        if (!line.trimmed().isEmpty())
            return line.trimmed().compare(QLatin1String("BEGIN:VCALENDAR"), Qt::CaseInsensitive) == 0;
    }
    return false;
}

} // namespace

ImportRead readCalendarRota(const QByteArray &text, const QTimeZone &local, const WallTime &now)
{
    ImportRead read;
    QString decoded = QString::fromUtf8(text);
    // Without removing the BOM, the first line would not compare equal to BEGIN:VCALENDAR.
    if (decoded.startsWith(QChar(0xFEFF)))
        decoded.remove(0, 1);
    QStringList lines = decoded.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        // Line endings are trimmed only in this list used for line lookup; decoded keeps its
        // carriage returns for libical.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    if (!startsAsCalendar(lines)) {
        read.refused.append(refusalOn(1, PeriodFault::NotACalendar));
        return read;
    }
    // With errors not fatal, libical reports problems as X-LIC-ERROR properties and icalerrno
    // instead of aborting.
    icalerror_set_errors_are_fatal(0);
    const QByteArray bytes = decoded.toUtf8();
    const Component root(icalparser_parse_string(bytes.constData()));
    if (!root) {
        read.refused.append(
            refusalOn(1, PeriodFault::CalendarError, QString::fromUtf8(icalerror_strerror(icalerrno))));
        return read;
    }
    QList<icalcomponent *> events;
    collectEvents(root.get(), events);
    const QList<EventLines> places = eventLines(lines);
    for (qsizetype index = 0; index < events.size(); ++index) {
        const EventLines where = index < places.size() ? places[index] : EventLines{1, {}};
        EventReader(events[index], where, local, now).readInto(read);
    }
    return read;
}
