#pragma once

#include "modules/dealing/protocol/wirerecords.h"
#include "modules/gamedealing/server/requests/binaryquery.h"

namespace base_query {

// Request 193: the terminal has taken an instant deal's confirmation.
class CInstantExecuteProcessed : public BinaryQuery
{
public:
    CInstantExecuteProcessed(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
        const server_packet::CIdsPacket& frame);
    void DoPacket() override;

private:
    idsInstantProcessed m_record {};
    bool m_valid = false;
};

} // namespace base_query
