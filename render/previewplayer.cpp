/*
 * Plays preview items onto a shared PreviewState as a state machine that moves one timer tick at a
 * time. Each start method stops all four timer slots, resets the player variables and enables
 * exactly one slot with its interval. tick() ignores every timer but the enabled one and sends it
 * to the text slide, to a handler chosen by the face effect's family, or to the animation hold
 * counter. The face handlers walk stepIndex through transition steps and the Entering, Holding and
 * Leaving phases, timing holds on the clock from m_holdStartMs.
 */
#include "render/previewplayer.h"

#include "render/painters.h"

namespace {

// A stay code counts in 2000 ms units: code 3 holds a face for 6000 ms.
constexpr int StayMsPerCode = 2000;
// The fade level moves by 15 per tick between 0 and 255, so a full sweep takes 17 ticks.
constexpr int FadeStep = 15;
constexpr int FadeDark = 255;
constexpr int TextStep = 2;
// A slide ends once stepIndex passes the source width plus 48: a 100-column text stops when the
// step reaches 150, after 75 ticks of 2 columns.
constexpr int BandWidth = 48;
// Still texts are played as one 48-column face.
constexpr int StillTextWidth = 48;

} // namespace

QString previewTimerName(PreviewTimer timer)
{
    switch (timer) {
    case PreviewTimer::ShowText:
        return QStringLiteral("tmrShowText");
    case PreviewTimer::TimeDraw:
        return QStringLiteral("tmrtimeDraw");
    case PreviewTimer::TemperatureDraw:
        return QStringLiteral("tmrtemperatureDraw");
    case PreviewTimer::PreView:
        return QStringLiteral("tmrPreView");
    }
    // Reached only for a value outside the enum.
    return {};
}

PreviewPlayer::PreviewPlayer(PreviewState &state, const PreviewClock &clock)
    : m_state(state)
    , m_clock(clock)
{
}

void PreviewPlayer::stopPreviewTimers()
{
    // The callback is told only if some timer was running, so stopping an idle player calls
    // nothing.
    bool changed = false;
    for (TimerSlot &timer : m_timers) {
        changed = changed || timer.enabled;
        timer.enabled = false;
    }
    if (changed && m_timersChanged)
        m_timersChanged();
}

void PreviewPlayer::stop()
{
    stopPreviewTimers();
    resetVariables();
}

void PreviewPlayer::resetVariables()
{
    m_effect = FaceEffect{};
    m_phase = EffectPhase::Entering;
    // Stay checks made before any startHold count from this reset.
    m_holdStartMs = m_clock.nowMs();
    m_counter = 0;
    m_toggleA = true;
    m_toggleB = false;
    m_blinkTag = false;
    m_fadeLevel = FadeDark;
    m_animationLimitMs = 0;
    m_animationElapsedMs = 0;
    // The step and the running flag live in the shared state, so the painters and transitions see
    // them cleared too.
    m_state.stepIndex = 0;
    m_state.effectRunning = 0;
}

void PreviewPlayer::enable(PreviewTimer timer, int intervalMs)
{
    // Exactly one timer runs at a time.
    for (TimerSlot &other : m_timers)
        other.enabled = false;
    // The callback fires on every enable, even when the same timer and interval were already set.
    slot(timer) = TimerSlot{true, intervalMs};
    if (m_timersChanged)
        m_timersChanged();
}

std::optional<PreviewTimer> PreviewPlayer::enabledTimer() const
{
    // Returns the first enabled slot in enum order; after enable() there is at most one.
    for (const PreviewTimer timer : AllPreviewTimers) {
        if (isEnabled(timer))
            return timer;
    }
    return std::nullopt;
}

DrivingTimer PreviewPlayer::drivenBy(PreviewTimer timer) const
{
    // The closure reads the slot at each call, so a timer stopped after the closure was made reads
    // as not driving. It holds this and must not outlive the player.
    return [this, timer] { return isEnabled(timer); };
}

