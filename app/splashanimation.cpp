/*
 * Draws the animated splash screen: a cross of LED dots lit by a wave running out from its centre,
 * the caption with a subtitle, and a row of progress dots. A timer owned by the widget raises one
 * frame counter every 40 ms and asks for a repaint. Both painters derive all motion from that
 * counter alone.
 */
#include "app/splashanimation.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {

constexpr int kGrid = 15;    // LEDs along one side of the cross
constexpr int kArmStart = 5; // the arms are the middle five rows and columns
constexpr int kArmEnd = 10;
constexpr int kFrameMs = 40;

// True in the middle five rows or columns of the 15 by 15 grid, which gives 75 + 75 - 25 = 125 lit
// positions.
bool isOnCross(int row, int column)
{
    const bool inRow = row >= kArmStart && row < kArmEnd;
    const bool inColumn = column >= kArmStart && column < kArmEnd;
    return inRow || inColumn;
}

} // namespace

SplashAnimation::SplashAnimation(QWidget *parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
    , m_caption(QStringLiteral("Veltrano"))
{
    m_timer->setInterval(kFrameMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        ++m_frame;
        update();
    });
    m_timer->start();
}

void SplashAnimation::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void SplashAnimation::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(0x14, 0x1a, 0x20));
    background.setColorAt(1, QColor(0x06, 0x08, 0x0a));
    painter.fillRect(rect(), background);

    // The cross is a square as tall as the widget minus 24 px. The title area starts 32 px to its
    // right and stops 16 px before the widget's right edge.
    const qreal side = height() - 24.0;
    paintCross(painter, QRectF(24, 12, side, side));
    paintTitle(painter, QRectF(side + 56, 0, width() - side - 72, height()));
}

void SplashAnimation::paintCross(QPainter &painter, const QRectF &area) const
{
    const qreal cell = area.width() / kGrid;
    // The phase grows by 0.25 per frame, so one wave lasts about 25 frames, roughly a second.
    // Distance is measured from the middle cell (7, 7).
    const qreal phase = m_frame * 0.25;
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < kGrid; ++row) {
        for (int column = 0; column < kGrid; ++column) {
            if (!isOnCross(row, column))
                continue;
            // A wave that runs from the centre outwards.
            const qreal distance = std::hypot(row - kGrid / 2.0 + 0.5, column - kGrid / 2.0 + 0.5);
            const qreal light = 0.5 + 0.5 * std::sin(phase - distance * 0.8);
            // Light from 0 to 1 drives green from 0.25 to 1.0 and blue from 0.1 to 0.3, so dark
            // dots stay dim green rather than black.
            const QColor led = QColor::fromRgbF(0.05, 0.25 + 0.75 * light, 0.1 + 0.2 * light);
            painter.setBrush(led);
            const QRectF dot(area.left() + column * cell, area.top() + row * cell, cell, cell);
            painter.drawEllipse(dot.adjusted(cell * 0.12, cell * 0.12, -cell * 0.12, -cell * 0.12));
        }
    }
}

void SplashAnimation::paintTitle(QPainter &painter, const QRectF &area) const
{
    QFont title = font();
    title.setPixelSize(46);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(0xf0, 0xf4, 0xf0));
    painter.drawText(area.adjusted(0, 30, 0, -100), Qt::AlignLeft | Qt::AlignVCenter, m_caption);

    QFont subtitle = font();
    subtitle.setPixelSize(15);
    painter.setFont(subtitle);
    painter.setPen(QColor(0x8a, 0xc8, 0x96));
    painter.drawText(area.adjusted(0, 110, 0, -60), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("Editor for LED pharmacy crosses"));

    // Dots that fill up while the application starts.
    constexpr int dots = 12;
    // One more dot lights every 6 frames (240 ms). After all 12 are lit the count wraps to 0,
    // giving a 13-step cycle of about 3.1 s.
    const int lit = (m_frame / 6) % (dots + 1);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < dots; ++i) {
        painter.setBrush(i < lit ? QColor(0x2e, 0xd0, 0x5a) : QColor(0x2a, 0x32, 0x2c));
        painter.drawEllipse(QPointF(area.left() + 6 + i * 16, area.bottom() - 30), 4.5, 4.5);
    }
}
