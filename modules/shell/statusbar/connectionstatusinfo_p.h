#pragma once

#include "modules/shell/statusbar/componentconnectionstatusinfo.h"

namespace Gui::Private {

// Matches a link by its status and, when asked, by its importance too.
struct ComponentConnectionStatusFinder
{
    bool compareImportance;
    ConnectionStatus status;
    ConnectionStatusImportance importance;

    bool operator()(const ComponentConnectionStatusInfo& link) const
    {
        return link.GetStatus() == status && (!compareImportance || link.GetImportance() == importance);
    }
};

} // namespace Gui::Private
