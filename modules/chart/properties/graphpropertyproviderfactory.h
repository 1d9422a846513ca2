#pragma once

#include "framework/levels/levelproviderfactory.h"
#include "modules/chart/properties/levelproperties.h"
#include "modules/chart/properties/moduleproperties.h"

namespace Graph {

// The chart's level switches for levels 1 to 5 and its module settings.
class GraphPropertyProviderFactory : public levels::LevelProviderFactory<LevelProperties, ModuleProperties>
{
};

} // namespace Graph
