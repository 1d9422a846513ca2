#pragma once

#include <QEvent>

namespace Ids {
class DealingClient;
}

namespace events {

// A link's news for its session: 1001/1002 data/dealer link connected, 1003/1004 lost,
// 1005/1006 protocol error, 1007/1008 a connection dropped that the link makes again.
class SocketEvent : public QEvent
{
public:
    enum Kind {
        DataConnected = 1001,
        DealerConnected = 1002,
        DataLost = 1003,
        DealerLost = 1004,
        DataProtocolError = 1005,
        DealerProtocolError = 1006,
        DataDropped = 1007,
        DealerDropped = 1008
    };

    SocketEvent(int type, Ids::DealingClient* link)
        : QEvent(static_cast<QEvent::Type>(type))
        , m_link(link)
    {
    }
    Ids::DealingClient* GetClient() const { return m_link; }

private:
    Ids::DealingClient* m_link;
};

} // namespace events
