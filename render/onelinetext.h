#pragma once

#include "program/programitem.h"
#include "render/onelinegeometry.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <optional>

// The font side of one-line text pictures: the font, the text it measures and
// the picture it draws. The same font object measures and draws, so the
// width the rules use is the width drawn.

// Arial (Liberation Sans where Arial is missing) at a point size taken at 96
// dots per inch, with the item's style: bold when its bold flag is set or its
// font code is 160, italic, underline. Not antialiased, no kerning: the
// picture is monochrome and the width is the sum of the advances.
QFont oneLineFont(const ProgramItem &item, int pointSize);

// How a text goes into one model's picture after the width rule.
struct OneLineLayout {
    QString drawn;        // the text drawn: whole, or its longest prefix below the limit
    int textWidth = 0;    // the width of the whole text
    bool fitted = false;  // the whole text is drawn
    bool refused = false; // too wide for the model's own limit: nothing is drawn
    QSize pictureSize;    // width from the drawn text, height of the model
    int top = 0;          // the vertical offset of the text
};

OneLineLayout layOutOneLine(const QString &text, const QFont &font, const OneLineGeometry &geometry,
                            int limit, bool limitIsOwn);

// The picture of a laid-out text: red on black, filled or, in outline mode, the
// text's outline stroked with a one-pixel pen. RGB32.
QImage drawOneLine(const OneLineLayout &layout, const QFont &font, bool outline);
