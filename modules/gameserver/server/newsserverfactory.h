#pragma once

#include "modules/gameserver/news/newscore.h"
#include "modules/gameserver/server/lineserverfactory.h"
#include "modules/gameserver/server/newsserver.h"

namespace GameServerModule {

// Listens on the game's news port and serves each client with a news connection.
class NewsServerFactory : public LineServerFactory<NewsServer, gms::NewsCore>
{
public:
    using LineServerFactory::LineServerFactory;
};

} // namespace GameServerModule
