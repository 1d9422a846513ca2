#pragma once

#include "modules/dealing/protocol/wirerecords.h"
#include "modules/gamedealing/server/requests/binaryquery.h"

namespace base_query {

// Request 186: switches the account's deal type.
class CChangeQuoteType : public BinaryQuery
{
public:
    CChangeQuoteType(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
        const server_packet::CIdsPacket& frame);
    void DoPacket() override;

private:
    idsChangeTypeDeal m_record {};
    bool m_valid = false;
};

} // namespace base_query
