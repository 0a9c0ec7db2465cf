#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

class QImage;

// Pictures as the program tables hold them: whole BMP files.

// The size of the picture a BMP file holds; nothing when the bytes are not a
// BMP that reads completely.
std::optional<QSize> bmpPictureSize(const QByteArray &file);

// A picture as a BMP file.
QByteArray bmpFileOf(const QImage &picture);

// The 1 x 1 black picture ("1.bmp" of the home folder) that stands in for a
// picture that cannot be read, as a BMP file.
QByteArray blackPixelBmp();
bool writeBlackPixelPicture(const QString &path);
