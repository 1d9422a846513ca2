#include "modules/gamedealing/server/requests/cclosedeadposition.h"

#include "modules/gamedealing/engine/accounts/cmainclient.h"
#include "modules/gamedealing/server/worker/cmainworker.h"

namespace base_query {

CCloseDeadPosition::CCloseDeadPosition(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
    const server_packet::CIdsPacket& frame)
    : BinaryQuery(worker, owner, frame)
{
    if (m_body.size() >= sizeof(int32_t)) {
        m_record = WireRecords::GetLe<int32_t>(m_body.data());
        m_valid = true;
    }
}

void CCloseDeadPosition::DoPacket()
{
    if (!m_valid || !m_owner.account)
        return;
    m_worker.Accounts().Apply(
        m_owner.account, [this](main_client::CMainClient& account) { account.CloseDeadPosition(m_record); });
}

} // namespace base_query
