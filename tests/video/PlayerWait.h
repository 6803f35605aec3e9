#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace lw::testvideo {

// Runs the event loop until done() holds or timeoutMs passes; true when it held.
template <class Condition>
bool waitUntil(Condition done, int timeoutMs = 3000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Runs the event loop for ms milliseconds.
inline void runEvents(int ms)
{
    waitUntil([] { return false; }, ms);
}

} // namespace lw::testvideo
