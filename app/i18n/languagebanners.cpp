/*
 * Paints the images of the language button: a flag at the left and the language's own name beside
 * it. An entry with colours is drawn as equal stripes, one without as the crossed flag.
 */
#include "app/i18n/languagebanners.h"

#include "app/i18n/languagelist.h"

#include <QFont>
#include <QList>
#include <QPainter>

namespace {

enum class Stripes { Vertical, Horizontal };

struct Banner {
    const char *name; // the language's own name for itself
    Stripes stripes;
    QList<QColor> colours;
};

// Built once on first use; its six entries match BannerCount, which languageBanner checks the
// index against.
const QList<Banner> &banners()
{
    static const QList<Banner> all = {
        {"Français", Stripes::Vertical, {QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)}},
        {"English", Stripes::Horizontal, {}}, // drawn as crosses, see drawUnion
        {"Español",
         Stripes::Horizontal,
         {QColor(170, 21, 27), QColor(241, 191, 0), QColor(241, 191, 0), QColor(170, 21, 27)}},
        {"Italiano", Stripes::Vertical, {QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)}},
        {"Deutsch", Stripes::Horizontal, {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}},
        {"Nederlands", Stripes::Horizontal, {QColor(174, 28, 40), Qt::white, QColor(33, 70, 139)}},
    };
    return all;
}

// Each band runs from k/count to (k+1)/count of the flag in integers, so bands meet without gaps:
// for 36 pixels and three colours the columns are 2–13, 14–25 and 26–37. A repeated colour widens
// its band, so Español's four entries give a middle band twice as tall.
void drawStripes(QPainter &painter, const QRect &flag, const Banner &banner)
{
    const int count = static_cast<int>(banner.colours.size());
    for (int k = 0; k < count; ++k) {
        QRect band = flag;
        if (banner.stripes == Stripes::Vertical) {
            band.setLeft(flag.left() + flag.width() * k / count);
            band.setRight(flag.left() + flag.width() * (k + 1) / count - 1);
        } else {
            band.setTop(flag.top() + flag.height() * k / count);
            band.setBottom(flag.top() + flag.height() * (k + 1) / count - 1);
        }
        painter.fillRect(band, banner.colours[k]);
    }
}

// A blue field with the white and red diagonals and the upright cross.
void drawUnion(QPainter &painter, const QRect &flag)
{
    painter.fillRect(flag, QColor(1, 33, 105));
    painter.save();
    // The clip keeps the wide diagonal pens from painting past the flag's edge.
    painter.setClipRect(flag);
    painter.setPen(QPen(Qt::white, 5));
    // QRect's bottomRight lies one pixel inside the right and bottom edges, so adding one reaches
    // the outer corner.
    painter.drawLine(flag.topLeft(), flag.bottomRight() + QPoint(1, 1));
    painter.drawLine(flag.bottomLeft() + QPoint(0, 1), flag.topRight() + QPoint(1, 0));
    painter.setPen(QPen(QColor(200, 16, 46), 2));
    painter.drawLine(flag.topLeft(), flag.bottomRight() + QPoint(1, 1));
    painter.drawLine(flag.bottomLeft() + QPoint(0, 1), flag.topRight() + QPoint(1, 0));
    const QPoint centre = flag.center();
    // For the flag at (2, 2, 36, 20) the centre is (19, 11): the white band covers rows 8 to 14
    // and the red one rows 10 to 12.
    painter.fillRect(QRect(flag.left(), centre.y() - 3, flag.width(), 7), Qt::white);
    painter.fillRect(QRect(centre.x() - 3, flag.top(), 7, flag.height()), Qt::white);
    painter.fillRect(QRect(flag.left(), centre.y() - 1, flag.width(), 3), QColor(200, 16, 46));
    painter.fillRect(QRect(centre.x() - 1, flag.top(), 3, flag.height()), QColor(200, 16, 46));
    painter.restore();
}

} // namespace

QImage languageBanner(int index)
{
    if (index < 0 || index >= BannerCount)
        return {};
    const Banner &banner = banners()[index];
    QImage image(BannerWidth, BannerHeight, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRect flag(2, 2, 36, 20);
    if (banner.colours.isEmpty())
        drawUnion(painter, flag);
    else
        drawStripes(painter, flag, banner);
    painter.setPen(QColor(160, 160, 160));
    // Both frames are shrunk by one so the pen's line falls inside the rectangle.
    painter.drawRect(flag.adjusted(0, 0, -1, -1));
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The text starts 10 pixels after the flag and stops 2 pixels before the image's right edge:
    // from x 47 over 143 pixels.
    painter.drawText(QRect(flag.right() + 10, 0, BannerWidth - flag.right() - 12, BannerHeight),
                     Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(banner.name));
    return image;
}
