#pragma once

#include "modules/dealing/protocol/wirerecords.h"
#include "modules/gamedealing/server/requests/binaryquery.h"

namespace base_query {

// Request 162: sets the virtual deposit, within (0, 50000].
class CChangeDepo : public BinaryQuery
{
public:
    CChangeDepo(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
        const server_packet::CIdsPacket& frame);
    void DoPacket() override;

private:
    float m_record {};
    bool m_valid = false;
};

} // namespace base_query
