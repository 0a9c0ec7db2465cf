/*
 * Plays a GIF from the home folder in a fixed square label, and owns the movie so that stopping or
 * replacing it frees it.
 */
#include "ui/animationpicturebox.h"

#include <QMovie>

AnimationPictureBox::AnimationPictureBox(HomeFolder home, QWidget *parent)
    : QLabel(parent)
    , m_home(std::move(home))
{
    setFixedSize(Side, Side);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

AnimationPictureBox::~AnimationPictureBox() = default;

void AnimationPictureBox::playAnimation(const QString &file, int speedPercent)
{
    // Stopping first means a file that fails to load leaves the box empty rather than showing the
    // previous animation.
    stopAnimation();
    auto movie = std::make_unique<QMovie>(m_home.file(file));
    if (!movie->isValid())
        return;
    movie->setScaledSize(QSize(Side, Side));
    movie->setSpeed(speedPercent);
    // A file that does not say it loops is started again at its end.
    connect(movie.get(), &QMovie::finished, movie.get(), &QMovie::start);
    m_movie = std::move(movie);
    setMovie(m_movie.get());
    m_movie->start();
}

void AnimationPictureBox::stopAnimation()
{
    if (!m_movie)
        return;
    m_movie->stop();
    // Detaches the movie from the label before it is freed.
    clear();
    m_movie.reset();
}
