/*
 * A local event loop runs until a single-shot timer quits it.
 */
#include "app/pumpwait.h"

#include <QEventLoop>
#include <QTimer>

void pumpWait(std::uint32_t milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(milliseconds), &loop, &QEventLoop::quit);
    loop.exec();
}
