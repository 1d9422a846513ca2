#include "modules/gamedealing/server/output/clistoutquery.h"

#include "modules/gamedealing/engine/servdealingexception.h"
#include "modules/gamedealing/server/link/socketownerexception.h"

#include <QMutexLocker>

#include <algorithm>

namespace query_out {

int CListOutQuery::addOutData(const owner_out::COwnerClient& owner, const unsigned char* bytes, int n)
{
    if (!bytes || n < 1)
        return 0;
    QMutexLocker lock(&m_lock);
    try {
        return owner.OutData(bytes, n);
    } catch (const SocketExistException&) {
    } catch (const SocketOwnerException&) {
    }
    return 0;
}

void CListOutQuery::addDelayed(
    main_client::CMainClient* account, Clock::duration delay, std::function<void()> send)
{
    QMutexLocker lock(&m_lock);
    m_delayed.push_back({ account, Clock::now() + delay, std::move(send) });
}

void CListOutQuery::DelQuery(const main_client::CMainClient* account)
{
    QMutexLocker lock(&m_lock);
    m_delayed.erase(std::remove_if(m_delayed.begin(), m_delayed.end(),
                        [account](const Delayed& d) { return d.account == account; }),
        m_delayed.end());
}

std::vector<std::function<void()>> CListOutQuery::TakeDue()
{
    QMutexLocker lock(&m_lock);
    std::vector<std::function<void()>> due;
    const Clock::time_point now = Clock::now();
    for (auto it = m_delayed.begin(); it != m_delayed.end();) {
        if (it->due <= now) {
            due.push_back(std::move(it->send));
            it = m_delayed.erase(it);
        } else {
            ++it;
        }
    }
    return due;
}

void CListOutQuery::freeData()
{
    QMutexLocker lock(&m_lock);
    m_delayed.clear();
}

} // namespace query_out
