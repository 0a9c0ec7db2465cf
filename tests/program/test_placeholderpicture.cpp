/*
 * Checks that writeTextPlaceholder writes a 48 by 16 picture in which every pixel is black, and
 * that it reports failure when the target folder does not exist.
 */
#include "program/placeholderpicture.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PlaceholderPicture, BlackFortyEightBySixteen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Texte.0_0.bmp");
    ASSERT_TRUE(writeTextPlaceholder(path));
    const QImage picture(path);
    ASSERT_EQ(picture.size(), QSize(48, 16));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 48; ++x)
            ASSERT_EQ(picture.pixel(x, y), qRgb(0, 0, 0)) << x << ',' << y;
    }
    EXPECT_FALSE(writeTextPlaceholder(dir.filePath("missing/Texte.1_1.bmp")));
}

} // namespace
