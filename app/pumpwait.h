#pragma once

#include <cstdint>

// Waits the given number of milliseconds while the event loop keeps running,
// so that timers, clicks and messages from other programs are handled during
// the wait (the splash uses it; handlers must tolerate being re-entered).
void pumpWait(std::uint32_t milliseconds);
