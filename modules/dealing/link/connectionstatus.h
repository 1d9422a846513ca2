#pragma once

#include "modules/dealing/link/typeconnect.h"

#include <QString>

namespace Ids {

class DealingSession;

enum ConnectionStatusComponent : int { ConnectionStatusData = 0, ConnectionStatusDealer = 1 };

// One report of a link's state to the main window's status bar (3578).
class ConnectionStatus
{
public:
    ConnectionStatus(void* mainWindow, const DealingSession& session, ConnectionStatusComponent component,
        TypeConnect link);

    // State 2 while the link is connected, else 0, with the address (up to 1023 units); the
    // main window's answer, -1 without a main window.
    int Update(const QString& address) const;

private:
    void* m_mainWindow;
    const DealingSession& m_session;
    ConnectionStatusComponent m_component;
    TypeConnect m_link;
};

} // namespace Ids
