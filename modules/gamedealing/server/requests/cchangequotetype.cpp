#include "modules/gamedealing/server/requests/cchangequotetype.h"

#include "modules/gamedealing/server/worker/cmainworker.h"

namespace base_query {

CChangeQuoteType::CChangeQuoteType(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
    const server_packet::CIdsPacket& frame)
    : BinaryQuery(worker, owner, frame)
{
    m_valid = WireRecords::Read(m_body.data(), m_body.size(), m_record);
}

void CChangeQuoteType::DoPacket()
{
    if (m_valid && m_owner.account)
        m_worker.ChangeQuoteType(m_owner.account, m_record);
}

} // namespace base_query
