#pragma once

#include "modules/dealing/protocol/wirerecords.h"
#include "modules/gamedealing/server/requests/binaryquery.h"

namespace base_query {

// Request 176: closes a position at the price of the account's quote request.
class CDelPosition : public BinaryQuery
{
public:
    CDelPosition(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
        const server_packet::CIdsPacket& frame);
    void DoPacket() override;

private:
    PositionMDAddEx m_record {};
    bool m_valid = false;
};

} // namespace base_query
