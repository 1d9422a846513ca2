#pragma once

#include "modules/dealing/session/account/serversdata.h"

class CIdsStreamPacket;

namespace Servers {

// One server version read from frame 172.
class Packet
{
public:
    void Init() { m_data.Init(); }
    // Nothing without a body.
    void InitPacket(CIdsStreamPacket& packet);
    QString GetServerStringVersion() const { return m_data.GetServerStringVersion(); }
    const Data& GetData() const { return m_data; }

private:
    Data m_data;
};

} // namespace Servers