void PreviewPlayer::startFacePlayer(int entryEffect, FaceKind kind, int stayCode, int speedCode)
{
    stopPreviewTimers();
    resetVariables();
    m_kind = kind;
    // The width already in the state is kept as the face width before the effect replaces
    // sourceWidth with its own.
    m_faceWidth = m_state.sourceWidth;
    m_effect = faceEffectFor(entryEffect, kind, m_faceWidth);
    m_state.sourceWidth = m_effect.width;
    m_state.ledStruct.style = m_effect.style;
    // Bands start with a window eight wide: bandStart 0 gives x 0 and y 7.
    if (m_effect.family == EffectFamily::Bands) {
        m_state.ledStruct.x = m_effect.bandStart;
        m_state.ledStruct.y = m_effect.bandStart + 7;
    }
    m_stayMs = stayCode * StayMsPerCode;
    m_holdStartMs = m_clock.nowMs();
    // Temperature faces run on their own timer and every other kind on TimeDraw, at the interval
    // faceIntervalMs derives from the effect and speed code.
    enable(kind == FaceKind::Temperature ? PreviewTimer::TemperatureDraw : PreviewTimer::TimeDraw,
           faceIntervalMs(entryEffect, speedCode));
}

void PreviewPlayer::startScrollingText(int style, int intervalMs)
{
    stopPreviewTimers();
    resetVariables();
    m_state.ledStruct.style = style;
    enable(PreviewTimer::ShowText, intervalMs);
}

void PreviewPlayer::playStillText(TMyArray source, int entryEffect, int stayCode, int speedCode)
{
    stopPreviewTimers();
    m_state.sourceBitmap = std::move(source);
    // Set before startFacePlayer, which copies sourceWidth into the face width.
    m_state.sourceWidth = StillTextWidth;
    clearCross(m_state);
    // Only the static effect paints here, so it shows before the first tick; the blink paints on
    // its ticks.
    if (entryEffect == 1)
        paintCentred(m_state, StillTextWidth);
    startFacePlayer(entryEffect, FaceKind::TextOrTime, stayCode, speedCode);
}

void PreviewPlayer::playScrollingText(TMyArray source, int width, int style, int intervalMs)
{
    stopPreviewTimers();
    m_state.sourceBitmap = std::move(source);
    m_state.sourceWidth = width;
    clearCross(m_state);
    startScrollingText(style, intervalMs);
}

void PreviewPlayer::playTextPreview(const TextPreviewStart &start)
{
    switch (start.motion) {
    case TextPreviewMotion::Static:
        // Static and Blink become entry effects 1 and 2 of the face player; the slides run on the
        // text timer instead.
        playStillText(start.source, 1, start.stayCode, start.speedCode);
        return;
    case TextPreviewMotion::Blink:
        playStillText(start.source, 2, start.stayCode, start.speedCode);
        return;
    case TextPreviewMotion::SlideLeft:
    case TextPreviewMotion::SlideRight:
        playScrollingText(start.source, start.sourceWidth, start.style, start.textTimerIntervalMs);
        return;
    }
}

void PreviewPlayer::startAnimationHold(int stayCode, int intervalMs)
{
    stopPreviewTimers();
    resetVariables();
    // With stay code 2 and the default 1000 ms interval the limit is 4000 ms, reached on the
    // fourth tick.
    m_animationLimitMs = stayCode * StayMsPerCode;
    enable(PreviewTimer::PreView, intervalMs);
}

void PreviewPlayer::tick(PreviewTimer timer)
{
    // A fire from a timer that was stopped or replaced in the meantime is dropped here.
    if (!isEnabled(timer))
        return;
    switch (timer) {
    case PreviewTimer::ShowText:
        textTick();
        return;
    case PreviewTimer::TimeDraw:
    case PreviewTimer::TemperatureDraw:
        faceTick(timer);
        return;
    case PreviewTimer::PreView:
        holdTick();
        return;
    }
}

// The end of an item. The NextItem function restarts the player, so nothing
// may touch the player's state after it.
void PreviewPlayer::endItem(NextItem next)
{
    // Always moves on whatever autoplay says; with no callback set nothing happens.
    if ((next == NextItem::Always || autoplay) && m_nextItem)
        m_nextItem();
}

bool PreviewPlayer::stayPassed() const
{
    // With a stay of 0 the hold is over at its first check.
    return m_clock.nowMs() - m_holdStartMs >= m_stayMs;
}

void PreviewPlayer::startHold()
{
    m_phase = EffectPhase::Holding;
    m_holdStartMs = m_clock.nowMs();
}

