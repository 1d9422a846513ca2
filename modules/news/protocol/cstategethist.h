#pragma once

#include "modules/news/protocol/cstatework.h"

#include <memory>

namespace NewsfeedModule {

class CItemJob;

// One history request: STOP (unless it is the first after the login), HISN, news lines to ".".
class CStateGetHist : public CStateWork
{
public:
    using CStateWork::CStateWork;

    void Start(CStateWork* predecessor) override;
    int DoWork(const Communication::Buffer& line) override;
    void AddNews(int id, long long time, const QString& title, bool important, bool hasBody) override;
    void Restart() override;

    // `queued`: the request came from a request list, and goes back to it when the link
    // restarts before the answer.
    void SetJob(const std::shared_ptr<CItemJob>& job, bool queued = true);
    void FreeJob();
    // The request sent and still unanswered, when it came from a list; the work forgets it.
    std::shared_ptr<CItemJob> TakeOutstanding();
    const std::shared_ptr<CItemJob>& GetJob() const { return m_job; }
    void setState(CState* reader);
    void SetStopFirst(bool stopFirst) { m_stopFirst = stopFirst; }

protected:
    // The answer's end: real time (re)starts; the body work hands its body over instead.
    virtual void OnPoint();

    std::shared_ptr<CItemJob> m_job;
    CState* m_reader = nullptr;
    bool m_stopFirst = true;
    bool m_queued = false;
    bool m_sent = false;
};

} // namespace NewsfeedModule
