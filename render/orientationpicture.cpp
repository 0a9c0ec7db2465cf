#include "render/orientationpicture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace orientationpicture {

namespace {

const QColor kCross(0, 150, 70);
const QColor kLit(170, 255, 170);
const QColor kArm(90, 90, 90);

// A plus-shaped cross filling a square of side 1, arms a third wide.
QPainterPath crossOutline()
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(QRectF(1.0 / 3, 0.08, 1.0 / 3, 0.84), 0.03, 0.03);
    path.addRoundedRect(QRectF(0.08, 1.0 / 3, 0.84, 1.0 / 3), 0.03, 0.03);
    return path.simplified();
}

} // namespace

int quarterTurnDegrees(int choice)
{
    switch (choice) {
    case 1:
        return 90;
    case 2:
        return -90;
    default:
        return 0;
    }
}

void paint(QPainter &painter, const QRectF &area, int choice)
{
    const qreal side = std::min(area.width(), area.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.center().x() - side / 2, area.center().y() - side / 2);
    painter.scale(side, side);

    // The arm that holds the cross on the wall, above it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kArm);
    painter.drawRect(QRectF(0.47, 0.0, 0.06, 0.09));

    painter.setBrush(kCross);
    painter.drawPath(crossOutline());

    // The display content, turned as the cross will show it.
    painter.translate(0.5, 0.5);
    painter.rotate(quarterTurnDegrees(choice));
    painter.setPen(kLit);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(64);
    font.setBold(true);
    painter.setFont(font);
    painter.scale(1.0 / 300, 1.0 / 300); // text in units the font engine handles well
    painter.drawText(QRectF(-120, -50, 240, 100), Qt::AlignCenter, QStringLiteral("ABC"));
    painter.restore();
}

QImage render(int choice, int side)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(painter, QRectF(0, 0, side, side), choice);
    return picture;
}

} // namespace orientationpicture
