/*
 * Describes the icon once as two overlapping rounded bars plus LED dots on a 9 x 9 grid. svg()
 * writes that geometry as SVG text. picture() paints the same geometry scaled to a pixel size, and
 * icon() collects a picture for each theme size. Bars and forEachLed are shared by both outputs.
 */
#include "app/icon/crossicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace crossicon {

namespace {

// The icon is drawn on a 48 x 48 canvas: a 9 x 9 grid of LED cells, of which
// the middle three rows and the middle three columns form the cross.
constexpr double Canvas = 48.0;
// Margins and cells fill the canvas exactly: 2 * 1.5 + 9 * 5 = 48.
constexpr double Margin = 1.5;
constexpr double Cell = 5.0;
constexpr int Cells = 9;
constexpr int ArmFirst = 3; // first cell of the middle band
constexpr int ArmCells = 3;
constexpr double Corner = 2.0;
constexpr double LedRadius = 1.8;
const QColor Body(0x1d, 0x23, 0x20);
const QColor Led(0x2e, 0xe6, 0x5a);

struct Bar {
    double x, y, width, height;
};

// The body: the horizontal and the vertical bar.
constexpr Bar Bars[] = {
    {Margin, Margin + ArmFirst *Cell, Cells *Cell, ArmCells *Cell},
    {Margin + ArmFirst * Cell, Margin, ArmCells *Cell, Cells *Cell},
};

bool inCross(int column, int row)
{
    // Cells 3, 4 and 5 form the band; a cell is lit when its column or its row is in it, 81 - 6 *
    // 6 = 45 LEDs in all.
    const auto inArm = [](int cell) { return cell >= ArmFirst && cell < ArmFirst + ArmCells; };
    return inArm(column) || inArm(row);
}

template <typename Draw> void forEachLed(Draw draw)
{
    for (int row = 0; row < Cells; ++row) {
        for (int column = 0; column < Cells; ++column) {
            // Each LED sits in its cell's centre: column 0, row 3 gives (1.5 + 2.5, 1.5 + 17.5) =
            // (4, 19).
            if (inCross(column, row))
                draw(Margin + (column + 0.5) * Cell, Margin + (row + 0.5) * Cell);
        }
    }
}

} // namespace

QString svg()
{
    QString text;
    QTextStream out(&text);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Canvas << "\" height=\"" << Canvas
        << "\" viewBox=\"0 0 " << Canvas << ' ' << Canvas << "\">\n"
        << "  <g fill=\"" << Body.name() << "\">\n";
    for (const Bar &bar : Bars) {
        out << "    <rect x=\"" << bar.x << "\" y=\"" << bar.y << "\" width=\"" << bar.width << "\" height=\""
            << bar.height << "\" rx=\"" << Corner << "\"/>\n";
    }
    out << "  </g>\n  <g fill=\"" << Led.name() << "\">\n";
    forEachLed([&out](double x, double y) {
        out << "    <circle cx=\"" << x << "\" cy=\"" << y << "\" r=\"" << LedRadius << "\"/>\n";
    });
    out << "  </g>\n</svg>\n";
    return text;
}

QImage picture(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps canvas units to pixels, so the same coordinates serve every size; 16 pixels gives a
    // factor of 1/3.
    painter.scale(size / Canvas, size / Canvas);
    painter.setPen(Qt::NoPen);
    QPainterPath body;
    body.setFillRule(Qt::WindingFill); // the bars overlap in the middle
    for (const Bar &bar : Bars)
        body.addRoundedRect(QRectF(bar.x, bar.y, bar.width, bar.height), Corner, Corner);
    // simplified() merges the two bars into one outline, so the overlapping middle is filled once.
    painter.fillPath(body.simplified(), Body);
    painter.setBrush(Led);
    forEachLed([&painter](double x, double y) { painter.drawEllipse(QPointF(x, y), LedRadius, LedRadius); });
    return image;
}

QIcon icon()
{
    QIcon result;
    // One pixmap per ThemeSizes entry, from which QIcon picks by requested size.
    for (const int size : ThemeSizes)
        result.addPixmap(QPixmap::fromImage(picture(size)));
    return result;
}

} // namespace crossicon
