#pragma once

#include "modules/gamedealing/server/requests/cbasequery.h"

#include <memory>

namespace Communication {
class DealingClient;
}
namespace server_packet {
class CIdsPacket;
}
namespace Packet {
class IdsXml;
}

namespace base_query {

// The request of a binary frame by its type; null for a type the server does not serve.
CBaseQuery* CreateQuery(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
    Communication::DealingClient* connection, const server_packet::CIdsPacket& frame);

// The request of a whole XML message by its note type; null for a note the server does not serve.
CBaseQuery* CreateXmlQuery(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
    const std::shared_ptr<Packet::IdsXml>& message);

} // namespace base_query
