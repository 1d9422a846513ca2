#pragma once

#include "modules/gamedealing/server/requests/cbasequery.h"

namespace Communication {
class DealingClient;
}
namespace server_packet {
class CIdsPacket;
}

namespace base_query {

// The request of a binary frame by its type; null for a type the server does not serve.
CBaseQuery* CreateQuery(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
    Communication::DealingClient* connection, const server_packet::CIdsPacket& frame);

} // namespace base_query