void PreviewPlayer::textTick()
{
    m_state.effectRunning = 1;
    const int step = m_state.stepIndex;
    // Each tick works the step at the current index, in the direction style that
    // startScrollingText stored.
    TextAndTimeEngine.transitionStep(m_state, step, partAtStep(step, m_state.sourceWidth),
                                     m_state.ledStruct.style);
    // A failed paint returns before advancing, so the next tick tries the same step again.
    if (!paintBand(m_state, 0, 0, 0, drivenBy(PreviewTimer::ShowText)))
        return;
    m_state.stepIndex += TextStep;
    if (m_state.stepIndex > m_state.sourceWidth + BandWidth) {
        // Without autoplay the text comes in again from the side.
        m_state.stepIndex = 0;
        // The step is reset before endItem because the callback may start another item.
        endItem();
    }
}

void PreviewPlayer::faceTick(PreviewTimer timer)
{
    // None leaves its timer running but draws nothing.
    switch (m_effect.family) {
    case EffectFamily::None:
        return;
    case EffectFamily::Static:
    case EffectFamily::Blink:
        stillTick(timer);
        return;
    case EffectFamily::Transition:
        transitionTick(timer);
        return;
    case EffectFamily::Bands:
        bandsTick(timer);
        return;
    case EffectFamily::Blinds:
        blindsTick(timer);
        return;
    case EffectFamily::Fade:
        fadeTick(timer);
        return;
    }
}

void PreviewPlayer::stillTick(PreviewTimer timer)
{
    if (m_effect.family == EffectFamily::Blink) {
        // Blink alternates an unlit and a lit centred paint; the tag flips only when the paint
        // went through.
        const bool painted = m_blinkTag ? paintCentredUnlit(m_state, m_faceWidth, drivenBy(timer))
                                        : paintCentred(m_state, m_faceWidth, drivenBy(timer));
        if (!painted)
            return;
        m_blinkTag = !m_blinkTag;
    }
    // Once the stay has passed, every later tick calls endItem again, which matters only when it
    // moves on.
    if (stayPassed())
        endItem();
}

bool PreviewPlayer::paintEffectBand(PreviewTimer timer)
{
    return paintBand(m_state, m_effect.viewport, m_effect.offset, m_effect.blankColumns, drivenBy(timer));
}

void PreviewPlayer::transitionTick(PreviewTimer timer)
{
    if (m_phase == EffectPhase::Holding) {
        // The next tick resumes stepping from where the hold began.
        if (stayPassed())
            m_phase = EffectPhase::Leaving;
        return;
    }
    m_state.effectRunning = 1;
    const int step = m_state.stepIndex;
    engineFor(m_kind).transitionStep(m_state, step, partAtStep(step, m_effect.exhaustedFrom), m_effect.style);
    if (!paintEffectBand(timer))
        return;
    m_state.stepIndex += m_effect.step;
    // With a step of 4 and a holdAt of 48, the twelfth tick reaches 48 and the hold begins.
    if (m_phase == EffectPhase::Entering && m_state.stepIndex >= m_effect.holdAt)
        startHold();
    if (m_state.stepIndex > m_effect.endAfter) {
        // Back at Entering, the effect replays from its start when endItem does not move on.
        m_state.stepIndex = 0;
        m_phase = EffectPhase::Entering;
        endItem();
    }
}

// Each pass runs stepIndex from 0 to the effect width, using the entry part while m_toggleA is set
// and the exit part otherwise. After each whole pass the window moves by bandMove. After bandTicks
// steps it goes back to bandStart, the part flips and a hold starts. A width of 8 and a bandTicks
// of 48, for example, give six passes of eight steps each.
void PreviewPlayer::bandsTick(PreviewTimer timer)
{
    if (m_phase == EffectPhase::Holding) {
        if (!m_toggleB) {
            // The first hold: the bands stand for the stay time, then leave.
            if (stayPassed()) {
                m_phase = EffectPhase::Leaving;
                m_toggleB = true;
            }
            return;
        }
        // The second time: every band has left.
        m_phase = EffectPhase::Entering;
        m_toggleB = false;
        endItem();
        return;
    }
    m_state.effectRunning = 1;
    engineFor(m_kind).transitionStep(
        m_state, m_state.stepIndex, m_toggleA ? TransitionPart::Entry : TransitionPart::Exit, m_effect.style);
    if (!paintEffectBand(timer))
        return;
    ++m_state.stepIndex;
    ++m_counter;
    if (m_state.stepIndex < m_effect.width)
        return;
    m_state.stepIndex = 0;
    m_phase = EffectPhase::Entering;
    // Only whole passes move the window.
    if (m_counter % m_effect.width != 0)
        return;
    if (m_counter == m_effect.bandTicks) {
        m_state.ledStruct.x = m_effect.bandStart;
        m_counter = 0;
        m_toggleA = !m_toggleA;
        startHold();
    } else {
        m_state.ledStruct.x += m_effect.bandMove;
    }
    // y always stays seven columns past x.
    m_state.ledStruct.y = m_state.ledStruct.x + 7;
}

