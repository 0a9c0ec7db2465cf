/*
 * Draws the week as bars. barsOf turns a WeekHours into bars measured in minutes from midnight: a
 * whole-day bar for a non-stop day, otherwise one bar per readable period, plus dark bars on every
 * day when the switch-off is in use. setWeek stores the bars and schedules a repaint. paintEvent
 * fills the background and lays out a plot area between the day-label column, the hour axis and
 * the legend. It then draws the grid and the legend, and finally each bar scaled into the plot.
 */
#include "ui/weekchart.h"

#include <QPainter>

#include <utility>

namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kLabelWidth = 22;
constexpr int kAxisHeight = 14;
constexpr int kLegendHeight = 16;

// The flag is combined with AND, so one unreadable field marks the whole period even though a
// value is still returned; "08" and "30" give 510.
int minutesOf(const QString &hour, const QString &minute, bool &ok)
{
    bool hourOk = false;
    bool minuteOk = false;
    const int value = hour.toInt(&hourOk) * 60 + minute.toInt(&minuteOk);
    ok = ok && hourOk && minuteOk;
    return value;
}

void addPeriods(QList<WeekChart::Bar> &bars, const WeekHours &week, int day)
{
    using F = DayField;
    const F periods[2][4] = {{F::S1h, F::S1m, F::E1h, F::E1m}, {F::S2h, F::S2m, F::E2h, F::E2m}};
    for (const auto &p : periods) {
        bool ok = true;
        const int from = minutesOf(week.field(day, p[0]), week.field(day, p[1]), ok);
        const int to = minutesOf(week.field(day, p[2]), week.field(day, p[3]), ok);
        // A period whose end is not after its start is left out, for example 14:00 to 12:00 or an
        // empty 00:00 to 00:00.
        if (ok && to > from)
            bars.append({day, WeekChart::BarKind::Open, from, to});
    }
}

void addDarkHours(QList<WeekChart::Bar> &bars, const WeekHours &week)
{
    bool ok = true;
    const int close =
        minutesOf(week.switchOff(SwitchOffField::CloseHour), week.switchOff(SwitchOffField::CloseMinute), ok);
    const int restart = minutesOf(week.switchOff(SwitchOffField::RestartHour),
                                  week.switchOff(SwitchOffField::RestartMinute), ok);
    // Dark bars are added only when all four switch-off fields read as numbers.
    if (!ok)
        return;
    // Dark from the close time to midnight and from midnight to the restart time.
    for (int day = 1; day <= WeekHours::Days; ++day) {
        // With a close at 22:00 (1320) and a restart at 06:00 (360), each day gets dark bars over
        // 0 to 360 and 1320 to 1440; std::min stops the morning bar at the close time when the
        // restart comes later.
        if (restart > 0)
            bars.append({day, WeekChart::BarKind::Dark, 0, std::min(restart, close)});
        // A close at 24:00 (1440) or later adds no evening bar.
        if (close < kMinutesPerDay)
            bars.append({day, WeekChart::BarKind::Dark, close, kMinutesPerDay});
    }
}

QColor colourOf(WeekChart::BarKind kind)
{
    switch (kind) {
    case WeekChart::BarKind::Open:
        return QColor(0x2e, 0x9d, 0x4f);
    case WeekChart::BarKind::NonStop:
        return QColor(0x1f, 0x6f, 0xb5);
    case WeekChart::BarKind::Dark:
        return QColor(0x55, 0x55, 0x55, 150);
    }
    return Qt::black;
}

} // namespace

