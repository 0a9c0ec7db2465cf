#pragma once

#include "app/settings/homefolder.h"
#include "render/itempreview.h"

#include <QLabel>

#include <memory>

class QMovie;

// A 192 x 192 picture box that loops an animation's GIF, stretched to the
// box, at a speed factor in percent (100 plays the file as it was made). A
// file that is missing or cannot be read leaves the box empty. The box is
// transparent while empty, so that laid over the drawn cross it hides nothing.
class AnimationPictureBox : public QLabel, public AnimationBox
{
    Q_OBJECT

public:
    static constexpr int Side = 192;

    explicit AnimationPictureBox(HomeFolder home, QWidget *parent = nullptr);
    ~AnimationPictureBox() override;

    // `file` relative to the home folder.
    void playAnimation(const QString &file, int speedPercent) override;
    void stopAnimation() override;

    // The movie playing, if any.
    QMovie *movie() const { return m_movie.get(); }

private:
    HomeFolder m_home;
    std::unique_ptr<QMovie> m_movie;
};
