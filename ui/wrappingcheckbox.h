#pragma once

#include <QCheckBox>

// A check box whose text wraps at word boundaries instead of widening its
// window: a long explanation next to a box stays readable in a window of a
// sensible width. The text stays the check box's own, so it is translated
// like any other check box.
class WrappingCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit WrappingCheckBox(QWidget *parent = nullptr);

    // The width the text wraps at when the layout leaves the choice open.
    void setPreferredTextWidth(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;

private:
    int textOffset() const;
    QRect textRect(int width, int height) const;

    int m_preferredTextWidth = 420;
};
