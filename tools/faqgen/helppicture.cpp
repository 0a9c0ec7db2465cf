/*
 * Draws one help picture as a PNG. The orientation figure for a rotation choice goes on the left
 * of a white 560 by 300 canvas, and a title and body read from a text file go on the right.
 * writeHelpPicture checks the choice, reads and splits the text, paints the figure through
 * orientationpicture::paint, then calls drawText.
 */
#include "tools/faqgen/helppicture.h"

#include "render/orientationpicture.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace {

// The figure's square sits one margin from the left and is centred vertically: (300 - 240) / 2 =
// 30, which equals the margin.
constexpr int kWidth = 560;
constexpr int kHeight = 300;
constexpr int kPictureSide = 240;
constexpr int kMargin = 30;

void drawText(QPainter &painter, const QString &title, const QString &body)
{
    // The text column starts after the figure and two margins (30*2 + 240 = 300) and is 560 - 300
    // - 30 = 230 pixels wide.
    const int left = kMargin * 2 + kPictureSide;
    const QRect titleArea(left, kMargin, kWidth - left - kMargin, 40);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 110, 50));
    painter.drawText(titleArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, title);

    font.setPixelSize(15);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The title strip's bottom is 30 + 40 - 1 = 69, so the body starts at 79 and is 300 - 69 - 40
    // = 191 pixels tall.
    const QRect bodyArea(left, titleArea.bottom() + 10, titleArea.width(), kHeight - titleArea.bottom() - 40);
    painter.drawText(bodyArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, body);
}

} // namespace

Result<void> writeHelpPicture(int choice, const QString &sourcePath, const QString &outputPath)
{
    if (choice < 0 || choice >= orientationpicture::Choices)
        return fail(QStringLiteral("rotation choice %1 is not 0..%2")
                        .arg(choice)
                        .arg(orientationpicture::Choices - 1));
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(sourcePath, source.errorString()));
    // The first line is the title and everything after it is the body; a one-line file gives an
    // empty body.
    const QString text = QString::fromUtf8(source.readAll()).trimmed();
    const QString title = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    const QString body = text.section(QLatin1Char('\n'), 1).trimmed();

    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    orientationpicture::paint(
        painter, QRectF(kMargin, (kHeight - kPictureSide) / 2, kPictureSide, kPictureSide), choice);
    drawText(painter, title, body);
    painter.end();
    if (!picture.save(outputPath, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(outputPath));
    return {};
}
