#pragma once

#include "modules/dealing/protocol/wirerecords.h"
#include "modules/gamedealing/server/requests/binaryquery.h"

namespace base_query {

// Request 146: a price now, or when the instrument's first quote comes.
class CGetPriceQuery : public BinaryQuery
{
public:
    CGetPriceQuery(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
        const server_packet::CIdsPacket& frame);
    void DoPacket() override;

private:
    RequestNlfVantor m_record {};
    bool m_valid = false;
};

} // namespace base_query
