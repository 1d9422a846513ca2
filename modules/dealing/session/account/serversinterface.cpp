/*
 * Stores versions per link: the server's own version comes from a frame body, the protocol version
 * is handed in as a number, and neither changes the other.
 */
#include "modules/dealing/session/account/serversinterface.h"

#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/session/wire/wirereader.h"

namespace Servers {

// An empty body keeps the version read before, and a link that is neither DataConnect nor
// DealerConnect is ignored.
void Interface::InitPacket(CIdsStreamPacket& packet, TypeConnect link)
{
    const Wire::Reader body(packet.GetBody(), packet.GetLenBody());
    if (body.Length() == 0)
        return;
    const Data version(VersionServerPacket::Read(body));
    if (link == DataConnect)
        m_dataServer = version;
    else if (link == DealerConnect)
        m_dealerServer = version;
}

void Interface::SetServerVersion(unsigned short version, TypeConnect link)
{
    if (link == DataConnect)
        m_protocol.data = version;
    else if (link == DealerConnect)
        m_protocol.dealer = version;
}

QString Interface::GetServerStringVersion(TypeConnect link) const
{
    // Before a frame has been read the text is "0.0.0 (0)".
    return (link == DealerConnect ? m_dealerServer : m_dataServer).GetServerStringVersion();
}

} // namespace Servers
