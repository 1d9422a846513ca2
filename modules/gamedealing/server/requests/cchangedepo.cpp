#include "modules/gamedealing/server/requests/cchangedepo.h"

#include "modules/gamedealing/engine/accounts/cmainclient.h"
#include "modules/gamedealing/server/worker/cmainworker.h"
#include <cmath>

namespace base_query {

CChangeDepo::CChangeDepo(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
    const server_packet::CIdsPacket& frame)
    : BinaryQuery(worker, owner, frame)
{
    if (m_body.size() >= sizeof(float)) {
        m_record = WireRecords::GetLe<float>(m_body.data());
        m_valid = true;
    }
}

void CChangeDepo::DoPacket()
{
    if (!m_valid || !m_owner.account)
        return;
    m_worker.Accounts().Apply(m_owner.account, [this](main_client::CMainClient& account) {
        if (!std::isfinite(m_record) || m_record <= 0.0f || m_record > 50000.0f)
            account.SendChangeDepoReject();
        else
            account.ChangeDepo(double(m_record));
    });
}

} // namespace base_query
