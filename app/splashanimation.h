#pragma once

#include <QWidget>

class QTimer;

// The picture of the splash window: a small LED cross whose lights sweep in
// waves beside the product name, drawn frame by frame.
class SplashAnimation : public QWidget
{
    Q_OBJECT

public:
    explicit SplashAnimation(QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    int frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintCross(QPainter &painter, const QRectF &area) const;
    void paintTitle(QPainter &painter, const QRectF &area) const;

    QTimer *m_timer = nullptr;
    QString m_caption;
    int m_frame = 0;
};
