/*
 * Wraps a single-shot timer that emits IsTimeCancel with a fixed code unless Stop is called first.
 */
#include "modules/dealing/deal/clients/timeoutdetector.h"

#include <QTimer>

TimeOutDetector::TimeOutDetector(int interval, int code)
    : m_code(code)
    , m_interval(interval)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TimeOutDetector::TimerDone);
}

void TimeOutDetector::Start()
{
    // Starting again while active begins the full interval anew, so one wait gives one signal.
    m_timer->stop();
    m_timer->start(m_interval);
}

void TimeOutDetector::Stop()
{
    m_timer->stop();
}

bool TimeOutDetector::IsActive() const
{
    return m_timer->isActive();
}

void TimeOutDetector::TimerDone()
{
    emit IsTimeCancel(m_code);
}
