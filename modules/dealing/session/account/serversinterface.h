#pragma once

#include "modules/dealing/link/typeconnect.h"
#include "modules/dealing/session/account/serversdata.h"
#include "modules/dealing/session/account/serversversions.h"

class CIdsStreamPacket;

namespace Servers {

// The server version and the protocol version of each link, with the protocol versions of the
// previous initialisation.
class Interface
{
public:
    void Init() { *this = Interface(); }
    // Frame 172 of that link; nothing without a body.
    void InitPacket(CIdsStreamPacket& packet, TypeConnect link);
    void SetServerVersion(unsigned short version, TypeConnect link);
    bool IsSupportInstant() const { return m_protocol.dealer != 0; }
    bool IsSupportFIOReport() const { return m_protocol.data > 1; }
    void BackupPreviousVersions() { m_previous = m_protocol; }
    bool IsVersionsEqual() const
    {
        return m_protocol.data == m_previous.data && m_protocol.dealer == m_previous.dealer;
    }
    QString GetServerStringVersion(TypeConnect link) const;
    unsigned short GetProtocolVersion(TypeConnect link) const
    {
        return link == DealerConnect ? m_protocol.dealer : m_protocol.data;
    }

private:
    Data m_dataServer;
    Data m_dealerServer;
    Versions m_protocol;
    Versions m_previous;
};

} // namespace Servers
