#pragma once

#include "link/framecodec.h"

#include <QByteArray>
#include <QWidget>

#include <memory>

namespace Ui {
class TfrmUpgradeActivity;
}

// The activity window of the upgrade: one line for every firmware or
// animation block frame written, "Send===>> " and the frame's bytes in hex,
// scrolled to its end. It is cleared when it holds more than 2000 lines
// before a firmware frame, more than 100 before an animation frame. A
// firmware frame of 2048 bytes or more on the wire is followed by "OVER "
// (it is sent all the same).
class TfrmUpgradeActivity : public QWidget
{
    Q_OBJECT

public:
    static constexpr int FirmwareLineLimit = 2000;
    static constexpr int AnimationLineLimit = 100;
    static constexpr int OverBytes = 2048;

    explicit TfrmUpgradeActivity(QWidget *parent = nullptr);
    ~TfrmUpgradeActivity() override;

    void showFrame(BlockCommand command, const QByteArray &frame);
    void clear();
    int lineCount() const { return m_lines; }
    QString text() const;

    // Shows the window 5 pixels below `window`, with its left edge and width,
    // leaving the focus where it is.
    void showUnder(QWidget &window);

private:
    void append(const QString &line);

    std::unique_ptr<Ui::TfrmUpgradeActivity> m_ui;
    int m_lines = 0;
};
