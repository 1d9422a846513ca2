/*
 * Reads one server version from a frame body into the packet's data; an empty body leaves the
 * earlier version in place.
 */
#include "modules/dealing/session/account/serverspacket.h"

#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/session/wire/wirereader.h"

namespace Servers {

void Packet::InitPacket(CIdsStreamPacket& packet)
{
    const Wire::Reader body(packet.GetBody(), packet.GetLenBody());
    if (body.Length() > 0)
        m_data = Data(VersionServerPacket::Read(body));
}

} // namespace Servers
