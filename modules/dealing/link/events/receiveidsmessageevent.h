#pragma once

#include "modules/dealing/link/typeconnect.h"
#include "modules/dealing/protocol/cidsstreampacket.h"

#include <QEvent>

namespace events {

// A frame for the session's owner: 1001 from the data link, 1002 from the dealer link.
class ReceiveIdsMessageEvent : public QEvent
{
public:
    ReceiveIdsMessageEvent(TypeConnect link, const CIdsStreamPacket& packet)
        : QEvent(static_cast<QEvent::Type>(link == DataConnect ? 1001 : 1002))
        , m_link(link)
        , m_packet(packet)
    {
    }
    TypeConnect GetTypeConnect() const { return m_link; }
    const CIdsStreamPacket& GetPacket() const { return m_packet; }
    CIdsStreamPacket& GetPacket() { return m_packet; }

private:
    TypeConnect m_link;
    CIdsStreamPacket m_packet;
};

} // namespace events
