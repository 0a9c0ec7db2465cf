/*
 * Writes a black 48 by 16 RGB32 image as a BMP file at the given path and returns whether saving
 * succeeded.
 */
#include "program/placeholderpicture.h"

#include <QImage>

namespace {
constexpr int PlaceholderWidth = 48;
constexpr int PlaceholderHeight = 16;
} // namespace

bool writeTextPlaceholder(const QString &path)
{
    QImage picture(PlaceholderWidth, PlaceholderHeight, QImage::Format_RGB32);
    picture.fill(Qt::black);
    return picture.save(path, "BMP");
}
