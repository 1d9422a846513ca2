#include "modules/gamedealing/server/requests/binaryquery.h"

#include "modules/gamedealing/server/frames/cidspacket.h"

namespace base_query {

BinaryQuery::BinaryQuery(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
    const server_packet::CIdsPacket& frame)
    : CBaseQuery(worker, owner)
{
    if (frame.getBodyPacket())
        m_body.assign(frame.getBodyPacket(), frame.getBodyPacket() + frame.getLenBodyPacket());
}

} // namespace base_query
