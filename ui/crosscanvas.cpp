#include "ui/crosscanvas.h"

#include "render/crosspicture.h"

#include <QPainter>

CrossCanvas::CrossCanvas(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(ControlSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPoint CrossCanvas::pictureOrigin()
{
    return {(ControlSize.width() - ledmatrix::PictureSize) / 2,
            (ControlSize.height() - ledmatrix::PictureSize) / 2};
}

void CrossCanvas::showCells(const CrossCells &cells)
{
    crosspicture::paint(cells, m_picture);
    update();
}

void CrossCanvas::paintEvent(QPaintEvent *)
{
    // The control's surface around the picture is black, as the cross's
    // background fill leaves it.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_picture.isNull())
        painter.drawImage(pictureOrigin(), m_picture);
}
