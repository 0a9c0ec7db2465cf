#include "app/icon/crossicon.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

TEST(CrossIcon, SvgIsWellFormedWithTheBodyAndTheLedsOfTheCross)
{
    QXmlStreamReader xml(crossicon::svg());
    int rects = 0;
    int leds = 0;
    QString viewBox;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("svg"))
            viewBox = xml.attributes().value("viewBox").toString();
        rects += xml.name() == QLatin1String("rect");
        leds += xml.name() == QLatin1String("circle");
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(viewBox, "0 0 48 48");
    EXPECT_EQ(rects, 2);
    EXPECT_EQ(leds, 5 * 9); // five blocks of 3 x 3
}

TEST(CrossIcon, PicturesAreTransparentOutsideTheCrossAndLitInside)
{
    for (const int size : crossicon::ThemeSizes) {
        const QImage image = crossicon::picture(size);
        ASSERT_EQ(image.size(), QSize(size, size));
        const auto at = [&image, size](double x, double y) {
            return image.pixelColor(int(x * size / 48), int(y * size / 48));
        };
        EXPECT_EQ(at(4, 4).alpha(), 0) << size << " corner";
        EXPECT_EQ(at(44, 44).alpha(), 0) << size << " corner";
        // The middle LED and one at the end of an arm are lit green (at the
        // smallest sizes a LED is about one pixel, blended with the body).
        for (const QPointF led : {QPointF(24, 24), QPointF(44, 24), QPointF(24, 4)}) {
            const QColor colour = at(led.x(), led.y());
            EXPECT_EQ(colour.alpha(), 255) << size;
            EXPECT_GT(colour.green() - colour.red(), size >= 32 ? 150 : 40) << size;
        }
    }
    // Between two LEDs of the middle, the body is dark and opaque.
    const QColor body = crossicon::picture(256).pixelColor(256 * 21.5 / 48, 256 * 21.5 / 48);
    EXPECT_EQ(body.alpha(), 255);
    EXPECT_LT(body.green(), 60);
}

} // namespace