// Entry steps run until stepIndex reaches the width, then a hold starts. After the stay the exit
// steps run to the width again, and then the item ends.
void PreviewPlayer::blindsTick(PreviewTimer timer)
{
    const TransitionEngine &engine = engineFor(m_kind);
    if (m_phase == EffectPhase::Holding) {
        if (!stayPassed())
            return;
        // The blinds close at once and open again before the item ends.
        m_phase = EffectPhase::Leaving;
        m_state.stepIndex = 0;
        // Step 0 of the exit is worked here without painting; the following ticks paint.
        engine.transitionStep(m_state, 0, TransitionPart::Exit, m_effect.style);
        return;
    }
    m_state.effectRunning = 1;
    const int step = m_state.stepIndex;
    engine.transitionStep(m_state, step, partAtStep(step, m_effect.width), m_effect.style);
    if (!paintEffectBand(timer))
        return;
    ++m_state.stepIndex;
    if (m_state.stepIndex < m_effect.width)
        return;
    // m_toggleA tells which half comes next; it turns true again only after the exit, which ends
    // the item.
    m_toggleA = !m_toggleA;
    if (m_toggleA) {
        m_state.stepIndex = 0;
        m_phase = EffectPhase::Entering;
        endItem();
    } else {
        startHold();
    }
}

// The level falls from 255 to 0 by 15. At 0 a hold starts with the level set to 15, and after the
// stay it climbs back to 255. Each arrival at 255 flips m_toggleB, which is set for the first
// fall, so endItem is called on the ticks of the second fall.
void PreviewPlayer::fadeTick(PreviewTimer timer)
{
    if (m_phase == EffectPhase::Holding) {
        if (stayPassed())
            m_phase = EffectPhase::Leaving;
        return;
    }
    // m_toggleA picks the direction: it is set at 0 to climb and cleared at 255 to fall.
    if (m_fadeLevel == 0)
        m_toggleA = true;
    if (m_fadeLevel == FadeDark) {
        m_toggleA = false;
        m_toggleB = !m_toggleB;
    }
    if (m_fadeLevel == 0) {
        m_fadeLevel = FadeStep;
        startHold();
        return;
    }
    m_fadeLevel += m_toggleA ? FadeStep : -FadeStep;
    // ledmatrix::fadeColour gives the colour for the level; a failed paint skips the end check.
    if (!paintCentred(m_state, m_faceWidth, drivenBy(timer), ledmatrix::fadeColour(m_fadeLevel)))
        return;
    if (!m_toggleB)
        endItem();
}

void PreviewPlayer::holdTick()
{
    // The count adds up the slot's interval, not clock time, so it needs no clock advance.
    m_animationElapsedMs += intervalMs(PreviewTimer::PreView);
    if (m_animationElapsedMs < m_animationLimitMs)
        return;
    // The count restarts, so the hold repeats if the callback starts nothing new.
    m_animationElapsedMs = 0;
    endItem(NextItem::Always);
}

std::optional<PreviewTimer> stepEnabledTimer(PreviewPlayer &player, ManualPreviewClock &clock)
{
    const std::optional<PreviewTimer> timer = player.enabledTimer();
    if (!timer)
        return std::nullopt;
    // The clock moves on before the tick, so stay checks inside it see the tick's time.
    clock.advance(player.intervalMs(*timer));
    player.tick(*timer);
    return timer;
}
