#pragma once

#include "modules/gamedealing/server/requests/cbasequery.h"

#include <QMutex>
#include <QWaitCondition>

#include <deque>
#include <memory>

namespace base_query {

// The received requests in arrival order. The run lock is held while a request runs, so a closing
// link's removal waits for it; the queue lock guards only the list, so a networking thread that
// appends never waits for a running request.
class CListQuery
{
public:
    ~CListQuery() { freeData(); }

    int addQuery(CBaseQuery* query);
    // Request thread: runs the first request under the run lock; false when none came in time.
    bool RunFirst(unsigned long waitMs);
    // Removes the waiting requests of the owner's account (any link kind when kind is None).
    void DelQuery(const owner_out::COwnerClient& owner);
    void DelQueryForSocket(const CDealingConnection* connection);
    void freeData();
    // Held by whoever must not overlap a running request.
    QMutex& RunLock() { return m_runLock; }

private:
    QMutex m_runLock;
    QMutex m_queueLock;
    QWaitCondition m_arrived;
    std::deque<std::unique_ptr<CBaseQuery>> m_queries;
};

} // namespace base_query
