/*
 * Paints each brightness button's picture on a transparent 48-pixel square: a sun, grey or orange,
 * framed by a rounded yellow box with a green border when chosen.
 */
#include "ui/brightnesspictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace {

constexpr int kSize = 48;

// A sun whose rays grow with the level; the automatic picture carries an "A".
void paintSun(QPainter &painter, int index, const QColor &colour)
{
    const QPointF centre(kSize / 2.0, kSize / 2.0);
    const qreal core = 7 + index;
    // Indexes 0 and 1 both get 5-pixel rays; from there each level adds 1 to the core radius and 2
    // to the rays, so index 3 has a core of 10 and rays of 9.
    const qreal ray = index == 0 ? 5 : 3 + 2 * index;
    painter.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const qreal angle = i * M_PI / 4;
        const QPointF direction(std::cos(angle), std::sin(angle));
        // Rays start 3 pixels outside the core so that they stand clear of the disc.
        painter.drawLine(centre + direction * (core + 3), centre + direction * (core + 3 + ray));
    }
    painter.setBrush(colour);
    painter.drawEllipse(centre, core, core);
    if (index == 0) {
        QFont font = painter.font();
        font.setBold(true);
        // The letter's pixel size is 1.5 times the core, which gives 10 for index 0.
        font.setPixelSize(int(core * 1.5));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(centre.x() - core, centre.y() - core, 2 * core, 2 * core), Qt::AlignCenter,
                         QStringLiteral("A"));
    }
}

} // namespace

QIcon brightnessPicture(int index, bool chosen)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (chosen) {
        painter.setPen(QPen(QColor(0x1f, 0x8f, 0x3f), 3));
        painter.setBrush(QColor(0xff, 0xf3, 0xb0));
        painter.drawRoundedRect(QRectF(1.5, 1.5, kSize - 3, kSize - 3), 8, 8);
    }
    paintSun(painter, index, chosen ? QColor(0xf0, 0x9a, 0x00) : QColor(0x8a, 0x8a, 0x8a));
    painter.end();
    return QIcon(pixmap);
}
