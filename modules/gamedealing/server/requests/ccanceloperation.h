#pragma once

#include "modules/gamedealing/server/requests/binaryquery.h"

namespace base_query {

// Request 18: drops every pending operation of the account.
class CCancelOperation : public BinaryQuery
{
public:
    CCancelOperation(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
        const server_packet::CIdsPacket& frame);
    void DoPacket() override;
};

} // namespace base_query
