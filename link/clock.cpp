/*
 * Elapsed time counts from construction on the steady clock, which wall-clock changes do not move;
 * pause() blocks the calling thread.
 */
#include "link/clock.h"

#include <thread>

SystemClock::SystemClock()
    : m_start(std::chrono::steady_clock::now())
{
}

std::chrono::milliseconds SystemClock::elapsed() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start);
}

void SystemClock::pause(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}
