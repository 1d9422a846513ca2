#pragma once

#include "net/thread/workingthread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QThread>

// Runs the managers of a thread that is not started, on the test's own thread, together
// with the test's Qt event loop, until the condition holds or the time is up.
template <class Condition>
bool PumpUntil(Communication::WorkingThread& thread, Condition condition, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        thread.DoManagersWork();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

// A loopback port that nothing listens on (as far as one can tell).
inline quint16 UnusedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
