#pragma once

#include "modules/dealing/sales/clistautosales.h"
#include "modules/dealing/sales/clisttraderdata.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class CIdsObject;

namespace auto_sales {

// The worker: once a second it takes the oldest record and offers it to the rules. Stop()
// wakes it at once; the owner joins it before it goes.
class CSalesThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int PassMilliseconds = 1000;

    explicit CSalesThread(QObject* receiver);
    ~CSalesThread() override;

    void Start();
    void Stop();
    void Init(bool on);
    void AddScenario(CScenario* scenario);
    void AddTraderData(const CTraderData& record);
    bool GetTraderData(CTraderData& record);
    void SetIdsObject(CIdsObject* session) { m_session = session; }
    CIdsObject* GetIdsObject() const { return m_session; }
    // One pass of the loop without its wait: false when no record was taken.
    bool RunPass();
    // The message store's answer to a firing: a refusal arms the rule again.
    void PromptAnswered(int scenario, unsigned serial, bool accepted);
    int QueuedCount();

protected:
    void run() override;

private:
    std::atomic_bool m_stop { false };
    QMutex m_scenarioMutex;
    QMutex m_queueMutex;
    QMutex m_waitMutex;
    QWaitCondition m_wake;
    CListAutoSales m_scenarios;
    CListTraderData m_records;
    QObject* m_receiver;
    CIdsObject* m_session = nullptr;
};

} // namespace auto_sales
