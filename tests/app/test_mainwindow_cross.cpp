/*
 * Checks that the main window's cross canvas has no picture until the window is first shown. After
 * that it holds a 192 by 192 picture: white in the corner, black in a band cell, and black in the
 * arms while the cross option is off.
 */
#include "app/ttpform.h"
#include "tests/app/startededitor.h"
#include "ui/crosscanvas.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(MainWindowCross, FirstShowingDrawsTheEmptyCross)
{
    QTemporaryDir home;
    StartedEditor editor{HomeFolder(home.path())};
    Ttpform window{editor, QString()};
    auto *canvas = window.findChild<CrossCanvas *>(QStringLiteral("crossHost"));
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->picture().isNull());

    window.show();
    const QImage &picture = canvas->picture();
    ASSERT_EQ(picture.size(), QSize(192, 192));
    EXPECT_EQ(picture.pixel(10, 10) & 0xFFFFFFu, 0xFFFFFFu); // corner
    EXPECT_EQ(picture.pixel(97, 96) & 0xFFFFFFu, 0x000000u); // band cell (24, 24)
    EXPECT_EQ(picture.pixel(81, 0) & 0xFFFFFFu, 0x000000u);  // arms unlit: the cross option is off
    window.close();
}

} // namespace
