#include "modules/gamedealing/server/requests/cinstantexecute.h"

#include "modules/gamedealing/server/worker/cmainworker.h"

namespace base_query {

CInstantExecute::CInstantExecute(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
    const server_packet::CIdsPacket& frame)
    : BinaryQuery(worker, owner, frame)
{
    m_valid = WireRecords::Read(m_body.data(), m_body.size(), m_record);
}

void CInstantExecute::DoPacket()
{
    if (!m_valid || !m_owner.account || !m_worker.Subscriptions().getSubsForId(m_record.instrumentId))
        return;
    m_worker.Operations().InstantExecute(m_owner.account, m_record);
}

} // namespace base_query
