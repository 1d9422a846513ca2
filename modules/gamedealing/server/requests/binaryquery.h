#pragma once

#include "modules/gamedealing/server/requests/cbasequery.h"

#include <vector>

namespace server_packet {
class CIdsPacket;
}

namespace base_query {

// A request read from a binary frame: keeps a copy of the body.
class BinaryQuery : public CBaseQuery
{
public:
    BinaryQuery(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
        const server_packet::CIdsPacket& frame);

protected:
    std::vector<unsigned char> m_body;
};

} // namespace base_query
