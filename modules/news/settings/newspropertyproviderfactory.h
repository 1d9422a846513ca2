#pragma once

#include "framework/levels/levelproviderfactory.h"
#include "modules/news/settings/levelproperties.h"
#include "modules/news/settings/moduleproperties.h"

namespace news {

// The news settings: one container for the module, an empty one for each level 1 to 5.
class NewsPropertyProviderFactory : public levels::LevelProviderFactory<LevelProperties, ModuleProperties>
{
};

} // namespace news
