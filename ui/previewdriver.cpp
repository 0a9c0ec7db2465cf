/*
 * Runs the preview on the canvas. One QTimer per preview timer kind calls the player's tick and
 * then redraws the canvas from the shared preview state. The player reports timer changes through
 * syncTimers, which stops, starts or restarts each QTimer to match the player's enabled flag and
 * interval. previewItem, stop, the text preview and item clicks each redraw after changing the
 * player.
 */
#include "ui/previewdriver.h"

#include "ui/animationpicturebox.h"
#include "ui/crosscanvas.h"

#include <QTimer>

PreviewDriver::PreviewDriver(CrossCanvas &canvas, PreviewState &state, const HomeFolder &home,
                             const PreviewClock &clock, QObject *parent)
    : QObject(parent)
    , m_canvas(canvas)
    , m_state(state)
    , m_preview(state, clock)
    , m_box(new AnimationPictureBox(home, &canvas))
{
    for (const PreviewTimer which : AllPreviewTimers) {
        auto *timer = new QTimer(this);
        timer->setObjectName(previewTimerName(which));
        // Each timer's lambda captures its own kind by value.
        connect(timer, &QTimer::timeout, this, [this, which] { runTick(which); });
        m_timers[static_cast<std::size_t>(which)] = timer;
    }
    m_box->setObjectName(QStringLiteral("imgAnimation"));
    m_box->move(CrossCanvas::pictureOrigin());
    m_preview.setAnimationBox(m_box);
    m_preview.player().setTimersChanged([this] { syncTimers(); });
    // An item click plays the active list from that index and reports it with the program last
    // given to previewItem.
    m_preview.setItemClick([this](int index) {
        if (const ProgramStore *list = m_preview.activeList())
            m_preview.play(*list, index);
        showCross();
        emit itemAdvanced(m_program, index);
    });
}

PreviewDriver::~PreviewDriver()
{
    // The timers stop before the player they call goes.
    for (QTimer *timer : m_timers)
        timer->stop();
}

void PreviewDriver::setCatalogue(const AnimationCatalogue *catalogue)
{
    m_preview.setCatalogue(catalogue);
}

void PreviewDriver::setAutoplay(bool on)
{
    m_preview.player().autoplay = on;
}

void PreviewDriver::previewItem(const ProgramModel &programs, Program program, int index)
{
    m_program = program;
    if (program == Program::None)
        m_preview.stop();
    else
        m_preview.play(programs.store(program), index);
    showCross();
}

void PreviewDriver::stop()
{
    m_preview.stop();
    showCross();
}

void PreviewDriver::playTextPreview(const TextPreviewStart &start)
{
    // The animation box is stopped so that the text preview alone draws on the cross.
    m_box->stopAnimation();
    m_preview.player().playTextPreview(start);
    showCross();
}

void PreviewDriver::setTextRenderer(TextItemRenderer renderer)
{
    m_preview.setTextRenderer(std::move(renderer));
}

void PreviewDriver::syncTimers()
{
    const PreviewPlayer &player = m_preview.player();
    for (const PreviewTimer which : AllPreviewTimers) {
        QTimer *timer = m_timers[static_cast<std::size_t>(which)];
        if (!player.isEnabled(which))
            timer->stop();
        else if (!timer->isActive() || timer->interval() != player.intervalMs(which))
            timer->start(player.intervalMs(which));
    }
}

void PreviewDriver::runTick(PreviewTimer timer)
{
    m_preview.player().tick(timer);
    showCross();
}

void PreviewDriver::showCross()
{
    m_canvas.showCells(m_state.canvas);
}
