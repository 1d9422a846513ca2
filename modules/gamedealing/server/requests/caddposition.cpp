#include "modules/gamedealing/server/requests/caddposition.h"

#include "modules/gamedealing/server/worker/cmainworker.h"

namespace base_query {

CAddPosition::CAddPosition(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
    const server_packet::CIdsPacket& frame)
    : BinaryQuery(worker, owner, frame)
{
    m_valid = WireRecords::Read(m_body.data(), m_body.size(), m_record);
}

void CAddPosition::DoPacket()
{
    if (m_valid && m_owner.account)
        m_worker.Operations().AddPosition(m_owner.account, m_record, -1);
}

} // namespace base_query
