#include "modules/gamedealing/server/requests/clistquery.h"

#include "framework/module/cmodule.h"

#include <QMutexLocker>

#include <algorithm>
#include <exception>

namespace base_query {

int CListQuery::addQuery(CBaseQuery* query)
{
    std::unique_ptr<CBaseQuery> owned(query);
    if (!owned)
        return -1;
    QMutexLocker lock(&m_queueLock);
    m_queries.push_back(std::move(owned));
    m_arrived.wakeAll();
    return 0;
}

bool CListQuery::RunFirst(unsigned long waitMs)
{
    // The wait holds no run lock: a link that closes meanwhile must not wait out the pause.
    {
        QMutexLocker lock(&m_queueLock);
        if (m_queries.empty())
            m_arrived.wait(&m_queueLock, waitMs);
        if (m_queries.empty())
            return false;
    }
    QMutexLocker run(&m_runLock);
    std::unique_ptr<CBaseQuery> query;
    {
        QMutexLocker lock(&m_queueLock);
        // Taken away meanwhile with its link.
        if (m_queries.empty())
            return false;
        query = std::move(m_queries.front());
        m_queries.pop_front();
    }
    try {
        query->DoPacket();
    } catch (...) {
        // A request lets nothing out; should one, it ends only itself.
        if (CModule* module = GetModule())
            module->ShowLogInfo(LogTypeError, LogLevel4, QStringLiteral("CListQuery: a request failed"));
    }
    return true;
}

void CListQuery::DelQuery(const owner_out::COwnerClient& owner)
{
    QMutexLocker run(&m_runLock);
    QMutexLocker lock(&m_queueLock);
    m_queries.erase(
        std::remove_if(m_queries.begin(), m_queries.end(),
            [&owner](const std::unique_ptr<CBaseQuery>& q) {
                return q->Owner().account == owner.account
                    && (owner.kind == owner_out::COwnerClient::None || q->Owner().kind == owner.kind);
            }),
        m_queries.end());
}

void CListQuery::DelQueryForSocket(const CDealingConnection* connection)
{
    QMutexLocker run(&m_runLock);
    QMutexLocker lock(&m_queueLock);
    m_queries.erase(
        std::remove_if(m_queries.begin(), m_queries.end(),
            [connection](const std::unique_ptr<CBaseQuery>& q) { return q->CheckAuthorize(connection); }),
        m_queries.end());
}

void CListQuery::freeData()
{
    QMutexLocker lock(&m_queueLock);
    m_queries.clear();
}

} // namespace base_query
