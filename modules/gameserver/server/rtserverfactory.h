#pragma once

#include "modules/gameserver/server/lineserverfactory.h"
#include "modules/gameserver/server/rtserverconnection.h"
#include "modules/gameserver/store/rtcore.h"

namespace GameServerModule {

// Listens on the game's quote port and serves each client with a quote connection.
class RtServerFactory : public LineServerFactory<gms::RtServerConnection, gms::RtCore>
{
public:
    using LineServerFactory::LineServerFactory;
};

} // namespace GameServerModule
