#include "modules/gamedealing/server/requests/ccanceloperation.h"

#include "modules/gamedealing/server/worker/cmainworker.h"

namespace base_query {

CCancelOperation::CCancelOperation(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
    const server_packet::CIdsPacket& frame)
    : BinaryQuery(worker, owner, frame)
{
}

void CCancelOperation::DoPacket()
{
    if (m_owner.account)
        m_worker.Operations().DeleteOperationForClient(m_owner.account);
}

} // namespace base_query
