/*
 * Draws a check box whose label wraps. The style paints only the indicator, and the text is drawn
 * word-wrapped to its right. Through the height-for-width policy, layouts ask heightForWidth for
 * the height the wrapped text needs at a given width.
 */
#include "ui/wrappingcheckbox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {

constexpr int TextFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

WrappingCheckBox::WrappingCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this, layouts would not call heightForWidth and a wrapped label would be clipped.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrappingCheckBox::setPreferredTextWidth(int width)
{
    m_preferredTextWidth = width;
    // Asks the layout to read sizeHint again with the new width.
    updateGeometry();
}

// The indicator, then the style's spacing, then the text.
int WrappingCheckBox::textOffset() const
{
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) +
           style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
}

QRect WrappingCheckBox::textRect(int width, int height) const
{
    // The text area is kept at least one pixel wide.
    return QRect(textOffset(), 0, std::max(1, width - textOffset()), height);
}

QSize WrappingCheckBox::sizeHint() const
{
    // A short text keeps its own width; a long one wraps at the preferred width.
    const int oneLine = fontMetrics().horizontalAdvance(text());
    // A 300-pixel text with the default width of 420 stays on one line; an 800-pixel text is
    // limited to 420 and wraps.
    const int width = textOffset() + std::min(oneLine, m_preferredTextWidth) + 1;
    return {width, heightForWidth(width)};
}

QSize WrappingCheckBox::minimumSizeHint() const
{
    // At least about twelve average characters of text beside the indicator.
    const int width = textOffset() + fontMetrics().averageCharWidth() * 12;
    return {width, heightForWidth(width)};
}

int WrappingCheckBox::heightForWidth(int width) const
{
    // The rectangle is made 10000 pixels taller so that the bounding box gives the full wrapped
    // height instead of being cut off.
    const QRect bounds =
        fontMetrics().boundingRect(textRect(width, 0).adjusted(0, 0, 0, 10000), TextFlags, text());
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    // Never lower than the indicator, plus two pixels.
    return std::max(bounds.height(), indicator) + 2;
}

void WrappingCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the box; the text is drawn wrapped beside it.
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect(width(), height()), TextFlags, text());
}

bool WrappingCheckBox::hitButton(const QPoint &position) const
{
    // The whole widget counts as the button, so clicking any wrapped line toggles it.
    return rect().contains(position);
}
