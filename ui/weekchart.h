#pragma once

#include "schedule/weekhours.h"

#include <QList>
#include <QStringList>
#include <QWidget>

// The week at a glance: one row per day with the two opening periods as bars
// on a 24-hour scale (a non-stop day as one bar over the whole day) and, when
// the switch-off time is in use, the dark hours from the close time to the
// restart time as grey bars.
//
// Its texts, the day letters Monday first and the three legend words, are
// the entries of the property itemTexts, which the language file translates
// as the entries of a list ("timeForm.weekChartItems.N").
class WeekChart : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QStringList itemTexts READ itemTexts WRITE setItemTexts)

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

    static constexpr int TextCount = WeekHours::Days + 3;
    QStringList itemTexts() const { return m_texts; }
    // Texts beyond TextCount are ignored; missing ones keep their value.
    void setItemTexts(const QStringList &texts);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF barRect(const Bar &bar, const QRectF &plot) const;
    void paintGrid(QPainter &painter, const QRectF &plot) const;
    void paintLegend(QPainter &painter, const QRectF &area) const;

    QList<Bar> m_bars;
    QStringList m_texts{"L", "M", "M", "J", "V", "S", "D", "ouvert", "non-stop", "eteinte"};
};
