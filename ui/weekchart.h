#pragma once

#include "schedule/weekhours.h"

#include <QList>
#include <QWidget>

// The week at a glance: one row per day with the two opening periods as bars
// on a 24-hour scale (a non-stop day as one bar over the whole day) and, when
// the switch-off time is in use, the dark hours from the close time to the
// restart time as grey bars.
class WeekChart : public QWidget
{
    Q_OBJECT

public:
    enum class BarKind { Open, NonStop, Dark };
    // Minutes from midnight, start included, end excluded.
    struct Bar {
        int day;
        BarKind kind;
        int from;
        int to;
        bool operator==(const Bar &other) const = default;
    };

    explicit WeekChart(QWidget *parent = nullptr);

    void setWeek(const WeekHours &week);
    // The bars of a week; a period whose fields are not numbers is left out.
    static QList<Bar> barsOf(const WeekHours &week);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF barRect(const Bar &bar, const QRectF &plot) const;
    void paintGrid(QPainter &painter, const QRectF &plot) const;
    void paintLegend(QPainter &painter, const QRectF &area) const;

    QList<Bar> m_bars;
};