WeekChart::WeekChart(QWidget *parent)
    : QWidget(parent)
{
    // paintEvent fills the whole rectangle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QList<WeekChart::Bar> WeekChart::barsOf(const WeekHours &week)
{
    QList<Bar> bars;
    for (int day = 1; day <= WeekHours::Days; ++day) {
        if (week.nonStop(day))
            bars.append({day, BarKind::NonStop, 0, kMinutesPerDay});
        else
            addPeriods(bars, week, day);
    }
    if (week.switchOffInUse())
        addDarkHours(bars, week);
    return bars;
}

void WeekChart::setWeek(const WeekHours &week)
{
    m_bars = barsOf(week);
    update();
}

void WeekChart::setItemTexts(const QStringList &texts)
{
    // Stops at TextCount or at the end of the list, whichever comes first.
    for (int k = 0; k < TextCount && k < texts.size(); ++k)
        m_texts[k] = texts[k];
    update();
}

QSize WeekChart::sizeHint() const
{
    return {300, 170};
}

QSize WeekChart::minimumSizeHint() const
{
    return {220, 130};
}

QRectF WeekChart::barRect(const Bar &bar, const QRectF &plot) const
{
    const qreal rowHeight = plot.height() / WeekHours::Days;
    const qreal scale = plot.width() / kMinutesPerDay;
    // Each day takes an equal share of the plot height, and x is minutes times width / 1440. Dark
    // bars are inset 15% top and bottom, so they are taller than open bars, which are inset 25%.
    // In a 600-pixel plot, a bar from 540 to 1020 runs from 225 to 425 pixels.
    const qreal inset = bar.kind == BarKind::Dark ? rowHeight * 0.15 : rowHeight * 0.25;
    return QRectF(plot.left() + bar.from * scale, plot.top() + (bar.day - 1) * rowHeight + inset,
                  (bar.to - bar.from) * scale, rowHeight - 2 * inset);
}

void WeekChart::paintGrid(QPainter &painter, const QRectF &plot) const
{
    painter.setPen(QColor(0xd0, 0xd0, 0xd0));
    // A light vertical line every three hours, from 0h to 24h, nine lines in all.
    for (int hour = 0; hour <= 24; hour += 3) {
        const qreal x = plot.left() + plot.width() * hour / 24.0;
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    painter.setPen(palette().color(QPalette::WindowText));
    const qreal rowHeight = plot.height() / WeekHours::Days;
    for (int day = 0; day < WeekHours::Days; ++day) {
        // Day labels are right-aligned in the column to the left of the plot, one per row.
        const QRectF label(0, plot.top() + day * rowHeight, kLabelWidth - 4, rowHeight);
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, m_texts[day]);
    }
    // Hour labels every six hours, 30 pixels wide and centred under their line.
    for (int hour = 0; hour <= 24; hour += 6) {
        const qreal x = plot.left() + plot.width() * hour / 24.0;
        const QRectF label(x - 15, plot.bottom() + 1, 30, kAxisHeight);
        painter.drawText(label, Qt::AlignCenter, QStringLiteral("%1h").arg(hour));
    }
}

void WeekChart::paintLegend(QPainter &painter, const QRectF &area) const
{
    const BarKind kinds[] = {BarKind::Open, BarKind::NonStop, BarKind::Dark};
    // The legend is split into three equal parts, each with a 14 by 8 swatch followed by its word
    // from the texts after the day letters.
    const qreal step = area.width() / 3;
    for (int i = 0; i < 3; ++i) {
        const QRectF swatch(area.left() + i * step, area.center().y() - 4, 14, 8);
        painter.fillRect(swatch, colourOf(kinds[i]));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRectF(swatch.right() + 4, area.top(), step - 20, area.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, m_texts[WeekHours::Days + i]);
    }
}

void WeekChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    // The plot leaves the label column on the left, 12 pixels on the right, and the axis and
    // legend below.
    const QRectF plot(kLabelWidth, 2, width() - kLabelWidth - 12, height() - kAxisHeight - kLegendHeight - 4);
    paintGrid(painter, plot);
    paintLegend(painter, QRectF(kLabelWidth, height() - kLegendHeight, plot.width(), kLegendHeight));
    // Bars are drawn last, in m_bars order, so dark bars, which have alpha 150, are laid over the
    // open and non-stop bars and the grid.
    painter.setPen(Qt::NoPen);
    for (const Bar &bar : m_bars) {
        painter.setBrush(colourOf(bar.kind));
        painter.drawRect(barRect(bar, plot));
    }
}
