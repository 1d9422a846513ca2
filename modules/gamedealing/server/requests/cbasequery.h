#pragma once

#include "modules/gamedealing/server/link/cownerclient.h"

class CDealingConnection;

namespace main_work {
class CMainWorker;
}

namespace base_query {

// One received request, run once by the request thread.
class CBaseQuery
{
public:
    CBaseQuery(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner)
        : m_worker(worker)
        , m_owner(owner)
    {
    }
    virtual ~CBaseQuery() = default;

    virtual void DoPacket() = 0;
    // A login answers whether it came on that connection.
    virtual bool CheckAuthorize(const CDealingConnection*) const { return false; }
    const owner_out::COwnerClient& Owner() const { return m_owner; }

protected:
    main_work::CMainWorker& m_worker;
    owner_out::COwnerClient m_owner;
};

} // namespace base_query
