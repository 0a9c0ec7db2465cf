/*
 * Converts between BMP file bytes and QImage pictures, and supplies a 1 x 1 black BMP in memory or
 * on disk.
 */
#include "program/bmppicture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

std::optional<QSize> bmpPictureSize(const QByteArray &file)
{
    QImage picture;
    if (!picture.loadFromData(file, "BMP"))
        return std::nullopt;
    return picture.size();
}

QByteArray bmpFileOf(const QImage &picture)
{
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return file;
}

QByteArray blackPixelBmp()
{
    // Built once, on the first call, and reused after that.
    static const QByteArray bytes = [] {
        QImage picture(1, 1, QImage::Format_RGB32);
        picture.fill(Qt::black);
        return bmpFileOf(picture);
    }();
    return bytes;
}

bool writeBlackPixelPicture(const QString &path)
{
    QFile file(path);
    // Succeeds only when the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(blackPixelBmp()) == blackPixelBmp().size();
}
