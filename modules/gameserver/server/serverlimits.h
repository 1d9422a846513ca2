#pragma once

#include "net/client/serverlimits.h"

namespace GameServerModule {

using ServerLimits = Communication::ServerLimits;

} // namespace GameServerModule
