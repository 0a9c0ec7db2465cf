#pragma once

#include "render/ledmatrix.h"

#include <QImage>
#include <QWidget>

// The drawn cross of the main window: a 195 x 204 control showing the
// 192 x 192 picture of the cells centred. The picture is drawn off-screen
// from the cell colours and blitted; the control keeps showing the cells it
// was given last until it is given new ones.
class CrossCanvas : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize ControlSize{195, 204};

    explicit CrossCanvas(QWidget *parent = nullptr);

    void showCells(const CrossCells &cells);

    const QImage &picture() const { return m_picture; }
    // Where the picture's top-left pixel sits in the control.
    static QPoint pictureOrigin();

    QSize sizeHint() const override { return ControlSize; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
