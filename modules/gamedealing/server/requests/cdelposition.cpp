#include "modules/gamedealing/server/requests/cdelposition.h"

#include "modules/gamedealing/server/worker/cmainworker.h"

namespace base_query {

CDelPosition::CDelPosition(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
    const server_packet::CIdsPacket& frame)
    : BinaryQuery(worker, owner, frame)
{
    m_valid = WireRecords::Read(m_body.data(), m_body.size(), m_record);
}

void CDelPosition::DoPacket()
{
    if (m_valid && m_owner.account)
        m_worker.Operations().DeletePosition(m_owner.account, m_record, -1);
}

} // namespace base_query
