#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TfrmStart;
}

// The splash window shown while the application starts: borderless,
// 618 x 206 pixels, centred on the screen, filled by its animated picture.
class TfrmStart : public QWidget
{
    Q_OBJECT

public:
    static constexpr int DurationMs = 3500;

    explicit TfrmStart(QWidget *parent = nullptr);
    ~TfrmStart() override;

    void setCaption(const QString &caption);
    void centreOnScreen();

private:
    std::unique_ptr<Ui::TfrmStart> m_ui;
};
