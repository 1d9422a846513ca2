#pragma once

#include "modules/dealing/protocol/wirerecords.h"
#include "modules/gamedealing/server/requests/binaryquery.h"

namespace base_query {

// Request 155: removes a position the server closed.
class CCloseDeadPosition : public BinaryQuery
{
public:
    CCloseDeadPosition(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
        const server_packet::CIdsPacket& frame);
    void DoPacket() override;

private:
    int32_t m_record {};
    bool m_valid = false;
};

} // namespace base_query
