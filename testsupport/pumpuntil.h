#pragma once

#include "net/thread/workingthread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace ZqTest {

// Runs the managers of a worker that is not started on the test's own thread, beside the test's
// event loop and an optional step of the test's peer (a server sending its next piece), until
// the condition holds or the time is up.
template <class Condition>
bool PumpUntil(Communication::WorkingThread& thread, Condition condition, int timeoutMs = 10000,
    const std::function<void()>& eachPass = {})
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        if (eachPass)
            eachPass();
        thread.DoManagersWork();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        QThread::usleep(300);
    }
    return true;
}

} // namespace ZqTest
