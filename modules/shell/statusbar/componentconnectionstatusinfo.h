#pragma once

#include <QString>

#include <cstdint>

// The server links the status bar reports, and their states.
enum ConnectionStatusComponent : int32_t {
    DataServerComponent = 0,
    DealerServerComponent = 1,
    RealTimeServerComponent = 2,
    HistoryServerComponent = 3,
    NewsServerComponent = 4,
};

// For a link: 0 disconnected, 1 and 2 connected, 3 connected but inactive. For the whole terminal:
// 0 not connected, 1 partially connected, 2 connected.
enum ConnectionStatus : int32_t {
    Disconnected = 0,
    PartiallyConnected = 1,
    Connected = 2,
    InactiveConnected = 3,
};

enum ConnectionStatusImportance : int32_t {
    MainLink = 0,
    SecondaryLink = 1,
};

namespace Gui {

// The state of one server link as its module last reported it.
class ComponentConnectionStatusInfo
{
public:
    ComponentConnectionStatusInfo(ConnectionStatus status = Disconnected,
        ConnectionStatusImportance importance = MainLink, const QString& text = QString());

    ConnectionStatus GetStatus() const { return m_status; }
    ConnectionStatusImportance GetImportance() const { return m_importance; }
    QString GetText() const { return m_text; }
    // The link's state in words, translated when asked.
    QString GetStatusDescription() const;

private:
    ConnectionStatus m_status;
    ConnectionStatusImportance m_importance;
    QString m_text;
};

} // namespace Gui
