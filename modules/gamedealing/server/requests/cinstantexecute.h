#pragma once

#include "modules/dealing/protocol/wirerecords.h"
#include "modules/gamedealing/server/requests/binaryquery.h"

namespace base_query {

// Request 190: an instant deal.
class CInstantExecute : public BinaryQuery
{
public:
    CInstantExecute(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
        const server_packet::CIdsPacket& frame);
    void DoPacket() override;

private:
    idsInstantExec m_record {};
    bool m_valid = false;
};

} // namespace base_query
