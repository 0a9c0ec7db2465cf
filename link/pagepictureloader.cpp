/*
 * Decodes an image file with QImageReader and converts it to 32-bit RGB, so each scanline reads as
 * QRgb values. Each pixel is then marked lit from its red component alone, through isLitRed.
 */
#include "link/pagepictureloader.h"

#include "program/textpicturefiles.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

Result<PagePicture> readPagePicture(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("missing"));
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return fail(QStringLiteral("not a readable picture (%1)").arg(reader.errorString()));
    // Format_RGB32 gives one QRgb per pixel whatever the file's own format, which the
    // reinterpret_cast below relies on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    PagePicture picture(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            picture.setLit(x, y, isLitRed(qRed(pixels[x])));
    }
    return picture;
}
