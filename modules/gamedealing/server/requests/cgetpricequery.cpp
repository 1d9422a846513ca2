#include "modules/gamedealing/server/requests/cgetpricequery.h"

#include "modules/gamedealing/server/worker/cmainworker.h"

namespace base_query {

CGetPriceQuery::CGetPriceQuery(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
    const server_packet::CIdsPacket& frame)
    : BinaryQuery(worker, owner, frame)
{
    m_valid = WireRecords::Read(m_body.data(), m_body.size(), m_record);
}

void CGetPriceQuery::DoPacket()
{
    if (m_valid)
        m_worker.AskPrice(m_owner.account, m_record);
}

} // namespace base_query
