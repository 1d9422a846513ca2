/*
 * Queues records from other threads and checks one per pass on the worker. Queue, rules and sleep
 * have separate mutexes; a pass releases the queue before it locks the rules, so adding a record
 * does not wait for a check.
 */
#include "modules/dealing/sales/csalesthread.h"

#include "framework/log/loghelper.h"

#include <QMutexLocker>

namespace auto_sales {

CSalesThread::CSalesThread(QObject* receiver)
    : m_receiver(receiver)
{
}

CSalesThread::~CSalesThread()
{
    Stop();
    wait();
}

void CSalesThread::Start()
{
    // Cleared before the start, or a restarted worker would leave its loop at once.
    m_stop = false;
    start(QThread::InheritPriority);
}

void CSalesThread::Stop()
{
    // run() tests the flag under this same mutex before sleeping, so the wake cannot slip in
    // between test and wait.
    QMutexLocker lock(&m_waitMutex);
    m_stop = true;
    m_wake.wakeAll();
}

void CSalesThread::Init(bool on)
{
    QMutexLocker lock(&m_scenarioMutex);
    m_scenarios.Init(on);
}

void CSalesThread::AddScenario(CScenario* scenario)
{
    QMutexLocker lock(&m_scenarioMutex);
    m_scenarios.AddScenario(scenario);
}

void CSalesThread::AddTraderData(const CTraderData& record)
{
    QMutexLocker lock(&m_queueMutex);
    m_records.AddTraderData(record);
}

bool CSalesThread::GetTraderData(CTraderData& record)
{
    QMutexLocker lock(&m_queueMutex);
    return m_records.GetFirstData(record);
}

int CSalesThread::QueuedCount()
{
    QMutexLocker lock(&m_queueMutex);
    return m_records.Count();
}

bool CSalesThread::RunPass()
{
    CTraderData record;
    // The receiver (the engine, on the GUI thread) outlives the worker: only events go to it.
    if (!m_receiver || !GetTraderData(record))
        return false;
    QMutexLocker lock(&m_scenarioMutex);
    m_scenarios.DoCheck(record, m_receiver);
    return true;
}

void CSalesThread::PromptAnswered(int scenario, unsigned serial, bool accepted)
{
    if (accepted)
        return;
    QMutexLocker lock(&m_scenarioMutex);
    if (CScenario* rule = m_scenarios.At(scenario))
        rule->PromptRefused(serial);
}

void CSalesThread::run()
{
    LogHelper::ShowLogInfo(LogTypeInfo, LogLevel2, QStringLiteral("CSalesThread::run() - STARTED"));
    while (!m_stop) {
        // New records do not wake the worker: ten queued at once take ten passes, with about a
        // second between them.
        RunPass();
        QMutexLocker lock(&m_waitMutex);
        if (!m_stop)
            m_wake.wait(&m_waitMutex, PassMilliseconds);
    }
    LogHelper::ShowLogInfo(LogTypeInfo, LogLevel2, QStringLiteral("CSalesThread::run() - FINISHED"));
}

} // namespace auto_sales
