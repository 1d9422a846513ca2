#pragma once

#include "modules/shell/statusbar/componentconnectionstatusinfo.h"
#include "modules/shell/statusbar/connectionstatusinfo_p.h"

#include <QList>
#include <QString>

#include <map>

struct mwiConnectionStatus;

namespace Gui {

// The state of every server link, and what the status bar makes of it: one title, one icon and a
// tooltip over the links the current level counts.
class ConnectionStatusInfo
{
public:
    ConnectionStatusInfo();

    bool SetConnectionStatus(const mwiConnectionStatus& record);
    // The news link counts only where the level offers news, the data and dealer links only
    // where it offers their level property.
    void UpdateDisabledComponents();
    void SetComponentEnabled(ConnectionStatusComponent component, bool enabled);
    bool IsDisabledComponent(ConnectionStatusComponent component) const;
    QString GetComponentName(ConnectionStatusComponent component) const;

    ConnectionStatus GetStatus() const;
    QString GetTitle() const;
    QString GetIconSource() const;
    QString GetDescription() const;

    template <class Finder> bool IsEnabledComponentFound(const Finder& finder) const
    {
        for (const auto& [component, link] : m_links)
            if (!IsDisabledComponent(component) && finder(link))
                return true;
        return false;
    }

private:
    std::map<ConnectionStatusComponent, ComponentConnectionStatusInfo> m_links;
    std::map<ConnectionStatus, QString> m_titles;
    std::map<ConnectionStatus, QString> m_icons;
    std::map<ConnectionStatusComponent, QString> m_names;
    QList<ConnectionStatusComponent> m_disabled;
};

} // namespace Gui
